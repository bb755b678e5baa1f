#pragma once
// The colour of a desktop panel, read from its own window's pixels (a compositor that redirects
// windows still keeps them there): the most common colour of a band across the columns asked for,
// in the middle of the panel's height, where its background shows between its buttons and text.
// One round trip for the place, one for the pixels. X11 only.

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

#include "strip/BarLook.h"

namespace orrinet::x11 {

// Columns [left, right) of the root window; none when the window is gone or its pixels unreadable.
std::optional<Rgb> panelColour(xcb_connection_t* c, xcb_window_t root, xcb_window_t panel, std::int32_t left,
                               std::int32_t right);

}  // namespace orrinet::x11
