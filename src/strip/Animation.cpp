#include "strip/Animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orrinet {

namespace {

// Closed-form solution of x'' + 2ζω x' + ω² (x - to) = 0 for the three damping regimes.
struct Solution {
    double value, velocity, envelope;
};

Solution solve(const Spring& spring, double from, double v0, double to, double t) {
    const double w = 2 * std::numbers::pi / std::max(spring.response, 1e-6);
    const double zeta = std::max(spring.dampingFraction, 0.0);
    const double d = from - to;
    if (std::abs(zeta - 1) < 1e-9) {
        const double a = d, b = v0 + w * d;
        const double e = std::exp(-w * t);
        // The envelope's sup over [t, ∞): |a| + |b|τ grows until τ = 1/w - |a|/|b|.
        double peak = t;
        if (b != 0) peak = std::max(t, 1 / w - std::abs(a) / std::abs(b));
        return {to + e * (a + b * t), e * (b - w * (a + b * t)), std::exp(-w * peak) * (std::abs(a) + std::abs(b) * peak)};
    }
    if (zeta < 1) {
        const double decay = zeta * w, wd = w * std::sqrt(1 - zeta * zeta);
        const double a = d, b = (v0 + decay * d) / wd;
        const double e = std::exp(-decay * t), c = std::cos(wd * t), s = std::sin(wd * t);
        return {to + e * (a * c + b * s), e * ((b * wd - decay * a) * c - (a * wd + decay * b) * s),
                e * std::hypot(a, b)};
    }
    const double root = w * std::sqrt(zeta * zeta - 1);
    const double r1 = -zeta * w + root, r2 = -zeta * w - root;
    const double c1 = (v0 - r2 * d) / (r1 - r2), c2 = d - c1;
    const double e1 = std::exp(r1 * t), e2 = std::exp(r2 * t);
    return {to + c1 * e1 + c2 * e2, c1 * r1 * e1 + c2 * r2 * e2, std::abs(c1) * e1 + std::abs(c2) * e2};
}

double bezier(double p1, double p2, double u) {
    const double v = 1 - u;
    return 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u;
}

double bezierSlope(double p1, double p2, double u) {
    const double v = 1 - u;
    return 3 * v * v * p1 + 6 * v * u * (p2 - p1) + 3 * u * u * (1 - p2);
}

// A CSS-style timing function with control points (x1, y1), (x2, y2): find u with x(u) = p.
double cubicTiming(double x1, double y1, double x2, double y2, double p) {
    double u = p;
    for (int i = 0; i < 8; ++i) {
        const double err = bezier(x1, x2, u) - p;
        if (std::abs(err) < 1e-9) return bezier(y1, y2, u);
        const double slope = bezierSlope(x1, x2, u);
        if (std::abs(slope) < 1e-6) break;
        u = std::clamp(u - err / slope, 0.0, 1.0);
    }
    double lo = 0, hi = 1;
    u = p;
    for (int i = 0; i < 40; ++i) {
        if (bezier(x1, x2, u) < p) lo = u;
        else hi = u;
        u = (lo + hi) / 2;
    }
    return bezier(y1, y2, u);
}

double elapsed(TimePoint from, TimePoint to) { return std::max(0.0, toSeconds(to - from)); }

}  // namespace

Spring::State Spring::at(double from, double velocity, double to, double t) const {
    auto s = solve(*this, from, velocity, to, t);
    return {s.value, s.velocity};
}

double Spring::envelope(double from, double velocity, double to, double t) const {
    return solve(*this, from, velocity, to, t).envelope;
}

double ease(Curve curve, double progress) {
    const double p = std::clamp(progress, 0.0, 1.0);
    switch (curve) {
        case Curve::linear: return p;
        case Curve::easeOut: return cubicTiming(0, 0, 0.58, 1, p);
        case Curve::easeInOut: return cubicTiming(0.42, 0, 0.58, 1, p);
    }
    return p;
}

void SpringValue::retarget(double target, Spring spring, TimePoint now) {
    if (settled_ && target == to_) return;
    Spring::State here{to_, 0};
    if (!settled_) {
        if (isAnimating(now)) here = spring_.at(from_, velocity_, to_, elapsed(start_, now));
    }
    if (here.value == target && here.velocity == 0) {
        snap(target);
        return;
    }
    spring_ = spring;
    from_ = here.value;
    velocity_ = here.velocity;
    to_ = target;
    start_ = now;
    settled_ = false;
}

void SpringValue::snap(double value) {
    from_ = to_ = value;
    velocity_ = 0;
    settled_ = true;
}

double SpringValue::value(TimePoint now) const {
    if (settled_) return to_;
    const Solution s = solve(spring_, from_, velocity_, to_, elapsed(start_, now));
    return s.envelope >= settleEpsilon ? s.value : to_;
}

bool SpringValue::isAnimating(TimePoint now) const {
    return !settled_ && spring_.envelope(from_, velocity_, to_, elapsed(start_, now)) >= settleEpsilon;
}

void SpringValue::settle(TimePoint now) {
    if (!settled_ && !isAnimating(now)) snap(to_);
}

void TweenValue::retarget(double target, Curve curve, Duration duration, TimePoint now) {
    if (target == to_) return;
    from_ = value(now);
    to_ = target;
    curve_ = curve;
    duration_ = duration;
    start_ = now;
}

void TweenValue::snap(double value) {
    from_ = to_ = value;
    duration_ = {};
}

double TweenValue::value(TimePoint now) const {
    if (!isAnimating(now)) return to_;
    const double p = ease(curve_, elapsed(start_, now) / toSeconds(duration_));
    return from_ + (to_ - from_) * p;
}

}  // namespace orrinet
