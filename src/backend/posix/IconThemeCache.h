#pragma once
// The index of an icon theme's folder that gtk-update-icon-cache writes (icon-theme.cache): for
// each icon name, the theme's subfolders that hold it and its file types. Mapped read-only, as
// the toolkits read it, after a non-blocking open that found a regular file; every offset is
// checked against the file's size, so a damaged cache answers nothing rather than read astray.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orrinet::posix {

class IconThemeCache {
public:
    static constexpr std::size_t maxBytes = 64 << 20;
    // The cache in `themeFolder`, or null when there is none, it is older than the folder (icons
    // were added since) or it is not a regular file.
    static std::shared_ptr<const IconThemeCache> open(const std::filesystem::path& themeFolder);
    ~IconThemeCache();
    IconThemeCache(const IconThemeCache&) = delete;
    IconThemeCache& operator=(const IconThemeCache&) = delete;

    struct Found {
        std::string_view folder;  // e.g. "48x48/apps"
        std::vector<const char*> extensions;  // ".png", ".svg", ".xpm": the ones it has there
    };
    std::vector<Found> lookup(const std::string& name) const;

private:
    IconThemeCache(const void* data, std::size_t size) : data_(static_cast<const unsigned char*>(data)), size_(size) {}
    bool u16(std::size_t at, std::uint16_t& out) const;
    bool u32(std::size_t at, std::uint32_t& out) const;
    std::string_view string(std::size_t at) const;

    const unsigned char* data_;
    std::size_t size_;
};

}  // namespace orrinet::posix
