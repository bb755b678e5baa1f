#pragma once
// A task run once, when the main loop (GLib's default main context, the one Qt's event loop runs)
// next has nothing else to do: after every posted event, timer and X input that is ready. Work
// that can wait for a burst to settle goes here instead of into one of the burst's turns.
// Destroyed before then, it never runs.

#include <functional>

namespace orrinet::desktop {

class IdleTask {
public:
    explicit IdleTask(std::function<void()> task);
    ~IdleTask();
    IdleTask(const IdleTask&) = delete;
    IdleTask& operator=(const IdleTask&) = delete;

private:
    std::function<void()> task_;
    unsigned source_ = 0;
};

}  // namespace orrinet::desktop
