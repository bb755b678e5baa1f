#include "backend/qt/StripPainter.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "backend/qt/Overloaded.h"
#include "backend/qt/QtIconRasterizer.h"

namespace orrinet {

namespace {

QRectF toQt(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

void paintFocusRing(QPainter& painter, const FocusRing& ring) {
    if (ring.opacity <= 0) return;
    painter.save();
    painter.setOpacity(ring.opacity);
    drawRoundedOutline(painter, toQt(ring.frame), ring.radius, ring.width, focusRingColour());
    painter.restore();
}

void paintCapsule(QPainter& painter, const CapsuleRecord& capsule, const QColor& foreground) {
    if (capsule.opacity <= 0 || capsule.frame.width <= 0 || capsule.frame.height <= 0) return;
    painter.setOpacity(capsule.opacity);
    drawCapsule(painter, toQt(capsule.frame), brightened(foreground, capsule.brightness));
}

void paintAddButton(QPainter& painter, const AddButtonRecord& add, const QColor& foreground) {
    if (add.opacity <= 0 || add.frame.width <= 0) return;
    painter.setOpacity(add.opacity);
    drawAddSymbol(painter, toQt(add.frame), addSymbolStroke(add.frame.width, 1), brightened(foreground, add.brightness));
}

// On whole device pixels, as the XRender painter fills it.
void paintCover(QPainter& painter, const CoverRecord& cover, qreal dpr, const QColor& paper) {
    if (!shows(cover.opacity) || cover.frame.width <= 0 || cover.frame.height <= 0) return;
    const QRect pixels = pixelRect(cover.frame, dpr);
    painter.save();
    painter.setOpacity(cover.opacity);
    painter.fillRect(QRectF(pixels.x() / dpr, pixels.y() / dpr, pixels.width() / dpr, pixels.height() / dpr), paper);
    painter.restore();
}

void paintBadge(QPainter& painter, const BadgeRecord& badge, qreal dpr) {
    if (!shows(badge.opacity)) return;
    const QRect pixels = badgePixels(badge, dpr);
    if (pixels.isEmpty()) return;
    QImage image = badgeImage(badge, pixels.size());
    image.setDevicePixelRatio(dpr);
    painter.save();
    painter.setOpacity(badge.opacity);
    painter.drawImage(QPointF(pixels.x() / dpr, pixels.y() / dpr), image);
    painter.restore();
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

void paintDisplayList(QPainter& painter, const DisplayList& list, qreal devicePixelRatio, SharpIcons& icons,
                      const QColor& foreground, const QColor& background, const QColor& accent) {
    const QColor ink = foreground.isValid() ? foreground : QGuiApplication::palette().color(QPalette::WindowText);
    const QColor paper = background.isValid() ? background : QGuiApplication::palette().color(QPalette::Window);
    const QColor lead = accent.isValid() ? accent : QGuiApplication::palette().color(QPalette::Highlight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const auto& record : list.records) {
        std::visit(Overloaded{
                       [&](const AddButtonRecord& add) { paintAddButton(painter, add, ink); },
                       [&](const SeparatorRecord& sep) { paintCapsule(painter, sep.capsule, ink); },
                       [&](const CoverRecord& cover) { paintCover(painter, cover, devicePixelRatio, paper); },
                       [&](const SlotRecord& slot) {
                           paintIcon(painter, slot, devicePixelRatio, icons);
                           const QColor& markInk = slot.mark.accent ? lead : ink;
                           paintCapsule(painter, markHalo(slot.mark, devicePixelRatio), haloColour(markInk));
                           paintCapsule(painter, slot.mark, markInk);
                           paintCapsule(painter, progressTrough(slot.progress), progressTroughColour());
                           paintCapsule(painter, progressFill(slot.progress), focusRingColour());
                           paintBadge(painter, slot.badge, devicePixelRatio);
                           paintFocusRing(painter, focusRing(slot));
                       },
                   },
                   record);
    }
    painter.restore();
}

}  // namespace orrinet
