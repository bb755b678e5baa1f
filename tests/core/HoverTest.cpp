#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FakePlatform.h"
#include "app/StatusStrip.h"

namespace orrinet {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The strip sits at R; the window list shows a status-level window exactly over it.
class Hover : public ::testing::Test {
protected:
    fake::FakePlatform fp;
    std::shared_ptr<StatusStrip> strip;
    fake::FakeStatusButton* button = nullptr;
    fake::FakePanel* panel = nullptr;
    Rect R{1000, 1055, 200, 25};

    void SetUp() override { build(); }

    void build(double iconSize = 22, double magnification = 1.5) {
        strip = StatusStrip::create(fp.platform(), "/home/tester/Downloads");
        strip->settings->setIconSize(iconSize);
        strip->settings->setMagnification(magnification);
        fp.queue.runUntilIdle();
        // Placed after every length update, so nothing resizes it under the test.
        if (fp.statusBar.last->hasButton) button = &fp.statusBar.last->fakeButton;
        placeStrip(R);
        panel = dynamic_cast<fake::FakePanel*>(strip->overlay.get());
    }
    void placeStrip(Rect r) {
        R = r;
        if (button) button->screen = r;
        setOnScreen(true);
    }
    void setOnScreen(bool on) {
        fp.windows.windows = std::vector<WindowInfo>{};
        if (on) fp.windows.windows->push_back({fp.windows.level, Rect{R.x, 0, R.width, R.height}});
    }
    // A fresh, hidden 1 x 1 overlay, so that placing and showing it can be told apart.
    void hideOverlay() {
        ASSERT_NE(panel, nullptr);
        panel->visible = false;
        panel->rect = Rect{0, 0, 1, 1};
    }
};

enum class State { idle, hovering, edgeHovering, edgeNotHovering };
enum class Event { moved, left, edgeMoved, activated };
enum class Where { topEdge, inside, outside, aboveSideways, nowhere };
enum class Overlay { untouched, placed, hidden, shown };

const char* name(State s) {
    switch (s) {
        case State::idle: return "idle";
        case State::hovering: return "hovering";
        case State::edgeHovering: return "edge hovering";
        case State::edgeNotHovering: return "edge, not hovering";
    }
    return "";
}

struct Row {
    State from;
    Event event;
    bool onScreen;
    Where where;
    State to;
    std::optional<double> mouseX;
    Overlay overlay;
    bool readsWindowList;
};

TEST_F(Hover, StateMachineFollowsEveryTransition) {
    // R = 1000, 1055, 200 x 25: its top is 1080, the edge band starts at 1078.
    auto pointer = [&](Where w) {
        switch (w) {
            case Where::topEdge: return Point{1100, 1078};
            case Where::inside: return Point{1100, 1060};
            case Where::outside: return Point{900, 1060};
            case Where::aboveSideways: return Point{990, 1085};
            case Where::nowhere: return Point{nan, nan};
        }
        return Point{};
    };
    // Moves report x = 50; a hover in progress has mouseX = 10; an edge report gives 1100 - 1000.
    const std::vector<Row> rows = {
        {State::idle, Event::moved, true, Where::inside, State::hovering, 50, Overlay::placed, true},
        {State::edgeNotHovering, Event::moved, true, Where::inside, State::edgeHovering, 50, Overlay::placed, true},
        {State::idle, Event::moved, false, Where::inside, State::idle, std::nullopt, Overlay::untouched, true},
        {State::edgeNotHovering, Event::moved, false, Where::inside, State::edgeNotHovering, std::nullopt, Overlay::untouched, true},
        {State::hovering, Event::moved, false, Where::inside, State::hovering, 50, Overlay::untouched, false},
        {State::edgeHovering, Event::moved, false, Where::inside, State::edgeHovering, 50, Overlay::untouched, false},

        {State::hovering, Event::left, true, Where::topEdge, State::hovering, 10, Overlay::untouched, false},
        {State::edgeHovering, Event::left, true, Where::topEdge, State::edgeHovering, 10, Overlay::untouched, false},
        {State::idle, Event::left, true, Where::topEdge, State::idle, std::nullopt, Overlay::untouched, false},
        {State::hovering, Event::left, true, Where::inside, State::idle, std::nullopt, Overlay::untouched, false},
        {State::hovering, Event::left, true, Where::aboveSideways, State::idle, std::nullopt, Overlay::untouched, false},
        {State::edgeHovering, Event::left, true, Where::outside, State::edgeNotHovering, std::nullopt, Overlay::untouched, false},
        {State::edgeNotHovering, Event::left, true, Where::outside, State::edgeNotHovering, std::nullopt, Overlay::untouched, false},

        {State::hovering, Event::edgeMoved, true, Where::topEdge, State::edgeHovering, 100, Overlay::untouched, false},
        {State::edgeHovering, Event::edgeMoved, true, Where::topEdge, State::edgeHovering, 100, Overlay::untouched, false},
        {State::idle, Event::edgeMoved, true, Where::topEdge, State::edgeHovering, 100, Overlay::placed, true},
        {State::edgeNotHovering, Event::edgeMoved, true, Where::topEdge, State::edgeHovering, 100, Overlay::placed, true},
        {State::idle, Event::edgeMoved, false, Where::topEdge, State::edgeNotHovering, std::nullopt, Overlay::untouched, true},
        {State::edgeNotHovering, Event::edgeMoved, false, Where::topEdge, State::edgeNotHovering, std::nullopt, Overlay::untouched, true},
        {State::edgeHovering, Event::edgeMoved, true, Where::outside, State::idle, std::nullopt, Overlay::untouched, false},
        {State::edgeNotHovering, Event::edgeMoved, true, Where::outside, State::idle, std::nullopt, Overlay::untouched, false},
        {State::edgeHovering, Event::edgeMoved, true, Where::nowhere, State::idle, std::nullopt, Overlay::untouched, false},
        {State::edgeHovering, Event::edgeMoved, true, Where::inside, State::hovering, 10, Overlay::untouched, false},
        {State::edgeNotHovering, Event::edgeMoved, true, Where::inside, State::idle, std::nullopt, Overlay::untouched, false},
        {State::idle, Event::edgeMoved, true, Where::outside, State::idle, std::nullopt, Overlay::untouched, false},
        {State::hovering, Event::edgeMoved, true, Where::outside, State::hovering, 10, Overlay::untouched, false},

        {State::hovering, Event::activated, false, Where::inside, State::idle, std::nullopt, Overlay::hidden, true},
        {State::edgeHovering, Event::activated, false, Where::topEdge, State::edgeNotHovering, std::nullopt, Overlay::hidden, true},
        {State::idle, Event::activated, true, Where::outside, State::idle, std::nullopt, Overlay::shown, true},
        {State::hovering, Event::activated, true, Where::inside, State::hovering, 10, Overlay::shown, true},
    };

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(testing::Message() << "row " << i << " from " << name(row.from));
        hideOverlay();
        setOnScreen(row.onScreen);
        fp.events.location = pointer(row.where);
        strip->isHovering = row.from == State::hovering || row.from == State::edgeHovering;
        strip->hoveringEdge = row.from == State::edgeHovering || row.from == State::edgeNotHovering;
        strip->mouseX = strip->isHovering ? std::optional<double>(10) : std::nullopt;
        const int reads = fp.windows.reads, frames = panel->setFrameCount, fronts = panel->orderFrontCount,
                  outs = panel->orderOutCount;

        switch (row.event) {
            case Event::moved: strip->pointerMoved(50); break;
            case Event::left: strip->pointerLeft(); break;
            case Event::edgeMoved: strip->edgeMouseMoved(); break;
            case Event::activated: strip->applicationActivated(); break;
        }

        EXPECT_EQ(strip->isHovering, row.to == State::hovering || row.to == State::edgeHovering);
        EXPECT_EQ(strip->hoveringEdge, row.to == State::edgeHovering || row.to == State::edgeNotHovering);
        EXPECT_EQ(*strip->mouseX, row.mouseX);
        EXPECT_EQ(fp.windows.reads > reads, row.readsWindowList);
        const int placed = panel->setFrameCount - frames, fronted = panel->orderFrontCount - fronts,
                  hidden = panel->orderOutCount - outs;
        switch (row.overlay) {
            case Overlay::untouched:
                EXPECT_EQ(placed + fronted + hidden, 0);
                break;
            case Overlay::placed:
                EXPECT_EQ(placed, 1);
                EXPECT_EQ(panel->rect, (Rect{978, 1016, 244, 64}));
                EXPECT_EQ(fronted, 1);
                EXPECT_TRUE(panel->visible);
                break;
            case Overlay::hidden:
                EXPECT_EQ(hidden, 1);
                EXPECT_FALSE(panel->visible);
                EXPECT_EQ(placed + fronted, 0);
                break;
            case Overlay::shown:
                EXPECT_EQ(fronted, 1);
                EXPECT_EQ(placed + hidden, 0);
                EXPECT_TRUE(panel->visible);
                break;
        }
    }
}

