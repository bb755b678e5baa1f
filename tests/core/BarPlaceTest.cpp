#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "strip/BarDrag.h"
#include "strip/BarPlace.h"
#include "strip/OverlayFrame.h"

namespace orrinet {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Another client's panel along the top edge: its columns [left, right) and its bottom edge.
struct Panel {
    double left, right, bottom;
};

PanelBottom lowestOf(std::vector<Panel> panels) {
    return [panels](double left, double right) -> std::optional<double> {
        std::optional<double> lowest;
        for (const Panel& p : panels)
            if (p.left < right && left < p.right && (!lowest || p.bottom > *lowest)) lowest = p.bottom;
        return lowest;
    };
}

TEST(BarPlace, RightAnchoredWithinTheScreenBelowThePanelsOverItsSpan) {
    const TopLeftRect screen{0, 0, 1920, 1080};
    struct Case {
        const char* what;
        TopLeftRect screen;
        double offset, length, height;
        std::vector<Panel> panels;
        std::optional<TopLeftRect> frame;
    };
    const std::vector<Case> cases = {
        {"at the right end", screen, 0, 300, 24, {}, TopLeftRect{1620, 0, 300, 24}},
        {"whole points: halves away from zero", screen, 100.5, 299.5, 24.5, {}, TopLeftRect{1519, 0, 300, 25}},
        {"the stored place from the right end", screen, 100, 300, 24, {}, TopLeftRect{1520, 0, 300, 24}},
        {"a place past the room stops at the left end", screen, 5000, 300, 24, {}, TopLeftRect{0, 0, 300, 24}},
        {"a negative place is the right end", screen, -40, 300, 24, {}, TopLeftRect{1620, 0, 300, 24}},
        {"an unreadable place is the right end", screen, nan, 300, 24, {}, TopLeftRect{1620, 0, 300, 24}},
        {"longer than the screen: as wide as it", screen, 100, 5000, 24, {}, TopLeftRect{0, 0, 1920, 24}},
        {"past X's coordinates: as wide as the screen", screen, 0, 70000, 24, {}, TopLeftRect{0, 0, 1920, 24}},
        {"half a point is one", screen, 0, 0.5, 24, {}, TopLeftRect{1919, 0, 1, 24}},
        {"less than half a point: not shown", screen, 0, 0.49, 24, {}, std::nullopt},
        {"no length: not shown", screen, 0, 0, 24, {}, std::nullopt},
        {"an unreadable length: not shown", screen, 0, nan, 24, {}, std::nullopt},
        {"no screen: not shown", TopLeftRect{0, 0, 0, 0}, 0, 300, 24, {}, std::nullopt},
        {"a screen of no height: not shown", TopLeftRect{0, 0, 1920, 0}, 0, 300, 24, {}, std::nullopt},
        {"a primary screen right of and below another", TopLeftRect{1280, 200, 1920, 1080}, 100, 300, 24, {},
         TopLeftRect{2800, 200, 300, 24}},
        {"below a panel over its span", screen, 0, 300, 24, {{0, 1920, 30}}, TopLeftRect{1620, 30, 300, 24}},
        {"below the lowest of them", screen, 0, 300, 24, {{0, 1700, 30}, {1800, 1900, 48}, {0, 100, 90}},
         TopLeftRect{1620, 48, 300, 24}},
        {"a panel ending where the bar starts is not over it", screen, 0, 300, 24, {{0, 1620, 30}},
         TopLeftRect{1620, 0, 300, 24}},
        {"dragged over a panel: right below it", screen, 1000, 300, 24, {{0, 1000, 30}},
         TopLeftRect{620, 30, 300, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(barFrame(c.screen, c.offset, c.length, c.height, lowestOf(c.panels)), c.frame);
    }
}

TEST(BarPlace, PanelsAreAskedOnceForTheBarsOwnSpan) {
    std::vector<std::pair<double, double>> asked;
    auto frame = barFrame({0, 0, 1920, 1080}, 100, 300, 24, [&](double left, double right) {
        asked.emplace_back(left, right);
        return std::optional<double>();
    });
    ASSERT_TRUE(frame);
    EXPECT_EQ(asked, (std::vector<std::pair<double, double>>{{1520, 1820}}));
    EXPECT_EQ(barFrame({0, 0, 1920, 1080}, 0, 300, 24, nullptr), (TopLeftRect{1620, 0, 300, 24}));
}

// The bar is 300 wide on a 1920 screen (room 1620); the press is at x 1700.
TEST(BarDragTest, TheGrabPointFollowsThePointerAndOnlyAKeptMoveIsStored) {
    struct Case {
        const char* what;
        double placed, preferred;  // at the press
        std::vector<double> moves;
        bool keep;
        double preferredAfter;
        std::optional<double> stored;
    };
    const std::vector<Case> cases = {
        {"left by 150", 100, 100, {1600, 1550}, true, 250, 250},
        {"right by 60", 100, 100, {1760}, true, 40, 40},
        {"past the right end: stored at it", 100, 100, {1900}, true, 0, 0},
        {"past the left end: stored at it", 100, 100, {-4000}, true, 1620, 1620},
        {"back where it started: nothing stored", 100, 100, {1500, 1700}, true, 100, std::nullopt},
        {"a clamped preference survives a drag that moved nothing", 1620, 5000, {1750, 1700}, true, 5000,
         std::nullopt},
        {"a half-point move is rounded to where it is placed", 100, 100, {1700.4}, true, 100, std::nullopt},
        {"a half-point move that places it elsewhere is stored", 100, 100, {1699.5}, true, 101, 101},
        {"cancelled: back to the preference", 1620, 5000, {1000}, false, 5000, std::nullopt},
        {"cancelled without a move", 100, 100, {}, false, 100, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BarDrag drag{.grabX = 1700, .startOffset = c.placed, .preferred = c.preferred};
        double preferred = c.preferred;
        for (double x : c.moves) preferred = drag.preferredAt(x);
        const double placed = placedOffset(preferred, 1920, 300);
        const BarDrag::End end = c.keep ? drag.release(placed) : drag.cancel();
        EXPECT_EQ(end.preferred, c.preferredAfter);
        EXPECT_EQ(end.store, c.stored);
    }
}

// x = minX - s, y = minY - d, width + 2s, height + d, with d = s*m + 6: one icon size beyond each
// end, and room below the bar for a fully magnified icon.
TEST(OverlayFrameTest, HangsFromTheBarsTopForEachSetting) {
    struct Case {
        const char* what;
        Rect bar;
        double s, m;
        std::optional<Rect> frame;
    };
    const std::vector<Case> cases = {
        {"worked example", {1000, 1055, 200, 25}, 22, 1.5, Rect{978, 1016, 244, 64}},
        {"magnification 1", {1000, 1055, 200, 25}, 16, 1, Rect{984, 1033, 232, 47}},
        {"magnification 0.5", {1000, 1055, 200, 25}, 22, 0.5, Rect{978, 1038, 244, 42}},
        {"at the left screen edge", {0, 1056, 120, 24}, 20, 1, Rect{-20, 1030, 160, 50}},
        {"second display above the primary", {400, 2136, 150, 24}, 20, 0.75, Rect{380, 2115, 190, 45}},
        {"magnification 0: none", {1000, 1055, 200, 25}, 22, 0, std::nullopt},
        {"negative magnification: none", {1000, 1055, 200, 25}, 22, -1, std::nullopt},
        {"unreadable magnification: none", {1000, 1055, 200, 25}, 22, nan, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto frame = overlayFrame(c.bar, c.s, c.m);
        EXPECT_EQ(frame, c.frame);
        if (!frame) continue;
        EXPECT_EQ(frame->maxY(), c.bar.maxY());
        // Where the view draws the bar's left end inside the overlay.
        EXPECT_EQ(frame->minX() + overlayReach(c.s), c.bar.minX());
    }
}

}  // namespace
}  // namespace orrinet
