#include "backend/desktop/WindowClassApps.h"

#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string_view>

#include "backend/posix/SafeFiles.h"

namespace orrinet::desktop {
namespace {

constexpr std::string_view prefix = "wmclass:";

std::string procPath(std::uint32_t pid, const char* what) { return "/proc/" + std::to_string(pid) + "/" + what; }

// Where the command begins: '@' before an absolute program, bare (no arguments) or quoted.
std::size_t commandMark(const std::string& id) {
    const auto bare = id.find("@/", prefix.size());
    const auto quoted = id.find("@'/", prefix.size());
    return std::min(bare, quoted);
}

std::string quoted(const std::string& word) {
    gchar* q = g_shell_quote(word.c_str());
    std::string out = q;
    g_free(q);
    return out;
}

}  // namespace

std::string windowClassIdentifier(const std::string& wmClass, const std::optional<std::filesystem::path>& program) {
    std::string id = std::string(prefix) + wmClass;
    if (program) id += "@" + program->string();
    return id;
}

std::string windowClassIdentifier(const std::string& wmClass, const std::optional<ProgramCommand>& command) {
    if (!command || command->arguments.empty())
        return windowClassIdentifier(wmClass, command ? std::optional(command->program) : std::nullopt);
    std::string id = std::string(prefix) + wmClass + "@" + quoted(command->program.string());
    for (const auto& argument : command->arguments) id += " " + quoted(argument);
    return id;
}

bool isWindowClassIdentifier(const std::string& id) { return id.starts_with(prefix); }

std::string classOfIdentifier(const std::string& id) {
    if (!isWindowClassIdentifier(id)) return {};
    auto at = commandMark(id);
    return id.substr(prefix.size(), at == std::string::npos ? std::string::npos : at - prefix.size());
}

std::optional<ProgramCommand> commandOfIdentifier(const std::string& id) {
    if (!isWindowClassIdentifier(id)) return std::nullopt;
    auto at = commandMark(id);
    if (at == std::string::npos) return std::nullopt;
    const std::string command = id.substr(at + 1);
    ProgramCommand found;
    if (command.front() == '/') {
        found.program = command;
    } else {
        // Parsed as a desktop entry's Exec is: nothing is ever handed to a shell.
        gchar** argv = nullptr;
        if (!g_shell_parse_argv(command.c_str(), nullptr, &argv, nullptr)) return std::nullopt;
        for (gchar** a = argv; *a; ++a) {
            if (a == argv) found.program = *a;
            else found.arguments.emplace_back(*a);
        }
        g_strfreev(argv);
    }
    if (!isExecutableFile(found.program)) return std::nullopt;
    return found;
}

std::optional<std::filesystem::path> programOfIdentifier(const std::string& id) {
    if (auto command = commandOfIdentifier(id)) return command->program;
    return std::nullopt;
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

std::optional<ProgramCommand> processCommand(std::uint32_t pid) {
    auto program = processProgram(pid);
    if (!program) return std::nullopt;
    ProgramCommand command{*program, {}};
    // Each argument ends with a NUL; the first is the program's name as it was called.
    const std::string line = posix::readSmallFile(procPath(pid, "cmdline"), 1 << 20).contents;
    bool first = true;
    for (std::size_t start = 0; start < line.size();) {
        auto end = line.find('\0', start);
        if (end == std::string::npos) end = line.size();
        if (!first) command.arguments.emplace_back(line, start, end - start);
        first = false;
        start = end + 1;
    }
    return command;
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
