#pragma once
// An application slot dragged along the strip with the left button: the pinned slots make room
// where it would land, and a release puts it there. A pinned slot moves among the pinned ones, or
// leaves the strip when let go well below it; a running slot that is not pinned is pinned where it
// is dropped among the pinned ones. Only a press that travels a few points becomes a drag: a
// shorter one is still a click.
//
// Coordinates are the strip's own points (x from the bar's left edge, y down from its top). The
// drag is fed the flat strip's left presses, moves and releases, with the slots as they are laid
// out (before the drag), and answers at the release what to do to the catalogue.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/DockApp.h"
#include "platform/Published.h"
#include "platform/Surface.h"
#include "strip/SlotLayout.h"

namespace orrinet {

struct SlotDrag {
    std::string id;
    bool pinned = false;    // the slot was pinned when the drag began
    double grabOffset = 0;  // the pointer's x minus the slot's centre at the press
    Point pointer;
    // Where the dragged icon's centre is drawn.
    double centre() const { return pointer.x - grabOffset; }
    friend bool operator==(const SlotDrag&, const SlotDrag&) = default;
};

// What a release does.
struct DragDrop {
    enum class Kind { none, place, unpin };
    Kind kind = Kind::none;
    std::size_t index = 0;  // place: the slot's index among the pinned ones after the drop
    friend bool operator==(const DragDrop&, const DragDrop&) = default;
};

// A press that travelled this far (points, either way) is a drag.
inline constexpr double dragThreshold = 4;

// Where a release now would leave the slot. `pinned` is the catalogue's pinned list, `metrics`
// those the slots are laid out with. Let go more than this far below the bar, a pinned slot is
// unpinned: two icons' height, and never less than `minimumUnpinDistance`.
inline constexpr double minimumUnpinDistance = 32;
DragDrop dropFor(const SlotDrag& drag, const std::vector<DockApp>& pinned, const SlotMetrics& metrics);

// The two lists as the strip shows them while `drop` is where the drag would land: the dragged
// app among the pinned at its place, or gone from them when it would leave (`detached`).
struct DragPreview {
    std::vector<DockApp> pinned, running;
    bool detached = false;
};
DragPreview previewOf(const SlotDrag& drag, const DragDrop& drop, const std::vector<DockApp>& pinned,
                      const std::vector<DockApp>& running);

// A drag let go: what was dragged, and what its release does.
struct DragEnd {
    SlotDrag drag;
    DragDrop drop;
};

class DragState {
public:
    // Announced when a drag starts, on each of its moves and when it ends.
    const Published<std::optional<SlotDrag>>& current() const { return current_; }

    // Whether `event` matters to a drag: a move only after a press on an application slot.
    bool concerns(const PointerEvent& event) const {
        return event.kind != PointerEvent::Kind::moved || pending_ || current_->has_value();
    }
    // One left press, move or release over the flat strip, with the slots as laid out now. True
    // when the event belongs to a drag, from the move that starts it to its release (the press
    // then clicks nothing); `ended` is set at that release.
    bool handle(const PointerEvent& event, const SlotLayout& layout, const std::vector<DockApp>& pinned,
                std::optional<DragEnd>& ended);
    // Ends a drag without a drop (the bar went away, the strip took the keyboard).
    void cancel();

private:
    struct Pending {
        SlotDrag drag;
        Point start;
    };
    std::optional<Pending> pending_;
    Published<std::optional<SlotDrag>> current_;
};

}  // namespace orrinet
