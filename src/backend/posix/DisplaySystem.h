#pragma once
// Which display system Orrinet runs on, from what the session offers and what the command line
// asked. Decided before Qt starts, so that Qt starts on the right one.

#include "backend/posix/CommandLine.h"

namespace orrinet::posix {

struct SessionFacts {
    bool waylandDisplay = false;  // WAYLAND_DISPLAY names a compositor
    bool layerShell = false;      // and that compositor offers layer shell
    bool gnome = false;           // XDG_CURRENT_DESKTOP names GNOME
    bool xDisplay = false;        // DISPLAY is set (in a Wayland session: XWayland)
};

enum class DisplaySystem {
    x11,
    wayland,
    gnomeWayland,   // GNOME's Wayland session: no layer shell, and no fallback worth having
    noLayerShell,   // a compositor without layer shell, and no X display to fall back to
    noCompositor,   // --wayland without a compositor
};

DisplaySystem chooseDisplaySystem(DisplayChoice asked, const SessionFacts& session);

}  // namespace orrinet::posix
