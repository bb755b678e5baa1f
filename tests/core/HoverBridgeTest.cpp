#include "app/HoverBridge.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace orrinet {
namespace {

using Kind = PointerEvent::Kind;

PointerEvent event(Kind kind, double x = 0) {
    PointerEvent e;
    e.kind = kind;
    e.location = {x, 5};
    return e;
}

PointerEvent scroll(int phase, double deltaY, bool inverted = false) {
    PointerEvent e = event(Kind::scroll);
    e.phase = phase;
    e.scrollingDeltaY = deltaY;
    e.directionInvertedFromDevice = inverted;
    return e;
}

// Records every callback and every event passed on, in order.
struct Recorder {
    std::vector<std::string> log;
    void attach(HoverBridge& bridge) {
        bridge.onHover = [this](bool inside, Point at) {
            log.push_back((inside ? "hover in " : "hover out ") + std::to_string(static_cast<int>(at.x)));
        };
        bridge.onMove = [this](double x) { log.push_back("move " + std::to_string(static_cast<int>(x))); };
        bridge.onSwipe = [this](bool d) { log.push_back(d ? "swipe true" : "swipe false"); };
        bridge.onRightClick = [this](Point at) { log.push_back("right click " + std::to_string(static_cast<int>(at.x))); };
        bridge.base = [this](const PointerEvent& e) { log.push_back("base " + std::to_string(static_cast<int>(e.kind))); };
    }
};

TEST(HoverBridge, RoutesEachKindOfEventToItsCallbackOrTheContent) {
    HoverBridge bridge;
    Recorder r;
    r.attach(bridge);
    bridge.handle(event(Kind::entered));
    bridge.handle(event(Kind::moved, 42));
    bridge.handle(event(Kind::leftDown, 42));
    bridge.handle(event(Kind::leftUp, 42));
    bridge.handle(event(Kind::rightDown, 42));
    bridge.handle(scroll(PointerEvent::phaseBegan, 1));
    bridge.handle(event(Kind::exited, 7));
    const std::string moved = "base " + std::to_string(static_cast<int>(Kind::moved));
    // Entering, leaving and right-clicking carry their own event's location.
    EXPECT_EQ(r.log, (std::vector<std::string>{"hover in 0", moved, "move 42",
                                               "base " + std::to_string(static_cast<int>(Kind::leftDown)),
                                               "base " + std::to_string(static_cast<int>(Kind::leftUp)),
                                               "right click 42", "hover out 7"}));
}

TEST(HoverBridge, WithoutCallbacksOnlyRightClicksAndMovesReachTheContent) {
    HoverBridge bridge;
    std::vector<Kind> passed;
    bridge.base = [&](const PointerEvent& e) { passed.push_back(e.kind); };
    for (Kind k : {Kind::entered, Kind::moved, Kind::rightDown, Kind::scroll, Kind::exited}) bridge.handle(event(k));
    EXPECT_EQ(passed, (std::vector<Kind>{Kind::moved, Kind::rightDown}));

    HoverBridge bare;  // no content handler either: nothing to call, nothing breaks
    for (Kind k : {Kind::entered, Kind::moved, Kind::leftDown, Kind::rightDown, Kind::scroll, Kind::exited})
        bare.handle(event(k));
}

TEST(HoverBridge, SwipesFollowThresholdPhasesDirectionAndOnePerGesture) {
    constexpr int began = PointerEvent::phaseBegan, changed = PointerEvent::phaseChanged,
                  ended = PointerEvent::phaseEnded, none = PointerEvent::phaseNone,
                  stationary = PointerEvent::phaseStationary, cancelled = PointerEvent::phaseCancelled;
    constexpr double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::vector<PointerEvent> events;
        std::vector<std::string> swipes;
    };
    const std::vector<Case> cases = {
        {"exactly 18 up", {scroll(began, 0), scroll(changed, 9), scroll(changed, 9)}, {}},
        {"exactly 18 down", {scroll(began, -9), scroll(changed, -9)}, {}},
        {"18.5", {scroll(began, 0), scroll(changed, 9), scroll(changed, 9.5)}, {"swipe false"}},
        {"began alone over 18, inverted", {scroll(began, 19, true)}, {"swipe true"}},
        {"down, natural", {scroll(began, 0), scroll(changed, -20)}, {"swipe true"}},
        {"down, inverted", {scroll(began, 0), scroll(changed, -20, true)}, {"swipe false"}},
        {"a second crossing in one gesture", {scroll(began, 0), scroll(changed, 20), scroll(changed, -40)},
         {"swipe false"}},
        {"ending phases and phaseless events carry nothing",
         {scroll(began, 0), scroll(none, 100), scroll(ended, 100), scroll(stationary, 100), scroll(cancelled, 100)},
         {}},
        {"each gesture swipes once",
         {scroll(began, 0), scroll(changed, 20), scroll(ended, 0), scroll(began, 0), scroll(changed, -20)},
         {"swipe false", "swipe true"}},
        {"no began phase", {scroll(changed, 10), scroll(changed, 10)}, {"swipe false"}},
        {"nothing more until the next began", {scroll(changed, 30), scroll(changed, -30), scroll(changed, -30)},
         {"swipe false"}},
        {"non-finite deltas carry nothing",
         {scroll(began, 0), scroll(changed, nan), scroll(changed, inf), scroll(changed, 10), scroll(changed, 10)},
         {"swipe false"}},
    };
    for (const Case& c : cases) {
        HoverBridge bridge;
        Recorder r;
        r.attach(bridge);
        for (const auto& e : c.events) bridge.handle(e);
        EXPECT_EQ(r.log, c.swipes) << c.what;  // scrolls never reach the content
    }
}

TEST(HoverBridge, AGestureWithoutASwipeHandlerStillFiresAndIsSwallowed) {
    HoverBridge bridge;
    int passed = 0;
    bridge.base = [&](const PointerEvent&) { ++passed; };
    bridge.handle(scroll(PointerEvent::phaseBegan, 0));
    bridge.handle(scroll(PointerEvent::phaseChanged, 25));
    EXPECT_TRUE(bridge.swipeFired());
    EXPECT_EQ(bridge.scrollAccum(), 25);
    bridge.handle(scroll(PointerEvent::phaseChanged, 5));
    EXPECT_EQ(bridge.scrollAccum(), 25);  // the rest of the gesture is ignored
    EXPECT_EQ(passed, 0);
    bridge.handle(scroll(PointerEvent::phaseBegan, 3));
    EXPECT_FALSE(bridge.swipeFired());
    EXPECT_EQ(bridge.scrollAccum(), 3);
}

}  // namespace
}  // namespace orrinet
