#include "backend/x11/PanelColour.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "backend/x11/X11Support.h"

namespace orrinet::x11 {

std::optional<Rgb> panelColour(xcb_connection_t* c, xcb_window_t root, xcb_window_t panel, std::int32_t left,
                               std::int32_t right) {
    const auto geometryCookie = xcb_get_geometry(c, panel);
    const auto placeCookie = xcb_translate_coordinates(c, panel, root, 0, 0);
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, geometryCookie, &error));
    std::free(error);
    error = nullptr;
    Reply<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(c, placeCookie, &error));
    std::free(error);
    if (!geometry || !place || (geometry->depth != 24 && geometry->depth != 32)) return std::nullopt;
    const std::int32_t from = std::max(0, left - place->dst_x);
    const std::int32_t to = std::min<std::int32_t>(geometry->width, right - place->dst_x);
    const std::int32_t rows = std::min<std::int32_t>(3, geometry->height);
    if (to <= from || rows <= 0) return std::nullopt;
    const auto y = static_cast<std::int16_t>((geometry->height - rows) / 2);
    error = nullptr;
    Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, panel, static_cast<std::int16_t>(from), y,
                      static_cast<std::uint16_t>(to - from), static_cast<std::uint16_t>(rows), ~0u),
        &error));
    std::free(error);
    const int count = (to - from) * rows;
    if (!image || xcb_get_image_data_length(image.get()) < count * 4) return std::nullopt;
    // 32 bits a pixel at depths 24 and 32, in the server's byte order.
    const bool lsb = xcb_get_setup(c)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    const std::uint8_t* data = xcb_get_image_data(image.get());
    std::map<std::uint32_t, int> seen;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* p = data + 4 * i;
        const std::uint32_t rgb = lsb ? (std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0])
                                      : (std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3]);
        ++seen[rgb];
    }
    const auto most = std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return Rgb{static_cast<std::uint8_t>(most->first >> 16), static_cast<std::uint8_t>(most->first >> 8),
               static_cast<std::uint8_t>(most->first)};
}

}  // namespace orrinet::x11
