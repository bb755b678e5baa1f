#pragma once
// The desktop's own applications where Orrinet names macOS ones: default pinned applications
// for the six roles, and the names shown for "Finder", "Terminal" and "macOS Dock".

#include "platform/Workspace.h"

namespace orrinet {

class DesktopCounterparts final : public SystemCounterparts {
public:
    std::vector<std::string> defaultApps(const std::vector<std::string>& builtIn) override;
    std::string componentName(const std::string& macName) override;
};

}  // namespace orrinet
