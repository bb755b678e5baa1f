/*
 * Reads, writes and removes the desktop entry that starts the program at login. AutostartFile asks
 * readEntry for a file's state, which has entryStartsAtLogin judge the text; the user's file
 * decides first, then the first system file present. setEnabled writes what autostartEntryText
 * builds around the stored command, and execCommand makes such a command from a program's path.
 * State is read from disk at each call, so changes made by other programs are seen.
 */
#include "backend/posix/AutostartEntry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "backend/posix/FailureLog.h"
#include "backend/posix/SafeFiles.h"

namespace orrinet::posix {
namespace {

constexpr std::size_t maxEntrySize = 64 * 1024;

// Dropping "\r" as well lets files with Windows line ends parse. A blank line gives an empty view.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The entry's state, none when there is no entry at all.
std::optional<bool> readEntry(const Path& file) {
    const ReadResult read = readSmallFile(file, maxEntrySize);
    if (read.status == ReadStatus::missing) return std::nullopt;
    // Present but unreadable still hides a system entry, and starts nothing itself.
    return read.status == ReadStatus::ok && entryStartsAtLogin(read.contents);
}

// Compares device and inode after following links, so a link in a search folder that leads to the
// program counts as the program. A file that cannot be examined matches nothing.
bool sameFile(const Path& a, const Path& b) {
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Characters the Exec key's quoting rules reserve, and the ones needing a backslash inside quotes.
bool needsQuotes(const std::string& s) {
    return s.find_first_of(" \t\n\"'\\><~|&;$*?#()`") != std::string::npos;
}

}  // namespace

// Walks the text line by line and judges at the end, so a repeated key's last value wins:
// "Hidden=true" followed by "Hidden=false" leaves the entry active. Text without the main group
// starts nothing.
bool entryStartsAtLogin(std::string_view text) {
    bool inMainGroup = false, sawMainGroup = false, hidden = false, gnomeDisabled = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // Without a further newline the rest was the last line, and emptying the text ends the
        // loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            // Any other group header ends the main group, so a key under an action's group has no
            // effect.
            inMainGroup = line == "[Desktop Entry]";
            sawMainGroup = sawMainGroup || inMainGroup;
            continue;
        }
        const auto eq = line.find('=');
        if (!inMainGroup || eq == std::string_view::npos) continue;
        const std::string_view key = trimmed(line.substr(0, eq));
        const std::string_view value = trimmed(line.substr(eq + 1));
        if (key == "Hidden") hidden = value == "true";
        if (key == "X-GNOME-Autostart-enabled") gnomeDisabled = value == "false";
    }
    return sawMainGroup && !hidden && !gnomeDisabled;
}

std::string autostartEntryText(std::string_view command) {
    std::string text =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Orrinet\n"
        "Comment=Pinned and running applications in a strip at the top of the screen\n"
        "Exec=";
    text += command;
    text +=
        "\n"
        "Icon=orrinet\n"
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=true\n";
    return text;
}

std::string execCommand(const Path& program, const std::string& name, std::string_view searchPath) {
    while (true) {
        const auto colon = searchPath.find(':');
        const std::string_view folder = searchPath.substr(0, colon);
        // Empty and relative folders are skipped, since what they name depends on the current
        // directory.
        if (!folder.empty() && folder.front() == '/' && sameFile(Path(folder) / name, program)) return name;
        if (colon == std::string_view::npos) break;
        searchPath.remove_prefix(colon + 1);
    }
    const std::string path = program.string();
    if (!needsQuotes(path)) return path;
    // Inside double quotes `"`, `` ` ``, `$` and `\` take a backslash; the key's own string
    // escaping then doubles every backslash.
    std::string quoted = "\"";
    // Example: /opt/my $app becomes "/opt/my \\$app", one backslash for the quoting, doubled by
    // the string escaping. A backslash in the path ends up as four: itself and its escape, each
    // doubled.
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$') quoted += "\\\\";
        if (c == '\\') quoted += "\\\\\\";
        quoted += c;
    }
    return quoted + "\"";
}

std::optional<Path> runningProgram() {
    std::error_code error;
    Path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty()) return std::nullopt;
    return self;
}

AutostartFile::AutostartFile(Path file, std::vector<Path> systemFiles, std::string command)
    : file_(std::move(file)), systemFiles_(std::move(systemFiles)), command_(std::move(command)) {}

bool AutostartFile::enabled() const {
    // Only a missing file passes the question on to the system entries; one that is present
    // settles it, even when it cannot be read.
    if (auto own = readEntry(file_)) return *own;
    for (const auto& system : systemFiles_)
        if (auto state = readEntry(system)) return *state;
    return false;
}

bool AutostartFile::setEnabled(bool on) {
    // The first system entry present decides, as in enabled(), whether removing the user's file
    // would be enough to turn the start off.
    bool systemStarts = false;
    for (const auto& system : systemFiles_) {
        if (auto state = readEntry(system)) {
            systemStarts = *state;
            break;
        }
    }
    if (!on && !systemStarts) {
        // A file that is already gone is the wanted result, so ENOENT counts as success.
        if (::unlink(file_.c_str()) != 0 && errno != ENOENT) {
            logFailure("could not remove the autostart entry " + file_.string() + ": " + std::strerror(errno));
            return false;
        }
        return true;
    }
    // The text has a single group, so the appended line lands in [Desktop Entry]. Hidden=true is
    // enough to stop the start although the text still says X-GNOME-Autostart-enabled=true.
    const std::string text = on ? autostartEntryText(command_) : autostartEntryText(command_) + "Hidden=true\n";
    if (!createFolders(file_.parent_path()) || !writeFileAtomically(file_, text)) {
        logFailure("could not write the autostart entry " + file_.string() + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace orrinet::posix
