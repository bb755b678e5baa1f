#include "strip/PressState.h"

namespace orrinet {

const Slot* PressState::handle(const PointerEvent& event, const SlotLayout& layout) {
    const auto& press = *current_;
    const auto over = [&](const Slot* slot) { return slot && press && slot->id == press->id; };
    switch (event.kind) {
        case PointerEvent::Kind::leftDown: {
            const Slot* slot = slotAt(layout, event.location, Reach::icon);
            if (slot) current_ = Press{std::string(slot->id), true};
            else if (press) current_ = std::nullopt;
            return nullptr;
        }
        case PointerEvent::Kind::moved: {
            if (!press) return nullptr;
            const bool inside = over(slotAt(layout, event.location, Reach::icon));
            if (inside != press->inside) current_ = Press{press->id, inside};
            return nullptr;
        }
        case PointerEvent::Kind::leftUp: {
            if (!press) return nullptr;
            const Slot* slot = slotAt(layout, event.location, Reach::icon);
            const bool inside = over(slot);
            current_ = std::nullopt;
            return inside ? slot : nullptr;
        }
        default: return nullptr;
    }
}

}  // namespace orrinet
