// Hover state, the top-edge monitor and the overlay's placement. The pointer reaches the
// controller from two sources: the strip's own view (moves, leaving) and, while it rests on
// the screen's top edge above the strip, the global monitor (moves seen by other clients).

#include <cmath>

#include "app/StatusStrip.h"

namespace orrinet {

std::optional<Rect> StatusStrip::buttonScreenRect() const {
    StatusButton* button = item->button();
    if (!button || !button->hasWindow()) return std::nullopt;
    return button->screenRect();
}

bool StatusStrip::pointerAtTopEdge() const {
    auto r = buttonScreenRect();
    if (!r) return false;
    Point p = platform_.events.mouseLocation();
    return p.y >= r->maxY() - 2 && r->minX() <= p.x && p.x <= r->maxX();
}

bool StatusStrip::stripOnScreen() {
    auto r = buttonScreenRect();
    // Without a rectangle or a window list there is nothing to contradict: assume it shows.
    if (!r) return true;
    auto windows = platform_.windows.onScreenWindows();
    if (!windows) return true;
    const std::int64_t statusLevel = platform_.windows.statusWindowLevel();
    // The window server's bounds have a top-left origin; centre x and width need no conversion.
    for (const WindowInfo& w : *windows) {
        if (!w.layer || *w.layer != statusLevel || !w.bounds) continue;
        if (std::abs(w.bounds->midX() - r->midX()) < 2 && std::abs(w.bounds->width - r->width) < 40) return true;
    }
    return false;
}

void StatusStrip::placeOverlay() {
    const double m = *settings->magnification();
    if (!(m > 0) || !overlay) return;
    auto r = buttonScreenRect();
    if (!r) return;
    const double s = *settings->iconSize();
    const double d = s * m + 6;
    barHeightOnScreen = r->height;
    // Hangs from the top of the strip: s beyond each end, d below it.
    overlay->setFrame(Rect{r->minX() - s, r->minY() - d, r->width + 2 * s, r->height + d}, true);
    if (!overlay->isVisible()) overlay->orderFrontRegardless();
}

void StatusStrip::pointerMoved(double x) {
    if (!isHovering) {
        // The window list is read only when a hover starts, never on every move.
        if (!stripOnScreen()) return;
        isHovering = true;
        placeOverlay();
    }
    mouseX = x;
}

void StatusStrip::pointerLeft() {
    // Leaving upwards onto the screen's edge keeps the hover; the global monitor takes over.
    if (pointerAtTopEdge()) return;
    isHovering = false;
    mouseX = std::nullopt;
}

void StatusStrip::edgeMouseMoved() {
    auto r = buttonScreenRect();
    if (!r) return;
    if (pointerAtTopEdge()) {
        hoveringEdge = true;
        Point p = platform_.events.mouseLocation();
        if (!isHovering) {
            if (!stripOnScreen()) return;
            isHovering = true;
            placeOverlay();
        }
        mouseX = p.x - r->minX();
    } else if (hoveringEdge) {
        hoveringEdge = false;
        if (!r->contains(platform_.events.mouseLocation())) pointerLeft();
    }
}

void StatusStrip::applicationActivated() {
    if (!overlay) return;
    if (!stripOnScreen()) {
        isHovering = false;
        mouseX = std::nullopt;
        overlay->orderOut();
    } else if (!overlay->isVisible()) {
        overlay->orderFrontRegardless();
    }
}

}  // namespace orrinet
