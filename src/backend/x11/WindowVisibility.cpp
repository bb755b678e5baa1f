#include "backend/x11/WindowVisibility.h"

#include <algorithm>
#include <optional>

#include "backend/x11/X11Support.h"

namespace orrinet::x11 {

namespace {

struct RootRect {
    int x, y, width, height;
    bool intersects(const RootRect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
};

bool viewable(xcb_connection_t* c, xcb_window_t window) {
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::optional<RootRect> rootGeometry(xcb_connection_t* c, xcb_window_t window) {
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!geometry) return std::nullopt;
    Reply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, geometry->root, 0, 0), nullptr));
    if (!origin) return std::nullopt;
    return RootRect{origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}

// A viewable full-screen client stacked above the window and overlapping it hides it.
bool coveredByFullScreen(const Display& display, xcb_window_t ours, const RootRect& ourRect) {
    xcb_connection_t* c = display.connection;
    auto stacking = cardinals(c, display.root, display.atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    auto self = std::find(stacking.begin(), stacking.end(), ours);
    auto above = self == stacking.end() ? stacking.begin() : self + 1;  // unmanaged: check them all
    const xcb_atom_t fullScreen = display.atom("_NET_WM_STATE_FULLSCREEN");
    const xcb_atom_t hidden = display.atom("_NET_WM_STATE_HIDDEN");
    for (auto it = above; it != stacking.end(); ++it) {
        auto state = cardinals(c, *it, display.atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
        const bool isFull = std::find(state.begin(), state.end(), fullScreen) != state.end();
        const bool isHidden = std::find(state.begin(), state.end(), hidden) != state.end();
        if (!isFull || isHidden) continue;
        // The client may be reparented: its own position on the root is what counts.
        if (auto rect = rootGeometry(c, *it); rect && rect->intersects(ourRect) && viewable(c, *it)) return true;
    }
    return false;
}

}  // namespace

bool shownOnScreen(const Display& display, xcb_window_t window) {
    xcb_connection_t* c = display.connection;
    if (!c) return true;
    if (!viewable(c, window)) return false;
    auto rect = rootGeometry(c, window);
    return rect && !coveredByFullScreen(display, window, *rect);
}

}  // namespace orrinet::x11
