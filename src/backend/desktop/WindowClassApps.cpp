/*
 * Builds and takes apart the identifiers of applications known by window class, and reads from
 * /proc what a process tells about itself. windowClassIdentifier joins class and program, and
 * classOfIdentifier and programOfIdentifier split at the same mark, so the format must change in
 * all three together. The functions that take a pid treat 0 as unknown and answer none when the
 * data is absent or malformed. Nothing is kept between calls.
 */
#include "backend/desktop/WindowClassApps.h"

#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string_view>

#include "backend/posix/SafeFiles.h"

namespace orrinet::desktop {
namespace {

constexpr std::string_view prefix = "wmclass:";
// The slash belongs to the mark because a class may itself hold an "@": "wmclass:a@b@/usr/bin/x"
// splits into class "a@b" and program "/usr/bin/x". This relies on the program's path being
// absolute.
constexpr std::string_view programMark = "@/";

std::string procPath(std::uint32_t pid, const char* what) { return "/proc/" + std::to_string(pid) + "/" + what; }

}  // namespace

std::string windowClassIdentifier(const std::string& wmClass, const std::optional<std::filesystem::path>& program) {
    std::string id = std::string(prefix) + wmClass;
    if (program) id += "@" + program->string();
    return id;
}

bool isWindowClassIdentifier(const std::string& id) { return id.starts_with(prefix); }

std::string classOfIdentifier(const std::string& id) {
    if (!isWindowClassIdentifier(id)) return {};
    auto at = id.find(programMark, prefix.size());
    return id.substr(prefix.size(), at == std::string::npos ? std::string::npos : at - prefix.size());
}

std::optional<std::filesystem::path> programOfIdentifier(const std::string& id) {
    if (!isWindowClassIdentifier(id)) return std::nullopt;
    auto at = id.find(programMark, prefix.size());
    if (at == std::string::npos) return std::nullopt;
    // Skips the "@" but keeps the slash, which is the start of the path.
    std::filesystem::path program = id.substr(at + 1);
    if (!isExecutableFile(program)) return std::nullopt;
    return program;
}

bool isExecutableFile(const std::filesystem::path& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a program counts. The regular-file test keeps out
    // directories, which often carry the execute bit too.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::optional<std::filesystem::path> processProgram(std::uint32_t pid) {
    if (pid == 0) return std::nullopt;
    std::error_code ec;
    auto program = std::filesystem::read_symlink(procPath(pid, "exe"), ec);
    if (ec || program.empty()) return std::nullopt;
    // A program replaced on disk while it runs (an upgrade) is still the program to start.
    std::string s = program.string();
    constexpr std::string_view deleted = " (deleted)";
    // The kernel adds this suffix to the link's target: "/usr/bin/x (deleted)" gives "/usr/bin/x".
    if (s.ends_with(deleted)) program = s.substr(0, s.size() - deleted.size());
    return program;
}

std::optional<std::uint64_t> processStartTime(std::uint32_t pid) {
    if (pid == 0) return std::nullopt;
    const std::string stat = posix::readSmallFile(procPath(pid, "stat"), 4096).contents;
    // The program's name, in parentheses, may hold anything: the fields start after the last ')'.
    auto close = stat.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    // Field 22 of the line; the name was field 2.
    for (int i = 3; i <= 22; ++i)
        if (!(fields >> field)) return std::nullopt;
    try {
        // stoull throws when the field is no number or too large; both end as none.
        return std::stoull(field);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::filesystem::path> launchedDesktopFile(std::uint32_t pid) {
    if (pid == 0) return std::nullopt;
    // Far above what the kernel lets a program's arguments and environment take together.
    const std::string environ = posix::readSmallFile(procPath(pid, "environ"), 64 << 20).contents;
    // The file and the pid are separate entries that may come in either order, so the verdict
    // waits until all are read.
    std::optional<std::filesystem::path> file;
    bool forThisProcess = false;
    for (std::size_t start = 0; start < environ.size();) {
        auto end = environ.find('\0', start);
        if (end == std::string::npos) end = environ.size();
        std::string_view entry(environ.data() + start, end - start);
        // 26 is the length of the name with its "=", which also keeps the _PID entry from matching
        // here.
        if (entry.starts_with("GIO_LAUNCHED_DESKTOP_FILE=")) file = std::string(entry.substr(26));
        // Children of a launched program inherit the variable; only the launched one matches.
        if (entry == "GIO_LAUNCHED_DESKTOP_FILE_PID=" + std::to_string(pid)) forThisProcess = true;
        // Steps over the NUL; after a last entry without one, start passes the size and the loop
        // ends.
        start = end + 1;
    }
    if (!forThisProcess || !file || file->empty()) return std::nullopt;
    return file;
}

}  // namespace orrinet::desktop
