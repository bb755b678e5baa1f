#include "backend/qt/BackgroundTrim.h"

#include <QThreadPool>

#include "backend/posix/MemoryTrim.h"

namespace orrinet {

// The pages it unmaps are read-only and mapped again by whoever touches them next; the heap's
// arenas it trims are locked one at a time by malloc itself.
void trimMemoryInBackground() {
    QThreadPool::globalInstance()->start([] { posix::trimMemory(); });
}

}  // namespace orrinet
