#pragma once
// Paces frames to the display's rate: many requests within one frame become one frame, run as
// soon as `shortest` has passed since the last. A single-shot timer on Qt's event loop, started
// only when asked: nothing runs while nobody asks. The bar, the overlay and the pointer monitor
// each pace with one.

#include <QTimer>
#include <chrono>
#include <functional>

#include "platform/Time.h"

namespace orrinet {

class FramePacer {
public:
    // When a request finds a frame already due: run it inside the request, or on the event
    // loop's next turn (for a caller that must not paint from within its own callers).
    enum class WhenDue { now, nextTurn };

    FramePacer(const Clock& clock, Duration shortest, WhenDue whenDue, std::function<void()> frame);
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    void request();
    // A frame in `delay` unless one is pending already: an animation's next tick.
    void requestIn(std::chrono::milliseconds delay);
    void cancel() { timer_.stop(); }
    // A frame was shown at `at`, by the pacer or not: the next one waits `shortest` from here.
    void framed(TimePoint at) { last_ = at; }

private:
    const Clock& clock_;
    const Duration shortest_;
    const WhenDue whenDue_;
    std::function<void()> frame_;
    QTimer timer_;  // single shot: never more than one frame pending
    TimePoint last_{};
};

}  // namespace orrinet
