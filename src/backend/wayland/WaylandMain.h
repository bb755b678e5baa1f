#pragma once
// Orrinet on a Wayland compositor that offers layer shell: every service built, the strip made,
// and Qt's event loop run until Orrinet quits. `command` is what this start was asked to do.

#include "backend/posix/CommandLine.h"

namespace orrinet::wayland {

int runOnWayland(int& argc, char** argv, const posix::CommandLine& command);

}  // namespace orrinet::wayland
