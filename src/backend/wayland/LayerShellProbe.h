#pragma once
// Whether the compositor named by WAYLAND_DISPLAY offers layer shell: asked on a connection of
// its own before Qt starts, since it decides which platform Qt starts on.

namespace orrinet::wayland {

bool compositorOffersLayerShell();

}  // namespace orrinet::wayland
