#include "strip/PressStyle.h"
#include "strip/StatusIcon.h"

#include <gtest/gtest.h>

#include <vector>

namespace orrinet {
namespace {

const TimePoint t0 = TimePoint{} + std::chrono::hours(1);
TimePoint at(double s) { return t0 + seconds(s); }

TEST(StatusIcon, MagnifiedIconGrowsMostlyDownwardsAndItsMarkFollows) {
    const Rect base{0, 2, 20, 20};
    // Scale 1.6 at size 20: 32 x 32, 1.2 above the top edge and 10.8 below the bottom edge.
    const Rect icon = StatusIcon::iconFrame(base, 20, 1.6);
    EXPECT_DOUBLE_EQ(icon.width, 32);
    EXPECT_DOUBLE_EQ(icon.height, 32);
    EXPECT_DOUBLE_EQ(icon.midX(), base.midX());
    EXPECT_DOUBLE_EQ(icon.minY(), base.minY() - 1.2);
    EXPECT_DOUBLE_EQ(icon.maxY(), base.maxY() + 10.8);
    // The mark sits on the bottom edge shifted 1.5 down; magnified by 1.6 it is 12.3 down.
    EXPECT_EQ(StatusIcon::markFrame(base, 20, 1, 3), (Rect{8.5, 20.5, 3, 3}));
    EXPECT_DOUBLE_EQ(StatusIcon::markFrame(base, 20, 1.6, 8).minY(), base.maxY() - 3 + 12.3);
    EXPECT_DOUBLE_EQ(StatusIcon::markFrame(base, 20, 1.6, 8).width, 8);
}

TEST(StatusIcon, MarkAndVisibilityFollowRunningActiveAndMagnification) {
    struct Case {
        bool running, active;
        double width, opacity;
    };
    for (auto c : std::vector<Case>{{false, false, 4, 0}, {true, false, 4, 0.85}, {true, true, 10, 1}, {false, true, 10, 1}}) {
        StatusIcon icon{.isRunning = c.running, .isActive = c.active};
        EXPECT_EQ(icon.markWidth(), c.width);
        EXPECT_EQ(icon.markOpacity(), c.opacity);
    }
    StatusIcon overlay{.scale = 1.001, .onlyWhenMagnified = true};
    EXPECT_FALSE(overlay.magnified());
    EXPECT_EQ(overlay.labelOpacity(), 0);
    overlay.scale = 1.0011;
    EXPECT_EQ(overlay.labelOpacity(), 1);
    EXPECT_EQ((StatusIcon{.scale = 1}.labelOpacity()), 1);
}

// Which press is reported, and when, is PressState's (StripView.ThePressIsAnnouncedOnlyWhenItChanges).
TEST(PressStyle, AForcedPressShowsTheLookAndTheLookScalesAndDarkens) {
    PressStyle style{.forcePressed = false};
    EXPECT_FALSE(style.look(false));
    EXPECT_TRUE(style.look(true));
    style.forcePressed = true;  // a forced press shows the look
    EXPECT_TRUE(style.look(false));
    EXPECT_EQ(PressStyle::lookAt(1).scale, 0.85);
    EXPECT_EQ(PressStyle::lookAt(1).brightness, -0.25);
    EXPECT_EQ(PressStyle::lookAt(0).scale, 1);
}

TEST(LaunchPulse, SwingsBetweenFullAndFaintAndSettlesBackWhenTheLaunchEnds) {
    LaunchPulse pulse;
    pulse.show(false, t0);
    EXPECT_FALSE(pulse.isAnimating(t0));
    pulse.update(true, t0);
    // 0.45 s each way with ease-in-out: half-way through a swing is half-way in opacity.
    EXPECT_DOUBLE_EQ(pulse.opacity(at(0)), 1);
    EXPECT_NEAR(pulse.opacity(at(0.225)), 0.7, 1e-9);
    EXPECT_NEAR(pulse.opacity(at(0.45)), 0.4, 1e-9);
    EXPECT_NEAR(pulse.opacity(at(0.45 + 0.1125)), 0.4 + 0.6 * 0.129162, 1e-6);
    EXPECT_NEAR(pulse.opacity(at(0.9)), 1, 1e-9);
    EXPECT_NEAR(pulse.opacity(at(9.225)), 0.7, 1e-9);
    EXPECT_TRUE(pulse.isAnimating(at(9)));

    pulse.update(false, at(9.225));  // from 0.7 back to 1 with ease-out over 0.2 s
    EXPECT_NEAR(pulse.opacity(at(9.325)), 0.7 + 0.3 * 0.684643, 1e-6);
    EXPECT_TRUE(pulse.isAnimating(at(9.42)));
    EXPECT_FALSE(pulse.isAnimating(at(9.425)));
    EXPECT_EQ(pulse.opacity(at(9.425)), 1);

    // A slot first shown while its application is still launching pulses from then on.
    LaunchPulse shown;
    shown.show(true, at(20));
    EXPECT_NEAR(shown.opacity(at(20.45)), 0.4, 1e-9);
}

}  // namespace
}  // namespace orrinet
