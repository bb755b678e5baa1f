#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FakePlatform.h"
#include "strip/HoverState.h"

namespace orrinet {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Everything the hover told the overlay to do, in order.
struct Orders {
    std::vector<OverlayOrder> list;
    Subscription token;
    explicit Orders(const HoverState& hover)
        : token(hover.overlay().subscribe([this](const OverlayOrder& o) { list.push_back(o); })) {}
    Orders(const Orders&) = delete;
    Orders& operator=(const Orders&) = delete;
};

// The strip sits at R and the bar says it is shown. The hover is built on its own: the status
// item and the settings are all it reads; what it wants of the overlay it publishes.
class Hover : public ::testing::Test {
protected:
    fake::FakePlatform fp;
    fake::FakeStatusItem item{true};
    StripSettings settings{fp.defaults, StripMetrics::measure(fp.screens)};
    HoverState hover{item, settings};
    Orders orders{hover};
    fake::FakeStatusButton* button = &item.fakeButton;
    Rect R{1000, 1055, 200, 25};

    void SetUp() override {
        settings.setIconSize(22);
        settings.setMagnification(1);
        placeStrip(R);
    }
    void placeStrip(Rect r) {
        R = r;
        button->screen = r;
        setOnScreen(true);
    }
    void setOnScreen(bool on) { item.shownOnScreen = on; }
    // A screen point in the strip's own points, as its view reports where the pointer left.
    Point local(Point screen) const { return {screen.x - R.x, R.maxY() - screen.y}; }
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
    bool asksTheBar;  // whether the bar is asked if it is shown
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
        orders.list.clear();
        setOnScreen(row.onScreen);
        const Point at = pointer(row.where);
        const bool hovering = row.from == State::hovering || row.from == State::edgeHovering;
        hover.restore({hovering, row.from == State::edgeHovering || row.from == State::edgeNotHovering,
                       hovering ? std::optional<double>(10) : std::nullopt});
        const int reads = item.shownReads;

        switch (row.event) {
            case Event::moved: hover.pointerMoved(50); break;
            case Event::left: hover.pointerLeft(local(at)); break;
            case Event::edgeMoved: hover.edgeMoved(at); break;
            case Event::activated: hover.applicationActivated(); break;
        }

        EXPECT_EQ(hover.isHovering(), row.to == State::hovering || row.to == State::edgeHovering);
        EXPECT_EQ(hover.hoveringEdge(), row.to == State::edgeHovering || row.to == State::edgeNotHovering);
        EXPECT_EQ(*hover.mouseX(), row.mouseX);
        EXPECT_EQ(item.shownReads > reads, row.asksTheBar);
        std::vector<OverlayOrder> expected;
        switch (row.overlay) {
            case Overlay::untouched: break;
            case Overlay::placed: expected = {{Rect{978, 1027, 244, 53}, true}}; break;
            case Overlay::hidden: expected = {{std::nullopt, false}}; break;
            case Overlay::shown: expected = {{std::nullopt, true}}; break;
        }
        EXPECT_EQ(orders.list, expected);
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
        EXPECT_EQ(hover.pointerAtTopEdge(p), atEdge) << p.x << ", " << p.y;
    }
}

TEST_F(Hover, AHoverThatContinuesDoesNotMoveTheOverlayOrAskTheBar) {
    hover.pointerMoved(5);
    const int reads = item.shownReads;
    std::vector<double> seen;
    auto token = hover.mouseX().subscribe([&](const std::optional<double>& x) { seen.push_back(x.value_or(-1)); });
    for (double x : {6.0, 7.0, 7.0}) hover.pointerMoved(x);
    EXPECT_EQ(seen, (std::vector<double>{6, 7, 7}));  // equal values are announced too
    EXPECT_EQ(item.shownReads, reads);
    EXPECT_EQ(orders.list.size(), 1u);
    EXPECT_EQ(*hover.barHeightOnScreen(), 25);
}

TEST_F(Hover, EndingAHoverLeavesTheOverlayVisible) {
    hover.pointerMoved(5);
    hover.pointerLeft(local({1100, 1060}));
    EXPECT_FALSE(hover.isHovering());
    EXPECT_EQ(orders.list, (std::vector<OverlayOrder>{{Rect{978, 1027, 244, 53}, true}}));
}

