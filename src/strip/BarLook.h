#pragma once
// Whether the bar is dark or light, and its colours. The bar continues the panel it sits right
// under, if there is one; otherwise it follows the desktop: its request for a dark look, then its
// theme's name, then the toolkit's window colour. Each tone's colours keep the marks clear of the
// background: a running app's mark in the ink, the frontmost app's in the accent, wider.

#include <cstdint>
#include <optional>
#include <string>

namespace orrinet {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The relative luminance of a colour, 0 (black) to 1 (white), and the contrast of two colours,
// 1 to 21, as WCAG 2 defines them.
double luminance(Rgb c);
double contrast(Rgb a, Rgb b);
// `over` drawn at `opacity` over `under`.
Rgb blend(Rgb over, double opacity, Rgb under);

// What the desktop tells of its look; none where it tells nothing.
struct LookClues {
    std::optional<Rgb> panel{};            // the panel the bar sits right under
    std::optional<bool> preferDark{};      // the desktop asks apps for a dark look
    std::optional<std::string> themeName{};  // the desktop's theme, such as "Adwaita-dark"
    std::optional<Rgb> window{};           // the toolkit's window colour, when the desktop sets one
    friend bool operator==(const LookClues&, const LookClues&) = default;
};

enum class Tone { light, dark };
Tone barTone(const LookClues& clues);

struct BarColours {
    Rgb background, ink, accent;
    friend bool operator==(const BarColours&, const BarColours&) = default;
};
BarColours barColours(Tone tone);

}  // namespace orrinet
