#include "backend/x11/X11Screens.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "backend/qt/CoreCoordinates.h"
#include "backend/x11/X11Support.h"

namespace orrinet {

std::vector<Screen> X11Screens::screens() {
    std::vector<Screen> list;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return list;
    auto add = [&](QScreen* screen) {
        Screen s;
        s.frame = x11::toCore(QRectF(screen->geometry()));
        s.visibleFrame = s.frame;
        if (screen == primary) s.visibleFrame.height = std::max(0.0, s.frame.height - menuBarHeight());
        s.backingScaleFactor = screen->devicePixelRatio();
        list.push_back(s);
    };
    add(primary);
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != primary) add(screen);
    return list;
}

double X11Screens::menuBarHeight() {
    if (!menuBarHeight_) menuBarHeight_ = measureMenuBarHeight();
    return *menuBarHeight_;
}

// The tallest top strut of another client over the primary screen. Our own bar is skipped: it
// is as tall as this figure, not a reason for it.
double X11Screens::measureMenuBarHeight() const {
    xcb_connection_t* c = x11::connection();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!c || !primary) return defaultMenuBarHeight;
    QRect screen = primary->geometry();
    double ratio = primary->devicePixelRatio();
    auto self = static_cast<std::uint32_t>(::getpid());
    std::uint32_t tallest = 0;
    const auto windows = x11::cardinals(x11::rootWindow(), x11::atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    const auto askedPids = x11::askCardinalsOfEach(windows, x11::atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
    const auto askedPartials = x11::askCardinalsOfEach(windows, x11::atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL);
    const auto askedWhole = x11::askCardinalsOfEach(windows, x11::atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL);
    const auto pids = x11::answers(askedPids);
    const auto partials = x11::answers(askedPartials);
    const auto whole = x11::answers(askedWhole);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (!pids[i].empty() && pids[i][0] == self) continue;
        const std::vector<std::uint32_t>& partial = partials[i];
        std::uint32_t startX = 0, endX = 0xFFFFFFFFu;
        if (partial.size() >= 12) {
            startX = partial[8];
            endX = partial[9];
        } else if (whole[i].size() < 4) {
            continue;
        }
        const std::vector<std::uint32_t>& strut = partial.size() >= 12 ? partial : whole[i];
        double left = screen.x() * ratio, right = (screen.x() + screen.width()) * ratio;
        if (strut[2] == 0 || endX < left || startX >= right) continue;
        tallest = std::max(tallest, strut[2]);
    }
    double height = tallest / ratio - screen.y();
    return height > 0 ? height : defaultMenuBarHeight;
}

}  // namespace orrinet
