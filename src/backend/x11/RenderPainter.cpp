#include "backend/x11/RenderPainter.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "backend/qt/Overloaded.h"
#include "backend/qt/QtIconRasterizer.h"
#include "backend/qt/PaintHelpers.h"
#include "backend/x11/X11Support.h"

namespace orrinet::x11 {

namespace {

xcb_render_fixed_t fixed(double v) { return static_cast<xcb_render_fixed_t>(std::lround(v * 65536)); }
xcb_render_pointfix_t point(double x, double y) { return {fixed(x), fixed(y)}; }

// The outline of a capsule (a rectangle with round ends on its short sides), clockwise on screen.
std::vector<xcb_render_pointfix_t> capsuleOutline(double x, double y, double w, double h) {
    constexpr int steps = 8;  // per round end
    const double r = std::min(w, h) / 2;
    const bool wide = w >= h;
    const double ax = wide ? x + r : x + w / 2, ay = wide ? y + h / 2 : y + r;
    const double bx = wide ? x + w - r : ax, by = wide ? ay : y + h - r;
    const double start = wide ? -std::numbers::pi / 2 : 0;
    std::vector<xcb_render_pointfix_t> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = start + std::numbers::pi * i / steps;
        points.push_back(point(bx + r * std::cos(t), by + r * std::sin(t)));
    }
    for (int i = 0; i <= steps; ++i) {
        const double t = start + std::numbers::pi * (1 + double(i) / steps);
        points.push_back(point(ax + r * std::cos(t), ay + r * std::sin(t)));
    }
    return points;
}

// A stroke of `width` along a rounded rectangle's centre line, as a closed strip of outer and
// inner points. Its edges are the centre line's corners offset both ways, as QPainter strokes it.
std::vector<xcb_render_pointfix_t> roundedRing(double x, double y, double w, double h, double radius, double width) {
    constexpr int steps = 8;  // per corner
    const double r = std::min({radius, w / 2, h / 2});
    const double outer = r + width / 2, inner = std::max(0.0, r - width / 2);
    // Corner centres clockwise on screen from the top right, each with the angle its arc starts at.
    const double corners[4][3] = {{x + w - r, y + r, -std::numbers::pi / 2},
                                  {x + w - r, y + h - r, 0},
                                  {x + r, y + h - r, std::numbers::pi / 2},
                                  {x + r, y + r, std::numbers::pi}};
    std::vector<xcb_render_pointfix_t> strip;
    for (const auto& [cx, cy, start] : corners)
        for (int i = 0; i <= steps; ++i) {
            const double t = start + std::numbers::pi / 2 * i / steps;
            strip.push_back(point(cx + outer * std::cos(t), cy + outer * std::sin(t)));
            strip.push_back(point(cx + inner * std::cos(t), cy + inner * std::sin(t)));
        }
    strip.push_back(strip[0]);
    strip.push_back(strip[1]);
    return strip;
}

}  // namespace

RenderPainter::RenderPainter(xcb_connection_t* connection, xcb_drawable_t drawable, SharpIcons& icons)
    : c_(connection), drawable_(drawable), icons_(icons) {
    if (!c_) return;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c_, &xcb_render_id);
    if (!ext || !ext->present) return;
    Reply<xcb_render_query_version_reply_t> version(
        xcb_render_query_version_reply(c_, xcb_render_query_version(c_, 0, 11), nullptr));
    Reply<xcb_render_query_pict_formats_reply_t> formats(
        xcb_render_query_pict_formats_reply(c_, xcb_render_query_pict_formats(c_), nullptr));
    if (!version || !formats) return;
    for (auto it = xcb_render_query_pict_formats_formats_iterator(formats.get()); it.rem; xcb_render_pictforminfo_next(&it)) {
        const xcb_render_pictforminfo_t& f = *it.data;
        if (f.type != XCB_RENDER_PICT_TYPE_DIRECT) continue;
        const xcb_render_directformat_t& d = f.direct;
        if (f.depth == 32 && d.alpha_mask == 0xff && d.alpha_shift == 24 && d.red_mask == 0xff && d.red_shift == 16 &&
            d.green_mask == 0xff && d.green_shift == 8 && d.blue_mask == 0xff && d.blue_shift == 0)
            argb32_ = f.id;
        const bool alphaOnly = d.red_mask == 0 && d.green_mask == 0 && d.blue_mask == 0;
        if (f.depth == 8 && d.alpha_mask == 0xff && alphaOnly) a8_ = f.id;
        if (f.depth == 1 && d.alpha_mask == 1 && alphaOnly) a1_ = f.id;
    }
    for (auto screens = xcb_render_query_pict_formats_screens_iterator(formats.get()); screens.rem;
         xcb_render_pictscreen_next(&screens))
        for (auto depths = xcb_render_pictscreen_depths_iterator(screens.data); depths.rem; xcb_render_pictdepth_next(&depths))
            for (auto v = xcb_render_pictdepth_visuals_iterator(depths.data); v.rem; xcb_render_pictvisual_next(&v))
                visualFormats_.emplace(v.data->visual, v.data->format);
    swapBytes_ = xcb_get_setup(c_)->image_byte_order != (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? XCB_IMAGE_ORDER_LSB_FIRST
                                                                                         : XCB_IMAGE_ORDER_MSB_FIRST);
}

