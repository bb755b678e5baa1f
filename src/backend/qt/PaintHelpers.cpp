#include "backend/qt/PaintHelpers.h"

#include "platform/Geometry.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <variant>

namespace orrinet {

QPalette barPalette(const BarColours& colours) {
    const auto qt = [](Rgb c) { return QColor(c.r, c.g, c.b); };
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, qt(colours.background));
    palette.setColor(QPalette::WindowText, qt(colours.ink));
    palette.setColor(QPalette::Highlight, qt(colours.accent));
    return palette;
}

QColor brightened(QColor c, double brightness) {
    if (brightness == 0) return c;
    // Qt keeps float channels; clamped to [0, 1] first, the narrowing is exact at the ends.
    const auto channel = [brightness](float v) { return static_cast<float>(std::clamp(v + brightness, 0.0, 1.0)); };
    c.setRgbF(channel(c.redF()), channel(c.greenF()), channel(c.blueF()), c.alphaF());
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

CapsuleRecord markHalo(const CapsuleRecord& mark, double ratio) {
    CapsuleRecord halo;
    if (mark.opacity <= 0 || mark.frame.width <= 0 || mark.frame.height <= 0 || ratio <= 0) return halo;
    const double grow = 1 / ratio;
    halo.frame = {mark.frame.x - grow, mark.frame.y - grow, mark.frame.width + 2 * grow, mark.frame.height + 2 * grow};
    // Stronger than the mark itself: a faint running mark still needs a clear edge.
    halo.opacity = std::min(1.0, 1.6 * mark.opacity);
    return halo;
}

QColor haloColour(const QColor& ink) { return ink.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black); }

FocusRing focusRing(const SlotRecord& slot) {
    FocusRing ring;
    const Rect& icon = slot.iconFrame;
    if (!slot.focused || slot.iconOpacity <= 0 || icon.width <= 0 || icon.height <= 0) return ring;
    // In the bar (magnification 1): a 2-point stroke whose inner edge is half a point off the icon.
    const double k = slot.scale > 0 ? slot.scale : 1;
    ring.width = 2 * k;
    // The view's top edge is the bar's, often the screen's: where the ring would cross it, it
    // closes in on the icon (over its edge if need be) and stays whole.
    const double gap = std::max(std::min(1.5 * k, icon.y - ring.width / 2), -icon.width / 4);
    ring.frame = {icon.x - gap, icon.y - gap, icon.width + 2 * gap, icon.height + 2 * gap};
    ring.radius = std::min({4 * k, ring.frame.width / 2, ring.frame.height / 2});
    ring.opacity = slot.iconOpacity;
    return ring;
}

QColor focusRingColour() { return QGuiApplication::palette().color(QPalette::Highlight); }

QRect badgePixels(const BadgeRecord& badge, double ratio) {
    const Rect& f = badge.frame;
    if (f.width <= 0 || f.height <= 0) return {};
    const int w = static_cast<int>(std::max(1L, std::lround(f.width * ratio)));
    const int h = static_cast<int>(std::max(1L, std::lround(f.height * ratio)));
    return QRect(static_cast<int>(std::lround(f.midX() * ratio - w / 2.0)),
                 static_cast<int>(std::lround(f.midY() * ratio - h / 2.0)), w, h);
}

QColor badgeColour() { return QColor(0xe0, 0x1b, 0x24); }

QImage badgeImage(const BadgeRecord& badge, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (pixels.isEmpty()) return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF box(0, 0, pixels.width(), pixels.height());
    drawCapsule(painter, box, badgeColour());
    if (!badge.text.empty()) {
        QFont font = QGuiApplication::font();
        font.setBold(true);
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels.height() * 0.72))));
        const QString text = QString::fromStdString(badge.text);
        const qreal room = std::max(1.0, box.width() - pixels.height() * 0.3);
        const qreal wide = QFontMetricsF(font).horizontalAdvance(text);
        if (wide > room) font.setStretch(std::max(50, static_cast<int>(100 * room / wide)));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, text);
    }
    return image;
}

CapsuleRecord progressTrough(const ProgressRecord& progress) { return {progress.frame, progress.opacity, 0}; }

CapsuleRecord progressFill(const ProgressRecord& progress) {
    const Rect& f = progress.frame;
    if (progress.fraction <= 0) return {};
    return {{f.x, f.y, std::max(f.height, f.width * std::clamp(progress.fraction, 0.0, 1.0)), f.height},
            progress.opacity, 0};
}

