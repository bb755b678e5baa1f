// More slots than the screen holds: icons shrink to the smallest size, then the strip ends at
// the screen's edge with an overflow slot that offers the rest.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "StripFixture.h"
#include "strip/SlotLayout.h"

namespace orrinet {
namespace {

using test::appPath;
using test::StripWorld;

std::vector<DockApp> apps(int count) {
    std::vector<DockApp> out;
    for (int i = 0; i < count; ++i) {
        const std::string id = "app" + std::to_string(i);
        out.push_back(DockApp{id, appPath(id), "App " + std::to_string(i), {}});
    }
    return out;
}

struct FitCase {
    const char* name;
    int pinned;
    double room;
    double iconSize;    // as laid out
    int shown;          // slots on the strip, the overflow slot included
    int hidden;         // slots in the overflow menu
    double length;
};

class Fitting : public ::testing::TestWithParam<FitCase> {};

// Icon size 22, spacing 12, Downloads shown: n slots take n * 34 + 17 points.
TEST_P(Fitting, EverySlotStaysWithinTheRoom) {
    const auto& c = GetParam();
    const auto pinned = apps(c.pinned);
    const SlotLayout layout = layoutSlots(pinned, {}, SlotMetrics{22, 12, true, 24, c.room});
    EXPECT_EQ(layout.metrics.iconSize, c.iconSize);
    EXPECT_EQ(static_cast<int>(layout.slots.size()), c.shown);
    EXPECT_EQ(static_cast<int>(layout.overflow.size()), c.hidden);
    EXPECT_EQ(layout.length, c.length);
    EXPECT_LE(layout.length, c.room);
    EXPECT_GE(layout.slots.front().frame.x, 0);
    EXPECT_LE(layout.slots.back().frame.maxX(), c.room);
    if (c.hidden > 0) {
        EXPECT_EQ(layout.slots.back().kind, Slot::Kind::overflow);
        // The overflow slot stands for the slot in its place and every one after it.
        EXPECT_EQ(layout.overflow.front().id, "app" + std::to_string(c.shown - 1));
        EXPECT_EQ(layout.overflow.back().kind, Slot::Kind::downloads);
    } else {
        EXPECT_EQ(layout.slots.back().kind, Slot::Kind::downloads);
    }
}

constexpr double unbounded = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Counts, Fitting,
    ::testing::Values(FitCase{"Few", 10, 1280, 22, 11, 0, 391},
                      FitCase{"JustFits", 36, 1280, 22, 37, 0, 1275},
                      // 38 slots at 21 points: 38 * 33 + 17.
                      FitCase{"ShrinksByOnePoint", 37, 1280, 21, 38, 0, 1271},
                      FitCase{"ShrinksFurther", 45, 1280, 15, 46, 0, 1259},
                      FitCase{"ShrinksToTheSmallestSize", 47, 1280, 14, 48, 0, 1265},
                      // At 14 points the pitch is 26: 49 slots end at 8 + 48 * 26 + 14, then the margin.
                      FitCase{"Overflows", 60, 1280, 14, 49, 13, 1278},
                      FitCase{"AThousand", 1000, 1280, 14, 49, 953, 1278},
                      FitCase{"ANarrowScreen", 1000, 100, 14, 3, 999, 82},
                      FitCase{"UnboundedRoom", 1000, unbounded, 22, 1001, 0, 1001 * 34 + 17}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(OverflowSlot, ItsMenuOpensWhatDidNotFitLikeAClick) {
    std::vector<std::string> ids;
    for (int i = 0; i < 40; ++i) ids.push_back("app" + std::to_string(i));
    StripWorld world({ids, {}, 20, 10, 0.6, true});
    auto& fp = world.fp;
    fp.statusBar.last->setRoom(300);
    // 14-point icons 10 apart: 8 + 11 * 24 + 14 + 8 = 294 for twelve slots; a thirteenth would not fit.
    EXPECT_EQ(world.lastLength(), 294);
    const SlotLayout layout = world.strip->layout();
    ASSERT_EQ(layout.slots.size(), 12u);
    const Slot& overflow = layout.slots.back();
    ASSERT_EQ(overflow.kind, Slot::Kind::overflow);

    const auto click = [&](Point at) {
        for (auto kind : {PointerEvent::Kind::leftDown, PointerEvent::Kind::leftUp}) {
            PointerEvent e;
            e.kind = kind;
            e.location = at;
            world.strip->activation().pointerOverStrip(e);
        }
    };
    click({overflow.centre, 12});
    ASSERT_EQ(fp.menus.shown.size(), 1u);
    const Menu& menu = fp.menus.shown.front().menu;
    // app11 in the overflow slot's place to app39, then Downloads.
    ASSERT_EQ(menu.items.size(), 30u);
    EXPECT_EQ(menu.items.front().title, "app11");
    EXPECT_EQ(menu.items.back().title, "Downloads");
    fp.menus.choose(1);
    fp.queue.runUntilIdle();
    EXPECT_EQ(fp.workspace.opened, std::vector<Path>{appPath("app12")});
    EXPECT_EQ(*world.strip->launches().ids(), std::set<std::string>{"app12"});

    click({overflow.centre, 12});
    fp.menus.choose(29);
    fp.queue.runUntilIdle();  // the Downloads folder is listed first
    ASSERT_EQ(fp.menus.shown.size(), 3u) << "the Downloads item shows the Downloads menu";
    EXPECT_NE(fp.menus.shown.back().menu.items.size(), 30u);

    // The screen grows back: every slot at its set size again.
    fp.statusBar.last->setRoom(unbounded);
    EXPECT_EQ(world.lastLength(), 41 * 30 - 10 + 16 + 11);
}

}  // namespace
}  // namespace orrinet
