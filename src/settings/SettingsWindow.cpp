#include "settings/SettingsWindow.h"

#include "platform/Menu.h"

namespace orrinet {

SettingsKeyAction settingsKeyAction(std::uint32_t modifierFlags, std::string_view characters) {
    // Command with anything else held (Shift, Option, Caps Lock) is someone else's shortcut.
    const std::uint32_t flags = modifierFlags & modifier::deviceIndependentMask;
    if (flags == modifier::command) {
        if (characters == "w") return SettingsKeyAction::close;
        if (characters == "q") return SettingsKeyAction::quit;
        if (characters == ".") return SettingsKeyAction::cancel;
    }
    if (flags == 0 && characters == "\x1b") return SettingsKeyAction::cancel;
    return SettingsKeyAction::passOn;
}

}  // namespace orrinet
