#pragma once
// The screens from QScreen, the primary first, in the core's coordinates. The menu-bar height is
// the height of a top panel another client reserves on the primary screen, else 24 points: the
// same reservations the bar sits below (TopStruts), read once for both.

#include <memory>
#include <optional>

#include "backend/x11/X11Support.h"
#include "platform/System.h"

namespace orrinet {

namespace x11 {
class TopStruts;
}

class X11Screens : public Screens {
public:
    static constexpr double defaultMenuBarHeight = 24;

    explicit X11Screens(const x11::Display& display);
    ~X11Screens() override;
    X11Screens(const X11Screens&) = delete;
    X11Screens& operator=(const X11Screens&) = delete;

    std::vector<Screen> screens() override;
    // Measured on first use and kept, like the core's own figure.
    double menuBarHeight();
    // Other clients' top reservations, read on first use and watched from then on.
    x11::TopStruts& panels();

private:
    double measureMenuBarHeight();
    x11::Display display_;
    std::optional<double> menuBarHeight_;
    std::unique_ptr<x11::TopStruts> panels_;
};

}  // namespace orrinet
