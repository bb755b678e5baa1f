#pragma once
// Turns the pointer events over the strip's view into four callbacks: entering and leaving,
// moves (x in the view's coordinates), right presses and vertical scroll swipes. Each carries
// its event's own location, in the view's coordinates. What it does
// not consume goes to `base`, the hosted content's own pointer handling.

#include <functional>

#include "platform/Surface.h"

namespace orrinet {

class HoverBridge : public PointerEventSink {
public:
    // Vertical travel a scroll gesture must exceed, in points, to count as one swipe.
    static constexpr double swipeThreshold = 18;

    std::function<void(bool inside, Point location)> onHover;
    std::function<void(double x)> onMove;
    std::function<void(bool direction)> onSwipe;
    std::function<void(Point location)> onRightClick;
    std::function<void(const PointerEvent&)> base;

    void handle(const PointerEvent& event) override;

    double scrollAccum() const { return scrollAccum_; }
    bool swipeFired() const { return swipeFired_; }

private:
    void scrolled(const PointerEvent& event);
    void passOn(const PointerEvent& event) {
        if (base) base(event);
    }

    double scrollAccum_ = 0;
    bool swipeFired_ = false;
};

}  // namespace orrinet
