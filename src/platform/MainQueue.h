#pragma once
// Work deferred to a later turn of the one main thread.

#include <functional>

#include "platform/Time.h"

namespace orrinet {

class MainQueue {
public:
    using Task = std::function<void()>;
    virtual ~MainQueue() = default;
    // Runs the task once, on a later turn.
    virtual void post(Task task) = 0;
    // Runs the task once, no earlier than `delay` from now.
    virtual void postAfter(Duration delay, Task task) = 0;
};

}  // namespace orrinet
