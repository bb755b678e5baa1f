#pragma once
// Icon rasters made once at exactly the number of device pixels a slot covers, so the strip
// draws them 1:1 instead of resampling the icon on every paint. One cache per process, owned by
// whoever draws.
//
// Entries are keyed by the image object's identity, not its contents. An entry never keeps its
// image alive: once the image object is gone its entries are dropped (at the next insertion),
// and a new image that happens to reuse a dead identity never finds an old raster.

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/Raster.h"

namespace orrinet {

class SharpIcons {
public:
    explicit SharpIcons(IconRasterizer& rasterizer) : rasterizer_(rasterizer) {}
    SharpIcons(const SharpIcons&) = delete;
    SharpIcons& operator=(const SharpIcons&) = delete;

    // The icon at `points` x `points` on a display with `scale` pixels per point, or none when
    // that is no pixel at all or the icon cannot be rasterised.
    std::optional<Raster> image(const Image& icon, double points, double scale);

    // The icon drawn afresh at `pixels`, kept by no cache: for a size the caller keeps what it
    // needs of (the overlay uploads it once for each size it magnifies an icon to).
    std::optional<Raster> fresh(const Image& icon, int pixels);

    std::size_t count() const { return entries_.size(); }
    // Forgets every raster: the icon theme changed, and the same images now draw differently.
    void clear() { entries_.clear(); }
    std::size_t bytes() const;

private:
    struct Key {
        const void* icon;
        long pixels;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };
    struct Entry {
        std::weak_ptr<const void> alive;
        Raster raster;
    };
    void dropDeadEntries();

    IconRasterizer& rasterizer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace orrinet