QColor progressTroughColour() { return QColor(0, 0, 0, 150); }

void drawCapsule(QPainter& painter, const QRectF& frame, const QColor& colour) {
    const qreal radius = std::min(frame.width(), frame.height()) / 2;
    QPainterPath path;
    path.addRoundedRect(frame, radius, radius);
    painter.fillPath(path, colour);
}

void drawAddSymbol(QPainter& painter, const QRectF& frame, qreal stroke, const QColor& colour) {
    painter.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(frame.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2));
    const qreal arm = frame.width() * 0.25;
    const QPointF c = frame.center();
    painter.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
    painter.drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
}

void drawRoundedOutline(QPainter& painter, const QRectF& frame, qreal radius, qreal width, const QColor& colour) {
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, radius, radius);
}

qreal addSymbolStroke(qreal width, qreal onePoint) { return std::max(onePoint, width / 12); }

QRegion halfOpaquePixels(const QImage& alpha, int opacity) { return halfOpaquePixels(alpha, opacity, alpha.rect()); }

QRegion halfOpaquePixels(const QImage& alpha, int opacity, const QRect& part) {
    // The least alpha whose product with `opacity` rounds to 128 or more.
    const auto product = [opacity](int a) {
        const int t = a * opacity + 0x80;
        return ((t >> 8) + t) >> 8;
    };
    int least = 0, none = 256;
    while (least < none) {
        const int mid = (least + none) / 2;
        if (product(mid) < 128) least = mid + 1;
        else none = mid;
    }
    QRegion region;
    if (least > 255 || alpha.format() != QImage::Format_Alpha8) return region;
    const QRect area = part & alpha.rect();
    const int left = area.left(), end = area.left() + area.width();
    for (int y = area.top(); y < area.top() + area.height(); ++y) {
        const uchar* row = alpha.constScanLine(y);
        for (int x = left; x < end;) {
            if (row[x] < least) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < end && row[x] >= least) ++x;
            region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}

QRect pixelRect(const Rect& r, double ratio) {
    auto px = [ratio](double v) { return static_cast<int>(std::floor(v * ratio)); };
    auto pxEnd = [ratio](double v) { return static_cast<int>(std::ceil(v * ratio)); };
    return QRect(QPoint(px(r.x), px(r.y)), QPoint(pxEnd(r.maxX()) - 1, pxEnd(r.maxY()) - 1));
}

bool shows(double opacity) { return opacity >= 0.5 / 255; }

namespace {

// Calls `add` with each box of pixels `list` can paint.
template <typename Add>
void forEachPainted(const DisplayList& list, double ratio, Add add) {
    auto frame = [&](const Rect& r, double opacity) {
        if (shows(opacity) && r.width > 0 && r.height > 0) add(pixelRect(r, ratio));
    };
    for (const DisplayRecord& record : list.records) {
        if (auto* slot = std::get_if<SlotRecord>(&record)) {
            frame(slot->iconFrame, slot->iconOpacity);
            if (shows(slot->iconOpacity)) add(iconPixels(*slot, ratio));
            const CapsuleRecord halo = markHalo(slot->mark, ratio);
            frame(halo.frame, halo.opacity);
            frame(slot->progress.frame, slot->progress.opacity);
            if (shows(slot->badge.opacity)) add(badgePixels(slot->badge, ratio));
            const FocusRing ring = focusRing(*slot);
            const double out = ring.width / 2;
            frame({ring.frame.x - out, ring.frame.y - out, ring.frame.width + 2 * out, ring.frame.height + 2 * out},
                  ring.opacity);
        } else if (auto* cover = std::get_if<CoverRecord>(&record)) {
            frame(cover->frame, cover->opacity);
        } else if (auto* separator = std::get_if<SeparatorRecord>(&record)) {
            frame(separator->capsule.frame, separator->capsule.opacity);
        } else if (auto* button = std::get_if<AddButtonRecord>(&record)) {
            frame(button->frame, button->opacity);
        }
    }
}

}  // namespace

QRegion paintedRegion(const DisplayList& list, double ratio) {
    QRegion region;
    forEachPainted(list, ratio, [&](const QRect& r) { region += r; });
    return region;
}

QRect paintedBounds(const DisplayList& list, double ratio) {
    QRect bounds;
    forEachPainted(list, ratio, [&](const QRect& r) { bounds |= r; });
    return bounds;
}

QRect iconPixels(const SlotRecord& slot, double ratio) {
    const Rect& f = slot.iconFrame;
    if (f.width <= 0 || f.height <= 0) return {};
    const bool oneToOne = slot.sharp && std::abs(f.width - slot.rasterPoints) < 1e-9 &&
                          std::abs(f.height - slot.rasterPoints) < 1e-9;
    const auto whole = [&](double points) {
        return static_cast<int>(oneToOne ? devicePixels(slot.rasterPoints, ratio) : std::max(1L, std::lround(points * ratio)));
    };
    const int w = whole(f.width), h = whole(f.height);
    return QRect(static_cast<int>(std::lround(f.midX() * ratio - w / 2.0)),
                 static_cast<int>(std::lround(f.midY() * ratio - h / 2.0)), w, h);
}

namespace {

// A shape's geometry and opacity at the precision that still shows.
struct Fine {
    explicit Fine(double pixelsPerPoint) : ratio(pixelsPerPoint) {}
    long at(double points) const { return std::lround(points * ratio * 64); }
    static long opacity(double o) { return std::lround(std::clamp(o, 0.0, 1.0) * 255); }
    bool same(const Rect& a, const Rect& b) const {
        return at(a.x) == at(b.x) && at(a.y) == at(b.y) && at(a.width) == at(b.width) && at(a.height) == at(b.height);
    }
    bool same(const CapsuleRecord& a, const CapsuleRecord& b) const {
        if (opacity(a.opacity) == 0 && opacity(b.opacity) == 0) return true;
        return opacity(a.opacity) == opacity(b.opacity) && a.brightness == b.brightness && a.accent == b.accent &&
               same(a.frame, b.frame);
    }
    bool same(const SlotRecord& a, const SlotRecord& b) const {
        const FocusRing ra = focusRing(a), rb = focusRing(b);
        const bool ringsAlike = opacity(ra.opacity) == opacity(rb.opacity) &&
                                (opacity(ra.opacity) == 0 || (same(ra.frame, rb.frame) && at(ra.width) == at(rb.width) &&
                                                              at(ra.radius) == at(rb.radius)));
        const bool iconsAlike = opacity(a.iconOpacity) == opacity(b.iconOpacity) &&
                                (opacity(a.iconOpacity) == 0 ||
                                 (a.icon.identity() == b.icon.identity() && a.rasterPoints == b.rasterPoints &&
                                  a.brightness == b.brightness && iconPixels(a, ratio) == iconPixels(b, ratio)));
        const bool badgesAlike = opacity(a.badge.opacity) == opacity(b.badge.opacity) &&
                                 (opacity(a.badge.opacity) == 0 ||
                                  (a.badge.text == b.badge.text && badgePixels(a.badge, ratio) == badgePixels(b.badge, ratio)));
        const bool progressAlike = same(progressTrough(a.progress), progressTrough(b.progress)) &&
                                   same(progressFill(a.progress), progressFill(b.progress));
        // The edge is stronger than its mark: it may still show where the mark no longer does.
        return iconsAlike && ringsAlike && badgesAlike && progressAlike && same(a.mark, b.mark) &&
               same(markHalo(a.mark, ratio), markHalo(b.mark, ratio));
    }
    bool same(const SeparatorRecord& a, const SeparatorRecord& b) const { return same(a.capsule, b.capsule); }
    bool same(const CoverRecord& a, const CoverRecord& b) const {
        if (opacity(a.opacity) == 0 && opacity(b.opacity) == 0) return true;
        return opacity(a.opacity) == opacity(b.opacity) && pixelRect(a.frame, ratio) == pixelRect(b.frame, ratio);
    }
    bool same(const AddButtonRecord& a, const AddButtonRecord& b) const {
        if (opacity(a.opacity) == 0 && opacity(b.opacity) == 0) return true;
        return opacity(a.opacity) == opacity(b.opacity) && a.brightness == b.brightness && same(a.frame, b.frame);
    }
    double ratio;
};

}  // namespace

bool paintsTheSame(const DisplayList& a, const DisplayList& b, double ratio) {
    if (a.records.size() != b.records.size()) return false;
    const Fine fine(ratio);
    for (std::size_t i = 0; i < a.records.size(); ++i) {
        const bool same = std::visit(
            [&](const auto& x) {
                using Record = std::decay_t<decltype(x)>;
                const auto* y = std::get_if<Record>(&b.records[i]);
                return y && fine.same(x, *y);
            },
            a.records[i]);
        if (!same) return false;
    }
    return true;
}

}  // namespace orrinet
