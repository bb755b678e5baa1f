#include "strip/PressStyle.h"

namespace orrinet {

PressLook PressStyle::lookAt(double amount) {
    return {1 + (pressedScale - 1) * amount, pressedBrightness * amount};
}

}  // namespace orrinet
