#pragma once
// Paints a strip's display list with QPainter: the bar's flat strip, and the pixels the overlay's
// XRender painter must match. Records are in points; the painter must map points to device
// pixels by `devicePixelRatio` plus a translation (what QPainter on a widget, or on a QImage whose
// devicePixelRatio is set, does).
//
// Icons come from `icons`, one cache per process shared by every surface (build it on a
// QtIconRasterizer). A sharp record whose frame has its raster's size is drawn 1:1 on the pixel
// grid: a 20-point icon on a 2x screen is a 40 x 40 raster copied pixel for pixel. Every other
// icon (magnified, pressed, growing in) is the raster scaled smoothly into its frame. Marks and
// separators are capsules in `foreground` (the application palette's window text when invalid);
// covers are filled with `background` (the palette's window colour when invalid); the frontmost
// app's mark is in `accent` (the palette's highlight when invalid).

#include <QColor>
#include <QPainter>

#include "backend/qt/PaintHelpers.h"
#include "platform/DisplayList.h"
#include "strip/SharpIcons.h"

namespace orrinet {

void paintDisplayList(QPainter& painter, const DisplayList& list, qreal devicePixelRatio, SharpIcons& icons,
                      const QColor& foreground = QColor(), const QColor& background = QColor(),
                      const QColor& accent = QColor());

}  // namespace orrinet
