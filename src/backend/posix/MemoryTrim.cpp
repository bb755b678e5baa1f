#include "backend/posix/MemoryTrim.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "backend/posix/UniqueFd.h"

namespace orrinet::posix {

namespace {

struct Mapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
};

// File mappings nobody can write to: their pages are the file's, or in a private mapping copies
// the dynamic linker made before it made them read-only.
std::vector<Mapping> readOnlyFileMappings() {
    std::vector<Mapping> out;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range, perms, offset, device;
        unsigned long inode = 0;
        if (!(fields >> range >> perms >> offset >> device >> inode)) continue;
        if (inode == 0 || perms.size() < 4 || perms[0] != 'r' || perms[1] != '-') continue;
        const auto dash = range.find('-');
        if (dash == std::string::npos) continue;
        out.push_back({std::stoul(range.substr(0, dash), nullptr, 16), std::stoul(range.substr(dash + 1), nullptr, 16)});
    }
    return out;
}

constexpr std::uint64_t present = 1ULL << 63, swapped = 1ULL << 62, filePage = 1ULL << 61;

// A page the process holds a copy of (present but not the file's own page, or swapped out): its
// contents exist nowhere else.
bool isCopy(std::uint64_t entry) { return (entry & swapped) || ((entry & present) && !(entry & filePage)); }

}  // namespace

std::size_t unmapFilePages() {
    const UniqueFd pagemap(::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC));
    if (!pagemap) return 0;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    std::size_t unmapped = 0;
    std::vector<std::uint64_t> entries;
    for (const Mapping& m : readOnlyFileMappings()) {
        const std::size_t pages = (m.end - m.start) / page;
        entries.resize(pages);
        const auto bytes = static_cast<ssize_t>(pages * sizeof(std::uint64_t));
        if (::pread(pagemap.get(), entries.data(), static_cast<std::size_t>(bytes),
                    static_cast<off_t>(m.start / page * sizeof(std::uint64_t))) != bytes)
            continue;
        // Each run of pages between copies goes back in one call.
        std::size_t from = 0, mapped = 0;
        for (std::size_t i = 0; i <= pages; ++i) {
            if (i < pages && !isCopy(entries[i])) {
                if (entries[i] & present) ++mapped;
                continue;
            }
            if (mapped > 0 && ::madvise(reinterpret_cast<void*>(m.start + from * page), (i - from) * page, MADV_DONTNEED) == 0)
                unmapped += mapped * page;
            from = i + 1;
            mapped = 0;
        }
    }
    return unmapped;
}

void trimMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    unmapFilePages();
}

}  // namespace orrinet::posix
