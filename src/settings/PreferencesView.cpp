#include "settings/PreferencesView.h"

#include <variant>

#include "platform/Platform.h"

namespace orrinet {

SettingsServices SettingsServices::from(const Platform& platform) {
    return {platform.queue,       platform.pasteboard,   platform.openPanel, platform.bundle,
            platform.application, platform.counterparts, platform.systemDock, &platform.hotKeys,
            platform.loginItem,   platform.defaults};
}

PreferencesView::PreferencesView(std::shared_ptr<DockModel> dockModel, std::shared_ptr<StripSettings> stripSettings,
                                 SettingsServices services)
    : dock(std::move(dockModel)), settings(std::move(stripSettings)), services_(services) {}

std::shared_ptr<PreferencesView> PreferencesView::create(std::shared_ptr<DockModel> dock,
                                                         std::shared_ptr<StripSettings> settings,
                                                         SettingsServices services) {
    std::shared_ptr<PreferencesView> view(new PreferencesView(std::move(dock), std::move(settings), services));
    view->refreshSystemDock();
    return view;
}

std::vector<std::string> PreferencesView::sectionTitles() const {
    return {translate("Settings", "Appearance"), translate("Settings", "Apps"), dockSection().title};
}

AppearanceSection PreferencesView::appearance() {
    // A failed write changes nothing outside, so nothing else would tell the switch to read again.
    std::weak_ptr<PreferencesView> weak = weak_from_this();
    return makeAppearanceSection(settings, services_.loginItem, [weak] {
        if (auto self = weak.lock()) self->ownStateChanged_ = true;
    });
}

AppsSection PreferencesView::apps() {
    AppsSection section;
    const auto& running = *dock->running;
    std::weak_ptr<PreferencesView> weak = weak_from_this();
    for (const auto& app : *dock->apps) {
        section.rows.push_back({app, running.contains(app.id), [weak, app] {
                                    if (auto self = weak.lock()) self->removeApp(app);
                                }});
    }
    section.listHeight = appListHeight(section.rows.size());
    section.addMenu = makeAddMenu(dock, [weak] {
        if (auto self = weak.lock()) self->chooseApplications();
    });
    return section;
}

DockSection PreferencesView::dockSection() const {
    DockSection section;
    section.title = dockCommands_ ? dockCommands_->dockName : services_.counterparts.componentName("macOS Dock");
    section.rows = commandRows_;
    section.note = dockSectionNote(dockCommands_);
    return section;
}

SettingsFooter PreferencesView::footer() const {
    SettingsFooter footer;
    footer.versionText = formatText(translate("Settings", "Orrinet %1"), {appVersion()});
    if (services_.defaults.saveFailing())
        footer.notSaved = translate("Settings", "Changes cannot be saved now: they last until Orrinet quits.");
    return footer;
}

void PreferencesView::moveApps(const std::set<std::size_t>& offsets, std::size_t destination) {
    dock->move(offsets, destination);
}

void PreferencesView::removeApp(const DockApp& app) { dock->unpin(app.id); }

void PreferencesView::chooseApplications() {
    orrinet::chooseApplications(dock, services_.openPanel, services_.bundle);
}

void PreferencesView::restoreDefaults() { settings->restoreDefaults(); }

void PreferencesView::quit() { services_.application.terminate(); }

std::string PreferencesView::appVersion() const {
    auto value = services_.bundle.infoValue(versionKey);
    if (value) {
        if (auto* text = std::get_if<std::string>(&*value)) return *text;
    }
    return "1.0";
}

void PreferencesView::refreshSystemDock() {
    auto commands = services_.systemDock ? services_.systemDock->detect() : std::nullopt;
    if (rowsMade_ && commands == dockCommands_) return;
    setDockCommands(std::move(commands));
}

void PreferencesView::setDockCommands(std::optional<DockCommands> commands) {
    dockCommands_ = std::move(commands);
    rowSubscriptions_.clear();
    commandRows_.clear();
    if (dockCommands_) {
        SystemDock* systemDock = services_.systemDock;
        auto openTerminal = [systemDock] { systemDock->openTerminal(); };
        const auto& c = *dockCommands_;
        commandRows_.push_back(CommandRow::create(formatText(translate("Settings", "Hide the %1"), {c.dockName}),
                                                  c.hideCaption, c.hideCommand, openTerminal, services_.queue,
                                                  services_.pasteboard));
        commandRows_.push_back(CommandRow::create(formatText(translate("Settings", "Show the %1"), {c.dockName}),
                                                  c.showCaption, c.showCommand, openTerminal, services_.queue,
                                                  services_.pasteboard));
    }
    // Copied only: they go into the compositor's configuration, which Orrinet never writes.
    if (const auto lines = services_.hotKeys ? services_.hotKeys->bindingLines() : std::vector<std::string>{}; !lines.empty()) {
        std::string text;
        for (const auto& line : lines) text += line + "\n";
        commandRows_.push_back(CommandRow::create(
            translate("Settings", "Hot keys Ctrl+Alt+1 to 9"),
            translate("Settings", "This desktop lets no program take keys: add these lines to its configuration."), text,
            nullptr, services_.queue, services_.pasteboard));
    }
    rowsMade_ = true;
    std::weak_ptr<PreferencesView> weak = weak_from_this();
    for (const auto& row : commandRows_) {
        rowSubscriptions_.push_back(row->copied.subscribe([weak](bool) {
            if (auto self = weak.lock()) self->ownStateChanged_ = true;
        }));
    }
    ownStateChanged_ = true;
}

Subscription PreferencesView::observe(std::function<void()> changed) {
    struct Observer {
        std::function<void()> changed;
        bool pending = false;
        std::vector<Subscription> subscriptions;
    };
    auto observer = std::make_shared<Observer>();
    observer->changed = std::move(changed);
    std::weak_ptr<Observer> weak = observer;
    MainQueue& queue = services_.queue;
    auto schedule = [weak, &queue](const auto&) {
        auto o = weak.lock();
        if (!o || o->pending) return;
        o->pending = true;
        queue.post([weak] {
            if (auto live = weak.lock()) {
                live->pending = false;
                live->changed();
            }
        });
    };
    auto& subs = observer->subscriptions;
    subs.push_back(dock->apps.subscribe(schedule));
    subs.push_back(dock->running.subscribe(schedule));
    subs.push_back(dock->runningOthers.subscribe(schedule));
    subs.push_back(dock->frontmost.subscribe(schedule));
    subs.push_back(settings->iconSize().subscribe(schedule));
    subs.push_back(settings->spacing().subscribe(schedule));
    subs.push_back(settings->magnification().subscribe(schedule));
    subs.push_back(settings->showDownloads().subscribe(schedule));
    subs.push_back(ownStateChanged_.subscribe(schedule));
    if (services_.loginItem) subs.push_back(services_.loginItem->observe([schedule] { schedule(true); }));
    subs.push_back(services_.defaults.observeSaveFailing([schedule] { schedule(true); }));
    return Subscription([observer] { observer->subscriptions.clear(); });
}

}  // namespace orrinet
