#pragma once
// SIGTERM and SIGINT end Orrinet the way its Quit item does: the event loop returns and every
// service is destroyed in order, so settings still being written reach the disk first. The
// handler only writes a byte to a pipe; the quit itself happens on the main thread.

#include <QObject>
#include <memory>

#include "backend/posix/UniqueFd.h"

class QSocketNotifier;

namespace orrinet {

class QuitOnSignal {
public:
    QuitOnSignal();
    ~QuitOnSignal();  // restores the default actions
    QuitOnSignal(const QuitOnSignal&) = delete;
    QuitOnSignal& operator=(const QuitOnSignal&) = delete;

private:
    posix::UniqueFd readEnd_;
    posix::UniqueFd writeEnd_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace orrinet
