// The strip under the keyboard: Control+Option+0 gives it the keyboard, the keys move the focus
// between the slots (strip/KeyboardFocus) and open a slot or its menu; Escape gives the keyboard
// back.

#include "app/StatusStrip.h"
#include "strip/KeyboardFocus.h"

namespace orrinet {

void StatusStrip::focusStrip() {
    StatusButton* button = item_->button();
    if (!button || focus_->has_value()) return;
    const auto first = initialFocus(currentSlots().slots.size());
    if (!first) return;
    takeKeyboard(*button);
    focus_.set(first);
    followFocus();
}

void StatusStrip::takeKeyboard(StatusButton& button) {
    button.takeKeyboard([weak = weak_from_this()](NavigationKey key) {
        if (auto s = weak.lock()) s->stripKey(key);
    });
}

void StatusStrip::stripKey(NavigationKey key) {
    const SlotLayout& slots = currentSlots();
    const FocusStep step = stepFocus(*focus_, key, slots.slots.size());
    if (step.focused != *focus_) focus_.set(step.focused);
    followFocus();
    if (!step.focused) {
        if (StatusButton* button = item_->button()) button->releaseKeyboard();
        return;
    }
    if (step.command == FocusStep::Command::none) return;
    const Slot slot = currentSlots().slots[*step.focused];
    const Point centre{slot.centre, slot.frame.midY()};
    // A menu (the slot's, or the Downloads one) reads the keys while it is open: the strip lends
    // it the keyboard and takes it back when it closes.
    StatusButton* button = item_->button();
    if (button) button->releaseKeyboard();
    const std::uint64_t menusBefore = menuRequests_;
    switch (step.command) {
        case FocusStep::Command::press: activate(slot, centre); break;
        case FocusStep::Command::menu: showContextMenu(centre); break;
        case FocusStep::Command::none:
        case FocusStep::Command::leave: break;
    }
    if (menuRequests_ != menusBefore) {
        keyboardLentTo_ = menuRequests_;
        return;
    }
    if (button && focus_->has_value()) takeKeyboard(*button);
}

void StatusStrip::menuClosed(std::uint64_t request) {
    // Back only once the newest menu asked for has closed: one chosen from this one may follow it.
    if (!keyboardLentTo_ || request < *keyboardLentTo_ || request != menuRequests_) return;
    keyboardLentTo_.reset();
    StatusButton* button = item_->button();
    if (button && focus_->has_value()) takeKeyboard(*button);
}

void StatusStrip::followFocus() {
    const SlotLayout& slots = currentSlots();
    if (focus_->has_value() && **focus_ < slots.slots.size()) {
        hover_.pointerMoved(slots.slots[**focus_].centre);
    } else if (hover_.isHovering()) {
        // Left through the bottom edge: the hover ends.
        hover_.pointerLeft({0, slots.metrics.barHeight + 1});
    }
}

}  // namespace orrinet
