#pragma once
// A pixel raster of an icon made by the backend, held by the core as an opaque shared handle.

#include <cstddef>
#include <memory>
#include <optional>

#include "platform/Image.h"

namespace orrinet {

// What the backend keeps behind a raster (its own image type); the core never looks inside.
class RasterData {
public:
    virtual ~RasterData() = default;
};

struct Raster {
    std::shared_ptr<const RasterData> data;
    int pixels = 0;  // width and height

    std::size_t bytes() const { return static_cast<std::size_t>(pixels) * static_cast<std::size_t>(pixels) * 4; }
};

class IconRasterizer {
public:
    virtual ~IconRasterizer() = default;
    // The image drawn to fill `pixels` x `pixels` RGBA pixels, or none when that fails.
    virtual std::optional<Raster> rasterize(const Image& image, int pixels) = 0;
    // The same, for a size shown only for a moment (a magnified icon as the pointer sweeps): a
    // rasterizer that keeps what it makes need not keep this.
    virtual std::optional<Raster> rasterizeOnce(const Image& image, int pixels) { return rasterize(image, pixels); }
};

}  // namespace orrinet
