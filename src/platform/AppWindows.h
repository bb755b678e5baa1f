#pragma once
// A running application's own windows, for its menu: listed by title, brought forward one at a
// time, and asked to close as the window manager's close button asks. Which windows to close, and
// when, is the core's business.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Workspace.h"

namespace orrinet {

struct AppWindow {
    std::uint64_t id = 0;  // the display system's handle; only ever handed back
    std::string title;     // as the window names itself; may be empty
    friend bool operator==(const AppWindow&, const AppWindow&) = default;
};

class AppWindows {
public:
    virtual ~AppWindows() = default;
    // The application's windows that a task list would show, oldest first.
    virtual std::vector<AppWindow> windowsOf(const Path& bundleURL, const std::string& bundleIdentifier) = 0;
    // Brings the window to the front (restoring it when minimised) and gives it the focus.
    virtual void bringForward(std::uint64_t window) = 0;
    // Asks the window to close; the application may ask the user first, or refuse.
    virtual void close(std::uint64_t window) = 0;
};

}  // namespace orrinet
