#pragma once

#include <memory>

#include "app/StatusStrip.h"

namespace orrinet {

// Creates the one strip controller once launching has finished, and keeps it.
class AppDelegate {
public:
    explicit AppDelegate(const Platform& platform) : platform_(platform) {}
    void applicationDidFinishLaunching();
    const std::shared_ptr<StatusStrip>& strip() const { return strip_; }

private:
    Platform platform_;
    std::shared_ptr<StatusStrip> strip_;
};

}  // namespace orrinet
