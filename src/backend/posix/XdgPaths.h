#pragma once
// Where the desktop keeps per-user configuration.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orrinet::posix {

using Path = std::filesystem::path;

// $XDG_CONFIG_HOME when it is set to an absolute path; else `<home>/.config` (an empty or
// relative value is ignored, as the XDG base-directory rules ask).
Path xdgConfigHome(const std::optional<std::string>& environmentValue, const Path& home);

// $XDG_CONFIG_DIRS, the system's configuration folders in order of preference; /etc/xdg when
// unset or empty (relative entries are ignored).
std::vector<Path> xdgConfigDirs(const std::optional<std::string>& environmentValue);

// Orrinet's own configuration folder.
inline Path orrinetConfigFolder(const std::optional<std::string>& environmentValue, const Path& home) {
    return xdgConfigHome(environmentValue, home) / "orrinet";
}

// A variable of the process environment; none when unset.
std::optional<std::string> environmentValue(const char* name);

}  // namespace orrinet::posix
