#include "backend/wayland/WaylandWorkspace.h"

#include <QGuiApplication>
#include <algorithm>
#include <map>
#include <utility>

#include "backend/desktop/AppIcons.h"
#include "backend/desktop/EntryOffers.h"
#include "backend/desktop/GioLauncher.h"
#include "backend/desktop/WorkspaceObservers.h"
#include "backend/desktop/InstalledApps.h"
#include "backend/wayland/ToplevelList.h"

namespace orrinet {

using namespace desktop;

struct WaylandWorkspace::State {
    std::unique_ptr<InstalledApps> apps;
    std::unique_ptr<wayland::ToplevelList> toplevels;
    GioLauncher launcher;
    ThemeHas themeHas;
    std::map<std::string, std::optional<AppIdentity>> identities;  // by app id, matched once
    std::vector<RunningApplication> running;
    std::optional<RunningApplication> frontmost;

    WorkspaceObservers observers;

    const std::optional<AppIdentity>& identityOf(const std::string& appId);
    bool ours(const wayland::Toplevel& window) const;
    std::vector<RunningApplication> snapshot();
    std::vector<const wayland::Toplevel*> windowsOf(const Path& url, const std::string& id);
    void update();
};

// An app id is what X11 calls a window's class, and GTK its application id: matched as those are.
const std::optional<AppIdentity>& WaylandWorkspace::State::identityOf(const std::string& appId) {
    auto it = identities.find(appId);
    if (it != identities.end()) return it->second;
    WindowFacts facts;
    facts.wmClass = appId;
    facts.wmInstance = appId;
    facts.gtkApplicationId = appId;
    return identities.emplace(appId, appId.empty() ? std::nullopt : apps->identify(facts)).first->second;
}

bool WaylandWorkspace::State::ours(const wayland::Toplevel& window) const {
    return window.appId == QGuiApplication::desktopFileName().toStdString() || window.appId == "orrinet" ||
           window.appId == "org.orrinet.Orrinet";
}

// One entry per application, in the order of each one's first window. No pid is known: every
// application counts as one process.
std::vector<RunningApplication> WaylandWorkspace::State::snapshot() {
    std::vector<RunningApplication> found;
    if (!toplevels) return found;
    for (const auto& w : toplevels->windows()) {
        if (!w.known) continue;
        const auto& app = identityOf(w.appId);
        if (!app) continue;
        const int policy = ours(w) ? 1 : 0;
        auto same = std::find_if(found.begin(), found.end(), [&](const RunningApplication& a) { return a.bundleIdentifier == app->id; });
        if (same != found.end()) {
            same->activationPolicy = std::min(same->activationPolicy, policy);
            continue;
        }
        RunningApplication one;
        one.bundleIdentifier = app->id;
        one.activationPolicy = policy;
        one.bundleURL = app->url;
        one.localizedName = app->name;
        found.push_back(std::move(one));
    }
    return found;
}

std::vector<const wayland::Toplevel*> WaylandWorkspace::State::windowsOf(const Path& url, const std::string& id) {
    std::vector<const wayland::Toplevel*> found;
    if (!toplevels) return found;
    for (const auto& w : toplevels->windows()) {
        if (!w.known || ours(w)) continue;
        const auto& app = identityOf(w.appId);
        if (app && (app->id == id || (url.extension() == ".desktop" && app->url == url))) found.push_back(&w);
    }
    return found;
}

void WaylandWorkspace::State::update() {
    auto current = snapshot();
    std::optional<RunningApplication> front;
    if (toplevels)
        for (const auto& w : toplevels->windows())
            if (w.known && w.activated)
                if (const auto& app = identityOf(w.appId))
                    for (const auto& a : current)
                        if (a.bundleIdentifier == app->id) front = a;
    auto before = std::exchange(running, std::move(current));
    auto frontBefore = std::exchange(frontmost, std::move(front));
    observers.tellChanges(before, running, frontBefore, frontmost);
}

WaylandWorkspace::WaylandWorkspace(wayland::Connection& connection, ThemeHas themeHas, EntriesReadAhead* ahead,
                                   const StartupAnnouncer& announce)
    : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.themeHas = std::move(themeHas);
    s.launcher = GioLauncher(announce);
    s.apps = std::make_unique<InstalledApps>(
        [&s] {
            s.identities.clear();
            s.update();
            s.observers.fire(WorkspaceNotification::didChangeInstalledApplications);
        },
        ahead);
    s.toplevels = std::make_unique<wayland::ToplevelList>(connection, [&s] { s.update(); });
    s.running = s.snapshot();
    s.update();
}

