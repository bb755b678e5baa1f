#include "backend/x11/RenderPainter.h"

#include <xcb/xcb_renderutil.h>

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "backend/qt/Overloaded.h"
#include "backend/x11/RenderUpload.h"
#include "backend/qt/QtIconRasterizer.h"
#include "backend/qt/PaintHelpers.h"
#include "backend/x11/X11Support.h"

namespace orrinet::x11 {

namespace {

xcb_render_fixed_t fixed(double v) { return static_cast<xcb_render_fixed_t>(std::lround(v * 65536)); }

// The parts of `r` outside `hole`, which it meets: the bands above and below it, and beside it.
std::array<QRect, 4> outside(const QRect& r, const QRect& hole) {
    const QRect middle(QPoint(r.left(), std::max(r.top(), hole.top())),
                       QPoint(r.right(), std::min(r.bottom(), hole.bottom())));
    return {QRect(r.topLeft(), QPoint(r.right(), hole.top() - 1)),
            QRect(QPoint(r.left(), hole.bottom() + 1), r.bottomRight()),
            QRect(middle.topLeft(), QPoint(hole.left() - 1, middle.bottom())),
            QRect(QPoint(hole.right() + 1, middle.top()), middle.bottomRight())};
}

}  // namespace

RenderPainter::RenderPainter(xcb_connection_t* connection, xcb_drawable_t drawable, SharpIcons& icons)
    : c_(connection), drawable_(drawable), icons_(icons) {
    if (!c_) return;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c_, &xcb_render_id);
    if (!ext || !ext->present) return;
    // The formats are asked for once per connection (and kept by the library until it closes).
    formats_ = xcb_render_util_query_formats(c_);
    if (!formats_) return;
    const auto standard = [this](xcb_pict_standard_t kind) {
        const xcb_render_pictforminfo_t* f = xcb_render_util_find_standard_format(formats_, kind);
        return f ? f->id : xcb_render_pictformat_t(0);
    };
    argb32_ = standard(XCB_PICT_STANDARD_ARGB_32);
    a8_ = standard(XCB_PICT_STANDARD_A_8);
    swapBytes_ = xcb_get_setup(c_)->image_byte_order != (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? XCB_IMAGE_ORDER_LSB_FIRST
                                                                                         : XCB_IMAGE_ORDER_MSB_FIRST);
    if (usable()) masks_ = std::make_unique<InkMasks>(c_, drawable_, a8_);
}

xcb_render_pictformat_t RenderPainter::formatOf(xcb_visualid_t visual) const {
    const xcb_render_pictvisual_t* v = formats_ ? xcb_render_util_find_visual_format(formats_, visual) : nullptr;
    return v ? v->format : 0;
}

void RenderPainter::clear(xcb_render_picture_t target, const std::vector<xcb_rectangle_t>& rects) {
    if (rects.empty()) return;
    xcb_render_fill_rectangles(c_, XCB_RENDER_PICT_OP_SRC, target, xcb_render_color_t{0, 0, 0, 0},
                               static_cast<std::uint32_t>(rects.size()), rects.data());
}

void RenderPainter::paint(const DisplayList& list, double ratio, xcb_render_picture_t target, const QColor& foreground,
                          const QColor& background, const QColor& accentColour) {
    const QColor accent = accentColour.isValid() ? accentColour : focusRingColour();
    if (!usable()) return;
    for (const auto& record : list.records) {
        std::visit(Overloaded{
                       [&](const CoverRecord& cover) { paintCover(cover, ratio, target, background); },
                       [&](const AddButtonRecord& add) { paintAddButton(add, ratio, target, foreground); },
                       [&](const SeparatorRecord& sep) { paintCapsule(sep.capsule, ratio, target, foreground); },
                       [&](const SlotRecord& slot) {
                           paintIcon(slot, ratio, target);
                           const QColor& markInk = slot.mark.accent ? accent : foreground;
                           paintCapsule(markHalo(slot.mark, ratio), ratio, target, haloColour(markInk));
                           paintCapsule(slot.mark, ratio, target, markInk);
                           paintCapsule(progressTrough(slot.progress), ratio, target, progressTroughColour());
                           paintCapsule(progressFill(slot.progress), ratio, target, focusRingColour());
                           paintBadge(slot.badge, ratio, target);
                           paintFocusRing(slot, ratio, target);
                       },
                   },
                   record);
    }
}

