#pragma once
// The one place where Qt's global coordinates (logical pixels, origin top-left of the virtual
// desktop, y down) and the core's (points, origin bottom-left of the primary screen, y up) meet.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <vector>

#include "platform/Geometry.h"
#include "platform/System.h"

namespace orrinet::x11 {

// The primary screen's geometry in Qt's global coordinates; empty without a screen.
QRect primaryScreenGeometry();

Point toCore(QPointF global);
Rect toCore(QRectF global);
QPointF fromCore(Point point);
QRectF fromCore(Rect rect);

// Qt's screens as the core sees them, the primary first, whose visible frame leaves out the menu
// bar's height at its top.
std::vector<Screen> coreScreens(double menuBarHeight);

}  // namespace orrinet::x11
