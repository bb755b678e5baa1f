#include "strip/SharpIcons.h"

#include <functional>
#include <limits>

#include "platform/Geometry.h"

namespace orrinet {

std::size_t SharpIcons::KeyHash::operator()(const Key& k) const noexcept {
    const std::size_t h = std::hash<const void*>{}(k.icon);
    return h ^ (std::hash<long>{}(k.pixels) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

std::optional<Raster> SharpIcons::image(const Image& icon, double points, double scale) {
    const long pixels = devicePixels(points, scale);
    if (icon.isNull() || pixels <= 0 || pixels > std::numeric_limits<int>::max()) return std::nullopt;
    const Key key{icon.identity(), pixels};
    if (auto it = entries_.find(key); it != entries_.end()) {
        if (!it->second.alive.expired()) return it->second.raster;
        entries_.erase(it);  // an old image's identity, reused by this one
    }
    auto raster = rasterizer_.rasterize(icon, static_cast<int>(pixels));
    if (!raster || !raster->data) return std::nullopt;
    dropDeadEntries();
    entries_.emplace(key, Entry{icon.weakIdentity(), *raster});
    return raster;
}

std::optional<Raster> SharpIcons::fresh(const Image& icon, int pixels) {
    if (icon.isNull() || pixels <= 0) return std::nullopt;
    auto raster = rasterizer_.rasterizeOnce(icon, pixels);
    if (!raster || !raster->data) return std::nullopt;
    return raster;
}

std::size_t SharpIcons::bytes() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries_) total += entry.raster.bytes();
    return total;
}

void SharpIcons::dropDeadEntries() {
    std::erase_if(entries_, [](const auto& e) { return e.second.alive.expired(); });
}

}  // namespace orrinet
