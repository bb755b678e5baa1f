#include "backend/qt/FramePacer.h"

namespace orrinet {

FramePacer::FramePacer(const Clock& clock, Duration shortest, WhenDue whenDue,
                       std::function<void()> frame)
    : clock_(clock), shortest_(shortest), whenDue_(whenDue), frame_(std::move(frame)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { frame_(); });
}

void FramePacer::request(WhenDue whenDue) {
    const auto since = clock_.now() - last_;
    if (since < shortest_) {
        if (!timer_.isActive()) timer_.start(std::chrono::ceil<std::chrono::milliseconds>(shortest_ - since));
    } else if (whenDue == WhenDue::now) {
        timer_.stop();
        frame_();
    } else {
        // Also brings forward a pending animation tick: a move, not the tick, wakes the frame.
        timer_.start(0);
    }
}

// The intervals run on from frame to frame while frames keep coming; after a pause they start
// again half an interval before the first frame, so that moves at the display's rate fall in the
// middle of their intervals, where a little jitter does not put two in one.
void FramePacer::framed(TimePoint at) {
    const Duration since = at - last_;
    if (since >= Duration::zero() && since < 2 * shortest_)
        last_ += since / shortest_ * shortest_;
    else
        last_ = at - shortest_ / 2;
}

void FramePacer::requestIn(std::chrono::milliseconds delay) {
    if (!timer_.isActive()) timer_.start(delay);
}

}  // namespace orrinet
