#pragma once
// The one place where Qt's global coordinates (logical pixels, origin top-left of the virtual
// desktop, y down) and the core's (points, origin bottom-left of the primary screen, y up) meet.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include "platform/Geometry.h"

namespace orrinet::x11 {

// The primary screen's geometry in Qt's global coordinates; empty without a screen.
QRect primaryScreenGeometry();

Point toCore(QPointF global);
Rect toCore(QRectF global);
QPointF fromCore(Point point);
QRectF fromCore(Rect rect);

}  // namespace orrinet::x11
