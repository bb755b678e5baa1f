#include "backend/wayland/WaylandScreens.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "backend/qt/CoreCoordinates.h"

namespace orrinet {

WaylandScreens::WaylandScreens(wayland::Connection* connection) : connection_(connection) {
    if (!connection || !connection->layerShell() || !connection->compositor()) return;
    surface_.reset(wl_compositor_create_surface(connection->compositor()));
    // An empty input region: should a compositor ever show it, it takes no pointer.
    wl_region* none = wl_compositor_create_region(connection->compositor());
    wl_surface_set_input_region(surface_.get(), none);
    wl_region_destroy(none);
    // On a queue of its own for the first answer, which the start waits for: the bar is placed
    // with it. Later answers come on Qt's queue.
    wl_event_queue* queue = wl_display_create_queue(connection->display());
    auto* shell = static_cast<zwlr_layer_shell_v1*>(wl_proxy_create_wrapper(connection->layerShell()));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(shell), queue);
    probe_.reset(zwlr_layer_shell_v1_get_layer_surface(shell, surface_.get(), nullptr, ZWLR_LAYER_SHELL_V1_LAYER_BACKGROUND,
                                                       "orrinet-room"));
    wl_proxy_wrapper_destroy(shell);
    static const zwlr_layer_surface_v1_listener listener = {.configure = &WaylandScreens::configure,
                                                            .closed = [](void*, zwlr_layer_surface_v1*) {}};
    zwlr_layer_surface_v1_add_listener(probe_.get(), &listener, this);
    zwlr_layer_surface_v1_set_anchor(probe_.get(), ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                       ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    zwlr_layer_surface_v1_set_size(probe_.get(), 0, 0);
    zwlr_layer_surface_v1_set_exclusive_zone(probe_.get(), 0);
    wl_surface_commit(surface_.get());
    wl_display_roundtrip_queue(connection->display(), queue);
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(probe_.get()), nullptr);
    wl_event_queue_destroy(queue);
}

WaylandScreens::~WaylandScreens() {
    probe_.reset();
    surface_.reset();
    if (connection_) connection_->flush();
}

void WaylandScreens::configure(void* data, zwlr_layer_surface_v1* surface, std::uint32_t serial, std::uint32_t,
                               std::uint32_t height) {
    zwlr_layer_surface_v1_ack_configure(surface, serial);
    static_cast<WaylandScreens*>(data)->measured(height);
}

void WaylandScreens::measured(double usableHeight) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary || usableHeight <= 0) return;
    const double reserved = std::max(0.0, primary->geometry().height() - usableHeight);
    if (reserved == topReserved_) return;
    topReserved_ = reserved;
    if (changed_) changed_();
}

std::vector<Screen> WaylandScreens::screens() {
    // Without a screen there is no menu bar to measure either.
    if (!QGuiApplication::primaryScreen()) return {};
    return x11::coreScreens(menuBarHeight());
}

double WaylandScreens::menuBarHeight() const { return topReserved_ > 0 ? topReserved_ : defaultMenuBarHeight; }

}  // namespace orrinet
