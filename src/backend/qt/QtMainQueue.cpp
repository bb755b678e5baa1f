/*
 * Hands tasks to the event loop of context_'s thread, queued or timed.
 */
#include "backend/qt/QtMainQueue.h"

#include <QMetaObject>
#include <QTimer>
#include <chrono>

namespace orrinet {

void QtMainQueue::post(Task task) {
    // Queued, so a task posted from that thread never runs inside post().
    QMetaObject::invokeMethod(&context_, std::move(task), Qt::QueuedConnection);
}

void QtMainQueue::postAfter(Duration delay, Task task) {
    // Rounded up: 0.2 ms becomes a 1 ms timer, not an immediate post.
    auto ms = std::chrono::ceil<std::chrono::milliseconds>(delay);
    if (ms.count() <= 0) return post(std::move(task));
    QTimer::singleShot(ms, Qt::PreciseTimer, &context_, std::move(task));
}

TimePoint QtMainQueue::now() const { return std::chrono::steady_clock::now(); }

}  // namespace orrinet
