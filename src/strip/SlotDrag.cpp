#include "strip/SlotDrag.h"

#include <algorithm>
#include <cmath>

namespace orrinet {

namespace {

const DockApp* find(const std::vector<DockApp>& apps, const std::string& id) {
    auto it = std::find_if(apps.begin(), apps.end(), [&](const DockApp& a) { return a.id == id; });
    return it == apps.end() ? nullptr : &*it;
}

std::vector<DockApp> without(const std::vector<DockApp>& apps, const std::string& id) {
    std::vector<DockApp> out;
    out.reserve(apps.size());
    for (const auto& a : apps)
        if (a.id != id) out.push_back(a);
    return out;
}

}  // namespace

DragDrop dropFor(const SlotDrag& drag, const std::vector<DockApp>& pinned, const SlotMetrics& metrics) {
    const double s = metrics.iconSize;
    const double pitch = s + metrics.spacing;
    if (drag.pointer.y - metrics.barHeight > std::max(2 * s, minimumUnpinDistance))
        return drag.pinned ? DragDrop{DragDrop::Kind::unpin, 0} : DragDrop{};

    const auto others = static_cast<std::size_t>(
        std::count_if(pinned.begin(), pinned.end(), [&](const DockApp& a) { return a.id != drag.id; }));
    const double x = drag.centre();
    // A running slot joins the pinned ones once it is over the last one's cell (or the add button's).
    if (!drag.pinned && x >= pinnedSlotCentre(metrics, others == 0 ? 0 : others - 1) + pitch / 2) return {};
    // Past the middle between two of the others' places (as they close up without it), it goes
    // after the one it passed.
    std::size_t index = 0;
    while (index < others && x > pinnedSlotCentre(metrics, index) + pitch / 2) ++index;
    return {DragDrop::Kind::place, index};
}

DragPreview previewOf(const SlotDrag& drag, const DragDrop& drop, const std::vector<DockApp>& pinned,
                      const std::vector<DockApp>& running) {
    DragPreview preview;
    switch (drop.kind) {
        case DragDrop::Kind::none:
            preview.pinned = pinned;
            preview.running = running;
            break;
        case DragDrop::Kind::unpin:
            preview.pinned = without(pinned, drag.id);
            preview.running = running;
            preview.detached = true;
            break;
        case DragDrop::Kind::place: {
            const DockApp* app = find(pinned, drag.id);
            if (!app) app = find(running, drag.id);
            preview.pinned = without(pinned, drag.id);
            preview.running = without(running, drag.id);
            if (app) {
                const auto at = std::min(drop.index, preview.pinned.size());
                preview.pinned.insert(preview.pinned.begin() + static_cast<std::ptrdiff_t>(at), *app);
            }
            break;
        }
    }
    return preview;
}

bool DragState::handle(const PointerEvent& event, const SlotLayout& layout, const std::vector<DockApp>& pinned,
                       std::optional<DragEnd>& ended) {
    using Kind = PointerEvent::Kind;
    switch (event.kind) {
        case Kind::leftDown: {
            cancel();
            const Slot* slot = slotAt(layout, event.location, Reach::icon);
            if (slot && slot->kind == Slot::Kind::app)
                pending_ = Pending{SlotDrag{std::string(slot->id), slot->group == 0, event.location.x - slot->centre,
                                            event.location},
                                   event.location};
            return false;
        }
        case Kind::moved: {
            if (*current_) {
                SlotDrag moved = **current_;
                moved.pointer = event.location;
                current_ = std::move(moved);
                return true;
            }
            if (!pending_) return false;
            const double dx = event.location.x - pending_->start.x;
            const double dy = event.location.y - pending_->start.y;
            if (std::abs(dx) < dragThreshold && std::abs(dy) < dragThreshold) return false;
            SlotDrag started = pending_->drag;
            started.pointer = event.location;
            pending_.reset();
            current_ = std::move(started);
            return true;
        }
        case Kind::leftUp: {
            pending_.reset();
            if (!*current_) return false;
            SlotDrag last = **current_;
            last.pointer = event.location;
            ended = DragEnd{last, dropFor(last, pinned, layout.metrics)};
            current_ = std::nullopt;
            return true;
        }
        default: return false;
    }
}

void DragState::cancel() {
    pending_.reset();
    if (*current_) current_ = std::nullopt;
}

}  // namespace orrinet
