#pragma once
// One slot of the strip: the icon as a button, the mark under it that tells running and
// frontmost applications apart, the launch pulse, and the magnified form of the overlay. The
// strip view builds one per slot on every render; the geometry here is relative to the slot's
// base square (y down) and is what the view animates towards.

#include "platform/Geometry.h"
#include "platform/Image.h"
#include "strip/Animation.h"

namespace orrinet {

struct StatusIcon {
    static constexpr double magnifiedAbove = 1.001;
    // Clear on either tone of the bar (strip/BarLook.h): a running app's mark in the ink, the
    // frontmost app's in the accent and wider.
    static constexpr double activeMarkWidth = 10, runningMarkWidth = 4, markHeight = 3;
    static constexpr double activeMarkOpacity = 1, runningMarkOpacity = 0.85;
    static constexpr Duration markChange = std::chrono::milliseconds(150);

    Image icon{};
    double size = 0;
    bool isRunning = false;
    bool isActive = false;
    double scale = 1;
    bool isLaunching = false;
    bool isPressed = false;
    bool onlyWhenMagnified = false;

    double extra() const { return (scale - 1) * size; }
    bool magnified() const { return scale > magnifiedAbove; }
    // 1 while the icon and its mark are shown, 0 in the overlay while not magnified.
    double labelOpacity() const { return magnified() || !onlyWhenMagnified ? 1 : 0; }
    double markWidth() const { return isActive ? activeMarkWidth : runningMarkWidth; }
    double markOpacity() const { return isActive ? activeMarkOpacity : isRunning ? runningMarkOpacity : 0; }

    // Grows mostly downwards: the top rises by a tenth of the growth, the bottom drops by nine.
    static Rect iconFrame(const Rect& base, double size, double scale);
    // Just under the bottom edge of the (possibly magnified) icon.
    static Rect markFrame(const Rect& base, double size, double scale, double markWidth);
    // In the icon's top right corner, as it is drawn (`icon`): a pill half as high as the icon,
    // as wide as `characters` need; no characters, a dot.
    static Rect badgeFrame(const Rect& icon, std::size_t characters);
    // Across the icon's lower part, inside it.
    static Rect progressFrame(const Rect& icon);
};

// The launch pulse: while launching the icon's opacity swings 1 -> 0.4 -> 1, 0.45 s each way
// with ease-in-out; when the launch ends it returns to 1 with ease-out over 0.2 s.
class LaunchPulse {
public:
    static constexpr double dimOpacity = 0.4;
    static constexpr Duration halfPeriod = std::chrono::milliseconds(450);
    static constexpr Duration settle = std::chrono::milliseconds(200);

    // The slot is shown: a slot shown while its application is still launching starts pulsing.
    void show(bool launching, TimePoint now);
    // Every later render.
    void update(bool launching, TimePoint now);

    double opacity(TimePoint now) const;
    bool isAnimating(TimePoint now) const { return launching_ || fade_.isAnimating(now); }

private:
    double pulseOpacity(TimePoint now) const;

    bool launching_ = false;
    TimePoint pulseStart_{};
    TweenValue fade_{1};
};

}  // namespace orrinet
