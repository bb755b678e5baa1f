#include "backend/wayland/LayerShellProbe.h"

#include <cstring>
#include <memory>

#include "backend/wayland/Protocols.h"

namespace orrinet::wayland {

bool compositorOffersLayerShell() {
    std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(wl_display_connect(nullptr), &wl_display_disconnect);
    if (!display) return false;
    std::unique_ptr<wl_registry, decltype(&wl_registry_destroy)> registry(wl_display_get_registry(display.get()),
                                                                          &wl_registry_destroy);
    bool offered = false;
    static const wl_registry_listener listener = {
        .global =
            [](void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
                if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0) *static_cast<bool*>(data) = true;
            },
        .global_remove = [](void*, wl_registry*, std::uint32_t) {},
    };
    wl_registry_add_listener(registry.get(), &listener, &offered);
    wl_display_roundtrip(display.get());
    return offered;
}

}  // namespace orrinet::wayland
