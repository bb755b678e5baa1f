#include "settings/DockSection.h"

#include "platform/Translate.h"

namespace orrinet {

DockCommands macOSDockCommands() {
    return DockCommands{
        translate("Settings", "macOS Dock"),
        "defaults write com.apple.dock autohide -bool true && defaults write com.apple.dock autohide-delay "
        "-float 1000 && killall Dock",
        translate("Settings", "Stays hidden, even when you hover the bottom edge"),
        "defaults write com.apple.dock autohide -bool false; defaults delete com.apple.dock autohide-delay; "
        "killall Dock",
        translate("Settings", "Brings the macOS Dock back to normal"),
        translate("Settings", "Terminal"),
        "\u2318V",
    };
}

std::string dockSectionNote(const std::optional<DockCommands>& commands) {
    if (!commands) return DockSection::noDockNote();
    return formatText(translate("Settings", "%1 opens with the command copied: press %2, then Return."),
                      {commands->terminalName, commands->pasteShortcut});
}

}  // namespace orrinet
