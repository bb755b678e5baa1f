#pragma once
// The strip's right-click menu as a value: the clicked application's items (if the click hit
// one), then the strip's own items. Choosing an item is the controller's business.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/DockApp.h"
#include "platform/AppEntries.h"
#include "platform/AppWindows.h"
#include "platform/Menu.h"
#include "strip/StripEntry.h"

namespace orrinet {

// What the menu depends on besides the entry clicked.
struct ContextMenuState {
    const std::vector<DockApp>& pinned;
    const std::set<std::string>& running;
    std::string fileManagerName;  // "Show in <name>"
    // The clicked application's windows (when it runs) and its entry's own actions.
    std::vector<AppWindow> windows = {};
    std::vector<AppEntryAction> actions = {};
    // Whether the platform can ask an app's windows to close: "Quit" is offered only then.
    bool canCloseWindows = false;
};

// What a window item and an action item carry.
struct WindowChoice {
    AppWindow window;
};
struct ActionChoice {
    DockApp app;
    std::string action;
};

// Longer window titles are cut to this many characters, with an ellipsis.
inline constexpr std::size_t windowTitleLength = 60;

// An application item: the action with the application's record.
MenuItem appMenuItem(const std::string& title, MenuAction action, const DockApp& app);

// The application's items: Open or Show (with its hot key among the first nine pinned), Keep
// or Remove, Move Left and Right within the pinned group, Show in the file manager, Hide.
Menu appMenu(const ContextMenuState& state, const DockApp& app);

// The application's windows by title, its own actions, and Quit while it runs: a group after
// its other items. Empty when there is nothing to list.
Menu appWindowsMenu(const ContextMenuState& state, const DockApp& app);

// The whole menu for a right-click on `entry` (none: off every application slot).
Menu contextMenu(const ContextMenuState& state, const std::optional<StripEntry>& entry);

// The record an application item carries; none when the item carries anything else.
const DockApp* appOf(const MenuItem& item);

// The pinned index of `id`, none when it is not pinned.
std::optional<std::size_t> pinnedIndex(const std::vector<DockApp>& pinned, const std::string& id);

}  // namespace orrinet
