#pragma once
// What the core hands a backend view to show and where the view's input goes. A backend view
// paints the content's records and forwards its pointer events as plain records.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/DisplayList.h"
#include "platform/Geometry.h"
#include "platform/Time.h"

namespace orrinet {

// One pointer event over a hosted view, in the view's own coordinates (x from its left edge).
struct PointerEvent {
    enum class Kind { entered, exited, moved, leftDown, leftUp, rightDown, scroll };
    enum Phase : int { phaseNone = 0, phaseBegan = 1, phaseStationary = 2, phaseChanged = 4, phaseEnded = 8, phaseCancelled = 16 };
    Kind kind = Kind::moved;
    Point location;
    std::uint32_t modifierFlags = 0;
    int phase = phaseNone;
    double scrollingDeltaY = 0;
    bool directionInvertedFromDevice = false;
};

class PointerEventSink {
public:
    virtual ~PointerEventSink() = default;
    virtual void handle(const PointerEvent& event) = 0;
};

// Content drawn by a backend view. The content tells the view when to repaint.
class SurfaceContent {
public:
    virtual ~SurfaceContent() = default;
    // Set by the backend: the content changed and should be painted again.
    virtual void setInvalidate(std::function<void()> invalidate) = 0;
    // The records to paint at `now`.
    virtual DisplayList displayList(TimePoint now) = 0;
    // True while something still moves after `now`: the backend paints frames only then.
    virtual bool isAnimating(TimePoint now) const = 0;
};

}  // namespace orrinet
