#include "backend/qt/BackgroundTrim.h"

#include <QThreadPool>

#include "backend/posix/MemoryTrim.h"

namespace orrinet {

// malloc locks the heap while it trims, so the main thread's allocations wait at most that long.
void trimMemoryInBackground() {
    QThreadPool::globalInstance()->start([] { posix::trimMemory(); });
}

}  // namespace orrinet
