#pragma once

#include <functional>

#include "platform/Geometry.h"
#include "platform/Subscription.h"

namespace orrinet {

class EventMonitor {
public:
    virtual ~EventMonitor() = default;
    // Runs the handler for pointer moves delivered to other applications, with the pointer's
    // location in screen coordinates; an empty token when the monitor cannot be installed.
    virtual Subscription addGlobalMouseMovedMonitor(std::function<void(Point)> handler) = 0;
};

}  // namespace orrinet
