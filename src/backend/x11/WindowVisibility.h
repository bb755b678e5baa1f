#pragma once
// Whether a top-level window of ours can be seen: the X11 answer to "is the bar on screen".

#include "backend/x11/X11Support.h"

namespace orrinet::x11 {

// True while the window is viewable and no full-screen client stacked above it overlaps it;
// true as well without an X connection, where nothing can contradict it.
bool shownOnScreen(const Display& display, xcb_window_t window);

}  // namespace orrinet::x11
