#pragma once
// An image's pixels sent to the server as an XRender picture, for the painter's icons and its
// masks alike.

#include "backend/x11/XcbHandles.h"

#include <QImage>
#include <cstdint>

namespace orrinet::x11 {

// A picture of `format` on `drawable`'s screen holding `image` as it is in memory: a 32-bit image
// for `depth` 32, an 8-bit one (Format_Alpha8) for `depth` 8, in the server's byte order. It goes
// in bands that fit the server's largest request. `gc`, for pixmaps of `depth`, is made on first
// use. None for an empty image.
PictureHandle uploadPicture(xcb_connection_t* c, xcb_drawable_t drawable, GcHandle& gc,
                                   std::uint8_t depth, xcb_render_pictformat_t format, const QImage& image);

}  // namespace orrinet::x11
