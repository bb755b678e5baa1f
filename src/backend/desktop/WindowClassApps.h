#pragma once
// Applications without a .desktop file, known only from their windows. Their identity is
// "wmclass:<class>@<executable>": the window class plus the program file found through the
// window's process, and after it, quoted as in a desktop entry's Exec, the arguments the process
// was started with, when it had any (`xterm -class Vimterm -e vim` is
// "wmclass:Vimterm@'/usr/bin/xterm' '-class' 'Vimterm' '-e' 'vim'"). The identifier alone starts
// the program again as it was after a restart, with no record kept anywhere, and a window of the
// same program started otherwise (a plain xterm) is another application; a window whose process
// cannot be found gets "wmclass:<class>", which locates nothing.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orrinet::desktop {

// A program and the arguments it was started with (argv after its name).
struct ProgramCommand {
    std::filesystem::path program;
    std::vector<std::string> arguments;
};

std::string windowClassIdentifier(const std::string& wmClass, const std::optional<std::filesystem::path>& program);
std::string windowClassIdentifier(const std::string& wmClass, const std::optional<ProgramCommand>& command);
bool isWindowClassIdentifier(const std::string& id);
// The window class of such an identifier; empty for any other.
std::string classOfIdentifier(const std::string& id);
// The program of such an identifier, if it still is an executable file.
std::optional<std::filesystem::path> programOfIdentifier(const std::string& id);
// The program, if it still is an executable file, with the arguments to start it with.
std::optional<ProgramCommand> commandOfIdentifier(const std::string& id);

bool isExecutableFile(const std::filesystem::path& path);
// The program file a process runs (/proc/<pid>/exe), or none.
std::optional<std::filesystem::path> processProgram(std::uint32_t pid);
// That program with the arguments the process was started with (/proc/<pid>/cmdline), or none.
std::optional<ProgramCommand> processCommand(std::uint32_t pid);
// When the process started (clock ticks after boot), which tells it from a later one that was
// given the same pid; none when it no longer runs.
std::optional<std::uint64_t> processStartTime(std::uint32_t pid);
// The .desktop file GIO launched this very process from (GIO_LAUNCHED_DESKTOP_FILE), or none.
std::optional<std::filesystem::path> launchedDesktopFile(std::uint32_t pid);

}  // namespace orrinet::desktop
