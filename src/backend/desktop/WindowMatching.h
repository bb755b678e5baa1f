#pragma once
// Which application a client window belongs to.

#include <filesystem>
#include <optional>
#include <string>

#include "backend/desktop/DesktopApps.h"
#include "backend/desktop/WindowFacts.h"

namespace orrinet::desktop {

// In order: the .desktop file GIO launched the window's process from (a terminal emulator
// started for a terminal application belongs to that application), _GTK_APPLICATION_ID,
// _KDE_NET_WM_DESKTOP_FILE, StartupWMClass equal to the class (then the instance), an identity
// equal to the class; failing all, the window class with the process's program. None for a
// window without class that matches nothing.
std::optional<AppIdentity> identifyWindow(const WindowFacts& window, const DesktopIndex& index);

// The application an identity names: an installed one, or one known by its window class.
std::optional<AppIdentity> applicationOf(const std::string& id);

}  // namespace orrinet::desktop
