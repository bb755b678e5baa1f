#include "strip/BarPlace.h"

#include <algorithm>
#include <cmath>

namespace orrinet {

namespace {

double whole(double v) { return std::isnan(v) ? 0 : double(std::lround(v)); }

}  // namespace

double barWidth(double length, double screenWidth) {
    return whole(std::clamp(std::isnan(length) ? 0 : length, 0.0, std::max(0.0, screenWidth)));
}

double placedOffset(double preferred, double screenWidth, double width) {
    const double room = std::max(0.0, screenWidth - width);
    return whole(std::clamp(std::isnan(preferred) ? 0 : preferred, 0.0, room));
}

std::optional<TopLeftRect> barFrame(const TopLeftRect& screen, double preferredOffset, double length,
                                    double menuBarHeight, const PanelBottom& panelBottom) {
    const double width = barWidth(length, screen.width);
    if (!(screen.width > 0) || !(screen.height > 0) || width < 1) return std::nullopt;
    const double left = screen.maxX() - placedOffset(preferredOffset, screen.width, width) - width;
    // Each span has its own panels: a drag along the edge may move the bar up or down.
    const std::optional<double> below = panelBottom ? panelBottom(left, left + width) : std::nullopt;
    return TopLeftRect{left, below.value_or(screen.y), width, whole(menuBarHeight)};
}

}  // namespace orrinet
