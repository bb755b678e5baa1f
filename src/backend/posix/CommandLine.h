#pragma once
// What the orrinet command was asked to do. Read before anything connects to a display, so
// that --help, --version and a mistyped option answer on a terminal without one. Its texts are
// made when they are shown, after the catalogues are in.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace orrinet::posix {

enum class Request { start, settings, quit, activate, help, version };

// The display system asked for: the session's own unless --x11 or --wayland says otherwise.
enum class DisplayChoice { session, x11, wayland };

struct CommandLine {
    Request request = Request::start;
    std::uint32_t slot = 0;  // 1 to 9, for activate
    DisplayChoice display = DisplayChoice::session;  // given with any request, or alone
};

struct CommandLineError {
    enum class Kind { oneAtATime, oneDisplaySystem, activateWithoutSlot, activateBadSlot, unknownOption } kind;
    std::string value;  // what was given, where the message names it
    // One sentence, without the program's name, in the user's language once the catalogues are in.
    std::string message() const;
};

// `arguments` leave out the program's name.
std::variant<CommandLine, CommandLineError> parseCommandLine(const std::vector<std::string>& arguments);

// In the user's language once the catalogues are in.
std::string usageText();

}  // namespace orrinet::posix
