#pragma once
// Memory given back (posix/MemoryTrim) on a thread of Qt's pool rather than the main thread: a
// trim reads the process's page map and advises the kernel page by page, 8 to 35 ms after a big
// Downloads folder was listed, which would hold up a menu or a frame.

namespace orrinet {

void trimMemoryInBackground();

}  // namespace orrinet