TEST_F(Hover, ActivationsHideTheOverlayOffScreenAndBringItBackOnScreenWithoutAHover) {
    hover.pointerMoved(5);
    setOnScreen(false);
    hover.applicationActivated();
    EXPECT_FALSE(hover.isHovering());
    // A pointer report while hidden and still off screen starts nothing.
    hover.pointerMoved(9);
    EXPECT_FALSE(hover.isHovering());
    setOnScreen(true);
    hover.applicationActivated();
    EXPECT_FALSE(hover.isHovering());
    EXPECT_EQ(*hover.mouseX(), std::nullopt);
    EXPECT_EQ(orders.list, (std::vector<OverlayOrder>{
                               {Rect{978, 1027, 244, 53}, true}, {std::nullopt, false}, {std::nullopt, true}}));
}

// Frames worked out by hand: x = minX - s, y = minY - d, width + 2s, height + d, d = s*m + 6.
TEST(HoverOverlay, FrameHangsFromTheStripForEachSetting) {
    struct Case {
        const char* what;
        Rect r;
        double s, m;
        std::optional<Rect> frame;  // none: the overlay is neither moved nor shown
    };
    const std::vector<Case> cases = {
        {"worked example", {1000, 1055, 200, 25}, 22, 1, Rect{978, 1027, 244, 53}},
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
        fake::FakeStatusItem item(true);
        StripSettings settings(fp.defaults, StripMetrics::measure(fp.screens));
        settings.setIconSize(c.s);
        settings.setMagnification(c.m);
        item.fakeButton.screen = c.r;
        HoverState hover(item, settings);
        Orders orders(hover);
        const double barBefore = *hover.barHeightOnScreen();

        hover.pointerMoved(40);

        EXPECT_TRUE(hover.isHovering());
        EXPECT_EQ(*hover.mouseX(), 40);
        if (c.frame) {
            EXPECT_EQ(orders.list, (std::vector<OverlayOrder>{{c.frame, true}}));
            EXPECT_EQ(*hover.barHeightOnScreen(), c.r.height);
        } else {
            EXPECT_TRUE(orders.list.empty());
            EXPECT_EQ(*hover.barHeightOnScreen(), barBefore);
        }
    }
}

// Whether the strip shows is the bar's own answer; only a button without a window is taken as
// shown without asking.
TEST_F(Hover, TheStripShowsExactlyWhenTheBarSaysSo) {
    for (bool shown : {true, false}) {
        setOnScreen(shown);
        const int reads = item.shownReads;
        EXPECT_EQ(hover.stripOnScreen(), shown);
        EXPECT_EQ(item.shownReads, reads + 1);
    }
}

TEST_F(Hover, AButtonWithoutAWindowCountsAsOnScreenButPlacesNothing) {
    button->screen.reset();
    setOnScreen(false);  // would say "not on screen" if it were asked
    const Point p{1100, 1079};

    EXPECT_EQ(hover.buttonScreenRect(), std::nullopt);
    EXPECT_TRUE(hover.stripOnScreen());
    EXPECT_FALSE(hover.pointerAtTopEdge(p));
    hover.pointerMoved(12);
    EXPECT_TRUE(hover.isHovering());
    EXPECT_EQ(*hover.mouseX(), 12);
    EXPECT_TRUE(orders.list.empty());
    hover.edgeMoved(p);  // no rectangle: nothing at all
    EXPECT_FALSE(hover.hoveringEdge());
    EXPECT_EQ(*hover.mouseX(), 12);
    hover.pointerLeft({100, 1});  // the top-edge test fails without a rectangle: the hover ends
    EXPECT_FALSE(hover.isHovering());
    EXPECT_EQ(*hover.mouseX(), std::nullopt);
}

TEST(HoverWithoutButton, HoverStillFollowsThePointerWithNothingToPlace) {
    fake::FakePlatform fp;
    fake::FakeStatusItem item(false);
    StripSettings settings(fp.defaults, StripMetrics::measure(fp.screens));
    HoverState hover(item, settings);
    EXPECT_EQ(hover.buttonScreenRect(), std::nullopt);
    EXPECT_TRUE(hover.stripOnScreen());
    hover.pointerMoved(3);
    EXPECT_EQ(*hover.mouseX(), 3);
    hover.edgeMoved({3, 3});
    hover.applicationActivated();  // no rectangle: counts as shown, the hover goes on
    EXPECT_TRUE(hover.isHovering());
    hover.pointerLeft({3, 3});
    EXPECT_FALSE(hover.isHovering());
}

}  // namespace
}  // namespace orrinet
