#pragma once
// Whether Orrinet starts when the user logs in. The state lives with the desktop (on Linux, an
// autostart entry), never in Orrinet's own settings, so a change made elsewhere is what shows.

#include <functional>

#include "platform/Subscription.h"

namespace orrinet {

class LoginItem {
public:
    virtual ~LoginItem() = default;
    // Read afresh on every call.
    virtual bool startsAtLogin() = 0;
    // False when the change could not be made; the state is then what startsAtLogin reads.
    virtual bool setStartsAtLogin(bool on) = 0;
    // Calls `changed` when the state may have changed, from here or from elsewhere.
    [[nodiscard]] virtual Subscription observe(std::function<void()> changed) = 0;
};

}  // namespace orrinet
