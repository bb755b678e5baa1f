#include "app/HoverBridge.h"

#include <cmath>

namespace orrinet {

void HoverBridge::handle(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    switch (event.kind) {
        case Kind::entered:
        case Kind::exited:
            if (onHover) onHover(event.kind == Kind::entered, event.location);
            return;
        case Kind::moved:
            passOn(event);
            if (onMove) onMove(event.location.x);
            return;
        case Kind::rightDown:
            if (onRightClick) {
                onRightClick(event.location);
                return;
            }
            passOn(event);
            return;
        case Kind::scroll:
            // Scrolling over the strip goes no further, whatever its phase.
            scrolled(event);
            return;
        case Kind::leftDown:
        case Kind::leftUp:
            passOn(event);
            return;
    }
}

void HoverBridge::scrolled(const PointerEvent& event) {
    if (event.phase == PointerEvent::phaseBegan) {
        scrollAccum_ = 0;
        swipeFired_ = false;
    }
    if (event.phase != PointerEvent::phaseBegan && event.phase != PointerEvent::phaseChanged) return;
    if (swipeFired_) return;
    // A non-finite delta would poison the rest of the gesture; it carries no travel.
    if (!std::isfinite(event.scrollingDeltaY)) return;
    scrollAccum_ += event.scrollingDeltaY;
    if (std::abs(scrollAccum_) > swipeThreshold) {
        swipeFired_ = true;
        // The same movement on the device gives the same answer whatever the scrolling preference.
        const bool direction = event.directionInvertedFromDevice ? scrollAccum_ > 0 : scrollAccum_ < 0;
        if (onSwipe) onSwipe(direction);
    }
}

}  // namespace orrinet
