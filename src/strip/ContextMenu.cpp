#include "strip/ContextMenu.h"

#include <algorithm>
#include <any>

#include "platform/Translate.h"
#include "strip/ReadableName.h"

namespace orrinet {

namespace {

MenuItem stripItem(std::string title, MenuAction action, std::string keyEquivalent) {
    MenuItem item;
    item.title = std::move(title);
    item.action = action;
    item.keyEquivalent = std::move(keyEquivalent);
    return item;
}

}  // namespace

const DockApp* appOf(const MenuItem& item) { return std::any_cast<DockApp>(&item.representedObject); }

std::optional<std::size_t> pinnedIndex(const std::vector<DockApp>& pinned, const std::string& id) {
    auto it = std::find_if(pinned.begin(), pinned.end(), [&](const DockApp& a) { return a.id == id; });
    if (it == pinned.end()) return std::nullopt;
    return static_cast<std::size_t>(it - pinned.begin());
}

MenuItem appMenuItem(const std::string& title, MenuAction action, const DockApp& app) {
    MenuItem item;
    item.title = title;
    item.action = action;
    item.representedObject = app;
    return item;
}

Menu appMenu(const ContextMenuState& state, const DockApp& app) {
    const bool running = state.running.contains(app.id);
    const auto index = pinnedIndex(state.pinned, app.id);

    Menu menu;
    MenuItem open = appMenuItem(running ? formatText(translate("ContextMenu", "Show %1"), {app.name})
                                         : formatText(translate("ContextMenu", "Open %1"), {app.name}),
                                 MenuAction::appOpen, app);
    if (index && *index < 9) {
        // Shows the global hot key that opens the same pinned app.
        open.keyEquivalent = std::to_string(*index + 1);
        open.modifierMask = modifier::control | modifier::option;
    }
    menu.addItem(std::move(open));
    menu.addItem(MenuItem::separatorItem());

    menu.addItem(appMenuItem(index ? translate("ContextMenu", "Remove from Orrinet")
                                   : translate("ContextMenu", "Keep in Orrinet"),
                             MenuAction::appTogglePin, app));
    if (index && *index > 0)
        menu.addItem(appMenuItem(translate("ContextMenu", "Move Left"), MenuAction::appMoveLeft, app));
    if (index && *index + 1 < state.pinned.size())
        menu.addItem(appMenuItem(translate("ContextMenu", "Move Right"), MenuAction::appMoveRight, app));
    menu.addItem(appMenuItem(formatText(translate("ContextMenu", "Show in %1"), {state.fileManagerName}),
                             MenuAction::appReveal, app));

    if (running) {
        menu.addItem(MenuItem::separatorItem());
        menu.addItem(appMenuItem(translate("ContextMenu", "Hide"), MenuAction::appHide, app));
    }
    return menu;
}

Menu appWindowsMenu(const ContextMenuState& state, const DockApp& app) {
    const bool running = state.running.contains(app.id);
    Menu menu;
    const auto startPart = [&] {
        if (!menu.items.empty()) menu.addItem(MenuItem::separatorItem());
    };
    if (running && !state.windows.empty()) {
        for (const AppWindow& window : state.windows) {
            MenuItem item;
            // A title is whatever the window says: shown so that it cannot pose as another item.
            item.title = window.title.empty() ? app.name : readableFileName(window.title, windowTitleLength);
            item.action = MenuAction::windowForward;
            item.representedObject = WindowChoice{window};
            menu.addItem(std::move(item));
        }
    }
    if (!state.actions.empty()) {
        startPart();
        for (const AppEntryAction& action : state.actions) {
            MenuItem item;
            item.title = action.name;
            item.action = MenuAction::appAction;
            item.representedObject = ActionChoice{app, action.id};
            menu.addItem(std::move(item));
        }
    }
    if (running && state.canCloseWindows) {
        startPart();
        menu.addItem(appMenuItem(translate("ContextMenu", "Quit"), MenuAction::appQuit, app));
    }
    return menu;
}

Menu contextMenu(const ContextMenuState& state, const std::optional<StripEntry>& entry) {
    Menu menu;
    if (entry && entry->kind == StripEntry::Kind::app && entry->app) {
        menu = appMenu(state, *entry->app);
        menu.addItem(MenuItem::separatorItem());
        Menu windows = appWindowsMenu(state, *entry->app);
        if (!windows.items.empty()) {
            for (auto& item : windows.items) menu.addItem(std::move(item));
            menu.addItem(MenuItem::separatorItem());
        }
    }
    menu.addItem(stripItem(translate("ContextMenu", "Settings…"), MenuAction::openSettings, ","));
    // Shows the global hot key that gives the strip the keyboard, next to the apps' own.
    MenuItem focus = stripItem(translate("ContextMenu", "Focus the Strip"), MenuAction::focusStrip, "0");
    focus.modifierMask = modifier::control | modifier::option;
    menu.addItem(std::move(focus));
    menu.addItem(MenuItem::separatorItem());
    menu.addItem(stripItem(translate("ContextMenu", "Quit Orrinet"), MenuAction::terminate, "q"));
    menu.title = entry && entry->kind == StripEntry::Kind::app && entry->app ? entry->app->name : std::string("Orrinet");
    return menu;
}

}  // namespace orrinet
