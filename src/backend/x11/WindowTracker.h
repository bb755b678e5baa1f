#pragma once
// The top-level client windows and the active window, kept current from X events alone:
// PropertyNotify of _NET_CLIENT_LIST and _NET_ACTIVE_WINDOW on the root, of the class, type,
// state, pid, startup-id and WM_HINTS properties on each client, and each client's DestroyNotify (a window
// manager can keep a destroyed window in its list). Events of one batch are handled in one refresh.
//
// Matching a window to its application reads files (its process's environment, desktop entries),
// a fraction of a millisecond each: a batch of new windows is matched a few milliseconds at a
// time, each slice on a turn of the event loop when nothing else is ready, so that hundreds of
// windows at start-up never hold the main thread for a frame, nor add to another task's turn.
// `changed` runs once the whole batch is matched.

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "backend/x11/ClientWindows.h"
#include "backend/desktop/IdleTask.h"
#include "backend/qt/QueuedOnce.h"
#include "backend/x11/X11Atoms.h"

namespace orrinet::x11 {

using desktop::AppIdentity;

struct TrackedWindow {
    xcb_window_t id = XCB_WINDOW_NONE;
    WindowFacts facts;
    std::optional<AppIdentity> app;
    bool ours = false;  // one of this process's own windows
    bool matched = false;  // `app` is up to date with `facts`
};

// A window of Qt's in this process.
bool isQtWindow(xcb_window_t window);
// One of this process's own windows: its _NET_WM_PID (0: not known) is ours, or Qt made it.
bool isOwnWindow(xcb_window_t window, std::uint32_t pid);

class WindowTracker : public QAbstractNativeEventFilter {
public:
    using Identify = std::function<std::optional<AppIdentity>(const WindowFacts&)>;
    // `changed` runs after every refresh that may have changed the windows or the active one.
    WindowTracker(xcb_connection_t* connection, xcb_window_t root, const Atoms& atoms, Identify identify,
                  std::function<void()> changed);
    ~WindowTracker() override;
    WindowTracker(const WindowTracker&) = delete;
    WindowTracker& operator=(const WindowTracker&) = delete;

    // In the order of _NET_CLIENT_LIST (the order in which they were first mapped).
    const std::vector<TrackedWindow>& windows() const { return windows_; }
    xcb_window_t activeWindow() const { return active_; }
    // Matches every window again (applications were installed or removed); each keeps its old
    // application until then.
    void rematch();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void refresh(bool notify = true);
    // Matches windows until the turn's share of time is used, then goes on on a later turn; calls
    // `changed` once none is left, if a refresh asked for it or the matching took several turns.
    void matchSome();

    xcb_connection_t* connection_;
    xcb_window_t root_;
    Atoms atoms_;
    Identify identify_;
    std::function<void()> changed_;
    std::vector<TrackedWindow> windows_;
    xcb_window_t active_ = XCB_WINDOW_NONE;
    bool listDirty_ = true;
    bool activeDirty_ = true;
    std::unordered_set<xcb_window_t> dirtyWindows_;
    std::unordered_set<xcb_window_t> destroyed_;
    bool notifyWhenMatched_ = false;
    QueuedOnce refreshLater_{[this] { refresh(); }};
    // Below posted work: a slice of matching never shares a turn with another task.
    desktop::IdleTask matchLater_{[this] { matchSome(); }, desktop::IdleTask::Priority::high};
};

}  // namespace orrinet::x11
