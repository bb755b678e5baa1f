#include "backend/x11/RenderUpload.h"

#include <algorithm>
#include <cstddef>

namespace orrinet::x11 {

PictureHandle uploadPicture(xcb_connection_t* c, xcb_drawable_t drawable, GcHandle& gc,
                                   std::uint8_t depth, xcb_render_pictformat_t format, const QImage& image) {
    if (image.isNull()) return {};
    const auto w = static_cast<std::uint16_t>(image.width()), h = static_cast<std::uint16_t>(image.height());
    // The picture keeps the pixmap's pixels alive: the pixmap goes on return.
    const PixmapHandle pixmap(c, xcb_generate_id(c));
    xcb_create_pixmap(c, depth, pixmap.get(), drawable, w, h);
    if (!gc) {
        gc = GcHandle(c, xcb_generate_id(c));
        const std::uint32_t noExposures = 0;
        xcb_create_gc(c, gc.get(), pixmap.get(), XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }
    // Qt pads rows to 32 bits, as the server wants them, and keeps them one after another.
    const auto rowBytes = static_cast<std::size_t>(image.bytesPerLine());
    const std::size_t maxBytes = std::size_t(xcb_get_maximum_request_length(c)) * 4 - 32;
    const int band = std::max<int>(1, static_cast<int>(maxBytes / rowBytes));
    for (int y = 0; y < h; y += band) {
        const int rows = std::min<int>(band, h - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap.get(), gc.get(), w, static_cast<std::uint16_t>(rows), 0,
                      static_cast<std::int16_t>(y), 0, depth, static_cast<std::uint32_t>(rowBytes * rows),
                      image.constScanLine(y));
    }
    PictureHandle picture(c, xcb_generate_id(c));
    xcb_render_create_picture(c, picture.get(), pixmap.get(), format, 0, nullptr);
    return picture;
}

}  // namespace orrinet::x11