RenderPainter::~RenderPainter() {
    if (!c_) return;
    for (const auto& [key, entry] : uploaded_) release(entry);
    for (const auto& [key, picture] : solids_) xcb_render_free_picture(c_, picture);
    if (gc_) xcb_free_gc(c_, gc_);
    xcb_flush(c_);
}

xcb_render_pictformat_t RenderPainter::formatOf(xcb_visualid_t visual) const {
    auto it = visualFormats_.find(visual);
    return it == visualFormats_.end() ? 0 : it->second;
}

void RenderPainter::clear(xcb_render_picture_t target, const std::vector<xcb_rectangle_t>& rects) {
    if (rects.empty()) return;
    xcb_render_fill_rectangles(c_, XCB_RENDER_PICT_OP_SRC, target, xcb_render_color_t{0, 0, 0, 0},
                               static_cast<std::uint32_t>(rects.size()), rects.data());
}

void RenderPainter::paint(const DisplayList& list, double ratio, xcb_render_picture_t target, const QColor& foreground) {
    if (!usable()) return;
    for (const auto& record : list.records) {
        std::visit(Overloaded{
                       [&](const AddButtonRecord& add) { paintAddButton(add, ratio, target, foreground); },
                       [&](const SeparatorRecord& sep) { paintCapsule(sep.capsule, ratio, target, foreground); },
                       [&](const SlotRecord& slot) {
                           paintIcon(slot, ratio, target);
                           paintCapsule(markHalo(slot.mark, ratio), ratio, target, haloColour(foreground));
                           paintCapsule(slot.mark, ratio, target, foreground);
                           paintFocusRing(slot, ratio, target);
                       },
                   },
                   record);
    }
}

void RenderPainter::paintSymbols(const DisplayList& list, double ratio, xcb_render_picture_t target) {
    if (!usable()) return;
    const QColor opaque(Qt::white);
    auto full = [](auto record) {
        record.opacity = shows(record.opacity) ? 1 : 0;
        return record;
    };
    for (const auto& record : list.records) {
        std::visit(Overloaded{
                       [&](const AddButtonRecord& add) { paintAddButton(full(add), ratio, target, opaque); },
                       [&](const SeparatorRecord& sep) { paintCapsule(full(sep.capsule), ratio, target, opaque); },
                       [&](const SlotRecord& slot) { paintCapsule(full(markHalo(slot.mark, ratio)), ratio, target, opaque); },
                   },
                   record);
    }
}

void RenderPainter::release(const Uploaded& entry) {
    xcb_render_free_picture(c_, entry.picture);
    for (const auto& [size, picture] : entry.scaled) xcb_render_free_picture(c_, picture);
}

// A raster is uploaded once, and scaled once for each size, for as long as its icon cache keeps it.
xcb_render_picture_t RenderPainter::iconPicture(const Raster& raster, QSize size) {
    const RasterData* key = raster.data.get();
    auto it = uploaded_.find(key);
    if (it != uploaded_.end() && it->second.alive.expired()) {
        release(it->second);
        uploaded_.erase(it);
        it = uploaded_.end();
    }
    if (it == uploaded_.end()) {
        std::erase_if(uploaded_, [this](const auto& entry) {
            if (!entry.second.alive.expired()) return false;
            release(entry.second);
            return true;
        });
        const QImage* image = QtIconRasterizer::imageOf(raster);
        if (!image) return 0;
        xcb_render_picture_t picture = upload(*image);
        if (!picture) return 0;
        it = uploaded_.emplace(key, Uploaded{raster.data, picture, {}}).first;
    }
    Uploaded& entry = it->second;
    if (size == QSize(raster.pixels, raster.pixels)) return entry.picture;
    auto& scaled = entry.scaled[{size.width(), size.height()}];
    if (!scaled) scaled = scaledCopy(entry.picture, raster.pixels, size);
    return scaled;
}

