#include "backend/x11/WindowTracker.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <unordered_map>

namespace orrinet::x11 {
namespace {

// A quarter of a frame: input that comes while a slice runs waits no longer than that.
constexpr auto matchingShare = std::chrono::milliseconds(4);

}  // namespace

WindowTracker::WindowTracker(xcb_connection_t* connection, xcb_window_t root, const Atoms& atoms, Identify identify,
                             std::function<void()> changed)
    : connection_(connection), root_(root), atoms_(atoms), identify_(std::move(identify)),
      changed_(std::move(changed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
    watchProperties(connection_, {root_});
    refresh(false);
    // The windows of a usual desktop are known before the strip is made: no turn runs yet.
    matchSome();
}

WindowTracker::~WindowTracker() {
    if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

void WindowTracker::rematch() {
    for (auto& w : windows_) w.matched = false;
    notifyWhenMatched_ = true;
    matchLater_.request();
}

void WindowTracker::matchSome() {
    const auto until = std::chrono::steady_clock::now() + matchingShare;
    for (auto& w : windows_) {
        if (w.matched) continue;
        if (std::chrono::steady_clock::now() >= until) {
            // Whoever reads the windows meanwhile sees them unmatched: the rest is news to them.
            notifyWhenMatched_ = true;
            matchLater_.request();
            return;
        }
        w.app = identify_(w.facts);
        w.matched = true;
    }
    if (std::exchange(notifyWhenMatched_, false) && changed_) changed_();
}

bool WindowTracker::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY) {
        // The window manager may keep listing a window it lost track of: we learn of it here.
        auto* destroyed = reinterpret_cast<xcb_destroy_notify_event_t*>(event);
        if (destroyed->window != destroyed->event ||
            std::none_of(windows_.begin(), windows_.end(), [&](const TrackedWindow& w) { return w.id == destroyed->window; }))
            return false;
        destroyed_.insert(destroyed->window);
        refreshLater_.request();
        return false;
    }
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
    if (notify->window == root_) {
        if (notify->atom == atoms_.clientList) listDirty_ = true;
        else if (notify->atom == atoms_.activeWindow) activeDirty_ = true;
        else return false;
    } else {
        const xcb_atom_t a = notify->atom;
        if (a != XCB_ATOM_WM_CLASS && a != atoms_.windowType && a != atoms_.state && a != atoms_.pid &&
            a != atoms_.gtkApplicationId && a != atoms_.kdeDesktopFile && a != atoms_.startupId && a != XCB_ATOM_WM_HINTS)
            return false;
        dirtyWindows_.insert(notify->window);
    }
    refreshLater_.request();
    return false;  // Qt still sees every event
}

bool isQtWindow(xcb_window_t window) {
    const auto own = QGuiApplication::allWindows();
    return std::any_of(own.begin(), own.end(), [&](QWindow* w) { return w->handle() && w->winId() == window; });
}

bool isOwnWindow(xcb_window_t window, std::uint32_t pid) {
    return pid == static_cast<std::uint32_t>(::getpid()) || isQtWindow(window);
}

void WindowTracker::refresh(bool notify) {
    // The window manager moves the focus far more often than windows come and go (hundreds of
    // times while it settles a crowded session): the focus alone needs only its own read.
    if (!listDirty_ && dirtyWindows_.empty() && destroyed_.empty()) {
        if (!activeDirty_) return;
        activeDirty_ = false;
        const xcb_window_t active = readActiveWindow(connection_, atoms_, root_);
        if (active == std::exchange(active_, active)) return;
        // Windows still being matched report when they are done, the new focus with them.
        if (!matchLater_.pending() && changed_) changed_();
        return;
    }
    std::unordered_map<xcb_window_t, TrackedWindow> known;
    for (auto& w : windows_)
        if (!destroyed_.contains(w.id)) known.emplace(w.id, std::move(w));
    // Still listed, a destroyed window is read as if new: its read fails and it stays out.
    destroyed_.clear();

    std::vector<xcb_window_t> list;
    if (listDirty_) {
        list = readClientList(connection_, atoms_, root_);
    } else {
        for (const auto& w : windows_) list.push_back(w.id);
    }
    listDirty_ = false;

    // New windows are watched before they are read, so no change slips between the two.
    std::vector<xcb_window_t> toRead, toWatch;
    for (xcb_window_t id : list) {
        bool isNew = !known.contains(id);
        if (isNew || dirtyWindows_.contains(id)) toRead.push_back(id);
        // Qt's own windows keep the event mask Qt gave them.
        if (isNew && !isQtWindow(id)) toWatch.push_back(id);
    }
    dirtyWindows_.clear();
    watchPropertiesAndDestruction(connection_, toWatch);
    auto facts = readWindows(connection_, atoms_, toRead);
    for (std::size_t i = 0; i < toRead.size(); ++i) {
        if (!facts[i]) {
            known.erase(toRead[i]);  // gone while we asked: it is as if it never was
            continue;
        }
        // A window read again keeps its application until it is matched again.
        std::optional<AppIdentity> app;
        if (auto old = known.find(toRead[i]); old != known.end()) app = std::move(old->second.app);
        TrackedWindow w{toRead[i], std::move(*facts[i]), std::move(app), false, false};
        w.ours = isOwnWindow(w.id, w.facts.pid);
        known[w.id] = std::move(w);
    }

    windows_.clear();
    for (xcb_window_t id : list) {
        if (auto it = known.find(id); it != known.end()) windows_.push_back(std::move(it->second));
    }

    if (activeDirty_) active_ = readActiveWindow(connection_, atoms_, root_);
    activeDirty_ = false;
    xcb_flush(connection_);
    notifyWhenMatched_ = notifyWhenMatched_ || notify;
    matchLater_.request();
}

}  // namespace orrinet::x11
