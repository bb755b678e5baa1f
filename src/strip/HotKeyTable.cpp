#include "app/StatusStrip.h"

namespace orrinet {

// Not built yet: the nine Control+Option+digit hot keys.
void StatusStrip::registerHotKeys() {}

}  // namespace orrinet
