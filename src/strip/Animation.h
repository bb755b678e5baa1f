#pragma once
// Animation curves as functions of time: nothing here keeps a clock or a timer. A value is
// retargeted at an instant and read at later instants; once it has settled it reads exactly its
// target and reports that it no longer moves, so a painter can stop asking for frames.

#include "platform/Time.h"

namespace orrinet {

// Values closer than this to their target are drawn as the target: a thousandth of a point or of
// an opacity is far below one device pixel or one 8-bit colour step.
inline constexpr double settleEpsilon = 1e-3;

// A damped spring described by its response (the period of the undamped oscillation, seconds)
// and its damping fraction (1 = critically damped, below 1 overshoots).
struct Spring {
    double response = 0.5;
    double dampingFraction = 0.825;

    struct State {
        double value = 0;
        double velocity = 0;
    };
    // Position and velocity `t` seconds after leaving `from` with `velocity` towards `to`.
    State at(double from, double velocity, double to, double t) const;
    // An upper bound of |value - to| from `t` on (non-increasing in `t` once past any overshoot
    // hump): below settleEpsilon the spring no longer moves visibly.
    double envelope(double from, double velocity, double to, double t) const;
};

// Timing curves mapping progress 0..1 to eased progress 0..1 (cubic Bézier timing functions).
enum class Curve { linear, easeOut, easeInOut };
double ease(Curve curve, double progress);

// One animated number following a spring. Retargeting keeps position and velocity continuous.
class SpringValue {
public:
    SpringValue() = default;
    explicit SpringValue(double value) : from_(value), to_(value), settled_(true) {}

    // Moves towards `target` from where the value is at `now`.
    void retarget(double target, Spring spring, TimePoint now);
    // Jumps to `value` with no animation.
    void snap(double value);

    double value(TimePoint now) const;
    double target() const { return to_; }
    bool isAnimating(TimePoint now) const;
    // Once it no longer moves at `now`, it is at rest for good: reading it costs nothing more.
    void settle(TimePoint now);

private:
    Spring spring_;
    double from_ = 0;
    double velocity_ = 0;
    double to_ = 0;
    TimePoint start_{};
    bool settled_ = true;
};

// One animated number following a timing curve over a fixed duration.
class TweenValue {
public:
    TweenValue() = default;
    explicit TweenValue(double value) : from_(value), to_(value) {}

    void retarget(double target, Curve curve, Duration duration, TimePoint now);
    void snap(double value);

    double value(TimePoint now) const;
    double target() const { return to_; }
    bool isAnimating(TimePoint now) const { return from_ != to_ && now < start_ + duration_; }

private:
    double from_ = 0;
    double to_ = 0;
    Curve curve_ = Curve::linear;
    Duration duration_{};
    TimePoint start_{};
};

}  // namespace orrinet
