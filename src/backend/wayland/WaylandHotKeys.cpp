#include "backend/wayland/WaylandHotKeys.h"

namespace orrinet {

Subscription WaylandHotKeys::installHandler(std::function<void(HotKeyID)> handler) {
    (void)handler;
    return {};
}

std::unique_ptr<HotKeyRegistration> WaylandHotKeys::registerHotKey(std::uint32_t, std::uint32_t, HotKeyID) { return nullptr; }

std::vector<std::string> WaylandHotKeys::bindingLines() const {
    std::vector<std::string> lines;
    for (int n = 1; n <= 9; ++n) {
        const std::string digit = std::to_string(n);
        lines.push_back(hyprland_ ? "bind = CTRL ALT, " + digit + ", exec, orrinet --activate " + digit
                                  : "bindsym Ctrl+Mod1+" + digit + " exec orrinet --activate " + digit);
    }
    return lines;
}

}  // namespace orrinet
