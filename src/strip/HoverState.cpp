#include "strip/HoverState.h"

namespace orrinet {

void HoverState::restore(const Phase& phase) {
    hovering_ = phase.hovering;
    hoveringEdge_ = phase.hoveringEdge;
    mouseX_ = phase.mouseX;
}

std::optional<Rect> HoverState::buttonScreenRect() const {
    StatusButton* button = item_.button();
    if (!button || !button->hasWindow()) return std::nullopt;
    return button->screenRect();
}

bool HoverState::pointerAtTopEdge(Point p) const {
    auto r = buttonScreenRect();
    if (!r) return false;
    return p.y >= r->maxY() - 2 && r->minX() <= p.x && p.x <= r->maxX();
}

bool HoverState::stripOnScreen() const {
    // Without a rectangle there is nothing to contradict: assume it shows.
    if (!buttonScreenRect()) return true;
    return item_.isShownOnScreen();
}

void HoverState::placeOverlay() {
    const double m = *settings_.magnification();
    if (!(m > 0) || !overlay_) return;
    auto r = buttonScreenRect();
    if (!r) return;
    const double s = *settings_.iconSize();
    const double d = s * m + 6;
    barHeightOnScreen_ = r->height;
    // Hangs from the top of the strip: s beyond each end, d below it.
    overlay_->setFrame(Rect{r->minX() - s, r->minY() - d, r->width + 2 * s, r->height + d}, true);
    if (!overlay_->isVisible()) overlay_->orderFrontRegardless();
}

void HoverState::start() {
    hovering_ = true;
    placeOverlay();
}

void HoverState::pointerMoved(double x) {
    if (!hovering_) {
        if (!stripOnScreen()) return;
        start();
    }
    mouseX_ = x;
}

void HoverState::pointerLeft(Point where) {
    // The strip's points have y down from its top; the screen's y goes up.
    auto r = buttonScreenRect();
    leftAt(r ? Point{r->minX() + where.x, r->maxY() - where.y} : where);
}

void HoverState::leftAt(Point screenPoint) {
    // Leaving upwards onto the screen's edge keeps the hover; the global monitor takes over.
    if (pointerAtTopEdge(screenPoint)) return;
    hovering_ = false;
    mouseX_ = std::nullopt;
}

void HoverState::edgeMoved(Point p) {
    auto r = buttonScreenRect();
    if (!r) return;
    if (pointerAtTopEdge(p)) {
        hoveringEdge_ = true;
        if (!hovering_) {
            if (!stripOnScreen()) return;
            start();
        }
        mouseX_ = p.x - r->minX();
    } else if (hoveringEdge_) {
        hoveringEdge_ = false;
        if (!r->contains(p)) leftAt(p);
    }
}

void HoverState::applicationActivated() {
    if (!overlay_) return;
    if (!stripOnScreen()) {
        hovering_ = false;
        mouseX_ = std::nullopt;
        overlay_->orderOut();
    } else if (!overlay_->isVisible()) {
        overlay_->orderFrontRegardless();
    }
}

}  // namespace orrinet
