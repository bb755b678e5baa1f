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

bool HoverState::atTopEdge(Point p, const std::optional<Rect>& r) {
    if (!r) return false;
    return p.y >= r->maxY() - 2 && r->minX() <= p.x && p.x <= r->maxX();
}

bool HoverState::onScreen(const std::optional<Rect>& r) const {
    // Without a rectangle there is nothing to contradict: assume it shows.
    if (!r) return true;
    return item_.isShownOnScreen();
}

void HoverState::start(const std::optional<Rect>& r) {
    hovering_ = true;
    if (!r) return;
    auto frame = overlayFrame(*r, *settings_.iconSize(), *settings_.magnification());
    if (!frame) return;
    barHeightOnScreen_ = r->height;
    overlay_ = OverlayOrder{frame, true};
}

void HoverState::pointerMoved(double x) {
    if (!hovering_) {
        auto r = buttonScreenRect();
        if (!onScreen(r)) return;
        start(r);
    }
    mouseX_ = x;
}

void HoverState::pointerLeft(Point where) {
    // The strip's points have y down from its top; the screen's y goes up.
    auto r = buttonScreenRect();
    leftAt(r ? Point{r->minX() + where.x, r->maxY() - where.y} : where, r);
}

void HoverState::leftAt(Point screenPoint, const std::optional<Rect>& r) {
    // Leaving upwards onto the screen's edge keeps the hover; the global monitor takes over.
    if (atTopEdge(screenPoint, r)) return;
    hovering_ = false;
    mouseX_ = std::nullopt;
}

void HoverState::edgeMoved(Point p) {
    auto r = buttonScreenRect();
    if (!r) return;
    if (atTopEdge(p, r)) {
        hoveringEdge_ = true;
        if (!hovering_) {
            if (!onScreen(r)) return;
            start(r);
        }
        mouseX_ = p.x - r->minX();
    } else if (hoveringEdge_) {
        hoveringEdge_ = false;
        if (!r->contains(p)) leftAt(p, r);
    }
}

void HoverState::applicationActivated() {
    if (!onScreen(buttonScreenRect())) {
        hovering_ = false;
        mouseX_ = std::nullopt;
        overlay_ = OverlayOrder{std::nullopt, false};
    } else {
        overlay_ = OverlayOrder{std::nullopt, true};
    }
}

}  // namespace orrinet
