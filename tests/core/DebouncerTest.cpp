#include "platform/Debouncer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "FakeMainQueue.h"

namespace orrinet {
namespace {

using std::chrono::milliseconds;

TEST(Debouncer, RunsOnceAfterTheLastTriggerOfABurst) {
    fake::FakeMainQueue queue;
    std::vector<TimePoint> runs;
    Debouncer debouncer(queue, milliseconds(400), [&] { runs.push_back(queue.now()); });
    const TimePoint start = queue.now();
    for (int i = 0; i < 3; ++i) {
        debouncer.trigger();
        queue.advance(milliseconds(100));
    }
    queue.advance(milliseconds(299));
    EXPECT_TRUE(runs.empty());
    queue.advance(milliseconds(1));
    EXPECT_EQ(runs, (std::vector<TimePoint>{start + milliseconds(600)}));  // 400 ms after the third
    queue.advance(std::chrono::seconds(5));
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(queue.pendingTimed(), 0u);  // nothing left scheduled while idle

    debouncer.trigger();  // a later burst runs again
    queue.advance(milliseconds(400));
    EXPECT_EQ(runs.size(), 2u);
}

TEST(Debouncer, APendingRunIsDroppedWithTheDebouncer) {
    fake::FakeMainQueue queue;
    int runs = 0;
    auto debouncer = std::make_unique<Debouncer>(queue, milliseconds(400), [&] { ++runs; });
    debouncer->trigger();
    debouncer.reset();
    queue.advance(milliseconds(500));
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace orrinet
