#pragma once
// Pointer moves at the screen's very top edge over the bar's span, where a panel lies between the
// edge and the bar: a Wayland client sees the pointer only over its own surfaces, so a surface
// one point tall on the overlay layer watches that strip of the edge. It takes the clicks there
// too, so it covers the bar's span alone and the rest of the edge keeps its clicks. Where the bar
// itself is at the edge, the bar sees the pointer and there is no such surface.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "backend/wayland/LayerSurface.h"
#include "platform/Events.h"

namespace orrinet {

class WaylandEdge : public EventMonitor {
public:
    explicit WaylandEdge(wayland::Connection& connection);
    ~WaylandEdge() override;

    Subscription addGlobalMouseMovedMonitor(std::function<void(Point)> handler) override;
    // The bar's frame on the output (points, y down), or none while it is not shown; the edge is
    // watched only while the bar is under a panel.
    void follow(std::optional<QRect> frame, bool underPanel);

    class Strip;

private:
    void update();

    wayland::Connection& connection_;
    std::unique_ptr<Strip> strip_;
    std::unique_ptr<wayland::LayerSurface> layer_;
    std::function<void(Point)> handler_;
    std::optional<QRect> span_;  // in the output's points, y down: the edge's columns over the bar
};

}  // namespace orrinet
