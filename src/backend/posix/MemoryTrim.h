#pragma once
// Memory an Orrinet at rest does not need, given back.
//
// Start-up runs much code once (Qt's, ICU's, GIO's, the dynamic linker's over every library's
// symbol tables), and the kernel maps the pages of those files into the process around each one
// that runs. Nothing needs them at rest; mapped, they count as Orrinet's own memory on a desktop
// where no other Qt program runs. Unmapping them leaves them in the page cache: what runs later
// maps the pages it needs again, each with a minor fault and no disk read.

#include <cstddef>

namespace orrinet::posix {

// Unmaps the pages of read-only file mappings (code, read-only data, caches) that still hold what
// the file holds; pages the process changed (relocated data) stay. Returns the bytes unmapped.
std::size_t unmapFilePages();

// The heap's free pages (glibc) and the file pages above.
void trimMemory();

}  // namespace orrinet::posix
