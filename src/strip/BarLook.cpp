#include "strip/BarLook.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace orrinet {

namespace {

double linear(std::uint8_t channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

bool namesDark(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("dark") != std::string::npos;
}

bool isDark(Rgb c) { return luminance(c) < 0.18; }  // darker than a mid grey (#777) looks

}  // namespace

double luminance(Rgb c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

double contrast(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb blend(Rgb over, double opacity, Rgb under) {
    const double k = std::clamp(opacity, 0.0, 1.0);
    const auto mix = [k](std::uint8_t o, std::uint8_t u) {
        return static_cast<std::uint8_t>(std::lround(o * k + u * (1 - k)));
    };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b)};
}

Tone barTone(const LookClues& clues) {
    if (clues.panel) return isDark(*clues.panel) ? Tone::dark : Tone::light;
    if (clues.preferDark && *clues.preferDark) return Tone::dark;
    if (clues.themeName && !clues.themeName->empty()) return namesDark(*clues.themeName) ? Tone::dark : Tone::light;
    if (clues.window) return isDark(*clues.window) ? Tone::dark : Tone::light;
    return Tone::light;
}

BarColours barColours(Tone tone) {
    if (tone == Tone::dark) return {{0x2a, 0x2a, 0x2e}, {0xf2, 0xf2, 0xf2}, {0x78, 0xae, 0xed}};
    return {{0xf2, 0xf2, 0xf2}, {0x24, 0x24, 0x28}, {0x1a, 0x5f, 0xb4}};
}

}  // namespace orrinet
