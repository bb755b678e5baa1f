#pragma once
// What a client window says about itself, and the application it belongs to: plain values that
// the window system's backend reads and the desktop's application matching fills in.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace orrinet::desktop {

struct WindowFacts {
    bool regular = true;  // first window type normal or dialog (or none), not skip-taskbar
    bool hidden = false;  // minimized (_NET_WM_STATE_HIDDEN)
    bool asksAttention = false;  // _NET_WM_STATE_DEMANDS_ATTENTION, or the urgency hint of WM_HINTS
    std::uint32_t pid = 0;  // _NET_WM_PID, else the local client's pid from the server; 0: not known
    std::string wmInstance;
    std::string wmClass;
    std::string gtkApplicationId;
    std::string kdeDesktopFile;
    std::string startupId;  // _NET_STARTUP_ID: the launch that made the window
};

struct AppIdentity {
    std::string id;
    std::optional<std::filesystem::path> url;  // the .desktop file, or the program; none: not locatable
    std::string name;
    friend bool operator==(const AppIdentity&, const AppIdentity&) = default;
};

}  // namespace orrinet::desktop
