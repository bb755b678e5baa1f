#include "backend/x11/WindowVisibility.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "backend/x11/X11Support.h"

namespace orrinet::x11 {

namespace {

// Asked on every hover start, so every step sends all its requests before it reads a reply: one
// round trip for the window itself and the stacking order, one for the state of the clients
// above it, and one more only where a full-screen client is among them.

struct RootRect {
    int x, y, width, height;
    bool intersects(const RootRect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
};

// Where a window is on the root and whether it is viewable, asked in one go.
struct PlaceRequest {
    xcb_get_window_attributes_cookie_t attributes;
    xcb_get_geometry_cookie_t geometry;
    xcb_translate_coordinates_cookie_t origin;
};

struct Place {
    bool viewable = false;
    std::optional<RootRect> rect;
};

// A client may be reparented: its own position on the root is what counts.
PlaceRequest askPlace(const Display& display, xcb_window_t window) {
    xcb_connection_t* c = display.connection;
    return {xcb_get_window_attributes(c, window), xcb_get_geometry(c, window),
            xcb_translate_coordinates(c, window, display.root, 0, 0)};
}

Place readPlace(xcb_connection_t* c, const PlaceRequest& asked) {
    Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(c, asked.attributes, nullptr));
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, asked.geometry, nullptr));
    Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(c, asked.origin, nullptr));
    Place place{attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE, std::nullopt};
    if (geometry && origin) place.rect = RootRect{origin->dst_x, origin->dst_y, geometry->width, geometry->height};
    return place;
}

xcb_get_property_cookie_t askCardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    return xcb_get_property(c, 0, window, property, type, 0, 1024);
}

bool has(const std::vector<std::uint32_t>& atoms, xcb_atom_t atom) {
    return std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
}

// Interned once per process; looked up before any request goes out.
struct StateAtoms {
    explicit StateAtoms(const Display& d)
        : stacking(d.atom("_NET_CLIENT_LIST_STACKING")),
          state(d.atom("_NET_WM_STATE")),
          fullScreen(d.atom("_NET_WM_STATE_FULLSCREEN")),
          hidden(d.atom("_NET_WM_STATE_HIDDEN")) {}
    xcb_atom_t stacking, state, fullScreen, hidden;
};

// A viewable full-screen client stacked above the window and overlapping it hides it.
bool coveredByFullScreen(const Display& display, const StateAtoms& atoms, xcb_window_t ours, const RootRect& ourRect,
                         const std::vector<std::uint32_t>& stacking) {
    xcb_connection_t* c = display.connection;
    auto self = std::find(stacking.begin(), stacking.end(), ours);
    std::vector<xcb_window_t> above(self == stacking.end() ? stacking.begin() : self + 1,  // unmanaged: all
                                    stacking.end());
    std::vector<xcb_get_property_cookie_t> states;
    for (xcb_window_t w : above) states.push_back(askCardinals(c, w, atoms.state, XCB_ATOM_ATOM));
    std::vector<PlaceRequest> fullScreen;
    for (std::size_t i = 0; i < states.size(); ++i) {
        auto state = propertyCardinals(c, states[i]);
        if (has(state, atoms.fullScreen) && !has(state, atoms.hidden)) fullScreen.push_back(askPlace(display, above[i]));
    }
    bool covered = false;
    for (const PlaceRequest& asked : fullScreen) {
        const Place place = readPlace(c, asked);  // every reply read, so none is left queued
        covered = covered || (place.viewable && place.rect && place.rect->intersects(ourRect));
    }
    return covered;
}

}  // namespace

bool shownOnScreen(const Display& display, xcb_window_t window) {
    xcb_connection_t* c = display.connection;
    if (!c) return true;
    const StateAtoms atoms(display);
    const PlaceRequest ours = askPlace(display, window);
    const xcb_get_property_cookie_t stackingAsked = askCardinals(c, display.root, atoms.stacking, XCB_ATOM_WINDOW);
    const Place place = readPlace(c, ours);
    const auto stacking = propertyCardinals(c, stackingAsked);
    return place.viewable && place.rect && !coveredByFullScreen(display, atoms, window, *place.rect, stacking);
}

}  // namespace orrinet::x11
