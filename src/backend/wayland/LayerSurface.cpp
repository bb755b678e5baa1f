#include "backend/wayland/LayerSurface.h"

#include <QRect>
#include <QWindow>

namespace orrinet::wayland {

const zwlr_layer_surface_v1_listener layerListener = {.configure = &LayerSurface::configure, .closed = &LayerSurface::close};

LayerSurface::LayerSurface(Connection& connection, QWindow& window, std::uint32_t layer, const std::string& role,
                           LayerPlace place, std::function<void()> closed)
    : connection_(connection), place_(place), closed_(std::move(closed)) {
    surface_ = Connection::surfaceOf(&window);
    if (!surface_ || !connection.layerShell()) return;
    // Made on a queue of its own, so that the wait for the first configure dispatches nothing of
    // Qt's (no paint can slip in before it); from then on its events go to Qt's queue.
    wl_event_queue* queue = wl_display_create_queue(connection.display());
    auto* shell = static_cast<zwlr_layer_shell_v1*>(wl_proxy_create_wrapper(connection.layerShell()));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(shell), queue);
    layer_.reset(zwlr_layer_shell_v1_get_layer_surface(shell, surface_, nullptr, layer, role.c_str()));
    wl_proxy_wrapper_destroy(shell);
    zwlr_layer_surface_v1_add_listener(layer_.get(), &layerListener, this);
    send(place_);
    zwlr_layer_surface_v1_set_keyboard_interactivity(layer_.get(), ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
    wl_surface_commit(surface_);
    // A compositor that never answers would hang the start: the round trip ends either way, and
    // nothing waits longer than the compositor takes to read the requests.
    for (int tries = 0; !configured_ && tries < 3; ++tries)
        if (wl_display_roundtrip_queue(connection.display(), queue) < 0) break;
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(layer_.get()), nullptr);
    wl_event_queue_destroy(queue);
}

LayerSurface::~LayerSurface() {
    layer_.reset();
    connection_.flush();
}

void LayerSurface::configure(void* data, zwlr_layer_surface_v1* surface, std::uint32_t serial, std::uint32_t, std::uint32_t) {
    // The size asked for is the size given (nothing here stretches): every configure is acked,
    // and Qt's next commit applies it.
    zwlr_layer_surface_v1_ack_configure(surface, serial);
    static_cast<LayerSurface*>(data)->configured_ = true;
}

void LayerSurface::close(void* data, zwlr_layer_surface_v1*) {
    auto& self = *static_cast<LayerSurface*>(data);
    self.configured_ = false;
    if (self.closed_) self.closed_();
}

void LayerSurface::send(const LayerPlace& place) {
    zwlr_layer_surface_v1_set_anchor(layer_.get(), place.anchors);
    zwlr_layer_surface_v1_set_margin(layer_.get(), place.margins.top(), place.margins.right(), place.margins.bottom(),
                                     place.margins.left());
    zwlr_layer_surface_v1_set_size(layer_.get(), static_cast<std::uint32_t>(std::max(0, place.size.width())),
                                   static_cast<std::uint32_t>(std::max(0, place.size.height())));
    zwlr_layer_surface_v1_set_exclusive_zone(layer_.get(), place.exclusiveZone);
}

void LayerSurface::setPlace(const LayerPlace& place) {
    if (!layer_ || place == place_) return;
    place_ = place;
    send(place);
    wl_surface_commit(surface_);
    connection_.flush();
}

void LayerSurface::setKeyboard(bool takes) {
    if (!layer_) return;
    zwlr_layer_surface_v1_set_keyboard_interactivity(layer_.get(), takes ? ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE
                                                                         : ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
    wl_surface_commit(surface_);
    connection_.flush();
}

void LayerSurface::setInputRegion(const QRect& region) {
    if (!surface_ || !connection_.compositor()) return;
    wl_region* input = wl_compositor_create_region(connection_.compositor());
    if (!region.isEmpty()) wl_region_add(input, region.x(), region.y(), region.width(), region.height());
    wl_surface_set_input_region(surface_, input);
    wl_region_destroy(input);
    wl_surface_commit(surface_);
    connection_.flush();
}

}  // namespace orrinet::wayland
