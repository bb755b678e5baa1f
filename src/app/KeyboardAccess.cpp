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
    button.takeKeyboard([weak = weak_from_this()](const KeyPress& key) {
        if (auto s = weak.lock()) s->stripKey(key);
    });
}

void KeyboardAccess::stripKey(const KeyPress& key) {
    const SlotLayout& slots = links_.slots();
    if (key.key == NavigationKey::other && !key.text.empty()) {
        std::vector<std::string> names;
        for (const Slot& slot : slots.slots) names.push_back(links_.nameOf(slot));
        if (auto found = slotStartingWith(names, *focus_, key.text); found && found != *focus_) {
            focus_.set(found);
            followFocus();
        }
        return;
    }
    const FocusStep step = stepFocus(*focus_, key.key, slots.slots.size());
    if (!step.focused) {
        leave();
        return;
    }
    if (step.focused != *focus_) focus_.set(step.focused);
    followFocus();
    if (step.command == FocusStep::Command::none) return;
    const Slot slot = links_.slots().slots[*step.focused];
    const Point centre{slot.centre, slot.frame.midY()};
    // Opening an app or the settings window hands the keyboard to it, as a panel's launcher does.
    if (step.command == FocusStep::Command::press && (slot.kind == Slot::Kind::app || slot.kind == Slot::Kind::add)) {
        leave();
        links_.activate(slot, centre);
        return;
    }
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

void KeyboardAccess::leave() {
    lentTo_.reset();
    if (StatusButton* button = item_.button()) button->releaseKeyboard();
    if (focus_->has_value()) focus_.set(std::nullopt);
    followFocus();
}

void KeyboardAccess::menuClosed(std::uint64_t request, bool openedSomething) {
    // Back only once the newest menu asked for has closed: one chosen from this one may follow it.
    if (!lentTo_ || request < *lentTo_ || request != links_.menusAskedFor()) return;
    lentTo_.reset();
    // What the menu opened (an app, a file, the settings window) gets the keyboard.
    if (openedSomething) {
        leave();
        return;
    }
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
