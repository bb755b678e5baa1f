#pragma once
// The one press on the strip: the slot the left button went down on, and whether the pointer
// is over it still. It is fed the flat strip's left presses, moves and releases; both copies of
// the strip draw from it, and nothing else keeps a press.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Published.h"
#include "platform/Surface.h"
#include "strip/SlotLayout.h"

namespace orrinet {

struct Press {
    std::string id;  // the slot's identifier; empty for the add button
    bool inside = true;
    friend bool operator==(const Press&, const Press&) = default;
};

class PressState {
public:
    // Announced only when the press starts, ends, or the pointer crosses the slot's edge.
    const Published<std::optional<Press>>& current() const { return current_; }

    // Whether the slot `id` shows pressed now.
    bool looksPressed(std::string_view id) const {
        const auto& p = *current_;
        return p && p->inside && p->id == id;
    }

    // Whether `event` matters to the press: a move matters only while a press is in progress, so
    // that a hover's moves need no slots laid out.
    bool concerns(const PointerEvent& event) const {
        return event.kind != PointerEvent::Kind::moved || current_->has_value();
    }

    // One pointer event over the flat strip, in its own points. Answers the slot a release
    // clicked (pressed and released on the same slot), pointing into `layout`; else null.
    const Slot* handle(const PointerEvent& event, const SlotLayout& layout);

    // Forgets the press: a drag took it over, and its release clicks nothing.
    void cancel() {
        if (*current_) current_ = std::nullopt;
    }

private:
    Published<std::optional<Press>> current_;
};

}  // namespace orrinet
