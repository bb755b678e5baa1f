#include "backend/x11/X11Screens.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "backend/qt/CoreCoordinates.h"
#include "backend/x11/TopStruts.h"

namespace orrinet {

X11Screens::X11Screens(const x11::Display& display) : display_(display) {}
X11Screens::~X11Screens() = default;

std::vector<Screen> X11Screens::screens() {
    // Without a screen there is no menu bar to measure either.
    if (!QGuiApplication::primaryScreen()) return {};
    return x11::coreScreens(menuBarHeight());
}

double X11Screens::menuBarHeight() {
    // A default returned for want of a panel or connection is kept just like a measured height.
    if (!menuBarHeight_) menuBarHeight_ = measureMenuBarHeight();
    return *menuBarHeight_;
}

x11::TopStruts& X11Screens::panels() {
    if (!panels_) panels_ = std::make_unique<x11::TopStruts>(display_);
    return *panels_;
}

// The lowest top reservation of another client over the primary screen. Our own bar is skipped:
// it is as tall as this figure, not a reason for it.
double X11Screens::measureMenuBarHeight() {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!display_ || !primary) return defaultMenuBarHeight;
    const QRect screen = primary->geometry();
    const double ratio = primary->devicePixelRatio();
    auto root = [ratio](int logical) { return static_cast<std::int64_t>(std::llround(logical * ratio)); };
    const auto lowest = panels().lowestOver(root(screen.x()), root(screen.x() + screen.width()) - 1, root(screen.y()),
                                            root(screen.y() + screen.height()));
    if (!lowest) return defaultMenuBarHeight;
    const double height = *lowest / ratio - screen.y();
    return height > 0 ? height : defaultMenuBarHeight;
}

}  // namespace orrinet