QRegion RenderPainter::halfOpaqueRegion(const DisplayList& list, double ratio, const QRect& covered) {
    QRegion region;
    if (!usable()) return region;
    const auto byte = [](double opacity) { return static_cast<int>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255)); };
    // What a layer drawn at `opacity` keeps of `coverage`; the one at full opacity is known. Of a
    // layer partly inside `covered` (most of a magnified icon lies over the bar), only the rest
    // is worked out.
    const auto add = [&](const QImage& coverage, const QRegion& whole, QPoint at, int opacity) {
        const QRect place(at, coverage.size());
        if (opacity <= 0 || covered.contains(place)) return;
        if (!covered.intersects(place)) {
            region += (opacity == 255 ? whole : halfOpaquePixels(coverage, opacity)).translated(at);
            return;
        }
        for (const QRect& part : outside(place, covered))
            if (!part.isEmpty()) region += halfOpaqueIn(coverage, opacity, part.translated(-at)).translated(at);
    };
    const auto addMask = [&](const InkMasks::Mask& mask, int opacity) {
        if (mask.coverage) add(*mask.coverage, *mask.halfCovered, mask.at, opacity);
    };
    for (const auto& record : list.records) {
        std::visit(Overloaded{
                       [&](const CoverRecord& cover) {
                           if (shows(cover.opacity)) {
                               const QRect r = pixelRect(cover.frame, ratio);
                               if (!covered.contains(r)) region += QRegion(r) - covered;
                           }
                       },
                       // However faint, marks' edges, separators and the add symbol are kept whole.
                       [&](const AddButtonRecord& button) {
                           if (button.opacity > 0) addMask(masks_->addSymbol(button.frame, ratio), 255);
                       },
                       [&](const SeparatorRecord& sep) {
                           if (sep.capsule.opacity > 0) addMask(masks_->capsule(sep.capsule.frame, ratio), 255);
                       },
                       [&](const SlotRecord& slot) {
                           if (slot.iconOpacity > 0)
                               if (const Copy* copy = iconCopy(slot, ratio))
                                   add(copy->alpha, copy->halfOpaque, iconPixels(slot, ratio).topLeft(), byte(slot.iconOpacity));
                           const CapsuleRecord halo = markHalo(slot.mark, ratio);
                           if (halo.opacity > 0) addMask(masks_->capsule(halo.frame, ratio), 255);
                           for (const CapsuleRecord& bar : {progressTrough(slot.progress), progressFill(slot.progress)})
                               if (bar.opacity > 0) addMask(masks_->capsule(bar.frame, ratio), byte(bar.opacity));
                           if (shows(slot.badge.opacity))
                               if (const Badge* badge = badgeCopy(slot.badge, ratio))
                                   add(badge->alpha, badge->halfOpaque, badgePixels(slot.badge, ratio).topLeft(),
                                       byte(slot.badge.opacity));
                           const FocusRing ring = focusRing(slot);
                           if (ring.opacity > 0) addMask(masks_->focusRing(ring, ratio), byte(ring.opacity));
                       },
                   },
                   record);
    }
    return region;
}

const QRegion& RenderPainter::halfOpaqueIn(const QImage& coverage, int opacity, const QRect& part) {
    const PartKey key{coverage.cacheKey(), opacity, part.x(), part.y(), part.width(), part.height()};
    if (auto it = parts_.find(key); it != parts_.end()) return it->second;
    if (parts_.size() >= 512) parts_.clear();
    return parts_.emplace(key, halfOpaquePixels(coverage, opacity, part)).first->second;
}

