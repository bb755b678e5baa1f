#pragma once
// Qt's connection to the compositor, and the globals Orrinet binds on it beside Qt's own: the
// layer shell the bar, the overlay and the top edge are surfaces of, the window manager base its
// menus are popups of, the compositor's toplevel list, xdg-activation and a seat of its own whose
// pointer tells the serial of each button press (a popup's grab needs it).
//
// Everything is dispatched on Qt's default queue, on the main thread, with Qt's own events. Bound
// objects are freed by their handles, before the connection, which Qt owns, goes.

#include <QWindow>
#include <cstdint>
#include <functional>
#include <memory>

#include "backend/wayland/Protocols.h"

namespace orrinet::wayland {

// Ends a protocol object with its own destroy request (the generated ones are static inline, so
// they are named here rather than passed as template arguments).
struct Destroy {
    void operator()(wl_registry* p) const { wl_registry_destroy(p); }
    void operator()(wl_compositor* p) const { wl_compositor_destroy(p); }
    void operator()(wl_surface* p) const { wl_surface_destroy(p); }
    void operator()(wl_seat* p) const { wl_seat_destroy(p); }
    void operator()(wl_pointer* p) const { wl_pointer_destroy(p); }
    void operator()(wl_callback* p) const { wl_callback_destroy(p); }
    void operator()(zwlr_layer_shell_v1* p) const { zwlr_layer_shell_v1_destroy(p); }
    void operator()(zwlr_layer_surface_v1* p) const { zwlr_layer_surface_v1_destroy(p); }
    void operator()(xdg_wm_base* p) const { xdg_wm_base_destroy(p); }
    void operator()(xdg_surface* p) const { xdg_surface_destroy(p); }
    void operator()(xdg_popup* p) const { xdg_popup_destroy(p); }
    void operator()(xdg_positioner* p) const { xdg_positioner_destroy(p); }
    void operator()(zwlr_foreign_toplevel_manager_v1* p) const { zwlr_foreign_toplevel_manager_v1_destroy(p); }
    void operator()(xdg_activation_v1* p) const { xdg_activation_v1_destroy(p); }
};
// A protocol object, destroyed with the request that ends it.
template <typename T>
using Handle = std::unique_ptr<T, Destroy>;

class Connection {
public:
    // Qt's connection and the globals bound on it; none where Qt does not run on Wayland.
    static std::unique_ptr<Connection> ofQt();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    wl_display* display() const { return display_; }
    wl_compositor* compositor() const { return compositor_.get(); }
    // Null where the compositor offers none.
    zwlr_layer_shell_v1* layerShell() const { return layerShell_.get(); }
    xdg_wm_base* wmBase() const { return wmBase_.get(); }
    // Bound when first asked, on Qt's queue, with `listener` set before any event can reach it:
    // the compositor announces every existing window the moment the manager is bound, and
    // windows announced to a manager without its listener, or on a queue that goes, are lost
    // (or dispatched onto a freed queue). Null where the compositor offers none.
    zwlr_foreign_toplevel_manager_v1* toplevelManager(const zwlr_foreign_toplevel_manager_v1_listener* listener, void* data);
    zwlr_foreign_toplevel_manager_v1* toplevelManager() const { return toplevels_.get(); }
    xdg_activation_v1* activation() const { return activation_.get(); }
    wl_seat* seat() const { return seat_.get(); }
    // The serial of the latest button press on one of Orrinet's surfaces, 0 before any.
    std::uint32_t lastPressSerial() const { return pressSerial_; }
    std::uint32_t lastInputSerial() const { return inputSerial_; }

    // The wl_surface Qt made for `window`, null while it has none (Qt makes a new one each time
    // a hidden window shows again).
    static wl_surface* surfaceOf(QWindow* window);
    void flush() const;

private:
    explicit Connection(wl_display* display);
    static void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version);
    static void globalRemove(void* data, wl_registry* registry, std::uint32_t name);
    void seatCapabilities(std::uint32_t capabilities);

    wl_display* display_;
    Handle<wl_registry> registry_;
    Handle<wl_compositor> compositor_;
    Handle<zwlr_layer_shell_v1> layerShell_;
    Handle<xdg_wm_base> wmBase_;
    Handle<zwlr_foreign_toplevel_manager_v1> toplevels_;
    std::uint32_t toplevelsName_ = 0, toplevelsVersion_ = 0;  // the global, until bound
    Handle<xdg_activation_v1> activation_;
    Handle<wl_seat> seat_;
    Handle<wl_pointer> pointer_;
    std::uint32_t pressSerial_ = 0;
    std::uint32_t inputSerial_ = 0;
};

}  // namespace orrinet::wayland
