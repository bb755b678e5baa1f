#include "backend/wayland/WaylandConnection.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <algorithm>
#include <cstring>

namespace orrinet::wayland {
namespace {

template <typename T>
T* bind(wl_registry* registry, std::uint32_t name, const wl_interface& interface, std::uint32_t offered, std::uint32_t wanted) {
    return static_cast<T*>(wl_registry_bind(registry, name, &interface, std::min(offered, wanted)));
}

const xdg_wm_base_listener wmBaseListener = {
    .ping = [](void*, xdg_wm_base* base, std::uint32_t serial) { xdg_wm_base_pong(base, serial); },
};

}  // namespace

std::unique_ptr<Connection> Connection::ofQt() {
    if (QGuiApplication::platformName() != QLatin1String("wayland")) return nullptr;
    auto* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (!display) return nullptr;
    return std::unique_ptr<Connection>(new Connection(display));
}

// The registry is read on a queue of its own, so that one round trip has every global bound
// without dispatching Qt's events from here; what is bound then moves to Qt's queue.
Connection::Connection(wl_display* display) : display_(display) {
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
    registry_.reset(wl_display_get_registry(wrapper));
    wl_proxy_wrapper_destroy(wrapper);
    static const wl_registry_listener listener = {.global = &Connection::global, .global_remove = &Connection::globalRemove};
    wl_registry_add_listener(registry_.get(), &listener, this);
    wl_display_roundtrip_queue(display, queue);
    wl_display_roundtrip_queue(display, queue);  // the seat's capabilities, and its pointer
    auto toQt = [](auto* proxy) {
        if (proxy) wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(proxy), nullptr);
    };
    toQt(registry_.get());
    toQt(compositor_.get());
    toQt(layerShell_.get());
    toQt(wmBase_.get());
    toQt(activation_.get());
    toQt(seat_.get());
    toQt(pointer_.get());
    wl_event_queue_destroy(queue);
    flush();
}

Connection::~Connection() {
    // The toplevel manager asks to stop and is destroyed when the compositor says it finished;
    // at exit the connection goes with the process, so it is simply let go.
    pointer_.reset();
    flush();
}

void Connection::global(void* owner, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
    auto& self = *static_cast<Connection*>(owner);
    auto is = [interface](const wl_interface& i) { return std::strcmp(interface, i.name) == 0; };
    if (is(wl_compositor_interface) && !self.compositor_) {
        self.compositor_.reset(bind<wl_compositor>(registry, name, wl_compositor_interface, version, 4));
    } else if (is(zwlr_layer_shell_v1_interface) && !self.layerShell_) {
        self.layerShell_.reset(bind<zwlr_layer_shell_v1>(registry, name, zwlr_layer_shell_v1_interface, version, 4));
    } else if (is(xdg_wm_base_interface) && !self.wmBase_) {
        self.wmBase_.reset(bind<xdg_wm_base>(registry, name, xdg_wm_base_interface, version, 3));
        xdg_wm_base_add_listener(self.wmBase_.get(), &wmBaseListener, nullptr);
    } else if (is(zwlr_foreign_toplevel_manager_v1_interface) && !self.toplevelsName_) {
        self.toplevelsName_ = name;
        self.toplevelsVersion_ = version;
    } else if (is(xdg_activation_v1_interface) && !self.activation_) {
        self.activation_.reset(bind<xdg_activation_v1>(registry, name, xdg_activation_v1_interface, version, 1));
    } else if (is(wl_seat_interface) && !self.seat_) {
        self.seat_.reset(bind<wl_seat>(registry, name, wl_seat_interface, version, 5));
        static const wl_seat_listener seatListener = {
            .capabilities = [](void* data, wl_seat*, std::uint32_t caps) { static_cast<Connection*>(data)->seatCapabilities(caps); },
            .name = [](void*, wl_seat*, const char*) {},
        };
        wl_seat_add_listener(self.seat_.get(), &seatListener, &self);
    }
}

zwlr_foreign_toplevel_manager_v1* Connection::toplevelManager(const zwlr_foreign_toplevel_manager_v1_listener* listener,
                                                              void* data) {
    if (toplevels_ || !toplevelsName_) return toplevels_.get();
    toplevels_.reset(bind<zwlr_foreign_toplevel_manager_v1>(registry_.get(), toplevelsName_, zwlr_foreign_toplevel_manager_v1_interface,
                                                            toplevelsVersion_, 3));
    zwlr_foreign_toplevel_manager_v1_add_listener(toplevels_.get(), listener, data);
    return toplevels_.get();
}

void Connection::globalRemove(void*, wl_registry*, std::uint32_t) {}

// The serials of presses and keys on Orrinet's surfaces, as Qt's own pointer sees them too.
void Connection::seatCapabilities(std::uint32_t capabilities) {
    const bool has = capabilities & WL_SEAT_CAPABILITY_POINTER;
    if (!has) {
        pointer_.reset();
        return;
    }
    if (pointer_) return;
    pointer_.reset(wl_seat_get_pointer(seat_.get()));
    static const wl_pointer_listener listener = {
        .enter = [](void* data, wl_pointer*, std::uint32_t serial, wl_surface*, wl_fixed_t, wl_fixed_t) {
            static_cast<Connection*>(data)->inputSerial_ = serial;
        },
        .leave = [](void*, wl_pointer*, std::uint32_t, wl_surface*) {},
        .motion = [](void*, wl_pointer*, std::uint32_t, wl_fixed_t, wl_fixed_t) {},
        .button = [](void* data, wl_pointer*, std::uint32_t serial, std::uint32_t, std::uint32_t, std::uint32_t state) {
            auto& self = *static_cast<Connection*>(data);
            self.inputSerial_ = serial;
            if (state == WL_POINTER_BUTTON_STATE_PRESSED) self.pressSerial_ = serial;
        },
        .axis = [](void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {},
        .frame = [](void*, wl_pointer*) {},
        .axis_source = [](void*, wl_pointer*, std::uint32_t) {},
        .axis_stop = [](void*, wl_pointer*, std::uint32_t, std::uint32_t) {},
        .axis_discrete = [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
        .axis_value120 = [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
    };
    wl_pointer_add_listener(pointer_.get(), &listener, this);
}

wl_surface* Connection::surfaceOf(QWindow* window) {
    if (!window || !window->handle()) return nullptr;
    auto* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window)) : nullptr;
}

void Connection::flush() const { wl_display_flush(display_); }

}  // namespace orrinet::wayland
