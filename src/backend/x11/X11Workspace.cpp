#include "backend/x11/X11Workspace.h"

#include "backend/desktop/AppIcons.h"
#include "backend/desktop/EntryOffers.h"
#include "backend/desktop/GioLauncher.h"
#include "backend/desktop/WorkspaceObservers.h"
#include "backend/desktop/InstalledApps.h"
#include "backend/desktop/LaunchRecords.h"
#include "backend/desktop/WindowClassApps.h"
#include "backend/x11/ClientWindows.h"
#include "backend/x11/WindowTracker.h"
#include "backend/x11/X11Support.h"

#include <algorithm>
#include <utility>

namespace orrinet {

using namespace desktop;
using namespace x11;

namespace {

constexpr uint32_t iconicState = 3;        // ICCCM WM_CHANGE_STATE
constexpr uint32_t sourceIndicationPager = 2;  // EWMH: a request on the user's behalf

void sendToRoot(xcb_connection_t* c, xcb_window_t root, xcb_window_t window, xcb_atom_t type,
                std::initializer_list<uint32_t> data) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::copy(data.begin(), data.end(), event.data.data32);
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

}  // namespace

struct X11Workspace::State {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    Atoms atoms;
    std::unique_ptr<InstalledApps> apps;
    LaunchRecords launches;
    std::unique_ptr<WindowTracker> tracker;
    GioLauncher launcher;
    ThemeHas themeHas;

    std::vector<RunningApplication> running;
    std::optional<RunningApplication> frontmost;
    // Where each window Orrinet hid stood in the stacking order then (higher is nearer the top),
    // so that showing the application again restores the order the user had.
    std::map<xcb_window_t, std::size_t> stackedWhenHidden;

    WorkspaceObservers observers;

    std::vector<RunningApplication> snapshot() const;
    std::optional<RunningApplication> frontmostOf(const std::vector<RunningApplication>& candidates) const;
    void update();
    std::vector<const TrackedWindow*> windowsOf(const Path& url, const std::string& id) const;
    void activate(xcb_window_t window) const;
    // What Orrinet starts for an application runs as that application.
    LaunchObserver recordLaunch(const std::string& id, const Path& url);
};

LaunchObserver X11Workspace::State::recordLaunch(const std::string& id, const Path& url) {
    AppIdentity app = apps->applicationOf(id).value_or(AppIdentity{id, url, url.stem().string()});
    return [this, app](std::uint32_t pid, const std::string& startupId) { launches.add(pid, startupId, app); };
}

// One entry per application and process, in the order of each one's first window.
std::vector<RunningApplication> X11Workspace::State::snapshot() const {
    std::vector<RunningApplication> found;
    for (const auto& w : tracker->windows()) {
        if (!w.app) continue;
        const int policy = w.facts.regular && !w.ours ? 0 : 1;
        auto same = std::find_if(found.begin(), found.end(), [&](const RunningApplication& a) {
            return a.bundleIdentifier == w.app->id && a.processIdentifier == w.facts.pid;
        });
        if (same != found.end()) {
            same->activationPolicy = std::min(same->activationPolicy, policy);
            same->asksAttention = same->asksAttention || w.facts.asksAttention;
            continue;
        }
        RunningApplication app;
        app.bundleIdentifier = w.app->id;
        app.activationPolicy = policy;
        app.bundleURL = w.app->url;
        app.localizedName = w.app->name;
        app.processIdentifier = w.facts.pid;
        app.asksAttention = w.facts.asksAttention;
        found.push_back(std::move(app));
    }
    return found;
}

std::optional<RunningApplication> X11Workspace::State::frontmostOf(const std::vector<RunningApplication>& candidates) const {
    const xcb_window_t active = tracker->activeWindow();
    for (const auto& w : tracker->windows()) {
        if (w.id != active || !w.app) continue;
        for (const auto& a : candidates)
            if (a.bundleIdentifier == w.app->id && a.processIdentifier == w.facts.pid) return a;
    }
    return std::nullopt;
}

void X11Workspace::State::update() {
    auto current = snapshot();
    auto front = frontmostOf(current);
    auto before = std::exchange(running, std::move(current));
    auto frontBefore = std::exchange(frontmost, std::move(front));
    observers.tellChanges(before, running, frontBefore, frontmost);
}

// The regular windows of an application, oldest first. An application is known by its identity;
// a .desktop file also by its location (Terminal's macOS identity leads to the terminal's file).
std::vector<const TrackedWindow*> X11Workspace::State::windowsOf(const Path& url, const std::string& id) const {
    std::vector<const TrackedWindow*> found;
    for (const auto& w : tracker->windows())
        if (w.app && w.facts.regular && !w.ours && (w.app->id == id || (url.extension() == ".desktop" && w.app->url == url)))
            found.push_back(&w);
    return found;
}

void X11Workspace::State::activate(xcb_window_t window) const {
    sendToRoot(connection, root, window, atoms.activeWindow, {sourceIndicationPager, XCB_CURRENT_TIME, tracker->activeWindow()});
}

X11Workspace::X11Workspace(const x11::Display& display, desktop::StartupAnnouncer announce, ThemeHas themeHas,
                           desktop::EntriesReadAhead* ahead)
    : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.themeHas = std::move(themeHas);
    s.connection = display.connection;
    s.apps = std::make_unique<InstalledApps>(
        [&s] {
            if (s.tracker) s.tracker->rematch();
            s.observers.fire(WorkspaceNotification::didChangeInstalledApplications);
        },
        ahead);
    if (!s.connection) return;  // not on X11: nothing runs, installed applications still resolve
    s.launcher = GioLauncher(std::move(announce));
    s.root = display.root;
    s.atoms = Atoms::intern(s.connection, *display.atoms);
    s.tracker = std::make_unique<WindowTracker>(
        s.connection, s.root, s.atoms,
        [&s](const WindowFacts& facts) {
            if (auto launched = s.launches.find(facts)) return launched;
            return s.apps->identify(facts);
        },
        [&s] { s.update(); });
    s.running = s.snapshot();
    s.frontmost = s.frontmostOf(s.running);
}

