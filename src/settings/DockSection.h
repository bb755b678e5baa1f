#pragma once
// The system dock card: how to hide the desktop's own dock and bring it back, as commands the
// user pastes into a terminal. Where no dock is recognised it says so and offers no command.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/SystemDock.h"
#include "platform/Translate.h"
#include "settings/CommandRow.h"

namespace orrinet {

struct DockSection {
    static std::string noDockNote() {
        return translate("Settings",
                         "No dock or panel of this desktop was recognised, so there is nothing to hide here.");
    }
    std::string title;
    std::vector<std::shared_ptr<CommandRow>> rows;  // none when no dock is recognised
    std::string note;
};

// The macOS Dock: what a desktop with the macOS Dock and Terminal offers.
DockCommands macOSDockCommands();

std::string dockSectionNote(const std::optional<DockCommands>& commands);

}  // namespace orrinet
