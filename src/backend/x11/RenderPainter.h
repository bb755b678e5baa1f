#pragma once
// Paints a strip's display list on the X server with XRender, for a surface that repaints on
// every pointer move: each icon is drawn and uploaded once for each whole-pixel size it is shown
// at, and then only copied (no filter, no transform) into its box of whole pixels; capsules, the add symbol and the focus ring are masks drawn once (InkMasks). Looks as
// StripPainter does, but for icons placed on whole pixels and shapes placed to an eighth of one.
// It keeps the alpha of everything it uploads, so it can say which pixels a list covers without
// asking the server.

#include <xcb/render.h>

#include <QColor>
#include <QImage>
#include <QRegion>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "backend/x11/InkMasks.h"
#include "platform/DisplayList.h"
#include "strip/SharpIcons.h"

namespace orrinet::x11 {

class RenderPainter {
public:
    // `drawable` is any drawable of the screen to paint on (its root window will do).
    RenderPainter(xcb_connection_t* connection, xcb_drawable_t drawable, SharpIcons& icons);
    RenderPainter(const RenderPainter&) = delete;
    RenderPainter& operator=(const RenderPainter&) = delete;

    // False when the server has no XRender or none of the formats needed.
    bool usable() const { return argb32_ && a8_; }
    xcb_render_pictformat_t argb32() const { return argb32_; }
    // The format of windows of `visual`; 0 when XRender has none.
    xcb_render_pictformat_t formatOf(xcb_visualid_t visual) const;

    // Draws `list`, in points, over `target` at `ratio` pixels per point.
    // Covers are filled with `background`, the bar's own.
    void paint(const DisplayList& list, double ratio, xcb_render_picture_t target, const QColor& foreground,
               const QColor& background, const QColor& accent = QColor());
    // The device pixels `list` paints at least half opaque, and its marks' edges, separators and
    // add symbol however faint they are: a window's shape without a compositor. Layers are not
    // summed: a pixel two faint layers make half opaque together is left out. What lies inside
    // `covered`, a part the caller keeps whole anyway, is left out too.
    QRegion halfOpaqueRegion(const DisplayList& list, double ratio, const QRect& covered = {});
    // Fills `rects` of `target` with transparency.
    void clear(xcb_render_picture_t target, const std::vector<xcb_rectangle_t>& rects);
    // `image` as a 32-bit picture of the server's; none for a null image.
    PictureHandle upload(const QImage& image);

private:
    void paintCover(const CoverRecord& cover, double ratio, xcb_render_picture_t target, const QColor& paper);
    void paintBadge(const BadgeRecord& badge, double ratio, xcb_render_picture_t target);
    struct Badge {
        PictureHandle picture;
        QImage alpha;
        QRegion halfOpaque;
    };
    const Badge* badgeCopy(const BadgeRecord& badge, double ratio);
    void paintIcon(const SlotRecord& slot, double ratio, xcb_render_picture_t target);
    void paintCapsule(const CapsuleRecord& capsule, double ratio, xcb_render_picture_t target, const QColor& ink);
    void paintAddButton(const AddButtonRecord& add, double ratio, xcb_render_picture_t target, const QColor& ink);
    void paintFocusRing(const SlotRecord& slot, double ratio, xcb_render_picture_t target);
    void paintMask(const InkMasks::Mask& mask, xcb_render_picture_t target, const QColor& ink, double opacity);
    // An icon's picture at one size, with its alpha (Format_Alpha8) and the pixels that are at
    // least half opaque.
    struct Copy {
        PictureHandle picture;
        QImage alpha;
        QRegion halfOpaque;
    };
    const Copy* iconCopy(const SlotRecord& slot, double ratio);
    PictureHandle scaledCopy(xcb_render_picture_t source, int pixels, QSize size, QImage* alpha = nullptr);
    xcb_render_picture_t solid(QColor color, double opacity);
    // halfOpaquePixels of a part of a layer, kept: a sweep asks the same of each icon size and
    // mask again and again, for the rows that hang below the bar.
    const QRegion& halfOpaqueIn(const QImage& coverage, int opacity, const QRect& part);

    xcb_connection_t* c_;
    FlushAtEnd flush_{c_};  // after every handle below
    xcb_drawable_t drawable_;
    SharpIcons& icons_;
    xcb_render_pictformat_t argb32_ = 0;
    xcb_render_pictformat_t a8_ = 0;
    const xcb_render_query_pict_formats_reply_t* formats_ = nullptr;  // xcb-render-util's
    bool swapBytes_ = false;
    GcHandle gc_;  // for uploads into 32-bit pixmaps
    struct Uploaded {
        std::weak_ptr<const RasterData> alive;
        Copy whole;
        std::map<std::pair<int, int>, Copy> scaled;  // by width and height
    };
    std::unordered_map<const RasterData*, Uploaded> uploaded_;
    std::unordered_map<QRgb, PictureHandle> solids_;  // keyed by premultiplied colour
    struct PartKey {
        qint64 image;  // QImage::cacheKey
        int opacity, x, y, width, height;
        auto operator<=>(const PartKey&) const = default;
    };
    std::map<PartKey, QRegion> parts_;  // at most 512
    struct BadgeKey {
        std::string text;
        int width, height;
        auto operator<=>(const BadgeKey&) const = default;
    };
    std::map<BadgeKey, Badge> badges_;  // at most 256
    std::unique_ptr<InkMasks> masks_;  // once the formats are known
};

}  // namespace orrinet::x11
