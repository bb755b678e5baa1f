#include "platform/Published.h"

#include <gtest/gtest.h>

#include "FakeMainQueue.h"

namespace orrinet {
namespace {

TEST(Published, NotifiesEveryAssignmentWithNewValueBeforeStoring) {
    Published<int> p(1);
    std::vector<std::pair<int, int>> seen;  // (delivered, stored at that moment)
    auto token = p.subscribe([&](const int& v) { seen.emplace_back(v, p.get()); });
    p = 2;
    p = 2;
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}}));
    EXPECT_EQ(p.get(), 2);
}

TEST(Published, TokenEndsSubscriptionAndMayOutliveTheValue) {
    int calls = 0;
    Subscription outliving;
    {
        Published<int> p;
        {
            auto token = p.subscribe([&](const int&) { ++calls; });
            p = 1;
        }
        p = 2;
        outliving = p.subscribe([&](const int&) { ++calls; });
    }
    outliving.reset();  // the value is gone: nothing to do, nothing freed twice
    EXPECT_EQ(calls, 1);
}

TEST(Published, ObserverMayUnsubscribeAnotherDuringNotification) {
    Published<int> p;
    int second = 0;
    Subscription b;
    auto a = p.subscribe([&](const int&) { b.reset(); });
    b = p.subscribe([&](const int&) { ++second; });
    p = 1;
    EXPECT_EQ(second, 0);
}

TEST(FakeMainQueue, TurnsAndTimersRunInOrder) {
    fake::FakeMainQueue q;
    std::vector<std::string> log;
    q.post([&] {
        log.push_back("a");
        q.post([&] { log.push_back("c"); });
    });
    q.postAfter(seconds(1), [&] { log.push_back("t1"); });
    q.postAfter(seconds(0.5), [&] { log.push_back("t0.5"); });
    EXPECT_EQ(q.runOneTurn(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    q.advance(seconds(0.75));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "t0.5"}));
    q.advance(seconds(0.25));
    EXPECT_EQ(log.back(), "t1");
}

}  // namespace
}  // namespace orrinet
