#pragma once
// Launch feedback by the freedesktop startup-notification protocol: GIO asks the launch context
// for an id and hands it to the child as DESKTOP_STARTUP_ID; the window manager hears of the
// launch through a "new:" message on the root window (and of a failed one through "remove:").

#include <gio/gdesktopappinfo.h>

#include "backend/desktop/GioPtr.h"

namespace orrinet::x11 {

// A launch context that announces each launch; a plain one when there is no X connection.
GObjectPtr<GAppLaunchContext> startupLaunchContext();

}  // namespace orrinet::x11
