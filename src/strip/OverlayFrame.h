#pragma once
// Where the magnifying overlay goes, in the core's coordinates (points, y up): it hangs from the
// bar's top edge, reaching one set icon size beyond each of its ends (for an end icon to grow
// outwards) and far enough below it for a fully magnified icon.

#include <optional>

#include "platform/Geometry.h"

namespace orrinet {

// How far the overlay reaches beyond each end of the bar: where the bar's left end is inside it.
inline double overlayReach(double iconSize) { return iconSize; }

// None while magnification is off (not above 0): there is nothing to show.
inline std::optional<Rect> overlayFrame(Rect bar, double iconSize, double magnification) {
    if (!(magnification > 0)) return std::nullopt;
    const double reach = overlayReach(iconSize);
    const double below = iconSize * magnification + 6;
    return Rect{bar.minX() - reach, bar.minY() - below, bar.width + 2 * reach, bar.height + below};
}

// What the overlay is asked to do: move to `frame` when there is one, then show or hide.
struct OverlayOrder {
    std::optional<Rect> frame;
    bool shown = true;
    friend bool operator==(const OverlayOrder&, const OverlayOrder&) = default;
};

}  // namespace orrinet
