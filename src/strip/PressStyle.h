#pragma once
// The pressed look every strip button shares, and the report of a button's own press changes.

#include <functional>
#include <optional>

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
    std::function<void(bool)> onPressChange{};

    bool look(bool pressed) const { return pressed || forcePressed; }
    // The look at `amount` between unpressed (0) and pressed (1); the spring may overshoot.
    static PressLook lookAt(double amount);
};

// The view-local memory of a button's own press, so only real changes are reported and the
// first render reports nothing.
class PressReporter {
public:
    void render(bool pressed, const PressStyle& style);

private:
    std::optional<bool> last_;
};

}  // namespace orrinet
