#include "backend/x11/DockWindow.h"

#include <cmath>
#include <type_traits>

#include "backend/x11/TopStruts.h"
#include "backend/x11/WindowVisibility.h"
#include "backend/x11/X11EventMonitor.h"
#include "backend/x11/X11Support.h"

namespace orrinet::x11 {

static_assert(std::is_same_v<xcb_window_t, std::uint32_t>);

DockWindow::DockWindow(const Display& display, X11EventMonitor& events) : display_(display), events_(events) {}

DockWindow::~DockWindow() = default;

void DockWindow::describe(std::uint32_t window, QRect geometry, double ratio, std::function<void(QPointF)> moved) {
    xcb_connection_t* c = display_.connection;
    if (!c || !window) return;
    auto atom = [this](const char* name) { return display_.atom(name); };
    const QRect& g = geometry;
    auto px = [ratio](int v) { return static_cast<std::uint32_t>(std::lround(v * ratio)); };
    std::uint32_t top = px(g.y() + g.height());
    std::uint32_t startX = px(g.x());
    std::uint32_t endX = px(g.x() + g.width()) - 1;
    setCardinals(c, window, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, {atom("_NET_WM_WINDOW_TYPE_DOCK")});
    setCardinals(c, window, atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, {0, 0, top, 0, 0, 0, 0, 0, startX, endX, 0, 0});
    setCardinals(c, window, atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL, {0, 0, top, 0});
    setCardinals(c, window, atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, {0xFFFFFFFFu});
    // Moves are read on our own connection (see X11Bar.h), not by Qt.
    deselectPointerMotion(c, window);
    if (window != movesWindow_) {
        moves_.reset();
        moves_ = events_.addWindowMotionHandler(window, std::move(moved));
        movesWindow_ = window;
    }
    // The overlay comes and goes above the bar with every pointer move: where the server can keep
    // the bar's pixels, it restores them itself instead of asking for them again.
    const std::uint32_t keep = XCB_BACKING_STORE_WHEN_MAPPED;
    xcb_change_window_attributes(c, window, XCB_CW_BACKING_STORE, &keep);
    xcb_flush(c);
}

bool DockWindow::shown(std::uint32_t window) const {
    if (!window) return !display_;
    return shownOnScreen(display_, window);
}

void DockWindow::watchPanels(TopStruts& panels, std::function<void()> changed) {
    panels_ = &panels;
    panelsChanged_ = panels.onChange(std::move(changed));
}

std::optional<std::uint32_t> DockWindow::lowestPanelOver(std::int64_t left, std::int64_t right, std::int64_t screenTop,
                                                         std::int64_t screenBottom) const {
    if (!panels_) return std::nullopt;
    return panels_->lowestOver(left, right, screenTop, screenBottom);
}

}  // namespace orrinet::x11

namespace orrinet::x11 {

Subscription DockWindow::onAnyButtonPress(std::function<void()> pressed) { return events_.onAnyButtonPress(std::move(pressed)); }

}  // namespace orrinet::x11
