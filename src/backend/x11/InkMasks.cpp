#include "backend/x11/InkMasks.h"

#include <QPainter>
#include <cmath>

#include "backend/x11/RenderUpload.h"

namespace orrinet::x11 {

namespace {

// Enough for the marks of every place a sweep puts them, at a few sizes.
constexpr std::size_t mostMasks = 512;

int floorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

InkMasks::InkMasks(xcb_connection_t* connection, xcb_drawable_t drawable, xcb_render_pictformat_t a8)
    : c_(connection), drawable_(drawable), a8_(a8) {}

InkMasks::Mask InkMasks::capsule(const Rect& frame, double ratio) { return mask(Kind::capsule, frame, ratio, 0, 0); }

InkMasks::Mask InkMasks::addSymbol(const Rect& frame, double ratio) {
    return mask(Kind::addSymbol, frame, ratio, addSymbolStroke(frame.width, 1), 0);
}

InkMasks::Mask InkMasks::focusRing(const FocusRing& ring, double ratio) {
    return mask(Kind::focusRing, ring.frame, ratio, ring.width, ring.radius);
}

InkMasks::Mask InkMasks::mask(Kind kind, const Rect& frame, double ratio, double width, double radius) {
    if (!c_ || !a8_ || frame.width <= 0 || frame.height <= 0 || ratio <= 0) return {};
    const auto eighths = [ratio](double points) { return static_cast<int>(std::lround(points * ratio * 8)); };
    const int x = eighths(frame.x), y = eighths(frame.y);
    const Key key{static_cast<int>(kind), x - 8 * floorDiv(x, 8), y - 8 * floorDiv(y, 8), eighths(frame.width),
                  eighths(frame.height), eighths(width), eighths(radius)};
    [[maybe_unused]] const auto [k, fx, fy, w, h, stroke, corner] = key;
    // A stroke reaches half its width past the frame; antialiasing a pixel more.
    const int pad = 1 + (kind == Kind::focusRing ? (stroke + 15) / 16 : 0);
    const QPoint at(floorDiv(x, 8) - pad, floorDiv(y, 8) - pad);
    auto it = masks_.find(key);
    if (it == masks_.end()) {
        if (masks_.size() >= mostMasks) masks_.clear();
        const QSize size((fx + w + 7) / 8 + 2 * pad, (fy + h + 7) / 8 + 2 * pad);
        QImage coverage(size, QImage::Format_Alpha8);
        coverage.fill(0);
        {
            QPainter painter(&coverage);
            painter.setRenderHint(QPainter::Antialiasing, true);
            const QRectF shape(pad + fx / 8.0, pad + fy / 8.0, w / 8.0, h / 8.0);
            const QColor ink(Qt::black);
            switch (kind) {
                case Kind::capsule: drawCapsule(painter, shape, ink); break;
                case Kind::addSymbol: drawAddSymbol(painter, shape, stroke / 8.0, ink); break;
                case Kind::focusRing: drawRoundedOutline(painter, shape, corner / 8.0, stroke / 8.0, ink); break;
            }
        }
        PictureHandle picture = uploadPicture(c_, drawable_, gc_, 8, a8_, coverage);
        if (!picture) return {};
        QRegion halfCovered = halfOpaquePixels(coverage, 255);
        it = masks_.emplace(key, Entry{std::move(picture), std::move(coverage), std::move(halfCovered)}).first;
    }
    const Entry& entry = it->second;
    return {entry.picture.get(), at, entry.coverage.size(), &entry.coverage, &entry.halfCovered};
}

}  // namespace orrinet::x11
