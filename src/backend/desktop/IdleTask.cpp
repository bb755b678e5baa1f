#include "backend/desktop/IdleTask.h"

#include <glib.h>

#include <utility>

namespace orrinet::desktop {

IdleTask::IdleTask(std::function<void()> task) : task_(std::move(task)) {
    // Below the default priority of every source Qt attaches.
    source_ = g_idle_add_full(
        G_PRIORITY_DEFAULT_IDLE,
        [](gpointer self) -> gboolean {
            auto& idle = *static_cast<IdleTask*>(self);
            idle.source_ = 0;
            if (auto run = std::exchange(idle.task_, nullptr)) run();
            return G_SOURCE_REMOVE;
        },
        this, nullptr);
}

IdleTask::~IdleTask() {
    if (source_) g_source_remove(source_);
}

}  // namespace orrinet::desktop
