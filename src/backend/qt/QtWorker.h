#pragma once
// The core's worker on a private thread pool; what a job returns is posted to the main thread.
// Destroying it waits for the jobs still running, so it must go before what they use.

#include <QObject>
#include <QThreadPool>

#include "platform/Worker.h"

namespace orrinet {

class QtWorker : public Worker {
public:
    QtWorker();
    ~QtWorker() override;
    QtWorker(const QtWorker&) = delete;
    QtWorker& operator=(const QtWorker&) = delete;

    void run(Job job) override;

private:
    QObject mainThread_;  // results are delivered through it, and die with it
    QThreadPool pool_;    // declared last: emptied first
};

}  // namespace orrinet
