#include "app/StatusStrip.h"

namespace orrinet {

// Not built yet: the flat strip, the model subscriptions, the overlay and the monitors.
void StatusStrip::setupStrip() {}

}  // namespace orrinet
