#pragma once
// What the QPainter painter (StripPainter) and the XRender painter (RenderPainter) share, so that
// both paint the same pixels: brightened colours and icons, the marks' edges, the focus ring, and
// the device pixels a display list's records touch.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QRegion>

#include "platform/DisplayList.h"
#include "strip/BarLook.h"

namespace orrinet {

// The bar's colours as a palette: Window the background, WindowText the ink, Highlight the accent.
QPalette barPalette(const BarColours& colours);

// `c` with `brightness` added to each colour channel.
QColor brightened(QColor c, double brightness);
// Adds `brightness` to every colour channel of `source`, as a colour matrix would
// (premultiplied: times alpha).
QImage brightened(const QImage& source, double brightness);

// The edge drawn under a running mark so that it shows on a light and a dark background alike:
// the mark grown by one device pixel on each side, at `ratio` pixels per point, in haloColour().
CapsuleRecord markHalo(const CapsuleRecord& mark, double ratio);
// White under a dark ink, black under a light one.
QColor haloColour(const QColor& ink);

// The keyboard focus: a rounded rectangle stroked around a slot's icon, in focusRingColour().
struct FocusRing {
    Rect frame;          // the stroke's centre line
    double width = 0;    // of the stroke
    double radius = 0;   // of the corners, on the centre line, at most half the frame's shorter side
    double opacity = 0;  // 0: nothing to draw
};
// The ring of `slot` when it has the keyboard focus. It grows with the slot's magnification, so
// the overlay's magnified copy wears the bar's ring scaled with its icon, and fades with the icon.
// It keeps below the view's top edge (y = 0), moving closer to the icon where it must.
FocusRing focusRing(const SlotRecord& slot);
// The desktop's highlight colour.
QColor focusRingColour();

// A badge as both painters draw it: a pill (or a dot) in badgeColour() with its text in white,
// made at its box of whole device pixels, badgePixels().
QRect badgePixels(const BadgeRecord& badge, double ratio);
QImage badgeImage(const BadgeRecord& badge, QSize pixels);
QColor badgeColour();
// A progress bar's trough and its filled part: capsules in progressTroughColour() and the
// desktop's highlight colour.
CapsuleRecord progressTrough(const ProgressRecord& progress);
CapsuleRecord progressFill(const ProgressRecord& progress);
QColor progressTroughColour();

// The shapes drawn in one colour, as both painters draw them, in the painter's coordinates:
// a capsule (a mark, a separator), the add symbol (a circle and a plus, stroked `stroke` wide) and a
// rounded rectangle's outline (the focus ring).
void drawCapsule(QPainter& painter, const QRectF& frame, const QColor& colour);
void drawAddSymbol(QPainter& painter, const QRectF& frame, qreal stroke, const QColor& colour);
void drawRoundedOutline(QPainter& painter, const QRectF& frame, qreal radius, qreal width, const QColor& colour);
// The add symbol's stroke for a symbol `width` wide, never under `onePoint`.
qreal addSymbolStroke(qreal width, qreal onePoint);

// The pixels of `alpha` (Format_Alpha8) drawn at least half opaque at `opacity` (0-255), as XRender
// rounds a product of two 8-bit alphas and keeps its top bit in a 1-bit mask. Only those within
// `part` (in the image's pixels), when given.
QRegion halfOpaquePixels(const QImage& alpha, int opacity);
QRegion halfOpaquePixels(const QImage& alpha, int opacity, const QRect& part);

// Whether a shape at `opacity` changes a pixel at all: one step of 8-bit opacity, rounded. Below
// it a shape is neither painted nor counted in a painted region, so a fade's last frames leave
// nothing on screen, not even a window.
bool shows(double opacity);

// The pixels `r` touches, rounded outwards, at `ratio` pixels per point.
QRect pixelRect(const Rect& r, double ratio);

// The pixels `list` can paint, rounded outwards, at `ratio` pixels per point.
QRegion paintedRegion(const DisplayList& list, double ratio);
// Their bounds: cheaper to work out, for a painter that repaints all of them anyway.
QRect paintedBounds(const DisplayList& list, double ratio);

// Where the overlay puts a slot's icon: a box of whole device pixels on the frame's centre, as
// large as the frame rounded to whole pixels (the raster's own size when it is copied 1:1). Icons
// drawn there need no resampling while they are drawn, only once for each size.
QRect iconPixels(const SlotRecord& slot, double ratio);

// Whether two display lists paint the same pixels at `ratio`: the same icons in the same boxes,
// and shapes that differ by less than a 64th of a pixel or one step of 8-bit opacity.
bool paintsTheSame(const DisplayList& a, const DisplayList& b, double ratio);

}  // namespace orrinet