// A raster is uploaded once, and scaled once for each size, for as long as its icon cache keeps it.
const RenderPainter::Copy* RenderPainter::iconCopy(const SlotRecord& slot, double ratio) {
    auto raster = icons_.image(slot.icon, slot.rasterPoints, ratio);
    if (!raster) return nullptr;
    const QSize size = iconPixels(slot, ratio).size();
    if (size.isEmpty()) return nullptr;
    const RasterData* key = raster->data.get();
    auto it = uploaded_.find(key);
    if (it != uploaded_.end() && it->second.alive.expired()) {
        uploaded_.erase(it);
        it = uploaded_.end();
    }
    if (it == uploaded_.end()) {
        std::erase_if(uploaded_, [](const auto& entry) { return entry.second.alive.expired(); });
        const QImage* image = QtIconRasterizer::imageOf(*raster);
        if (!image) return nullptr;
        PictureHandle picture = upload(*image);
        if (!picture) return nullptr;
        QImage alpha = image->convertToFormat(QImage::Format_ARGB32_Premultiplied).convertToFormat(QImage::Format_Alpha8);
        QRegion halfOpaque = halfOpaquePixels(alpha, 255);
        Copy whole{std::move(picture), std::move(alpha), std::move(halfOpaque)};
        it = uploaded_.emplace(key, Uploaded{raster->data, std::move(whole), {}}).first;
    }
    Uploaded& entry = it->second;
    if (size == QSize(raster->pixels, raster->pixels)) return &entry.whole;
    Copy& scaled = entry.scaled[{size.width(), size.height()}];
    if (!scaled.picture) {
        // Drawn afresh at the size it is shown at, as the bar's icons are: a large raster scaled
        // down by the server's bilinear filter loses detail and shimmers as the size changes.
        if (size.width() == size.height())
            if (auto own = icons_.fresh(slot.icon, size.width()))
                if (const QImage* image = QtIconRasterizer::imageOf(*own)) {
                    scaled.picture = upload(*image);
                    scaled.alpha = image->convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                       .convertToFormat(QImage::Format_Alpha8);
                }
        if (!scaled.picture) scaled.picture = scaledCopy(entry.whole.picture.get(), raster->pixels, size, &scaled.alpha);
        scaled.halfOpaque = halfOpaquePixels(scaled.alpha, 255);
    }
    return scaled.picture ? &scaled : nullptr;
}

// `source`, `pixels` square, resampled by the server into a new picture of `size`; and, when
// asked, the alpha the server made (one round trip, once for each size an icon is shown at).
PictureHandle RenderPainter::scaledCopy(xcb_render_picture_t source, int pixels, QSize size, QImage* alpha) {
    const auto w = static_cast<std::uint16_t>(size.width()), h = static_cast<std::uint16_t>(size.height());
    PixmapHandle pixmap(c_, xcb_generate_id(c_));
    xcb_create_pixmap(c_, 32, pixmap.get(), drawable_, w, h);
    PictureHandle picture(c_, xcb_generate_id(c_));
    xcb_render_create_picture(c_, picture.get(), pixmap.get(), argb32_, 0, nullptr);
    const double n = pixels;
    const xcb_render_transform_t scale{fixed(n / w), 0, 0, 0, fixed(n / h), 0, 0, 0, fixed(1)};
    xcb_render_set_picture_transform(c_, source, scale);
    xcb_render_composite(c_, XCB_RENDER_PICT_OP_SRC, source, 0, picture.get(), 0, 0, 0, 0, 0, 0, w, h);
    const xcb_render_transform_t identity{fixed(1), 0, 0, 0, fixed(1), 0, 0, 0, fixed(1)};
    xcb_render_set_picture_transform(c_, source, identity);
    std::optional<xcb_get_image_cookie_t> pixels32;
    if (alpha) pixels32 = xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap.get(), 0, 0, w, h, ~0u);
    pixmap.reset();  // the picture keeps its pixels
    if (pixels32) {
        *alpha = QImage(size, QImage::Format_Alpha8);
        alpha->fill(0);
        Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(c_, *pixels32, nullptr));
        const auto* data = reply ? reinterpret_cast<const quint32*>(xcb_get_image_data(reply.get())) : nullptr;
        if (data && xcb_get_image_data_length(reply.get()) >= int(w) * h * 4)
            for (int y = 0; y < h; ++y) {
                uchar* row = alpha->scanLine(y);
                for (int x = 0; x < w; ++x) {
                    const quint32 pixel = swapBytes_ ? qbswap(data[y * w + x]) : data[y * w + x];
                    row[x] = static_cast<uchar>(pixel >> 24);
                }
            }
    }
    return picture;
}

