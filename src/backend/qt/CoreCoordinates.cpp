#include "backend/qt/CoreCoordinates.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace orrinet::x11 {

QRect primaryScreenGeometry() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

namespace {

// The y of the primary screen's bottom edge, as an edge (one past the last pixel row).
double bottomEdge() {
    QRect g = primaryScreenGeometry();
    return g.y() + g.height();
}

double leftEdge() { return primaryScreenGeometry().x(); }

}  // namespace

Point toCore(QPointF global) { return {global.x() - leftEdge(), bottomEdge() - global.y()}; }

Rect toCore(QRectF global) {
    return {global.x() - leftEdge(), bottomEdge() - (global.y() + global.height()), global.width(), global.height()};
}

QPointF fromCore(Point point) { return {point.x + leftEdge(), bottomEdge() - point.y}; }

QRectF fromCore(Rect rect) { return {rect.x + leftEdge(), bottomEdge() - rect.maxY(), rect.width, rect.height}; }

std::vector<Screen> coreScreens(double menuBarHeight) {
    std::vector<Screen> list;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return list;
    auto add = [&](QScreen* screen) {
        Screen s;
        s.frame = toCore(QRectF(screen->geometry()));
        s.visibleFrame = s.frame;
        if (screen == primary) s.visibleFrame.height = std::max(0.0, s.frame.height - menuBarHeight);
        s.backingScaleFactor = screen->devicePixelRatio();
        list.push_back(s);
    };
    add(primary);
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != primary) add(screen);
    return list;
}

}  // namespace orrinet::x11
