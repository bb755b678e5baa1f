#pragma once
// Launch feedback on X11 through libstartup-notification's launcher: each launch is announced
// with the time of the latest input Qt's connection saw (the click or key that asked for it, so
// the window manager can tell a wanted window from one that steals focus), and its feedback ends
// when the program says so, when its launch fails, or after `timeout` at the latest. The library
// sends each message from a window of its own that it destroys after it.
//
// `InputTime` follows that latest input: keys and buttons, core and XInput 2. Make it after any
// filter that keeps input events from Qt (the hot keys): filters made later see events first.

#include <chrono>
#include <cstdint>
#include <memory>

#include "backend/desktop/GioLauncher.h"
#include "backend/x11/X11Support.h"
#include "backend/x11/XcbEventFilter.h"

namespace orrinet::x11 {

class InputTime {
public:
    explicit InputTime(const Display& display);
    // XCB_CURRENT_TIME until an input event came.
    xcb_timestamp_t latest() const { return latest_; }

private:
    xcb_connection_t* c_;
    xcb_timestamp_t latest_ = XCB_CURRENT_TIME;
    XcbEventFilter filter_;
};

class StartupMessages {
public:
    static constexpr std::chrono::seconds timeout{15};

    // On Qt's connection; nothing is announced without one.
    StartupMessages(const Display& display, const InputTime& inputTime);
    // Ends the feedback of every launch still announced.
    ~StartupMessages();
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

    // Usable for as long as this lives; does nothing after.
    desktop::StartupAnnouncer announcer() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace orrinet::x11
