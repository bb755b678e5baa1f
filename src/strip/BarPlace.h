#pragma once
// Where the bar goes on the top edge: right-anchored on the primary screen at the stored distance
// from its right edge, as far as the screen allows, and right below the lowest panel that
// reserves the top edge over the bar's span.
//
// Unlike the rest of the core, these rectangles are global points with y DOWN from the top of the
// desktop: the top edge, the panels' reservations and the stored place all count from there, so
// nothing needs to be flipped. Results are whole points, as a window's geometry is.

#include <functional>
#include <optional>

namespace orrinet {

struct TopLeftRect {
    double x = 0;
    double y = 0;  // down from the desktop's top
    double width = 0;
    double height = 0;
    double maxX() const { return x + width; }
    double maxY() const { return y + height; }
    friend bool operator==(const TopLeftRect&, const TopLeftRect&) = default;
};

// The bottom edge of the lowest panel reserving the top edge over columns [left, right) of the
// screen, in the same coordinates; none where no panel does. Asked once per placement.
using PanelBottom = std::function<std::optional<double>(double left, double right)>;

// The bar's width for a strip of `length`: whole points, never past the screen (a length laid out
// for a wider screen would put its left end off screen, and past 32767 wrap X's 16-bit
// coordinates). Not a number counts as nothing.
double barWidth(double length, double screenWidth);

// The distance from the screen's right edge to the bar's as placed: the preferred one in whole
// points, within the room the bar leaves.
double placedOffset(double preferred, double screenWidth, double width);

// The bar's frame, `menuBarHeight` tall; none where it is not shown: no screen, or no length.
std::optional<TopLeftRect> barFrame(const TopLeftRect& screen, double preferredOffset, double length,
                                    double menuBarHeight, const PanelBottom& panelBottom);

}  // namespace orrinet