// `source`, `pixels` square, resampled by the server into a new picture of `size`.
xcb_render_picture_t RenderPainter::scaledCopy(xcb_render_picture_t source, int pixels, QSize size) {
    const auto w = static_cast<std::uint16_t>(size.width()), h = static_cast<std::uint16_t>(size.height());
    xcb_pixmap_t pixmap = xcb_generate_id(c_);
    xcb_create_pixmap(c_, 32, pixmap, drawable_, w, h);
    xcb_render_picture_t picture = xcb_generate_id(c_);
    xcb_render_create_picture(c_, picture, pixmap, argb32_, 0, nullptr);
    xcb_free_pixmap(c_, pixmap);
    const double n = pixels;
    const xcb_render_transform_t scale{fixed(n / w), 0, 0, 0, fixed(n / h), 0, 0, 0, fixed(1)};
    xcb_render_set_picture_transform(c_, source, scale);
    xcb_render_composite(c_, XCB_RENDER_PICT_OP_SRC, source, 0, picture, 0, 0, 0, 0, 0, 0, w, h);
    const xcb_render_transform_t identity{fixed(1), 0, 0, 0, fixed(1), 0, 0, 0, fixed(1)};
    xcb_render_set_picture_transform(c_, source, identity);
    return picture;
}

xcb_render_picture_t RenderPainter::upload(const QImage& source) {
    if (source.isNull()) return 0;
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (swapBytes_)
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) row[x] = qbswap(row[x]);
        }
    const auto w = static_cast<std::uint16_t>(image.width()), h = static_cast<std::uint16_t>(image.height());
    xcb_pixmap_t pixmap = xcb_generate_id(c_);
    xcb_create_pixmap(c_, 32, pixmap, drawable_, w, h);
    if (!gc_) {
        gc_ = xcb_generate_id(c_);
        const std::uint32_t noExposures = 0;
        xcb_create_gc(c_, gc_, pixmap, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }
    // In bands that fit the server's largest request.
    const std::size_t rowBytes = std::size_t(w) * 4;
    const std::size_t maxBytes = std::size_t(xcb_get_maximum_request_length(c_)) * 4 - 32;
    const int band = std::max<int>(1, static_cast<int>(maxBytes / rowBytes));
    std::vector<std::uint8_t> packed;
    for (int y = 0; y < h; y += band) {
        const int rows = std::min<int>(band, h - y);
        packed.resize(rowBytes * rows);
        for (int r = 0; r < rows; ++r) std::memcpy(packed.data() + rowBytes * r, image.constScanLine(y + r), rowBytes);
        xcb_put_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc_, w, static_cast<std::uint16_t>(rows), 0,
                      static_cast<std::int16_t>(y), 0, 32, static_cast<std::uint32_t>(packed.size()), packed.data());
    }
    xcb_render_picture_t picture = xcb_generate_id(c_);
    xcb_render_create_picture(c_, picture, pixmap, argb32_, 0, nullptr);
    // The picture keeps the pixmap's pixels alive.
    xcb_free_pixmap(c_, pixmap);
    static constexpr char bilinear[] = "bilinear";
    xcb_render_set_picture_filter(c_, picture, sizeof bilinear - 1, bilinear, 0, nullptr);
    return picture;
}

xcb_render_picture_t RenderPainter::solid(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * std::clamp(opacity, 0.0, 1.0)));
    const QRgb key = qPremultiply(color.rgba());
    if (auto it = solids_.find(key); it != solids_.end()) return it->second;
    if (solids_.size() >= 64) {  // opacities that animate leave many behind
        for (const auto& [k, picture] : solids_) xcb_render_free_picture(c_, picture);
        solids_.clear();
    }
    auto wide = [](int v) { return static_cast<std::uint16_t>(v * 257); };
    xcb_render_picture_t picture = xcb_generate_id(c_);
    xcb_render_create_solid_fill(c_, picture,
                                 {wide(qRed(key)), wide(qGreen(key)), wide(qBlue(key)), wide(qAlpha(key))});
    solids_.emplace(key, picture);
    return picture;
}

