#include "backend/posix/CommandLine.h"

#include <optional>

#include "platform/Translate.h"

namespace orrinet::posix {
namespace {

std::optional<std::uint32_t> slotNumber(const std::string& text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '9') return std::nullopt;
    return static_cast<std::uint32_t>(text[0] - '0');
}

}  // namespace

std::variant<CommandLine, CommandLineError> parseCommandLine(const std::vector<std::string>& arguments) {
    std::optional<CommandLine> chosen;
    std::optional<DisplayChoice> display;
    auto choose = [&chosen](CommandLine line) -> std::optional<CommandLineError> {
        if (chosen) return CommandLineError{CommandLineError::Kind::oneAtATime, {}};
        chosen = line;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        std::optional<CommandLineError> error;
        if (arg == "--x11" || arg == "--wayland") {
            if (display) return CommandLineError{CommandLineError::Kind::oneDisplaySystem, {}};
            display = arg == "--x11" ? DisplayChoice::x11 : DisplayChoice::wayland;
            continue;
        }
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
            if (!value) return CommandLineError{CommandLineError::Kind::activateWithoutSlot, {}};
            auto slot = slotNumber(*value);
            if (!slot) return CommandLineError{CommandLineError::Kind::activateBadSlot, *value};
            error = choose({Request::activate, *slot});
        } else {
            return CommandLineError{CommandLineError::Kind::unknownOption, arg};
        }
        if (error) return *error;
    }
    CommandLine line = chosen.value_or(CommandLine{});
    line.display = display.value_or(DisplayChoice::session);
    return line;
}

std::string CommandLineError::message() const {
    switch (kind) {
        case Kind::oneAtATime: return translate("CommandLine", "Give one option at a time.");
        case Kind::oneDisplaySystem: return translate("CommandLine", "Give --x11 or --wayland, not both.");
        case Kind::activateWithoutSlot: return translate("CommandLine", "--activate needs a slot number from 1 to 9.");
        case Kind::activateBadSlot:
            return formatText(translate("CommandLine", "--activate takes a slot number from 1 to 9, not \"%1\"."), {value});
        case Kind::unknownOption: return formatText(translate("CommandLine", "Unknown option \"%1\"."), {value});
    }
    return {};
}

// One text, so that a translation can align its columns as its language needs.
std::string usageText() {
    return translate("CommandLine",
                     "Usage: orrinet [option]\n"
                     "An icon dock in the menu bar. Without an option, starts Orrinet on this display.\n"
                     "\n"
                     "Options:\n"
                     "  --settings      Open the settings window.\n"
                     "  --activate N    Open the app in slot N (1 to 9), as Ctrl+Alt+N does.\n"
                     "  --quit          Quit the running Orrinet.\n"
                     "  --x11           Run on X11 (under XWayland in a Wayland session).\n"
                     "  --wayland       Run on the Wayland compositor.\n"
                     "  -h, --help      Show this help.\n"
                     "  -v, --version   Show the version.\n"
                     "\n"
                     "--settings and --activate start Orrinet first when it is not running.\n"
                     "Without --x11 or --wayland, Orrinet runs on the session's own display system.\n");
}

}  // namespace orrinet::posix
