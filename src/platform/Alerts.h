#pragma once
// A short message to the user in a window of its own, which they close: for a request that
// failed where nothing else would show it (no file manager to show an app in).

#include <string>

namespace orrinet {

class Alerts {
public:
    virtual ~Alerts() = default;
    // Returns at once; the window stays until the user closes it.
    virtual void show(const std::string& message) = 0;
};

}  // namespace orrinet
