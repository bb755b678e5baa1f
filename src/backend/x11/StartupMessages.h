#pragma once
// Startup-notification messages on X11: each one goes to the root window as a run of 20-byte
// client messages (_NET_STARTUP_INFO_BEGIN, then _NET_STARTUP_INFO), sent from a window of ours.

#include <string>

namespace orrinet::x11 {

// Sends `message` on Qt's connection; does nothing without one.
void announceStartup(const std::string& message);

}  // namespace orrinet::x11
