#include <gtest/gtest.h>

#include <numbers>

#include "StripFixture.h"
#include "strip/Magnification.h"
#include "strip/SlotLayout.h"

namespace orrinet {
namespace {

using test::StripLayout;
using test::StripWorld;

struct Hit {
    double x;
    std::optional<std::string> id;  // "downloads" for the Downloads slot, none for no slot
    double centre = 0;
};

struct LayoutCase {
    const char* name;
    StripLayout layout;
    std::vector<double> pinnedCentres;  // the add button's centre when nothing is pinned
    std::vector<double> runningCentres;
    double downloadsCentre;
    double length;
    std::vector<Hit> hits;
};

std::vector<double> centres(const SlotLayout& layout, int group) {
    std::vector<double> out;
    for (const Slot& slot : layout.slots)
        if (slot.group == group) out.push_back(slot.centre);
    return out;
}

// Where the Downloads slot is, or would be were it shown.
double downloadsCentre(const StatusStrip& strip) {
    SlotMetrics metrics = SlotMetrics::of(*strip.settings(), 24);
    metrics.showDownloads = true;
    const auto layout = layoutSlots(*strip.dock()->apps, *strip.dock()->runningOthers, metrics);
    return layout.slots.back().centre;
}

class LayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTable, CentresLengthAndHitTest) {
    const auto& c = GetParam();
    StripWorld world(c.layout);
    auto& strip = *world.strip;

    const SlotLayout layout = strip.layout();

    const std::size_t pinnedSlots = std::max<std::size_t>(1, c.layout.pinned.size());
    ASSERT_EQ(c.pinnedCentres.size(), pinnedSlots);
    EXPECT_EQ(centres(layout, 0), c.pinnedCentres);
    EXPECT_EQ(centres(layout, 1), c.runningCentres);
    EXPECT_EQ(centres(layout, 2), c.layout.showDownloads ? std::vector<double>{c.downloadsCentre} : std::vector<double>{});
    EXPECT_EQ(downloadsCentre(strip), c.downloadsCentre);
    for (const Slot& slot : layout.slots) {
        EXPECT_EQ(slot.frame.midX(), slot.centre);
        EXPECT_EQ(slot.frame.width, c.layout.iconSize);
    }

    world.fp.queue.runUntilIdle();
    EXPECT_EQ(layout.length, c.length);
    EXPECT_EQ(world.lastLength(), c.length);

