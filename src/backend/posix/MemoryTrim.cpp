#include "backend/posix/MemoryTrim.h"

#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "backend/posix/UniqueFd.h"

namespace orrinet::posix {

namespace {

struct Range {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
};

struct ReadOnlyFileMapping {
    Range range;
    std::string path;
};

// File mappings nobody can write to: their pages are the file's, or in a private mapping copies
// the process made before it made them read-only.
std::vector<ReadOnlyFileMapping> readOnlyFileMappings() {
    std::vector<ReadOnlyFileMapping> out;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range, perms, offset, device, path;
        unsigned long inode = 0;
        if (!(fields >> range >> perms >> offset >> device >> inode)) continue;
        if (inode == 0 || perms.size() < 4 || perms[0] != 'r' || perms[1] != '-') continue;
        const auto dash = range.find('-');
        if (dash == std::string::npos) continue;
        std::getline(fields >> std::ws, path);
        out.push_back({{std::stoul(range.substr(0, dash), nullptr, 16), std::stoul(range.substr(dash + 1), nullptr, 16)},
                       std::move(path)});
    }
    return out;
}

// What the dynamic linker has loaded: each object's whole span and the parts of it it never
// writes. A library's relocated data is written while it loads and only then made read-only, so
// only segments mapped without write access from the start are safe to give back while another
// thread may be loading a library.
struct LoadedObjects {
    std::vector<Range> spans;
    std::vector<Range> neverWritten;
};

LoadedObjects loadedObjects() {
    LoadedObjects out;
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& objects = *static_cast<LoadedObjects*>(data);
            const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
            Range span{UINTPTR_MAX, 0};
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD) continue;
                const std::uintptr_t first = (info->dlpi_addr + segment.p_vaddr) / page * page;
                const std::uintptr_t last = (info->dlpi_addr + segment.p_vaddr + segment.p_memsz + page - 1) / page * page;
                span = {std::min(span.start, first), std::max(span.end, last)};
                if (!(segment.p_flags & PF_W)) objects.neverWritten.push_back({first, last});
            }
            if (span.start < span.end) objects.spans.push_back(span);
            return 0;
        },
        &out);
    return out;
}

bool overlaps(const Range& a, const Range& b) { return a.start < b.end && b.start < a.end; }

// An ELF file mapped outside every loaded object is a library still being loaded.
bool isElf(const std::string& path) {
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    char magic[4] = {};
    return !fd || ::pread(fd.get(), magic, sizeof magic, 0) != sizeof magic || std::memcmp(magic, "\x7f" "ELF", 4) == 0;
}

// The parts of read-only file mappings whose pages may go back.
std::vector<Range> pagesToGiveBack() {
    const LoadedObjects objects = loadedObjects();
    std::vector<Range> out;
    for (const auto& [range, path] : readOnlyFileMappings()) {
        const bool inObject = std::any_of(objects.spans.begin(), objects.spans.end(),
                                          [&](const Range& span) { return overlaps(span, range); });
        if (!inObject) {
            if (!isElf(path)) out.push_back(range);
            continue;
        }
        for (const Range& part : objects.neverWritten)
            if (overlaps(part, range)) out.push_back({std::max(part.start, range.start), std::min(part.end, range.end)});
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
    for (const Range& m : pagesToGiveBack()) {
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