PictureHandle RenderPainter::upload(const QImage& source) {
    if (source.isNull()) return {};
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (swapBytes_)
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) row[x] = qbswap(row[x]);
        }
    PictureHandle picture = uploadPicture(c_, drawable_, gc_, 32, argb32_, image);
    static constexpr char bilinear[] = "bilinear";
    xcb_render_set_picture_filter(c_, picture.get(), sizeof bilinear - 1, bilinear, 0, nullptr);
    return picture;
}

xcb_render_picture_t RenderPainter::solid(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * std::clamp(opacity, 0.0, 1.0)));
    const QRgb key = qPremultiply(color.rgba());
    if (auto it = solids_.find(key); it != solids_.end()) return it->second.get();
    // Icons fade through every 8-bit opacity as a sweep magnifies them: keep them all, for the few
    // colours drawn, rather than make them again on every frame of a sweep.
    if (solids_.size() >= 1024) solids_.clear();
    auto wide = [](int v) { return static_cast<std::uint16_t>(v * 257); };
    PictureHandle picture(c_, xcb_generate_id(c_));
    xcb_render_create_solid_fill(c_, picture.get(),
                                 {wide(qRed(key)), wide(qGreen(key)), wide(qBlue(key)), wide(qAlpha(key))});
    return solids_.emplace(key, std::move(picture)).first->second.get();
}

void RenderPainter::paintIcon(const SlotRecord& slot, double ratio, xcb_render_picture_t target) {
    const Rect& f = slot.iconFrame;
    if (slot.iconOpacity <= 0 || f.width <= 0 || f.height <= 0) return;
    const QRect box = iconPixels(slot, ratio);
    xcb_render_picture_t picture = 0;
    // A pressed icon's look changes with every frame of its press: it is made for the frame.
    PictureHandle once;
    if (slot.brightness != 0) {
        auto raster = icons_.image(slot.icon, slot.rasterPoints, ratio);
        const QImage* image = raster ? QtIconRasterizer::imageOf(*raster) : nullptr;
        once = image ? upload(brightened(*image, slot.brightness)) : PictureHandle();
        if (!once) return;
        if (box.size() != QSize(raster->pixels, raster->pixels)) once = scaledCopy(once.get(), raster->pixels, box.size());
        picture = once.get();
    } else if (const Copy* copy = iconCopy(slot, ratio)) {
        picture = copy->picture.get();
    }
    if (!picture) return;
    const xcb_render_picture_t mask = slot.iconOpacity < 1 ? solid(QColor(0, 0, 0), slot.iconOpacity) : 0;
    xcb_render_composite(c_, XCB_RENDER_PICT_OP_OVER, picture, mask, target, 0, 0, 0, 0,
                         static_cast<std::int16_t>(box.x()), static_cast<std::int16_t>(box.y()),
                         static_cast<std::uint16_t>(box.width()), static_cast<std::uint16_t>(box.height()));
}

