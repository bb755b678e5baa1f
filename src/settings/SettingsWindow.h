#pragma once
// The settings window's own key handling. A backend maps its key event to the platform's
// device-independent modifier flags (Ctrl counts as Command on Linux) and the characters the key
// gives without modifiers, and does what the answer says.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Translate.h"

namespace orrinet {

inline std::string settingsWindowTitle() { return translate("Settings", "Orrinet Settings"); }

enum class SettingsKeyAction {
    passOn,  // not the window's: hand it to the default handling
    close,   // Command-W: as if the close button were pressed
    quit,    // Command-Q: the application terminates
    cancel,  // Escape or Command-period: closes as well
};

SettingsKeyAction settingsKeyAction(std::uint32_t modifierFlags, std::string_view charactersIgnoringModifiers);

}  // namespace orrinet
