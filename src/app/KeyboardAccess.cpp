#include "app/KeyboardAccess.h"

#include "strip/KeyboardFocus.h"

namespace orrinet {

KeyboardAccess::KeyboardAccess(StatusItem& item, HoverState& hover, Links links)
    : item_(item), hover_(hover), links_(std::move(links)) {}

void KeyboardAccess::focusStrip() {
    StatusButton* button = item_.button();
    if (!button || focus_->has_value()) return;
    const auto first = initialFocus(links_.slots().slots.size());
    if (!first) return;
    takeKeyboard(*button);
    focus_.set(first);
    followFocus();
}

void KeyboardAccess::takeKeyboard(StatusButton& button) {
    button.takeKeyboard([weak = weak_from_this()](NavigationKey key) {
        if (auto s = weak.lock()) s->stripKey(key);
    });
}

void KeyboardAccess::stripKey(NavigationKey key) {
    const FocusStep step = stepFocus(*focus_, key, links_.slots().slots.size());
    if (step.focused != *focus_) focus_.set(step.focused);
    followFocus();
    if (!step.focused) {
        if (StatusButton* button = item_.button()) button->releaseKeyboard();
        return;
    }
    if (step.command == FocusStep::Command::none) return;
    const Slot slot = links_.slots().slots[*step.focused];
    const Point centre{slot.centre, slot.frame.midY()};
    StatusButton* button = item_.button();
    if (button) button->releaseKeyboard();
    const std::uint64_t menusBefore = links_.menusAskedFor();
    switch (step.command) {
        case FocusStep::Command::press: links_.activate(slot, centre); break;
        case FocusStep::Command::menu: links_.showContextMenu(centre); break;
        case FocusStep::Command::none:
        case FocusStep::Command::leave: break;
    }
    if (links_.menusAskedFor() != menusBefore) {
        lentTo_ = links_.menusAskedFor();
        return;
    }
    if (button && focus_->has_value()) takeKeyboard(*button);
}

void KeyboardAccess::menuClosed(std::uint64_t request) {
    // Back only once the newest menu asked for has closed: one chosen from this one may follow it.
    if (!lentTo_ || request < *lentTo_ || request != links_.menusAskedFor()) return;
    lentTo_.reset();
    StatusButton* button = item_.button();
    if (button && focus_->has_value()) takeKeyboard(*button);
}

void KeyboardAccess::followFocus() {
    const SlotLayout& slots = links_.slots();
    if (focus_->has_value() && **focus_ < slots.slots.size()) {
        hover_.pointerMoved(slots.slots[**focus_].centre);
    } else if (hover_.isHovering()) {
        // Left through the bottom edge: the hover ends.
        hover_.pointerLeft({0, slots.metrics.barHeight + 1});
    }
}

}  // namespace orrinet
