#pragma once
// The hover over the strip, the top-edge band and where the overlay should be. The pointer reaches
// it from two sources: the strip's own view (moves, leaving) and, while it rests on the
// screen's top edge above the strip, the global monitor (moves seen by other clients). Every
// report carries its position; nothing here asks where the pointer is. The overlay is not
// commanded from here: `overlay()` publishes what it should do, and its owner carries that out.

#include <optional>

#include "model/StripSettings.h"
#include "platform/Geometry.h"
#include "platform/Published.h"
#include "platform/StatusBar.h"
#include "strip/OverlayFrame.h"

namespace orrinet {

class HoverState {
public:
    // What a hover is at one moment; tests start from any of them.
    struct Phase {
        bool hovering = false;
        bool hoveringEdge = false;
        std::optional<double> mouseX;
        friend bool operator==(const Phase&, const Phase&) = default;
    };

    HoverState(StatusItem& item, const StripSettings& settings)
        : item_(item), settings_(settings), barHeightOnScreen_(settings.menuBarHeight()) {}

    // The pointer's x in the strip (bar points) while hovered, none otherwise.
    const Published<std::optional<double>>& mouseX() const { return mouseX_; }
    // Placed and shown on the first move of each hover (while magnification is on and the bar has a
    // rectangle); hidden or shown again, unmoved, when an application activates.
    const Published<OverlayOrder>& overlay() const { return overlay_; }
    // The bar's height as last placed on screen.
    const Published<double>& barHeightOnScreen() const { return barHeightOnScreen_; }
    bool isHovering() const { return hovering_; }
    bool hoveringEdge() const { return hoveringEdge_; }
    Phase phase() const { return {hovering_, hoveringEdge_, *mouseX_}; }
    void restore(const Phase& phase);

    // A move over the strip, x in its own points.
    void pointerMoved(double x);
    // The pointer left the strip at `where`, in the strip's own points (y down from its top).
    void pointerLeft(Point where);
    // A move seen by the global monitor, in screen coordinates.
    void edgeMoved(Point screenPoint);
    // Another application became active: the overlay follows whether the bar is still shown.
    void applicationActivated();

    std::optional<Rect> buttonScreenRect() const;
    bool pointerAtTopEdge(Point screenPoint) const { return atTopEdge(screenPoint, buttonScreenRect()); }
    // Asked only when a hover starts or an application activates, never on every move.
    bool stripOnScreen() const { return onScreen(buttonScreenRect()); }

private:
    // `r` is the strip's rectangle, read once for each report.
    static bool atTopEdge(Point screenPoint, const std::optional<Rect>& r);
    bool onScreen(const std::optional<Rect>& r) const;
    void leftAt(Point screenPoint, const std::optional<Rect>& r);
    void start(const std::optional<Rect>& r);

    StatusItem& item_;
    const StripSettings& settings_;
    Published<OverlayOrder> overlay_;
    Published<std::optional<double>> mouseX_;
    Published<double> barHeightOnScreen_;
    bool hovering_ = false;
    bool hoveringEdge_ = false;
};

}  // namespace orrinet
