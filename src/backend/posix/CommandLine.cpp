#include "backend/posix/CommandLine.h"

#include <optional>

namespace orrinet::posix {
namespace {

// A whole sentence with its one placeholder filled, so a translation can move the value.
std::string filled(std::string sentence, const std::string& value) {
    if (auto at = sentence.find("%1"); at != std::string::npos) sentence.replace(at, 2, value);
    return sentence;
}

std::optional<std::uint32_t> slotNumber(const std::string& text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '9') return std::nullopt;
    return static_cast<std::uint32_t>(text[0] - '0');
}

}  // namespace

std::variant<CommandLine, CommandLineError> parseCommandLine(const std::vector<std::string>& arguments) {
    std::optional<CommandLine> chosen;
    auto choose = [&chosen](CommandLine line) -> std::optional<CommandLineError> {
        if (chosen) return CommandLineError{"Give one option at a time."};
        chosen = line;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        std::optional<CommandLineError> error;
        if (arg == "-h" || arg == "--help") {
            error = choose({Request::help});
        } else if (arg == "-v" || arg == "--version") {
            error = choose({Request::version});
        } else if (arg == "--settings") {
            error = choose({Request::settings});
        } else if (arg == "--quit") {
            error = choose({Request::quit});
        } else if (arg == "--activate" || arg.starts_with("--activate=")) {
            std::optional<std::string> value;
            if (arg != "--activate") {
                value = arg.substr(std::string("--activate=").size());
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            }
            if (!value) return CommandLineError{"--activate needs a slot number from 1 to 9."};
            auto slot = slotNumber(*value);
            if (!slot) return CommandLineError{filled("--activate takes a slot number from 1 to 9, not \"%1\".", *value)};
            error = choose({Request::activate, *slot});
        } else {
            return CommandLineError{filled("Unknown option \"%1\".", arg)};
        }
        if (error) return *error;
    }
    return chosen.value_or(CommandLine{});
}

std::string usageText() {
    return "Usage: orrinet [option]\n"
           "An icon dock in the menu bar. Without an option, starts Orrinet on this display.\n"
           "\n"
           "Options:\n"
           "  --settings      Open the settings window.\n"
           "  --activate N    Open the app in slot N (1 to 9), as Ctrl+Alt+N does.\n"
           "  --quit          Quit the Orrinet running on this display.\n"
           "  -h, --help      Show this help.\n"
           "  -v, --version   Show the version.\n"
           "\n"
           "--settings and --activate start Orrinet first when it is not running.\n";
}

}  // namespace orrinet::posix
