#pragma once
// One Orrinet per X display: the first instance owns the selection _ORRINET_S<screen>. The X
// server drops the ownership when the owner's connection ends, so a crashed instance leaves no
// stale lock behind.

#include <xcb/xcb.h>

namespace orrinet::x11 {

class SingleInstance {
public:
    // Takes the selection unless another client holds it.
    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool acquired() const { return acquired_; }

private:
    xcb_window_t window_ = XCB_WINDOW_NONE;
    bool acquired_ = false;
};

}  // namespace orrinet::x11
