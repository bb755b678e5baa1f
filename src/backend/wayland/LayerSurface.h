#pragma once
// A Qt window as a layer surface (wlr-layer-shell): a surface the compositor stacks on one of
// its layers and places by anchors and margins rather than as a window. Qt gives a window with
// Qt::BypassWindowManagerHint no role of its own while QT_WAYLAND_USE_BYPASSWINDOWMANAGERHINT is
// set (for the life of the process: Qt reads it whenever it paints such a window); this
// gives its wl_surface the layer role once Qt has made it, and waits for the compositor's first
// configure before Qt paints: a surface that commits a buffer unconfigured is a protocol error
// that ends the client.
//
// Qt makes a new wl_surface each time a hidden window shows again: make a LayerSurface right
// after each show(), and destroy it before hiding the window.

#include <QMargins>
#include <QSize>
#include <cstdint>
#include <functional>
#include <string>

#include "backend/wayland/WaylandConnection.h"

class QWindow;

namespace orrinet::wayland {

struct LayerPlace {
    std::uint32_t anchors = 0;  // ZWLR_LAYER_SURFACE_V1_ANCHOR_*
    QMargins margins;           // from the anchored edges, in points
    QSize size;                 // in points
    std::int32_t exclusiveZone = 0;  // 0: keeps out of others' zones; -1: ignores them
    friend bool operator==(const LayerPlace&, const LayerPlace&) = default;
};

class LayerSurface {
public:
    // `closed` is called when the compositor takes the surface away (its output went): the
    // window should be hidden, and a new one made when it shows again.
    LayerSurface(Connection& connection, QWindow& window, std::uint32_t layer, const std::string& role, LayerPlace place,
                 std::function<void()> closed = {});
    ~LayerSurface();
    LayerSurface(const LayerSurface&) = delete;
    LayerSurface& operator=(const LayerSurface&) = delete;

    // False when the window had no surface or the compositor never configured it.
    bool ready() const { return configured_; }
    zwlr_layer_surface_v1* get() const { return layer_.get(); }
    const LayerPlace& place() const { return place_; }
    // Moves or resizes the surface: the compositor applies it with the next commit, made here.
    void setPlace(const LayerPlace& place);
    // Whether the surface takes the keyboard focus, as long as it asks for it.
    void setKeyboard(bool takes);
    // Input only where `region` says (empty: none, the surface is click-through).
    void setInputRegion(const QRect& region);

    static void configure(void* data, zwlr_layer_surface_v1* surface, std::uint32_t serial, std::uint32_t width,
                          std::uint32_t height);
    static void close(void* data, zwlr_layer_surface_v1* surface);

private:
    void send(const LayerPlace& place);

    Connection& connection_;
    wl_surface* surface_ = nullptr;
    Handle<zwlr_layer_surface_v1> layer_;
    LayerPlace place_;
    bool configured_ = false;
    std::function<void()> closed_;
};

}  // namespace orrinet::wayland