    // The right-click's reach: half the pitch either side. The add button has no menu of its own.
    for (const auto& hit : c.hits) {
        const Slot* found = slotAt(layout, {hit.x, 10}, Reach::cell);
        if (found && found->kind == Slot::Kind::add) found = nullptr;
        if (!hit.id) {
            EXPECT_FALSE(found) << "x = " << hit.x;
            continue;
        }
        ASSERT_TRUE(found) << "x = " << hit.x;
        if (*hit.id == downloadsSlotID) {
            EXPECT_EQ(found->kind, Slot::Kind::downloads) << "x = " << hit.x;
        } else {
            ASSERT_EQ(found->kind, Slot::Kind::app) << "x = " << hit.x;
            EXPECT_EQ(found->app->id, *hit.id) << "x = " << hit.x;
        }
        EXPECT_EQ(found->centre, hit.centre) << "x = " << hit.x;
    }
}

const std::string dl(downloadsSlotID);

// s = 20, g = 4 unless stated: pitch 24, half pitch 12, separator adds 5.
INSTANTIATE_TEST_SUITE_P(
    HandComputed, LayoutTable,
    ::testing::Values(
        LayoutCase{"WorkedExample",
                   {{"a", "b", "c"}, {"x"}},
                   {18, 42, 66},
                   {95},
                   124,
                   142,
                   {{5.9, {}},
                    {6, "a", 18},
                    {30, "a", 18},  // equally far from A and B: the left one
                    {30.01, "b", 42},
                    {54, "b", 42},
                    {78, "c", 66},
                    {79, {}},  // the dead band around the separator
                    {82.9, {}},
                    {83, "x", 95},
                    {107, "x", 95},
                    {111.9, {}},
                    {130, dl, 124},
                    {136, dl, 124},
                    {136.1, {}},
                    {-50, {}},
                    {1e6, {}}}},
        LayoutCase{"PinnedOnly",
                   {{"a", "b"}, {}, 20, 4, 0.6, false},
                   {18, 42},
                   {},
                   71,  // where the slot would be: x(2, 1)
                   60,
                   {{18, "a", 18}, {54, "b", 42}, {54.1, {}}, {71, {}}}},
        LayoutCase{"PinnedAndRunningWithoutDownloads",
                   {{"a", "b", "c"}, {"x", "y"}, 20, 4, 0.6, false},
                   {18, 42, 66},
                   {95, 119},
                   148,
                   137,
                   {{107, "x", 95}, {107.01, "y", 119}, {131, "y", 119}, {148, {}}}},
        LayoutCase{"NothingPinnedOnlyDownloads",
                   {{}, {}},
                   {18},
                   {},
                   47,
                   65,
                   {{18, {}}, {47, dl, 47}, {35, dl, 47}, {34.9, {}}}},
        LayoutCase{"NothingPinnedRunningOnly",
                   {{}, {"x"}, 20, 4, 0.6, false},
                   {18},
                   {47},
                   76,
                   65,
                   {{18, {}}, {47, "x", 47}}},
        LayoutCase{"OnePinnedWideSpacing",
                   {{"a"}, {}, 22, 12},
                   {19},
                   {},
                   66,
                   85,
                   {{2, "a", 19}, {36, "a", 19}, {36.5, {}}, {49, dl, 66}}},
        LayoutCase{"FractionalPitch",
                   {{"a", "b"}, {"x"}, 14, 4.5},
                   {15, 33.5},
                   {57.5},
                   81.5,
                   96.5,
                   {{24.25, "a", 15}, {42.75, "b", 33.5}, {42.76, {}}, {72.75, dl, 81.5}}}),
    [](const auto& testInfo) { return testInfo.param.name; });

// A click's reach: the icon's own square, within the bar's height.
TEST(SlotLayout, AClickHitsOnlyTheIconWithinTheBar) {
    const std::vector<DockApp> pinned = {{"a", "/a", "a", {}}, {"b", "/b", "b", {}}};
    const auto layout = layoutSlots(pinned, {}, {20, 4, true, 24});
    struct Case {
        Point p;
        std::optional<std::string_view> id;
    };
    for (auto [p, id] : std::vector<Case>{{{18, 12}, "a"},
                                          {{8, 12}, "a"},
                                          {{28, 12}, "a"},
                                          {{29, 12}, std::nullopt},  // the spacing
                                          {{32, 0}, "b"},
                                          {{32, 24}, "b"},
                                          {{32, -0.1}, std::nullopt},
                                          {{32, 24.1}, std::nullopt},
                                          {{56, 12}, std::nullopt},  // the separator band
                                          {{76, 12}, downloadsSlotID}}) {
        const Slot* slot = slotAt(layout, p, Reach::icon);
        EXPECT_EQ(slot ? std::optional(slot->id) : std::nullopt, id) << p.x << ", " << p.y;
    }
    EXPECT_EQ(layout.slots[0].frame, (Rect{8, 2, 20, 20}));
}

struct ScaleCase {
    double centre;
    std::optional<double> mouseX;
    double magnification;
    bool floating;
    double expected;
};

TEST(Magnification, RaisedCosineOfTheDistanceInPitches) {
    // s = 20, g = 4: pitch 24, the curve reaches 1 at 48 points.
    const double cosSixth = std::cos(std::numbers::pi / 6);
    const ScaleCase cases[] = {
        {42, 42, 0.6, true, 1.6},                     // under the pointer
        {18, 42, 0.6, true, 1.3},                     // one pitch: 1 + m / 2
        {66, 42, 0.6, true, 1.3},
        {95, 42, 0.6, true, 1},                       // beyond two pitches
        {124, 42, 0.6, true, 1},
        {90, 42, 0.6, true, 1},                       // exactly two pitches
        {18, 50, 0.6, true, 1.15},                    // d = 2/3
        {42, 50, 0.6, true, 1 + 0.3 * (1 + cosSixth)},  // 1.5598
        {66, 50, 0.6, true, 1.45},                    // d = 1/3
        {95, 50, 0.6, true, 1 + 0.3 * (1 + std::cos(std::numbers::pi * 45 / 48))},  // 1.0058
        {42, 42, 1, true, 2},
        {42, 42, 0.6, false, 1},  // the status item's copy
        {42, std::nullopt, 0.6, true, 1},
        {42, 42, 0, true, 1},
        {42, 42, -0.5, true, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(iconScale(c.centre, c.mouseX, c.magnification, 20, 4, c.floating), c.expected, 1e-12)
            << "centre " << c.centre << " mouse " << c.mouseX.value_or(-1) << " m " << c.magnification;
    }
    // Where the factor is 1 it is exactly 1.
    EXPECT_EQ(iconScale(95, 42.0, 0.6, 20, 4, true), 1.0);
    EXPECT_EQ(iconScale(90, 42.0, 0.6, 20, 4, true), 1.0);
    EXPECT_EQ(iconScale(42, std::nullopt, 0.6, 20, 4, true), 1.0);
    // The worked example's rounded figures.
    EXPECT_NEAR(iconScale(42, 50.0, 0.6, 20, 4, true), 1.56, 0.005);
    EXPECT_NEAR(iconScale(95, 50.0, 0.6, 20, 4, true), 1.01, 0.005);
}

}  // namespace
}  // namespace orrinet