X11Workspace::~X11Workspace() = default;

std::optional<Path> X11Workspace::urlForApplication(const std::string& id) { return state_->apps->urlFor(id); }

Image X11Workspace::iconForFile(const Path& path) {
    std::vector<std::string> classes;
    if (state_->tracker) {
        for (const auto& w : state_->tracker->windows())
            if (w.app && w.app->url == path && !w.facts.wmClass.empty()) classes.push_back(w.facts.wmClass);
    }
    return Image(iconSourceForFile(path, classes, state_->themeHas));
}

std::vector<RunningApplication> X11Workspace::runningApplications() { return state_->running; }

std::optional<RunningApplication> X11Workspace::frontmostApplication() { return state_->frontmost; }

Subscription X11Workspace::addObserver(WorkspaceNotification name, std::function<void()> handler) {
    return state_->observers.add(name, std::move(handler));
}

void X11Workspace::openApplication(const Path& bundleURL, const std::string& id) {
    State& s = *state_;
    if (s.tracker) {
        if (auto windows = s.windowsOf(bundleURL, id); !windows.empty()) {
            // A hidden application comes back whole, as it went, with its newest window in front.
            // A window the user minimised on its own, beside shown ones, stays minimised.
            // Windows hidden together come back in the order they were stacked, the top one last,
            // in front; windows hidden otherwise come first, oldest first.
            if (std::all_of(windows.begin(), windows.end(), [](const TrackedWindow* w) { return w->facts.hidden; })) {
                auto place = [&s](const TrackedWindow* w) -> long {
                    auto it = s.stackedWhenHidden.find(w->id);
                    return it == s.stackedWhenHidden.end() ? -1 : static_cast<long>(it->second);
                };
                std::stable_sort(windows.begin(), windows.end(),
                                 [&place](const TrackedWindow* a, const TrackedWindow* b) { return place(a) < place(b); });
                for (const TrackedWindow* w : windows) s.stackedWhenHidden.erase(w->id);
                for (const TrackedWindow* w : windows)
                    if (w != windows.back()) s.activate(w->id);
            }
            s.activate(windows.back()->id);
            xcb_flush(s.connection);
            return;
        }
    }
    // An app known by its windows starts again with the arguments it ran with.
    if (auto command = commandOfIdentifier(id); command && !command->arguments.empty()) {
        s.launcher.launchCommand(command->program, command->arguments, s.recordLaunch(id, bundleURL));
        return;
    }
    s.launcher.launchApplication(bundleURL, s.recordLaunch(id, bundleURL));
}

