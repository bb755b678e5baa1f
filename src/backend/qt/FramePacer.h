#pragma once
// Paces frames to the display's rate: time is cut into intervals of `shortest`, as the display's
// refreshes cut it, and each interval has at most one frame. A request in an interval that had
// none is a frame at once; a later one waits for the next interval's start. So moves that come
// about as often as the display refreshes each get their frame as they come, not on a timer's
// wake-up a moment later. A single-shot timer on Qt's event loop, started only when asked:
// nothing runs while nobody asks. The bar, the overlay and the pointer monitor each pace with one.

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

    void request() { request(whenDue_); }
    // As request(), from a caller that knows better when a due frame may run.
    void request(WhenDue whenDue);
    // A frame in `delay` unless one is pending already: an animation's next tick.
    void requestIn(std::chrono::milliseconds delay);
    void cancel() { timer_.stop(); }
    // A frame was shown at `at`, by the pacer or not: the next one waits for the next interval.
    void framed(TimePoint at);

private:
    const Clock& clock_;
    const Duration shortest_;
    const WhenDue whenDue_;
    std::function<void()> frame_;
    QTimer timer_;  // single shot: never more than one frame pending
    TimePoint last_{};  // the start of the interval of the latest frame
};

}  // namespace orrinet
