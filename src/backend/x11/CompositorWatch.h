#pragma once
// Whether a compositing manager runs (someone owns _NET_WM_CM_S<screen>), told live through
// XFixes selection events. X11 only.

#include <functional>
#include <memory>

#include "backend/x11/X11Support.h"
#include "backend/x11/XcbEventFilter.h"

namespace orrinet::x11 {

class CompositorWatch {
public:
    // `changed` runs with the new state whenever the selection's owner changes. `display` is Qt's:
    // its events come through Qt's event filter.
    CompositorWatch(const Display& display, std::function<void(bool composited)> changed);
    bool composited() const { return composited_; }

private:
    bool readOwner() const;

    Display display_;
    std::function<void(bool)> changed_;
    xcb_atom_t selection_ = XCB_ATOM_NONE;
    std::uint8_t xfixesEventBase_ = 0;
    bool composited_ = false;
    std::unique_ptr<XcbEventFilter> filter_;
};

}  // namespace orrinet::x11
