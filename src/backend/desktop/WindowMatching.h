#pragma once
// Which application a client window belongs to.

#include <filesystem>
#include <optional>
#include <string>

#include "backend/x11/ClientWindows.h"
#include "backend/desktop/DesktopApps.h"

namespace orrinet::x11 {

struct AppIdentity {
    std::string id;
    std::optional<std::filesystem::path> url;  // the .desktop file, or the program; none: not locatable
    std::string name;
    friend bool operator==(const AppIdentity&, const AppIdentity&) = default;
};

// In order: _GTK_APPLICATION_ID, _KDE_NET_WM_DESKTOP_FILE, StartupWMClass equal to the class
// (then the instance), an identity equal to the class, the .desktop file GIO launched the
// window's process from; failing all, the window class with the process's program. None for a
// window without class that matches nothing.
std::optional<AppIdentity> identifyWindow(const WindowFacts& window, const DesktopIndex& index);

}  // namespace orrinet::x11