void X11Workspace::activateFileViewerSelecting(const std::vector<Path>& urls, std::function<void()> failed) {
    state_->launcher.showInFileManager(urls, std::move(failed));
}

void X11Workspace::openURL(const Path& url) { state_->launcher.openWithDefaultApplication(url); }

std::vector<RunningApplication> X11Workspace::runningApplicationsWithBundleIdentifier(const std::string& id) {
    std::vector<RunningApplication> found;
    for (const auto& a : state_->running)
        if (a.bundleIdentifier == id) found.push_back(a);
    return found;
}

void X11Workspace::hide(const RunningApplication& application) {
    State& s = *state_;
    if (!s.tracker || !application.bundleIdentifier) return;
    const auto stacking = cardinals(s.connection, s.root, s.atoms.clientListStacking, XCB_ATOM_WINDOW);
    std::erase_if(s.stackedWhenHidden, [&stacking](const auto& entry) {  // windows gone since
        return std::find(stacking.begin(), stacking.end(), entry.first) == stacking.end();
    });
    for (const auto& w : s.tracker->windows()) {
        if (w.ours || !w.app || w.app->id != *application.bundleIdentifier ||
            w.facts.pid != static_cast<std::uint32_t>(application.processIdentifier))
            continue;
        if (auto at = std::find(stacking.begin(), stacking.end(), w.id); at != stacking.end())
            s.stackedWhenHidden[w.id] = static_cast<std::size_t>(at - stacking.begin());
        sendToRoot(s.connection, s.root, w.id, s.atoms.changeState, {iconicState});
    }
    xcb_flush(s.connection);
}

std::vector<AppWindow> X11Workspace::windowsOf(const Path& bundleURL, const std::string& id) {
    State& s = *state_;
    if (!s.tracker) return {};
    std::vector<xcb_window_t> ids;
    for (const TrackedWindow* w : s.windowsOf(bundleURL, id)) ids.push_back(w->id);
    // Titles change all the time (a terminal's, a browser's): read when asked, not tracked.
    auto titles = readTitles(s.connection, s.atoms, ids);
    std::vector<AppWindow> windows;
    for (std::size_t i = 0; i < ids.size(); ++i) windows.push_back({ids[i], std::move(titles[i])});
    return windows;
}

void X11Workspace::bringForward(std::uint64_t window) {
    State& s = *state_;
    if (!s.tracker) return;
    s.activate(static_cast<xcb_window_t>(window));
    xcb_flush(s.connection);
}

void X11Workspace::close(std::uint64_t window) {
    State& s = *state_;
    if (!s.tracker) return;
    const auto w = static_cast<xcb_window_t>(window);
    if (managerClosesWindows(s.connection, s.atoms, s.root)) {
        sendToRoot(s.connection, s.root, w, s.atoms.closeWindow, {XCB_CURRENT_TIME, sourceIndicationPager});
    } else if (takesDeleteWindow(s.connection, s.atoms, w)) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = w;
        event.type = s.atoms.wmProtocols;
        event.data.data32[0] = s.atoms.deleteWindow;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(s.connection, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    }
    // A window that takes neither is left open: nothing asks it to save.
    xcb_flush(s.connection);
}

std::vector<AppEntryAction> X11Workspace::actionsOf(const Path& bundleURL) { return entryActions(bundleURL); }

void X11Workspace::launchAction(const Path& bundleURL, const std::string& id, const std::string& action) {
    state_->launcher.launchAction(bundleURL, action, state_->recordLaunch(id, bundleURL));
}

std::vector<std::string> X11Workspace::contentTypesOf(const Path& bundleURL) { return entryContentTypes(bundleURL); }

void X11Workspace::openFiles(const Path& bundleURL, const std::string& id, const std::vector<Path>& files) {
    state_->launcher.openFilesWith(bundleURL, files, state_->recordLaunch(id, bundleURL));
}

std::string X11Workspace::contentTypeOfFile(const Path& file) { return desktop::contentTypeOfFile(file); }

bool X11Workspace::contentTypeIsA(const std::string& type, const std::string& super) {
    return desktop::contentTypeIsA(type, super);
}

}  // namespace orrinet
