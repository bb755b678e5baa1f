#pragma once
// Paints a strip's display list with QPainter: the status item's flat strip and the overlay's
// floating one. Records are in points; the painter must map points to device pixels by
// `devicePixelRatio` plus a translation (what QPainter on a widget, or on a QImage whose
// devicePixelRatio is set, does).
//
// Icons come from `icons`, one cache per process shared by every surface (build it on a
// QtIconRasterizer). A sharp record whose frame has its raster's size is drawn 1:1 on the pixel
// grid: a 20-point icon on a 2x screen is a 40 x 40 raster copied pixel for pixel. Every other
// icon (magnified, pressed, growing in) is the raster scaled smoothly into its frame. Marks and
// separators are capsules in `foreground` (the application palette's window text when invalid).

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include "platform/DisplayList.h"
#include "strip/SharpIcons.h"

namespace orrinet {

void paintDisplayList(QPainter& painter, const DisplayList& list, qreal devicePixelRatio, SharpIcons& icons,
                      const QColor& foreground = QColor());

// `c` with `brightness` added to each colour channel.
QColor brightened(QColor c, double brightness);
// Adds `brightness` to every colour channel of `source`, as a colour matrix would
// (premultiplied: times alpha).
QImage brightened(const QImage& source, double brightness);

// The pixels `r` touches, rounded outwards, at `ratio` pixels per point.
QRect pixelRect(const Rect& r, double ratio);

// The pixels `list` can paint, rounded outwards, at `ratio` pixels per point.
QRegion paintedRegion(const DisplayList& list, double ratio);

}  // namespace orrinet
