#include "backend/posix/DisplaySystem.h"

namespace orrinet::posix {

// Under XWayland the compositor tiles the bar like a window and native apps never show in the
// strip: X11 in a Wayland session is only what the user asks for, or the last resort where the
// compositor has no layer shell. GNOME is told apart: its X11 session is the one that works.
DisplaySystem chooseDisplaySystem(DisplayChoice asked, const SessionFacts& session) {
    if (asked == DisplayChoice::x11) return DisplaySystem::x11;
    if (asked == DisplayChoice::wayland && !session.waylandDisplay) return DisplaySystem::noCompositor;
    if (!session.waylandDisplay) return DisplaySystem::x11;
    if (session.layerShell) return DisplaySystem::wayland;
    if (session.gnome) return DisplaySystem::gnomeWayland;
    if (asked == DisplayChoice::session && session.xDisplay) return DisplaySystem::x11;
    return DisplaySystem::noLayerShell;
}

}  // namespace orrinet::posix
