#pragma once
// The screens from QScreen, the primary first, in the core's coordinates, and what the
// compositor's panels reserve at the top of the primary one. A client cannot read another's
// layer surfaces, so the reservation is measured with a surface that is never drawn: anchored
// to all four edges and keeping out of others' exclusive zones, the compositor configures it to
// the room they leave. What they take off the output's height is counted at the top (a menu
// bar's edge); the menu-bar height is that, else 24 points.

#include <QObject>
#include <functional>
#include <optional>

#include "backend/wayland/WaylandConnection.h"
#include "platform/System.h"

namespace orrinet {

class WaylandScreens : public Screens {
public:
    static constexpr double defaultMenuBarHeight = 24;

    explicit WaylandScreens(wayland::Connection* connection);
    ~WaylandScreens() override;
    WaylandScreens(const WaylandScreens&) = delete;
    WaylandScreens& operator=(const WaylandScreens&) = delete;

    std::vector<Screen> screens() override;
    // The panels' reservation at the top, else 24 points.
    double menuBarHeight() const;
    // What the panels reserve at the primary screen's top, in points; 0 where none does.
    double topReserved() const { return topReserved_; }
    // `changed` runs when the reservation changes (a panel came, went or was resized).
    void onReservedChanged(std::function<void()> changed) { changed_ = std::move(changed); }

private:
    static void configure(void* data, zwlr_layer_surface_v1* surface, std::uint32_t serial, std::uint32_t width,
                          std::uint32_t height);
    void measured(double usableHeight);

    wayland::Connection* connection_;
    wayland::Handle<wl_surface> surface_;
    wayland::Handle<zwlr_layer_surface_v1> probe_;
    double topReserved_ = 0;
    std::function<void()> changed_;
};

}  // namespace orrinet
