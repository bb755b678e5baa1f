#pragma once
// Moving the bar along the top edge with the pointer (a Ctrl-drag): the grab point stays under
// the pointer as far as the screen allows, and only a kept drag that moved the bar stores a new
// place. Offsets are distances from the screen's right edge to the bar's, as in BarPlace.h; the
// pointer's x is global, in the same points.

#include <optional>

namespace orrinet {

struct BarDrag {
    double grabX = 0;        // the pointer's x at the press
    double startOffset = 0;  // the bar's placed offset then
    double preferred = 0;    // the stored preference then

    // The preferred offset with the pointer at `pointerX`; placing clamps it to the room.
    double preferredAt(double pointerX) const { return startOffset - (pointerX - grabX); }

    struct End {
        double preferred;             // where the bar is placed from now on
        std::optional<double> store;  // the new place to keep, if any
    };
    // Let go where the bar is placed at `placedOffset`: a new place is kept only if the bar moved.
    End release(double placedOffset) const {
        if (placedOffset == startOffset) return cancel();
        return {placedOffset, placedOffset};
    }
    // Back where it was, preference and all.
    End cancel() const { return {preferred, std::nullopt}; }
};

}  // namespace orrinet