void RenderPainter::paintIcon(const SlotRecord& slot, double ratio, xcb_render_picture_t target) {
    const Rect& f = slot.iconFrame;
    if (slot.iconOpacity <= 0 || f.width <= 0 || f.height <= 0) return;
    auto raster = icons_.image(slot.icon, slot.rasterPoints, ratio);
    if (!raster) return;
    const QRect box = iconPixels(slot, ratio);
    xcb_render_picture_t picture = 0;
    // A pressed icon's look changes with every frame of its press: it is made for the frame.
    const bool once = slot.brightness != 0;
    if (once) {
        const QImage* image = QtIconRasterizer::imageOf(*raster);
        const xcb_render_picture_t whole = image ? upload(brightened(*image, slot.brightness)) : 0;
        if (!whole) return;
        if (box.size() == QSize(raster->pixels, raster->pixels)) {
            picture = whole;
        } else {
            picture = scaledCopy(whole, raster->pixels, box.size());
            xcb_render_free_picture(c_, whole);
        }
    } else {
        picture = iconPicture(*raster, box.size());
    }
    if (!picture) return;
    const xcb_render_picture_t mask = slot.iconOpacity < 1 ? solid(QColor(0, 0, 0), slot.iconOpacity) : 0;
    xcb_render_composite(c_, XCB_RENDER_PICT_OP_OVER, picture, mask, target, 0, 0, 0, 0,
                         static_cast<std::int16_t>(box.x()), static_cast<std::int16_t>(box.y()),
                         static_cast<std::uint16_t>(box.width()), static_cast<std::uint16_t>(box.height()));
    if (once) xcb_render_free_picture(c_, picture);
}

void RenderPainter::paintCapsule(const CapsuleRecord& capsule, double ratio, xcb_render_picture_t target,
                                 const QColor& ink) {
    const Rect& f = capsule.frame;
    if (capsule.opacity <= 0 || f.width <= 0 || f.height <= 0) return;
    auto outline = capsuleOutline(f.x * ratio, f.y * ratio, f.width * ratio, f.height * ratio);
    xcb_render_tri_fan(c_, XCB_RENDER_PICT_OP_OVER, solid(brightened(ink, capsule.brightness), capsule.opacity), target,
                       a8_, 0, 0, static_cast<std::uint32_t>(outline.size()), outline.data());
}

void RenderPainter::paintAddButton(const AddButtonRecord& add, double ratio, xcb_render_picture_t target,
                                   const QColor& ink) {
    if (add.opacity <= 0 || add.frame.width <= 0) return;
    const double w = add.frame.width * ratio;
    const double cx = add.frame.midX() * ratio, cy = add.frame.midY() * ratio;
    const double stroke = std::max(ratio, w / 12);
    const xcb_render_picture_t source = solid(brightened(ink, add.brightness), add.opacity);
    // The circle: a ring between two radii.
    constexpr int steps = 32;
    const double outer = w / 2, inner = w / 2 - stroke;
    std::vector<xcb_render_pointfix_t> ring;
    for (int i = 0; i <= steps; ++i) {
        const double t = 2 * std::numbers::pi * i / steps;
        ring.push_back(point(cx + outer * std::cos(t), cy + outer * std::sin(t)));
        ring.push_back(point(cx + inner * std::cos(t), cy + inner * std::sin(t)));
    }
    xcb_render_tri_strip(c_, XCB_RENDER_PICT_OP_OVER, source, target, a8_, 0, 0, static_cast<std::uint32_t>(ring.size()),
                         ring.data());
    // The plus: two strokes with round caps.
    const double arm = w * 0.25;
    for (bool across : {true, false}) {
        auto stroked = across ? capsuleOutline(cx - arm - stroke / 2, cy - stroke / 2, 2 * arm + stroke, stroke)
                              : capsuleOutline(cx - stroke / 2, cy - arm - stroke / 2, stroke, 2 * arm + stroke);
        xcb_render_tri_fan(c_, XCB_RENDER_PICT_OP_OVER, source, target, a8_, 0, 0,
                           static_cast<std::uint32_t>(stroked.size()), stroked.data());
    }
}

void RenderPainter::paintFocusRing(const SlotRecord& slot, double ratio, xcb_render_picture_t target) {
    const FocusRing ring = focusRing(slot);
    if (ring.opacity <= 0) return;
    const Rect& f = ring.frame;
    auto strip = roundedRing(f.x * ratio, f.y * ratio, f.width * ratio, f.height * ratio, ring.radius * ratio,
                             ring.width * ratio);
    xcb_render_tri_strip(c_, XCB_RENDER_PICT_OP_OVER, solid(focusRingColour(), ring.opacity), target, a8_, 0, 0,
                         static_cast<std::uint32_t>(strip.size()), strip.data());
}

}  // namespace orrinet::x11