// A badge is drawn once for each text and size; a sweep shows it at a few dozen sizes.
const RenderPainter::Badge* RenderPainter::badgeCopy(const BadgeRecord& badge, double ratio) {
    const QRect box = badgePixels(badge, ratio);
    if (box.isEmpty()) return nullptr;
    const BadgeKey key{badge.text, box.width(), box.height()};
    if (auto it = badges_.find(key); it != badges_.end()) return &it->second;
    if (badges_.size() >= 256) badges_.clear();
    const QImage image = badgeImage(badge, box.size());
    PictureHandle picture = upload(image);
    if (!picture) return nullptr;
    QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    QRegion halfOpaque = halfOpaquePixels(alpha, 255);
    return &badges_.emplace(key, Badge{std::move(picture), std::move(alpha), std::move(halfOpaque)}).first->second;
}

void RenderPainter::paintBadge(const BadgeRecord& badge, double ratio, xcb_render_picture_t target) {
    if (!shows(badge.opacity)) return;
    const Badge* copy = badgeCopy(badge, ratio);
    if (!copy) return;
    const QRect box = badgePixels(badge, ratio);
    const xcb_render_picture_t mask = badge.opacity < 1 ? solid(QColor(0, 0, 0), badge.opacity) : 0;
    xcb_render_composite(c_, XCB_RENDER_PICT_OP_OVER, copy->picture.get(), mask, target, 0, 0, 0, 0,
                         static_cast<std::int16_t>(box.x()), static_cast<std::int16_t>(box.y()),
                         static_cast<std::uint16_t>(box.width()), static_cast<std::uint16_t>(box.height()));
}

void RenderPainter::paintCover(const CoverRecord& cover, double ratio, xcb_render_picture_t target, const QColor& paper) {
    if (!shows(cover.opacity)) return;
    const QRect r = pixelRect(cover.frame, ratio);
    if (r.isEmpty()) return;
    const xcb_rectangle_t rect{static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                               static_cast<std::uint16_t>(r.width()), static_cast<std::uint16_t>(r.height())};
    QColor c = paper;
    c.setAlphaF(static_cast<float>(c.alphaF() * std::clamp(cover.opacity, 0.0, 1.0)));
    const QRgb p = qPremultiply(c.rgba());
    const auto wide = [](int v) { return static_cast<std::uint16_t>(v * 257); };
    xcb_render_fill_rectangles(c_, XCB_RENDER_PICT_OP_OVER, target,
                               xcb_render_color_t{wide(qRed(p)), wide(qGreen(p)), wide(qBlue(p)), wide(qAlpha(p))}, 1, &rect);
}

void RenderPainter::paintMask(const InkMasks::Mask& mask, xcb_render_picture_t target, const QColor& ink,
                              double opacity) {
    if (!mask.picture) return;
    xcb_render_composite(c_, XCB_RENDER_PICT_OP_OVER, solid(ink, opacity), mask.picture, target, 0, 0, 0, 0,
                         static_cast<std::int16_t>(mask.at.x()), static_cast<std::int16_t>(mask.at.y()),
                         static_cast<std::uint16_t>(mask.size.width()), static_cast<std::uint16_t>(mask.size.height()));
}

void RenderPainter::paintCapsule(const CapsuleRecord& capsule, double ratio, xcb_render_picture_t target,
                                 const QColor& ink) {
    if (capsule.opacity <= 0) return;
    paintMask(masks_->capsule(capsule.frame, ratio), target, brightened(ink, capsule.brightness), capsule.opacity);
}

void RenderPainter::paintAddButton(const AddButtonRecord& add, double ratio, xcb_render_picture_t target,
                                   const QColor& ink) {
    if (add.opacity <= 0) return;
    paintMask(masks_->addSymbol(add.frame, ratio), target, brightened(ink, add.brightness), add.opacity);
}

void RenderPainter::paintFocusRing(const SlotRecord& slot, double ratio, xcb_render_picture_t target) {
    const FocusRing ring = focusRing(slot);
    if (ring.opacity <= 0) return;
    paintMask(masks_->focusRing(ring, ratio), target, focusRingColour(), ring.opacity);
}

}  // namespace orrinet::x11
