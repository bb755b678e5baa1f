#pragma once
// The pressed look every strip button shares. Which slot is pressed is strip/PressState's.

#include "strip/Animation.h"

namespace orrinet {

struct PressLook {
    double scale = 1;       // about the label's centre
    double brightness = 0;  // added to each colour channel
};

struct PressStyle {
    static constexpr double pressedScale = 0.85;
    static constexpr double pressedBrightness = -0.25;
    // Changes of the look follow this spring.
    static constexpr Spring lookSpring{0.2, 0.6};

    bool forcePressed = false;

    bool look(bool pressed) const { return pressed || forcePressed; }
    // The look at `amount` between unpressed (0) and pressed (1); the spring may overshoot.
    static PressLook lookAt(double amount);
};

}  // namespace orrinet
