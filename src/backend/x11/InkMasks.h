#pragma once
// The shapes the overlay draws in one colour (marks and their edges, separators, the add symbol,
// the focus ring), each drawn once on our side by QPainter as the widget painter draws it, at its
// place's fraction of a pixel to an eighth, and kept on the server as an alpha mask. A frame
// composites a mask with a solid colour, where the server would otherwise rasterise triangles,
// and reads the pixels it covers from our copy for the window's shape.

#include "backend/x11/XcbHandles.h"

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <array>
#include <map>

#include "backend/qt/PaintHelpers.h"
#include "platform/Geometry.h"

namespace orrinet::x11 {

class InkMasks {
public:
    struct Mask {
        xcb_render_picture_t picture = 0;  // 0: nothing to draw
        QPoint at;                         // its top left corner, in device pixels
        QSize size;
        const QImage* coverage = nullptr;  // Format_Alpha8
        const QRegion* halfCovered = nullptr;  // its pixels covered at least half, from `at`
    };

    // Masks are made on `drawable`'s screen in `a8`, an 8-bit alpha format.
    InkMasks(xcb_connection_t* connection, xcb_drawable_t drawable, xcb_render_pictformat_t a8);

    // Each in points, at `ratio` device pixels per point.
    Mask capsule(const Rect& frame, double ratio);
    Mask addSymbol(const Rect& frame, double ratio);
    Mask focusRing(const FocusRing& ring, double ratio);

private:
    enum class Kind { capsule, addSymbol, focusRing };
    // A shape in eighths of a device pixel: where it starts within its first pixel, its size, and
    // the stroke's width and the corners' radius where it has them.
    using Key = std::array<int, 7>;
    struct Entry {
        PictureHandle picture;
        QImage coverage;
        QRegion halfCovered;
    };
    Mask mask(Kind kind, const Rect& frame, double ratio, double width, double radius);

    xcb_connection_t* c_;
    xcb_drawable_t drawable_;
    xcb_render_pictformat_t a8_;
    GcHandle gc_;  // for uploads into 8-bit pixmaps
    std::map<Key, Entry> masks_;
};

}  // namespace orrinet::x11
