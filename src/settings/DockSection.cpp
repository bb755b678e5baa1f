#include "settings/DockSection.h"

namespace orrinet {

DockCommands macOSDockCommands() {
    return DockCommands{
        "macOS Dock",
        "defaults write com.apple.dock autohide -bool true && defaults write com.apple.dock autohide-delay "
        "-float 1000 && killall Dock",
        "Stays hidden, even when you hover the bottom edge",
        "defaults write com.apple.dock autohide -bool false; defaults delete com.apple.dock autohide-delay; "
        "killall Dock",
        "Brings the macOS Dock back to normal",
        "Terminal",
        "\u2318V",
    };
}

std::string dockSectionNote(const std::optional<DockCommands>& commands) {
    if (!commands) return DockSection::noDockNote;
    return commands->terminalName + " opens with the command copied: press " + commands->pasteShortcut +
           ", then Return.";
}

}  // namespace orrinet
