// The right-click menu: the clicked application's items, then the strip's own items, and the
// actions every menu item can carry.

#include <algorithm>
#include <any>

#include "app/StatusStrip.h"

namespace orrinet {

namespace {

// The record an application item carries; none when the item carries anything else.
const DockApp* appOf(const MenuItem& item) { return std::any_cast<DockApp>(&item.representedObject); }

std::optional<std::size_t> pinnedIndex(const DockModel& dock, const std::string& id) {
    const auto& apps = *dock.apps;
    auto it = std::find_if(apps.begin(), apps.end(), [&](const DockApp& a) { return a.id == id; });
    if (it == apps.end()) return std::nullopt;
    return static_cast<std::size_t>(it - apps.begin());
}

MenuItem stripItem(std::string title, MenuAction action, std::string keyEquivalent) {
    MenuItem item;
    item.title = std::move(title);
    item.action = action;
    item.keyEquivalent = std::move(keyEquivalent);
    return item;
}

}  // namespace

void StatusStrip::showContextMenu(double x) {
    StatusButton* button = item->button();
    if (!button) return;

    Menu menu;
    double menuX = 0;
    if (auto hit = entryAt(x); hit && hit->first.kind == StripEntry::Kind::app) {
        appMenuItems(*hit->first.app, menu);
        menu.addItem(MenuItem::separatorItem());
        menuX = hit->second - *settings->iconSize() / 2;  // the clicked slot's left edge
    }
    menu.addItem(stripItem("Settings…", MenuAction::openSettings, ","));
    menu.addItem(MenuItem::separatorItem());
    menu.addItem(stripItem("Quit Orrinet", MenuAction::terminate, "q"));

    const MenuPlacement placement{MenuPlacement::Relative::statusButton, {menuX, button->bounds().height + 4}};
    auto chosen = platform_.menus.popUp(menu, placement);
    if (chosen && *chosen < menu.items.size()) perform(menu.items[*chosen]);
}

void StatusStrip::appMenuItems(const DockApp& app, Menu& menu) {
    const bool running = dock->running->contains(app.id);
    const auto index = pinnedIndex(*dock, app.id);

    MenuItem open = makeMenuItem((running ? "Show " : "Open ") + app.name, MenuAction::appOpen, app);
    if (index && *index < 9) {
        // Shows the global hot key that opens the same pinned app.
        open.keyEquivalent = std::to_string(*index + 1);
        open.modifierMask = modifier::control | modifier::option;
    }
    menu.addItem(std::move(open));
    menu.addItem(MenuItem::separatorItem());

    menu.addItem(makeMenuItem(index ? "Remove from Orrinet" : "Keep in Orrinet", MenuAction::appTogglePin, app));
    if (index && *index > 0) menu.addItem(makeMenuItem("Move Left", MenuAction::appMoveLeft, app));
    if (index && *index + 1 < dock->apps->size()) menu.addItem(makeMenuItem("Move Right", MenuAction::appMoveRight, app));
    menu.addItem(makeMenuItem("Show in " + platform_.counterparts.componentName("Finder"), MenuAction::appReveal, app));

    if (running) {
        menu.addItem(MenuItem::separatorItem());
        menu.addItem(makeMenuItem("Hide", MenuAction::appHide, app));
    }
}

MenuItem StatusStrip::makeMenuItem(const std::string& title, MenuAction action, const DockApp& app) const {
    MenuItem item;
    item.title = title;
    item.action = action;
    item.representedObject = app;
    return item;
}

void StatusStrip::moveApp(const MenuItem& sender, int step) {
    const DockApp* app = appOf(sender);
    if (!app) return;
    // Looked up again: the app may have moved or been unpinned since the menu was built.
    const auto index = pinnedIndex(*dock, app->id);
    if (!index) return;
    const auto count = static_cast<long>(dock->apps->size());
    const long from = static_cast<long>(*index);
    const long to = from + step;
    if (to < 0 || to >= count) return;
    dock->apps.modify([&](std::vector<DockApp>& apps) {
        auto first = apps.begin();
        if (to < from)
            std::rotate(first + to, first + from, first + from + 1);
        else
            std::rotate(first + from, first + from + 1, first + to + 1);
    });
    dock->save();
}

void StatusStrip::hideApp(const DockApp& app) {
    auto& workspace = platform_.workspace;
    for (const auto& instance : workspace.runningApplicationsWithBundleIdentifier(app.id)) workspace.hide(instance);
}

void StatusStrip::perform(const MenuItem& item) {
    // Copied: an action may rebuild the lists the item's record came from.
    std::optional<DockApp> app;
    if (const DockApp* carried = appOf(item)) app = *carried;
    switch (item.action) {
    case MenuAction::none:
        break;
    case MenuAction::appOpen:
        if (app) openApp(*app);
        break;
    case MenuAction::appTogglePin:
        if (app) {
            if (dock->isPinned(app->id))
                dock->unpin(app->id);
            else
                dock->pin(app->id);
        }
        break;
    case MenuAction::appMoveLeft:
        moveApp(item, -1);
        break;
    case MenuAction::appMoveRight:
        moveApp(item, +1);
        break;
    case MenuAction::appReveal:
        if (app) platform_.workspace.activateFileViewerSelecting({app->url});
        break;
    case MenuAction::appHide:
        if (app) hideApp(*app);
        break;
    case MenuAction::openSettings:
        openSettings();
        break;
    case MenuAction::terminate:
        platform_.application.terminate();
        break;
    case MenuAction::openURL:
        openURL(item);
        break;
    case MenuAction::custom:
        if (item.run) item.run();
        break;
    }
}

}  // namespace orrinet
