#pragma once
// Launch feedback by the freedesktop startup-notification protocol: GIO asks the launch context
// for an id and hands it to the child as DESKTOP_STARTUP_ID; the window manager hears of the
// launch through a "new:" message (and of a failed one through "remove:"), which `announce`
// delivers (on X11, as client messages on the root window).

#include <gio/gdesktopappinfo.h>

#include "backend/desktop/GioLauncher.h"
#include "backend/desktop/GioPtr.h"

namespace orrinet::desktop {

// A launch context that announces each launch; a plain one when there is no one to tell.
GObjectPtr<GAppLaunchContext> startupLaunchContext(const StartupAnnouncer& announce);

}  // namespace orrinet::desktop
