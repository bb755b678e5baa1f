#pragma once
// A task run once the main loop (GLib's default main context, the one Qt's event loop runs) next
// has nothing else to do: after every posted event, timer and X input that is ready, however often
// it was asked for before then. Work that can wait for a burst to settle goes here instead of into
// one of the burst's turns. Destroyed before then, it does not run.
//
// A high task runs before any low one, each on a turn of its own: work that must not share a turn
// with another (matching windows a slice at a time, warming up fonts) never adds up in one.

#include <QObject>
#include <functional>

namespace orrinet::desktop {

class IdleTask {
public:
    enum class Priority { high, low };

    explicit IdleTask(std::function<void()> task, Priority priority = Priority::low);
    ~IdleTask();
    IdleTask(const IdleTask&) = delete;
    IdleTask& operator=(const IdleTask&) = delete;

    void request();
    bool pending() const { return pending_; }

private:
    void run();

    std::function<void()> task_;
    Priority priority_;
    bool pending_ = false;
    unsigned source_ = 0;
    QObject context_;  // a queued run dies with this, where Qt's loop is not GLib's
};

}  // namespace orrinet::desktop
