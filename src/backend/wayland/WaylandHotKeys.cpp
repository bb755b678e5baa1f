#include "backend/wayland/WaylandHotKeys.h"

namespace orrinet {

Subscription WaylandHotKeys::installHandler(std::function<void(HotKeyID)> handler) {
    (void)handler;
    return {};
}

std::unique_ptr<HotKeyRegistration> WaylandHotKeys::registerHotKey(std::uint32_t, std::uint32_t, HotKeyID) { return nullptr; }

}  // namespace orrinet
