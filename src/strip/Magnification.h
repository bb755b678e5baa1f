#pragma once
// How strongly an icon is magnified in the overlay's copy of the strip: a raised cosine of the
// pointer's distance from the slot, 1 + m under the pointer, falling to exactly 1 at two pitches.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace orrinet {

// `centre` is the slot's unmagnified centre; `floating` is true only for the overlay's copy.
inline double iconScale(double centre, std::optional<double> mouseX, double magnification, double iconSize,
                        double spacing, bool floating) {
    if (!floating || !mouseX || !(magnification > 0)) return 1;
    const double d = std::abs(*mouseX - centre) / (2 * (iconSize + spacing));
    const double t = std::min(1.0, d);
    return 1 + magnification * (1 + std::cos(std::numbers::pi * t)) / 2;
}

}  // namespace orrinet
