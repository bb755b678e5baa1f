#include "app/StripMenus.h"

#include <any>

#include "platform/Translate.h"
#include "strip/ContextMenu.h"
#include "strip/DownloadsMenu.h"
#include "strip/OverflowMenu.h"

namespace orrinet {

namespace {

bool opensSomething(MenuAction action) {
    switch (action) {
        case MenuAction::appOpen:
        case MenuAction::windowForward:
        case MenuAction::appAction:
        case MenuAction::appReveal:
        case MenuAction::openSettings:
        case MenuAction::openURL:
        case MenuAction::terminate: return true;
        case MenuAction::none:
        case MenuAction::appTogglePin:
        case MenuAction::appMoveLeft:
        case MenuAction::appMoveRight:
        case MenuAction::appHide:
        case MenuAction::appQuit:
        case MenuAction::focusStrip:
        case MenuAction::custom: return false;
    }
    return false;
}

}  // namespace

StripMenus::StripMenus(const Platform& platform, std::shared_ptr<DockModel> dock, StatusItem& item, Path downloadsFolder,
                       Image downloadsIcon, Links links)
    : platform_(platform),
      dock_(std::move(dock)),
      item_(item),
      downloadsFolder_(std::move(downloadsFolder)),
      downloadsIcon_(std::move(downloadsIcon)),
      links_(std::move(links)) {}

void StripMenus::showContextMenu(Point where) {
    ++requests_;
    StatusButton* button = item_.button();
    if (!button) return;

    std::optional<StripEntry> entry;
    double menuX = 0;
    if (const Slot* hit = slotAt(links_.slots(), where, Reach::cell); hit && hit->kind == Slot::Kind::app) {
        entry = StripEntry::forApp(*hit->app);
        menuX = hit->frame.minX();  // the clicked slot's left edge
    }
    ContextMenuState state{*dock_->apps, *dock_->running, platform_.counterparts.componentName("Finder")};
    state.canCloseWindows = platform_.appWindows != nullptr;
    if (entry && entry->app) {
        const DockApp& app = *entry->app;
        if (platform_.appWindows && state.running.contains(app.id))
            state.windows = platform_.appWindows->windowsOf(app.url, app.id);
        if (platform_.appEntries) state.actions = platform_.appEntries->actionsOf(app.url);
    }
    show(contextMenu(state, entry), {MenuPlacement::Relative::statusButton, {menuX, button->bounds().height + 4}});
}

void StripMenus::showDownloadsMenu(Point where) {
    // A large folder takes longer to list than a frame: the worker lists it and keeps only the
    // newest few, so the main thread never holds the whole listing.
    const std::uint64_t request = ++requests_;
    platform_.worker.run([&files = platform_.files, folder = downloadsFolder_, weak = weak_from_this(), request, where] {
        // A folder that cannot be listed reads as an empty one.
        auto newest = newestEntries(files.contentsOfDirectory(folder).value_or(std::vector<DirectoryEntry>{}));
        return MainQueue::Task([weak, request, where, newest = std::move(newest)] {
            auto self = weak.lock();
            if (!self || self->requests_ != request) return;
            auto& workspace = self->platform_.workspace;
            self->show(downloadsMenu(newest, self->downloadsFolder_, [&](const Path& p) { return workspace.iconForFile(p); }),
                       {MenuPlacement::Relative::statusButton, where});
        });
    });
}

void StripMenus::showOverflowMenu(Point where) {
    ++requests_;
    auto showDownloads = [weak = weak_from_this(), where] {
        if (auto self = weak.lock()) self->showDownloadsMenu(where);
    };
    show(overflowMenu(links_.slots().overflow, downloadsIcon_, std::move(showDownloads)),
         {MenuPlacement::Relative::statusButton, where});
}

void StripMenus::show(Menu menu, MenuPlacement placement) {
    auto shown = std::make_shared<const Menu>(std::move(menu));
    platform_.menus.show(*shown, placement, [weak = weak_from_this(), shown, request = requests_](std::optional<std::size_t> index) {
        auto self = weak.lock();
        if (!self) return;
        bool opened = false;
        if (index && *index < shown->items.size()) {
            const MenuItem& item = shown->items[*index];
            self->perform(item);
            opened = opensSomething(item.action);
        }
        self->links_.closed(request, opened);
    });
}

void StripMenus::moveApp(const DockApp& app, int step) {
    // Looked up again: the app may have moved or been unpinned since the menu was built.
    const auto index = pinnedIndex(*dock_->apps, app.id);
    if (!index) return;
    const auto count = static_cast<long>(dock_->apps->size());
    const long from = static_cast<long>(*index);
    const long to = from + step;
    if (to < 0 || to >= count) return;
    // Before the neighbour on the left, or after the one on the right.
    dock_->move({*index}, static_cast<std::size_t>(step < 0 ? to : to + 1));
}

void StripMenus::revealApp(const DockApp& app) {
    // Told in a window of its own: the menu that asked has closed, and nothing else would show it.
    Alerts* alerts = platform_.alerts;
    platform_.workspace.activateFileViewerSelecting({app.url}, [alerts, name = app.name] {
        if (alerts) alerts->show(formatText(translate("ContextMenu", "No file manager could be opened to show %1."), {name}));
    });
}

void StripMenus::hideApp(const DockApp& app) {
    auto& workspace = platform_.workspace;
    for (const auto& instance : workspace.runningApplicationsWithBundleIdentifier(app.id)) workspace.hide(instance);
}

void StripMenus::quitApp(const DockApp& app) {
    // Every window asked as its close button would ask: the app may want its work saved first.
    // One that has no windows to ask is left running.
    if (!platform_.appWindows) return;
    for (const AppWindow& window : platform_.appWindows->windowsOf(app.url, app.id)) platform_.appWindows->close(window.id);
}

void StripMenus::openURL(const MenuItem& sender) {
    // The workspace opens documents in their default application; it never runs them.
    if (const Path* path = std::any_cast<Path>(&sender.representedObject)) platform_.workspace.openURL(*path);
}

void StripMenus::perform(const MenuItem& item) {
    const DockApp* app = appOf(item);
    switch (item.action) {
    case MenuAction::none:
        break;
    case MenuAction::appOpen:
        if (app) links_.openApp(*app);
        break;
    case MenuAction::appTogglePin:
        if (app) {
            if (dock_->isPinned(app->id))
                dock_->unpin(app->id);
            else
                dock_->pin(app->id);
        }
        break;
    case MenuAction::appMoveLeft:
        if (app) moveApp(*app, -1);
        break;
    case MenuAction::appMoveRight:
        if (app) moveApp(*app, +1);
        break;
    case MenuAction::appReveal:
        if (app) revealApp(*app);
        break;
    case MenuAction::appHide:
        if (app) hideApp(*app);
        break;
    case MenuAction::focusStrip:
        links_.focusStrip();
        break;
    case MenuAction::openSettings:
        links_.openSettings();
        break;
    case MenuAction::terminate:
        platform_.application.terminate();
        break;
    case MenuAction::openURL:
        openURL(item);
        break;
    case MenuAction::windowForward:
        if (const auto* choice = std::any_cast<WindowChoice>(&item.representedObject); choice && platform_.appWindows)
            platform_.appWindows->bringForward(choice->window.id);
        break;
    case MenuAction::appAction:
        if (const auto* choice = std::any_cast<ActionChoice>(&item.representedObject); choice && platform_.appEntries)
            platform_.appEntries->launchAction(choice->app.url, choice->app.id, choice->action);
        break;
    case MenuAction::appQuit:
        if (app) quitApp(*app);
        break;
    case MenuAction::custom:
        if (item.run) item.run();
        break;
    }
}

}  // namespace orrinet
