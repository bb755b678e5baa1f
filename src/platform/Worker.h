#pragma once
// Work too slow for the main thread (listing a large folder), done on another thread.

#include <functional>

#include "platform/MainQueue.h"

namespace orrinet {

class Worker {
public:
    // Runs on the worker's thread and touches only what it was given; the task it returns then
    // runs on the main thread, on a later turn.
    using Job = std::function<MainQueue::Task()>;
    virtual ~Worker() = default;
    virtual void run(Job job) = 0;
};

}  // namespace orrinet