TEST_F(Hover, TopEdgeBandIncludesItsBoundsAndEverythingAbove) {
    struct Case {
        Point p;
        bool atEdge;
    };
    for (auto [p, atEdge] : std::vector<Case>{{{1000, 1078}, true},
                                              {{1200, 1078}, true},
                                              {{1100, 5000}, true},
                                              {{1100, 1077.99}, false},
                                              {{999.99, 1080}, false},
                                              {{1200.01, 1080}, false},
                                              {{-1e9, -1e9}, false},
                                              {{nan, 1080}, false}}) {
        fp.events.location = p;
        EXPECT_EQ(strip->pointerAtTopEdge(), atEdge) << p.x << ", " << p.y;
    }
}

TEST_F(Hover, AHoverThatContinuesDoesNotMoveTheOverlayOrReadTheWindowList) {
    hideOverlay();
    strip->pointerMoved(5);
    const int reads = fp.windows.reads;
    std::vector<double> seen;
    auto token = strip->mouseX.subscribe([&](const std::optional<double>& x) { seen.push_back(x.value_or(-1)); });
    for (double x : {6.0, 7.0, 7.0}) strip->pointerMoved(x);
    EXPECT_EQ(seen, (std::vector<double>{6, 7, 7}));  // equal values are announced too
    EXPECT_EQ(fp.windows.reads, reads);
    EXPECT_EQ(panel->setFrameCount, 1);
    EXPECT_EQ(*strip->barHeightOnScreen, 25);
}

