#include "backend/x11/X11WindowList.h"

#include <QWidget>
#include <algorithm>

#include "backend/qt/CoreCoordinates.h"
#include "backend/x11/X11Support.h"

namespace orrinet {

namespace {

bool viewable(xcb_connection_t* c, xcb_window_t window) {
    x11::Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::optional<QRect> rootGeometry(xcb_connection_t* c, xcb_window_t window) {
    x11::Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!geometry) return std::nullopt;
    x11::Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, geometry->root, 0, 0), nullptr));
    if (!origin) return std::nullopt;
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

// A viewable full-screen client stacked above the bar and overlapping it hides the bar.
bool coveredByFullScreen(xcb_connection_t* c, xcb_window_t bar, const QRect& barRect) {
    auto stacking = x11::cardinals(x11::rootWindow(), x11::atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    auto self = std::find(stacking.begin(), stacking.end(), bar);
    auto above = self == stacking.end() ? stacking.begin() : self + 1;  // unmanaged bar: check them all
    xcb_atom_t fullScreen = x11::atom("_NET_WM_STATE_FULLSCREEN");
    xcb_atom_t hidden = x11::atom("_NET_WM_STATE_HIDDEN");
    for (auto it = above; it != stacking.end(); ++it) {
        auto state = x11::cardinals(*it, x11::atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
        bool isFull = std::find(state.begin(), state.end(), fullScreen) != state.end();
        bool isHidden = std::find(state.begin(), state.end(), hidden) != state.end();
        if (!isFull || isHidden) continue;
        // The client may be reparented: its own position on the root is what counts.
        if (auto rect = rootGeometry(c, *it); rect && rect->intersects(barRect) && viewable(c, *it)) return true;
    }
    return false;
}

}  // namespace

std::optional<std::vector<WindowInfo>> X11WindowList::onScreenWindows() {
    xcb_connection_t* c = x11::connection();
    if (!c) return std::nullopt;
    std::vector<WindowInfo> list;
    QWidget* bar = bar_ ? bar_() : nullptr;
    if (!bar || !bar->internalWinId()) return list;
    auto window = static_cast<xcb_window_t>(bar->internalWinId());
    if (!viewable(c, window)) return list;
    auto rect = rootGeometry(c, window);
    if (!rect || coveredByFullScreen(c, window, *rect)) return list;
    // Top-left origin like the window server's bounds, x from the primary screen's left edge as
    // in the core's coordinates: the core compares centre x and width.
    double ratio = bar->devicePixelRatioF();
    QRect primary = x11::primaryScreenGeometry();
    list.push_back({statusLevel, Rect{rect->x() / ratio - primary.x(), rect->y() / ratio - primary.y(),
                                      rect->width() / ratio, rect->height() / ratio}});
    return list;
}

}  // namespace orrinet
