#pragma once
// SIGTERM, SIGINT and SIGHUP (the terminal or the session went away) end Orrinet the way its
// Quit item does: the event loop returns and every service is destroyed in order, so settings
// still being written reach the disk first. The handler only writes a byte to a pipe; the quit
// itself happens on the main thread. Should that thread not get there (stuck in a call that does
// not return), the signal takes its default action after a grace period, so that a stuck Orrinet
// still ends when asked to.

#include <QObject>
#include <memory>

#include "backend/posix/UniqueFd.h"

class QSocketNotifier;

namespace orrinet {

class QuitOnSignal {
public:
    static constexpr unsigned graceSeconds = 5;

    QuitOnSignal();
    ~QuitOnSignal();  // restores the default actions
    QuitOnSignal(const QuitOnSignal&) = delete;
    QuitOnSignal& operator=(const QuitOnSignal&) = delete;

private:
    posix::UniqueFd readEnd_;
    posix::UniqueFd writeEnd_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// Ends the grace period once the way out is done: made first in main, so gone last.
class QuitGrace {
public:
    QuitGrace() = default;
    ~QuitGrace();
    QuitGrace(const QuitGrace&) = delete;
    QuitGrace& operator=(const QuitGrace&) = delete;
};

}  // namespace orrinet
