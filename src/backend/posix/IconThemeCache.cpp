#include "backend/posix/IconThemeCache.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "backend/posix/UniqueFd.h"

namespace orrinet::posix {
namespace {

constexpr std::uint16_t hasXpm = 1 << 0, hasSvg = 1 << 1, hasPng = 1 << 2;

// The cache's own hash of a name, over signed bytes.
std::uint32_t nameHash(const std::string& name) {
    if (name.empty()) return 0;
    std::uint32_t h = static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(name[0])));
    for (std::size_t i = 1; i < name.size(); ++i)
        h = (h << 5) - h + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(name[i])));
    return h;
}

}  // namespace

std::shared_ptr<const IconThemeCache> IconThemeCache::open(const std::filesystem::path& themeFolder) {
    const auto file = themeFolder / "icon-theme.cache";
    UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd) return nullptr;
    struct stat st {}, folder {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 12 ||
        static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        return nullptr;
    if (::stat(themeFolder.c_str(), &folder) != 0 || folder.st_mtim.tv_sec > st.st_mtim.tv_sec) return nullptr;
    void* data = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd.get(), 0);
    if (data == MAP_FAILED) return nullptr;
    std::shared_ptr<const IconThemeCache> cache(new IconThemeCache(data, static_cast<std::size_t>(st.st_size)));
    std::uint16_t major = 0;
    if (!cache->u16(0, major) || major != 1) return nullptr;
    return cache;
}

IconThemeCache::~IconThemeCache() { ::munmap(const_cast<unsigned char*>(data_), size_); }

bool IconThemeCache::u16(std::size_t at, std::uint16_t& out) const {
    if (at > size_ || size_ - at < 2) return false;
    out = static_cast<std::uint16_t>(data_[at] << 8 | data_[at + 1]);
    return true;
}

bool IconThemeCache::u32(std::size_t at, std::uint32_t& out) const {
    if (at > size_ || size_ - at < 4) return false;
    out = std::uint32_t(data_[at]) << 24 | std::uint32_t(data_[at + 1]) << 16 | std::uint32_t(data_[at + 2]) << 8 |
          std::uint32_t(data_[at + 3]);
    return true;
}

std::string_view IconThemeCache::string(std::size_t at) const {
    if (at >= size_) return {};
    const void* end = std::memchr(data_ + at, '\0', size_ - at);
    if (!end) return {};
    return std::string_view(reinterpret_cast<const char*>(data_ + at),
                            static_cast<std::size_t>(static_cast<const unsigned char*>(end) - (data_ + at)));
}

std::vector<IconThemeCache::Found> IconThemeCache::lookup(const std::string& name) const {
    std::vector<Found> found;
    std::uint32_t hashOffset = 0, folderList = 0, buckets = 0, folders = 0;
    if (!u32(4, hashOffset) || !u32(8, folderList) || !u32(hashOffset, buckets) || buckets == 0 ||
        !u32(folderList, folders))
        return found;
    std::uint32_t icon = 0;
    if (!u32(hashOffset + 4 + 4 * std::size_t(nameHash(name) % buckets), icon)) return found;
    // A chain ends at 0xffffffff; a damaged one that loops ends after as many links as buckets.
    for (std::uint32_t links = 0; icon != 0xffffffff && links <= buckets; ++links) {
        std::uint32_t next = 0, nameAt = 0, images = 0;
        if (!u32(icon, next) || !u32(icon + 4, nameAt) || !u32(icon + 8, images)) return found;
        if (string(nameAt) == name) {
            std::uint32_t count = 0;
            if (!u32(images, count)) return found;
            for (std::uint32_t i = 0; i < count; ++i) {
                std::uint16_t folder = 0, flags = 0;
                std::uint32_t folderAt = 0;
                if (!u16(images + 4 + 8 * std::size_t(i), folder) || !u16(images + 6 + 8 * std::size_t(i), flags) ||
                    folder >= folders || !u32(folderList + 4 + 4 * std::size_t(folder), folderAt))
                    return found;
                Found one{string(folderAt), {}};
                if (flags & hasPng) one.extensions.push_back(".png");
                if (flags & hasSvg) one.extensions.push_back(".svg");
                if (flags & hasXpm) one.extensions.push_back(".xpm");
                if (!one.folder.empty() && !one.extensions.empty()) found.push_back(std::move(one));
            }
            return found;
        }
        icon = next;
    }
    return found;
}

}  // namespace orrinet::posix
