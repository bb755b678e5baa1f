#pragma once
// What the X display shows of the running desktop, for recognising its dock: the WM_CLASS of
// every client in _NET_CLIENT_LIST and the window manager's _NET_WM_NAME. Read when asked only.

#include "backend/desktop/DesktopSystemDock.h"
#include "backend/x11/X11Support.h"

namespace orrinet::x11 {

// Empty without an X connection.
DisplayClues readDisplayClues(const Display& display);

}  // namespace orrinet::x11
