#pragma once
// Reading what EWMH and ICCCM say about top-level client windows. Every read tolerates
// windows that vanish meanwhile: such a window simply has no facts.

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/desktop/WindowFacts.h"
#include "backend/x11/X11Atoms.h"

namespace orrinet::x11 {

using desktop::WindowFacts;

// Facts of each window, in the order given; none for windows that are gone. All requests are
// sent before the first reply is awaited, so a burst of windows costs one round trip.
std::vector<std::optional<WindowFacts>> readWindows(xcb_connection_t* c, const Atoms& atoms,
                                                    const std::vector<xcb_window_t>& windows);

// Each window's title: _NET_WM_NAME, else WM_NAME (Latin-1 made UTF-8); empty for none or a window
// that is gone. One round trip for all.
std::vector<std::string> readTitles(xcb_connection_t* c, const Atoms& atoms, const std::vector<xcb_window_t>& windows);
// Whether the window manager closes windows on request (_NET_CLOSE_WINDOW in _NET_SUPPORTED).
bool managerClosesWindows(xcb_connection_t* c, const Atoms& atoms, xcb_window_t root);
// Whether the window takes WM_DELETE_WINDOW (is listed in its WM_PROTOCOLS).
bool takesDeleteWindow(xcb_connection_t* c, const Atoms& atoms, xcb_window_t window);

std::vector<xcb_window_t> readClientList(xcb_connection_t* c, const Atoms& atoms, xcb_window_t root);
xcb_window_t readActiveWindow(xcb_connection_t* c, const Atoms& atoms, xcb_window_t root);

// Adds PropertyChange to this connection's event mask of each window, keeping what was there.
// Windows that are already gone are ignored.
void watchProperties(xcb_connection_t* c, const std::vector<xcb_window_t>& windows);
// The same, and StructureNotify: the window's DestroyNotify reaches us whatever the window
// manager makes of it.
void watchPropertiesAndDestruction(xcb_connection_t* c, const std::vector<xcb_window_t>& windows);

}  // namespace orrinet::x11
