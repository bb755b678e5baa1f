#include "backend/desktop/IdleTask.h"

#include <glib.h>

#include <QAbstractEventDispatcher>

namespace orrinet::desktop {
namespace {

// Qt runs GLib's default context unless told not to (QT_NO_GLIB): then only a posted event runs.
bool loopIsGlib() {
    const auto* dispatcher = QAbstractEventDispatcher::instance();
    return !dispatcher || dispatcher->inherits("QEventDispatcherGlib");
}

}  // namespace

IdleTask::IdleTask(std::function<void()> task, Priority priority) : task_(std::move(task)), priority_(priority) {}

IdleTask::~IdleTask() {
    if (source_) g_source_remove(source_);
}

void IdleTask::request() {
    if (pending_) return;
    pending_ = true;
    if (!loopIsGlib()) {
        QMetaObject::invokeMethod(&context_, [this] { run(); }, Qt::QueuedConnection);
        return;
    }
    // Both below the default priority of every source Qt attaches.
    source_ = g_idle_add_full(
        priority_ == Priority::high ? G_PRIORITY_HIGH_IDLE : G_PRIORITY_DEFAULT_IDLE,
        [](gpointer self) -> gboolean {
            auto& idle = *static_cast<IdleTask*>(self);
            idle.source_ = 0;
            idle.run();
            return G_SOURCE_REMOVE;
        },
        this, nullptr);
}

void IdleTask::run() {
    pending_ = false;
    task_();
}

}  // namespace orrinet::desktop
