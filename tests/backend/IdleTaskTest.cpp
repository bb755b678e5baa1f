#include "backend/desktop/IdleTask.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orrinet::desktop {
namespace {

// A burst of `turns` tasks at the default priority (where Qt's events, timers and X input are),
// each added by the one before.
struct Burst {
    std::string& log;
    int turns;
};

gboolean turn(gpointer data) {
    auto* burst = static_cast<Burst*>(data);
    burst->log += "turn ";
    if (--burst->turns > 0) g_idle_add_full(G_PRIORITY_DEFAULT, turn, burst, nullptr);
    return G_SOURCE_REMOVE;
}

TEST(IdleTaskTest, RunsOnceAfterTheBurstOfTurnsAndNeverOnceDestroyed) {
    std::string log;
    Burst burst{log, 3};
    g_idle_add_full(G_PRIORITY_DEFAULT, turn, &burst, nullptr);
    std::optional<IdleTask> dropped(std::in_place, [&log] { log += "dropped "; });
    dropped->request();
    IdleTask low([&log] { log += "low "; });
    int again = 1;
    IdleTask high([&] {
        log += "high ";
        if (again-- > 0) high.request();  // asked again while it runs: it runs again
    }, IdleTask::Priority::high);
    low.request();
    high.request();
    high.request();  // asked twice before it runs: once
    dropped.reset();
    // Every turn the loop would take, one at a time, until nothing is left to run.
    while (g_main_context_iteration(nullptr, FALSE)) log += "| ";
    EXPECT_EQ(log, "turn | turn | turn | high | high | low | ");
    EXPECT_FALSE(high.pending());
}

}  // namespace
}  // namespace orrinet::desktop