TEST_F(Hover, EndingAHoverLeavesTheOverlayVisible) {
    hideOverlay();
    strip->pointerMoved(5);
    fp.events.location = {1100, 1060};
    strip->pointerLeft();
    EXPECT_FALSE(strip->isHovering);
    EXPECT_TRUE(panel->visible);
    EXPECT_EQ(panel->orderOutCount, 0);
}

TEST_F(Hover, ActivationsHideTheOverlayOffScreenAndBringItBackOnScreenWithoutAHover) {
    hideOverlay();
    panel->visible = true;
    strip->pointerMoved(5);
    setOnScreen(false);
    strip->applicationActivated();
    EXPECT_FALSE(panel->visible);
    EXPECT_FALSE(strip->isHovering);
    // A pointer report while hidden and still off screen starts nothing.
    strip->pointerMoved(9);
    EXPECT_FALSE(strip->isHovering);
    EXPECT_FALSE(panel->visible);
    setOnScreen(true);
    strip->applicationActivated();
    EXPECT_TRUE(panel->visible);
    EXPECT_FALSE(strip->isHovering);
    EXPECT_EQ(*strip->mouseX, std::nullopt);
}

// Frames worked out by hand: x = minX - s, y = minY - d, width + 2s, height + d, d = s*m + 6.
TEST(HoverOverlay, FrameHangsFromTheStripForEachSetting) {
    struct Case {
        const char* what;
        Rect r;
        double s, m;
        std::optional<Rect> frame;  // none: the overlay keeps its 1 x 1 rectangle and stays hidden
    };
    const std::vector<Case> cases = {
        {"worked example", {1000, 1055, 200, 25}, 22, 1.5, Rect{978, 1016, 244, 64}},
        {"magnification 1", {1000, 1055, 200, 25}, 16, 1, Rect{984, 1033, 232, 47}},
        {"magnification 0.5", {1000, 1055, 200, 25}, 22, 0.5, Rect{978, 1038, 244, 42}},
        {"magnification 0", {1000, 1055, 200, 25}, 22, 0, std::nullopt},
        {"at the right screen edge", {1800, 1056, 120, 24}, 20, 1, Rect{1780, 1030, 160, 50}},
        {"at the left screen edge", {0, 1056, 120, 24}, 20, 1, Rect{-20, 1030, 160, 50}},
        {"second display above the primary", {400, 2136, 150, 24}, 20, 0.75, Rect{380, 2115, 190, 45}},
        {"second display to the right", {3000, 1000, 150, 30}, 14, 0.5, Rect{2986, 987, 178, 43}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake::FakePlatform fp;
        fp.screens.list.push_back({Rect{1920, 0, 1280, 1030}, Rect{1920, 0, 1280, 1000}, 1});
        auto strip = StatusStrip::create(fp.platform(), "/d");
        strip->settings->setIconSize(c.s);
        strip->settings->setMagnification(c.m);
        fp.queue.runUntilIdle();
        fp.statusBar.last->fakeButton.screen = c.r;
        fp.windows.windows = std::vector<WindowInfo>{{fp.windows.level, Rect{c.r.x, 0, c.r.width, c.r.height}}};
        auto* panel = dynamic_cast<fake::FakePanel*>(strip->overlay.get());
        panel->visible = false;
        const double barBefore = *strip->barHeightOnScreen;

        strip->pointerMoved(40);

        EXPECT_TRUE(strip->isHovering);
        EXPECT_EQ(*strip->mouseX, 40);
        if (c.frame) {
            EXPECT_EQ(panel->rect, *c.frame);
            EXPECT_EQ(panel->rect.maxY(), c.r.maxY());
            EXPECT_TRUE(panel->visible);
            EXPECT_EQ(*strip->barHeightOnScreen, c.r.height);
        } else {
            EXPECT_EQ(panel->rect, (Rect{0, 0, 1, 1}));
            EXPECT_FALSE(panel->visible);
            EXPECT_EQ(*strip->barHeightOnScreen, barBefore);
        }
    }
}

TEST_F(Hover, WindowListTestComparesCentreAndWidthAtTheStatusLevel) {
    // R's centre is 1100 and its width 200; window-list bounds have a top-left origin.
    const std::int64_t L = fp.windows.level;
    struct Case {
        const char* what;
        std::optional<std::vector<WindowInfo>> list;
        bool onScreen;
    };
    const std::vector<Case> cases = {
        {"unreadable list", std::nullopt, true},
        {"empty list", std::vector<WindowInfo>{}, false},
        {"exact match", std::vector<WindowInfo>{{L, Rect{1000, 0, 200, 25}}}, true},
        {"centre off by 2", std::vector<WindowInfo>{{L, Rect{1002, 0, 200, 25}}}, false},
        {"centre off by 1.99", std::vector<WindowInfo>{{L, Rect{1001.99, 0, 200, 25}}}, true},
        {"centre off by -1.99", std::vector<WindowInfo>{{L, Rect{998.01, 0, 200, 25}}}, true},
        {"width off by 40", std::vector<WindowInfo>{{L, Rect{980, 0, 240, 25}}}, false},
        {"width off by 39.99", std::vector<WindowInfo>{{L, Rect{980.005, 0, 239.99, 25}}}, true},
        {"height and y ignored", std::vector<WindowInfo>{{L, Rect{1000, 500, 200, 90}}}, true},
        {"other layer", std::vector<WindowInfo>{{L + 1, Rect{1000, 0, 200, 25}}}, false},
        {"missing layer", std::vector<WindowInfo>{{std::nullopt, Rect{1000, 0, 200, 25}}}, false},
        {"missing bounds", std::vector<WindowInfo>{{L, std::nullopt}}, false},
        {"NaN bounds", std::vector<WindowInfo>{{L, Rect{nan, 0, nan, 25}}}, false},
        {"malformed entries before a match",
         std::vector<WindowInfo>{{std::nullopt, std::nullopt}, {L, std::nullopt}, {L, Rect{1000, 0, 200, 25}}},
         true},
    };
    for (const Case& c : cases) {
        fp.windows.windows = c.list;
        EXPECT_EQ(strip->stripOnScreen(), c.onScreen) << c.what;
    }
}

TEST_F(Hover, AButtonWithoutAWindowCountsAsOnScreenButPlacesNothing) {
    hideOverlay();
    button->screen.reset();
    fp.windows.windows = std::vector<WindowInfo>{};  // would say "not on screen" if it were read
    fp.events.location = {1100, 1079};

    EXPECT_EQ(strip->buttonScreenRect(), std::nullopt);
    EXPECT_TRUE(strip->stripOnScreen());
    EXPECT_FALSE(strip->pointerAtTopEdge());
    strip->pointerMoved(12);
    EXPECT_TRUE(strip->isHovering);
    EXPECT_EQ(*strip->mouseX, 12);
    EXPECT_EQ(panel->setFrameCount, 0);
    strip->edgeMouseMoved();  // no rectangle: nothing at all
    EXPECT_FALSE(strip->hoveringEdge);
    EXPECT_EQ(*strip->mouseX, 12);
    strip->pointerLeft();  // the top-edge test fails without a rectangle: the hover ends
    EXPECT_FALSE(strip->isHovering);
    EXPECT_EQ(*strip->mouseX, std::nullopt);
}

TEST(HoverWithoutButton, HoverStillFollowsThePointerWithNothingToPlace) {
    fake::FakePlatform fp;
    fp.statusBar.itemsHaveButtons = false;
    fp.windows.windows.reset();
    auto strip = StatusStrip::create(fp.platform(), "/d");
    EXPECT_EQ(strip->buttonScreenRect(), std::nullopt);
    EXPECT_TRUE(strip->stripOnScreen());
    strip->pointerMoved(3);
    EXPECT_EQ(*strip->mouseX, 3);
    strip->edgeMouseMoved();
    strip->applicationActivated();  // no overlay: nothing
    EXPECT_TRUE(strip->isHovering);
    strip->pointerLeft();
    EXPECT_FALSE(strip->isHovering);
}

}  // namespace
}  // namespace orrinet
