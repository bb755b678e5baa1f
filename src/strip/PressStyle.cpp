#include "strip/PressStyle.h"

namespace orrinet {

PressLook PressStyle::lookAt(double amount) {
    return {1 + (pressedScale - 1) * amount, pressedBrightness * amount};
}

void PressReporter::render(bool pressed, const PressStyle& style) {
    const bool changed = last_.has_value() && *last_ != pressed;
    last_ = pressed;
    if (changed && style.onPressChange) style.onPressChange(pressed);
}

}  // namespace orrinet
