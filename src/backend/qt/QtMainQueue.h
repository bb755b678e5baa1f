#pragma once
// The main queue and the clock on Qt's event loop.

#include <QObject>

#include "platform/MainQueue.h"

namespace orrinet {

class QtMainQueue : public MainQueue, public Clock {
public:
    void post(Task task) override;
    // A precise single-shot timer: the core's debounce and animation delays are short.
    void postAfter(Duration delay, Task task) override;
    TimePoint now() const override;

private:
    QObject context_;  // tasks posted here die with the queue
};

}  // namespace orrinet
