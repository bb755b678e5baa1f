#pragma once
// Launch feedback by the freedesktop startup-notification protocol: GIO asks the launch context
// for an id and hands it to the child as DESKTOP_STARTUP_ID; `announce` tells the window manager
// of the launch, and of a failed one (on X11, through libstartup-notification).

#include <gio/gdesktopappinfo.h>

#include "backend/desktop/GioLauncher.h"
#include "backend/desktop/GioPtr.h"

namespace orrinet::desktop {

// A launch context that announces each launch; a plain one when there is no one to tell.
GObjectPtr<GAppLaunchContext> startupLaunchContext(const StartupAnnouncer& announce);

}  // namespace orrinet::desktop
