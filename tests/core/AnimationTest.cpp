#include "strip/Animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace orrinet {
namespace {

const TimePoint t0 = TimePoint{} + std::chrono::hours(1);
TimePoint at(double s) { return t0 + seconds(s); }

// With damping 0.8 the damped frequency is 0.6 w and x(t) = to + d e^(-0.8 w t) (cos + 4/3 sin)(0.6 w t).
double damped08(double response, double from, double to, double t) {
    const double w = 2 * std::numbers::pi / response;
    return to + (from - to) * std::exp(-0.8 * w * t) * (std::cos(0.6 * w * t) + 4.0 / 3 * std::sin(0.6 * w * t));
}

TEST(Spring, FollowsTheDampedOscillatorAtChosenInstants) {
    const Spring magnification{0.22, 0.8};
    for (double t : {0.0, 0.05, 0.1, 0.2, 0.4}) EXPECT_NEAR(magnification.at(1, 0, 1.6, t).value, damped08(0.22, 1, 1.6, t), 1e-12) << t;
    // The one overshoot peaks half a damped period in, by e^(-pi 0.8/0.6) of the distance.
    EXPECT_NEAR(magnification.at(1, 0, 1.6, 0.22 / 1.2).value, 1.6 + 0.6 * std::exp(-std::numbers::pi * 4 / 3), 1e-12);
    EXPECT_NEAR(magnification.at(1, 0, 1.6, 0.22 / 1.2).velocity, 0, 1e-9);

    // Critically damped and overdamped springs never pass their target.
    for (double damping : {1.0, 1.5}) {
        const Spring slow{0.3, damping};
        double previous = 0;
        for (double t = 0; t < 2; t += 0.01) {
            const double v = slow.at(0, 0, 10, t).value;
            EXPECT_LE(v, 10 + 1e-12);
            EXPECT_GE(v, previous - 1e-12);
            previous = v;
        }
        EXPECT_NEAR(slow.at(0, 0, 10, 2).value, 10, 1e-3);
    }
}

TEST(SpringValue, SettlesToExactlyItsTargetAndThenStopsAnimating) {
    SpringValue scale(1);
    EXPECT_FALSE(scale.isAnimating(t0));
    scale.retarget(1.6, Spring{0.22, 0.8}, t0);
    EXPECT_TRUE(scale.isAnimating(at(0.1)));
    EXPECT_NEAR(scale.value(at(0.1)), damped08(0.22, 1, 1.6, 0.1), 1e-12);
    // Envelope 0.6 * 5/3 * e^(-0.8 w t) falls below 1e-3 at t = ln(1000) / (0.8 w) = 0.3023 s.
    scale.settle(at(0.30));  // still moving: no change
    EXPECT_TRUE(scale.isAnimating(at(0.30)));
    EXPECT_NEAR(scale.value(at(0.30)), damped08(0.22, 1, 1.6, 0.30), 1e-12);
    EXPECT_FALSE(scale.isAnimating(at(0.31)));
    EXPECT_EQ(scale.value(at(0.31)), 1.6);
    scale.settle(at(0.31));
    EXPECT_EQ(scale.value(at(100)), 1.6);
    // Settled or not, a new target starts from rest at the old one.
    scale.retarget(1, Spring{0.22, 0.8}, at(1));
    EXPECT_NEAR(scale.value(at(1.1)), damped08(0.22, 1.6, 1, 0.1), 1e-12);
}

TEST(SpringValue, RetargetingMidwayKeepsPositionAndVelocity) {
    const Spring spring{0.3, 0.8};
    SpringValue x(0);
    x.retarget(10, spring, t0);
    const auto mid = spring.at(0, 0, 10, 0.1);
    x.retarget(-5, spring, at(0.1));
    EXPECT_NEAR(x.value(at(0.1)), mid.value, 1e-12);
    EXPECT_NEAR(x.value(at(0.15)), spring.at(mid.value, mid.velocity, -5, 0.05).value, 1e-12);
    // Retargeting to the same place does not restart the motion.
    x.retarget(-5, spring, at(0.2));
    EXPECT_NEAR(x.value(at(0.25)), spring.at(mid.value, mid.velocity, -5, 0.15).value, 1e-12);
}

TEST(Curves, MatchTheCubicBezierTimingFunctions) {
    EXPECT_EQ(ease(Curve::easeInOut, 0), 0);
    EXPECT_EQ(ease(Curve::easeInOut, 1), 1);
    EXPECT_NEAR(ease(Curve::easeInOut, 0.5), 0.5, 1e-9);
    EXPECT_NEAR(ease(Curve::easeInOut, 0.25), 0.129162, 1e-6);
    EXPECT_NEAR(ease(Curve::easeOut, 0.5), 0.684643, 1e-6);
    EXPECT_NEAR(ease(Curve::easeOut, 0.25), 0.378138, 1e-6);

    TweenValue width(3);
    width.retarget(8, Curve::easeOut, std::chrono::milliseconds(150), t0);
    EXPECT_NEAR(width.value(at(0.075)), 3 + 5 * 0.684643, 1e-5);
    EXPECT_TRUE(width.isAnimating(at(0.149)));
    EXPECT_FALSE(width.isAnimating(at(0.15)));
    EXPECT_EQ(width.value(at(0.15)), 8);
}

}  // namespace
}  // namespace orrinet