WaylandWorkspace::~WaylandWorkspace() = default;

std::optional<Path> WaylandWorkspace::urlForApplication(const std::string& id) { return state_->apps->urlFor(id); }

Image WaylandWorkspace::iconForFile(const Path& path) {
    std::vector<std::string> classes;
    if (state_->toplevels)
        for (const auto& w : state_->toplevels->windows())
            if (const auto& app = state_->identityOf(w.appId); app && app->url == path && !w.appId.empty())
                classes.push_back(w.appId);
    return Image(iconSourceForFile(path, classes, state_->themeHas));
}

std::vector<RunningApplication> WaylandWorkspace::runningApplications() { return state_->running; }

std::optional<RunningApplication> WaylandWorkspace::frontmostApplication() { return state_->frontmost; }

Subscription WaylandWorkspace::addObserver(WorkspaceNotification name, std::function<void()> handler) {
    return state_->observers.add(name, std::move(handler));
}

// A running application comes forward: when it was hidden, all of its windows, the newest last.
void WaylandWorkspace::openApplication(const Path& bundleURL, const std::string& id) {
    State& s = *state_;
    if (auto windows = s.windowsOf(bundleURL, id); !windows.empty()) {
        const wayland::Toplevel* newest = windows.back();
        if (std::all_of(windows.begin(), windows.end(), [](const wayland::Toplevel* w) { return w->minimized; }))
            for (const wayland::Toplevel* w : windows)
                if (w != newest) s.toplevels->activate(*w);
        s.toplevels->activate(*newest);
        return;
    }
    s.launcher.launchApplication(bundleURL, [](std::uint32_t, const std::string&) {});
}

void WaylandWorkspace::activateFileViewerSelecting(const std::vector<Path>& urls, std::function<void()> failed) {
    state_->launcher.showInFileManager(urls, std::move(failed));
}

void WaylandWorkspace::openURL(const Path& url) { state_->launcher.openWithDefaultApplication(url); }

std::vector<RunningApplication> WaylandWorkspace::runningApplicationsWithBundleIdentifier(const std::string& id) {
    std::vector<RunningApplication> found;
    for (const auto& a : state_->running)
        if (a.bundleIdentifier == id) found.push_back(a);
    return found;
}

void WaylandWorkspace::hide(const RunningApplication& application) {
    State& s = *state_;
    if (!s.toplevels || !application.bundleIdentifier) return;
    for (const wayland::Toplevel* w : s.windowsOf(application.bundleURL.value_or(Path()), *application.bundleIdentifier))
        s.toplevels->minimize(*w);
}

std::vector<AppWindow> WaylandWorkspace::windowsOf(const Path& bundleURL, const std::string& id) {
    std::vector<AppWindow> found;
    for (const wayland::Toplevel* w : state_->windowsOf(bundleURL, id)) found.push_back({w->id, w->title});
    return found;
}

void WaylandWorkspace::bringForward(std::uint64_t window) {
    if (!state_->toplevels) return;
    if (const wayland::Toplevel* w = state_->toplevels->byId(window)) state_->toplevels->activate(*w);
}

void WaylandWorkspace::close(std::uint64_t window) {
    if (!state_->toplevels) return;
    if (const wayland::Toplevel* w = state_->toplevels->byId(window)) state_->toplevels->close(*w);
}

std::vector<AppEntryAction> WaylandWorkspace::actionsOf(const Path& bundleURL) { return entryActions(bundleURL); }

void WaylandWorkspace::launchAction(const Path& bundleURL, const std::string&, const std::string& action) {
    state_->launcher.launchAction(bundleURL, action);
}

std::vector<std::string> WaylandWorkspace::contentTypesOf(const Path& bundleURL) { return entryContentTypes(bundleURL); }

void WaylandWorkspace::openFiles(const Path& bundleURL, const std::string&, const std::vector<Path>& files) {
    state_->launcher.openFilesWith(bundleURL, files);
}

std::string WaylandWorkspace::contentTypeOfFile(const Path& file) { return desktop::contentTypeOfFile(file); }

bool WaylandWorkspace::contentTypeIsA(const std::string& type, const std::string& super) {
    return desktop::contentTypeIsA(type, super);
}

}  // namespace orrinet
