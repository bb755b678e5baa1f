#pragma once
// Starting Orrinet at login, the freedesktop.org way: a desktop entry named orrinet.desktop in
// $XDG_CONFIG_HOME/autostart. A user's entry hides a same-named one under $XDG_CONFIG_DIRS; an
// entry with Hidden=true (or GNOME's X-GNOME-Autostart-enabled=false) starts nothing.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orrinet::posix {

using Path = std::filesystem::path;

// Whether a desktop entry's text starts its program at login.
bool entryStartsAtLogin(std::string_view desktopEntry);

// The entry Orrinet writes to start `command` (an Exec value) at login.
std::string autostartEntryText(std::string_view command);

// The Exec value that starts `program`: the bare `name` when the search path finds that very
// file, so an entry written from an installed Orrinet survives its being reinstalled or moved by
// a package; else the absolute path, quoted where desktop entries need it (a build tree).
std::string execCommand(const Path& program, const std::string& name, std::string_view searchPath);

// The file the running process was started from, where the system says.
std::optional<Path> runningProgram();

class AutostartFile {
public:
    // `file` is the user's entry; `systemFiles` are same-named entries of $XDG_CONFIG_DIRS in
    // order of preference, which the user's entry overrides.
    AutostartFile(Path file, std::vector<Path> systemFiles, std::string command);

    bool enabled() const;
    // On: writes the entry atomically. Off: removes it, or, where a system entry would still
    // start Orrinet, replaces it with one that says Hidden=true. A failure is logged.
    bool setEnabled(bool on);

    const Path& file() const { return file_; }

private:
    Path file_;
    std::vector<Path> systemFiles_;
    std::string command_;
};

}  // namespace orrinet::posix
