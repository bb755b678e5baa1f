#pragma once
// One Orrinet per X display: the first instance owns the selection _ORRINET_S<screen>. The X
// server drops the ownership when the owner's connection ends, so a crashed instance leaves no
// stale lock behind. A later start passes its request (open the settings, quit, open a slot)
// to the owner's window as an _ORRINET_REQUEST client message; the owner hears it in its event
// handler.

#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace orrinet::x11 {

class XcbEventFilter;

class SingleInstance {
public:
    using Handler = std::function<void(std::uint32_t request, std::uint32_t argument)>;

    // Takes the selection unless another client holds it.
    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool acquired() const { return acquired_; }

    // The owner's side: requests from later starts, until replaced (null: none).
    void onRequest(Handler handler);
    // A later start's side: false when no owner took the message (it ended meanwhile).
    bool sendToOwner(std::uint32_t request, std::uint32_t argument) const;

private:
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_window_t owner_ = XCB_WINDOW_NONE;
    bool acquired_ = false;
    std::unique_ptr<XcbEventFilter> filter_;
};

}  // namespace orrinet::x11
