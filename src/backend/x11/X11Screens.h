#pragma once
// The screens from QScreen, the primary first, in the core's coordinates. The menu-bar height is
// the height of a top panel another client reserves on the primary screen (read with xcb), else
// 24 points.

#include "platform/System.h"

namespace orrinet {

class X11Screens : public Screens {
public:
    static constexpr double defaultMenuBarHeight = 24;

    std::vector<Screen> screens() override;
    // Measured on first use and kept, like the core's own figure.
    double menuBarHeight();

private:
    double measureMenuBarHeight() const;
    std::optional<double> menuBarHeight_;
};

}  // namespace orrinet
