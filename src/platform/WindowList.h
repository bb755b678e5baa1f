#pragma once
// The on-screen windows as the window server describes them. Entries may be malformed: a
// missing or mistyped layer or bounds is an empty optional.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Geometry.h"

namespace orrinet {

struct WindowInfo {
    std::optional<std::int64_t> layer;
    std::optional<Rect> bounds;  // top-left origin; only centre x and width are compared
};

class WindowList {
public:
    virtual ~WindowList() = default;
    // On-screen windows without desktop elements; none when the list cannot be read.
    virtual std::optional<std::vector<WindowInfo>> onScreenWindows() = 0;
    // The layer of status-bar windows.
    virtual std::int64_t statusWindowLevel() = 0;
};

}  // namespace orrinet
