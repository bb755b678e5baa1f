#include "backend/qt/StripPainter.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "backend/qt/Overloaded.h"
#include "backend/qt/QtIconRasterizer.h"

namespace orrinet {

namespace {

QRectF toQt(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

void paintCapsule(QPainter& painter, const CapsuleRecord& capsule, const QColor& foreground) {
    if (capsule.opacity <= 0 || capsule.frame.width <= 0 || capsule.frame.height <= 0) return;
    const QRectF r = toQt(capsule.frame);
    const qreal radius = std::min(r.width(), r.height()) / 2;
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    painter.setOpacity(capsule.opacity);
    painter.fillPath(path, brightened(foreground, capsule.brightness));
}

void paintAddButton(QPainter& painter, const AddButtonRecord& add, const QColor& foreground) {
    if (add.opacity <= 0 || add.frame.width <= 0) return;
    const QRectF r = toQt(add.frame);
    const qreal stroke = std::max<qreal>(1, r.width() / 12);
    painter.setOpacity(add.opacity);
    painter.setPen(QPen(brightened(foreground, add.brightness), stroke, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(r.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2));
    const qreal arm = r.width() * 0.25;
    const QPointF c = r.center();
    painter.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
    painter.drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
}

void paintIcon(QPainter& painter, const SlotRecord& slot, qreal dpr, SharpIcons& icons) {
    const Rect& f = slot.iconFrame;
    if (slot.iconOpacity <= 0 || f.width <= 0 || f.height <= 0) return;
    auto raster = icons.image(slot.icon, slot.rasterPoints, dpr);
    if (!raster) return;
    const QImage* source = QtIconRasterizer::imageOf(*raster);
    if (!source) return;
    QImage image = slot.brightness != 0 ? brightened(*source, slot.brightness) : *source;
    painter.setOpacity(slot.iconOpacity);

    const QTransform device = painter.deviceTransform();
    const bool oneToOne = slot.sharp && std::abs(f.width - slot.rasterPoints) < 1e-9 &&
                          std::abs(f.height - slot.rasterPoints) < 1e-9 && device.type() <= QTransform::TxScale;
    if (oneToOne) {
        // Centre the raster on the frame's centre, snapped to whole device pixels, and copy it.
        const QPointF centre = device.map(QPointF(f.midX(), f.midY()));
        const QPointF corner(std::round(centre.x() - raster->pixels / 2.0), std::round(centre.y() - raster->pixels / 2.0));
        image.setDevicePixelRatio(dpr);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(device.inverted().map(corner), image);
        return;
    }
    // Antialiased edges would triple the spans, and past 96 spans Qt splits one small draw across
    // its thread pool; filtering alone is as smooth here.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(toQt(f), image);
    painter.setRenderHint(QPainter::Antialiasing, true);
}

}  // namespace

QColor brightened(QColor c, double brightness) {
    if (brightness == 0) return c;
    c.setRgbF(std::clamp<float>(c.redF() + brightness, 0, 1), std::clamp<float>(c.greenF() + brightness, 0, 1),
              std::clamp<float>(c.blueF() + brightness, 0, 1), c.alphaF());
    return c;
}

QImage brightened(const QImage& source, double brightness) {
    QImage out = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb px = row[x];
            const int a = qAlpha(px);
            const int delta = static_cast<int>(std::lround(brightness * a));
            const auto shift = [&](int v) { return std::clamp(v + delta, 0, a); };
            row[x] = qRgba(shift(qRed(px)), shift(qGreen(px)), shift(qBlue(px)), a);
        }
    }
    return out;
}

QRect pixelRect(const Rect& r, double ratio) {
    auto px = [ratio](double v) { return static_cast<int>(std::floor(v * ratio)); };
    auto pxEnd = [ratio](double v) { return static_cast<int>(std::ceil(v * ratio)); };
    return QRect(QPoint(px(r.x), px(r.y)), QPoint(pxEnd(r.maxX()) - 1, pxEnd(r.maxY()) - 1));
}

QRegion paintedRegion(const DisplayList& list, double ratio) {
    QRegion region;
    auto add = [&](const Rect& frame, double opacity) {
        if (opacity > 0 && frame.width > 0 && frame.height > 0) region += pixelRect(frame, ratio);
    };
    for (const DisplayRecord& record : list.records) {
        if (auto* slot = std::get_if<SlotRecord>(&record)) {
            add(slot->iconFrame, slot->iconOpacity);
            add(slot->mark.frame, slot->mark.opacity);
        } else if (auto* separator = std::get_if<SeparatorRecord>(&record)) {
            add(separator->capsule.frame, separator->capsule.opacity);
        } else if (auto* button = std::get_if<AddButtonRecord>(&record)) {
            add(button->frame, button->opacity);
        }
    }
    return region;
}

void paintDisplayList(QPainter& painter, const DisplayList& list, qreal devicePixelRatio, SharpIcons& icons,
                      const QColor& foreground) {
    const QColor ink = foreground.isValid() ? foreground : QGuiApplication::palette().color(QPalette::WindowText);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const auto& record : list.records) {
        std::visit(Overloaded{
                       [&](const AddButtonRecord& add) { paintAddButton(painter, add, ink); },
                       [&](const SeparatorRecord& sep) { paintCapsule(painter, sep.capsule, ink); },
                       [&](const SlotRecord& slot) {
                           paintIcon(painter, slot, devicePixelRatio, icons);
                           paintCapsule(painter, slot.mark, ink);
                       },
                   },
                   record);
    }
    painter.restore();
}

}  // namespace orrinet
