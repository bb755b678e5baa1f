#pragma once
// Paints a strip's display list on the X server with XRender, for a surface that repaints on
// every pointer move: each icon is uploaded once, scaled by the server once for each whole-pixel
// size it is shown at, and then only copied (no filter, no transform) into its box of whole
// pixels; capsules, the add symbol and the focus ring are antialiased triangles. Looks as
// StripPainter does, but for icons placed on whole pixels.

#include <xcb/render.h>

#include <QColor>
#include <QImage>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/DisplayList.h"
#include "strip/SharpIcons.h"

namespace orrinet::x11 {

class RenderPainter {
public:
    // `drawable` is any drawable of the screen to paint on (its root window will do).
    RenderPainter(xcb_connection_t* connection, xcb_drawable_t drawable, SharpIcons& icons);
    ~RenderPainter();
    RenderPainter(const RenderPainter&) = delete;
    RenderPainter& operator=(const RenderPainter&) = delete;

    // False when the server has no XRender or none of the formats needed.
    bool usable() const { return argb32_ && a8_; }
    xcb_render_pictformat_t argb32() const { return argb32_; }
    xcb_render_pictformat_t a1() const { return a1_; }
    // The format of windows of `visual`; 0 when XRender has none.
    xcb_render_pictformat_t formatOf(xcb_visualid_t visual) const;

    // Draws `list`, in points, over `target` at `ratio` pixels per point.
    void paint(const DisplayList& list, double ratio, xcb_render_picture_t target, const QColor& foreground);
    // Draws the marks, separators and add symbol of `list` fully opaque, however faint they are:
    // for a shape mask, which keeps only what is at least half opaque. The focus ring is not among
    // them: it fades with its icon, and is cut where the icon is.
    void paintSymbols(const DisplayList& list, double ratio, xcb_render_picture_t target);
    // Fills `rects` of `target` with transparency.
    void clear(xcb_render_picture_t target, const std::vector<xcb_rectangle_t>& rects);

private:
    void paintIcon(const SlotRecord& slot, double ratio, xcb_render_picture_t target);
    void paintCapsule(const CapsuleRecord& capsule, double ratio, xcb_render_picture_t target, const QColor& ink);
    void paintAddButton(const AddButtonRecord& add, double ratio, xcb_render_picture_t target, const QColor& ink);
    void paintFocusRing(const SlotRecord& slot, double ratio, xcb_render_picture_t target);
    xcb_render_picture_t upload(const QImage& image);
    xcb_render_picture_t iconPicture(const Raster& raster, QSize size);
    xcb_render_picture_t scaledCopy(xcb_render_picture_t source, int pixels, QSize size);
    xcb_render_picture_t solid(QColor color, double opacity);

    xcb_connection_t* c_;
    xcb_drawable_t drawable_;
    SharpIcons& icons_;
    xcb_render_pictformat_t argb32_ = 0;
    xcb_render_pictformat_t a8_ = 0;
    xcb_render_pictformat_t a1_ = 0;
    std::map<xcb_visualid_t, xcb_render_pictformat_t> visualFormats_;
    bool swapBytes_ = false;
    xcb_gcontext_t gc_ = 0;  // for uploads into 32-bit pixmaps
    struct Uploaded {
        std::weak_ptr<const RasterData> alive;
        xcb_render_picture_t picture;
        std::map<std::pair<int, int>, xcb_render_picture_t> scaled;  // by width and height
    };
    void release(const Uploaded& entry);
    std::unordered_map<const RasterData*, Uploaded> uploaded_;
    std::map<QRgb, xcb_render_picture_t> solids_;  // keyed by premultiplied colour
};

}  // namespace orrinet::x11
