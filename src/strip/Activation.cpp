// Opening an application from the strip, and the launch mark shown until it runs.

#include "app/StatusStrip.h"

namespace orrinet {

namespace {

// A launch that never shows up as running still loses its mark after this long.
constexpr double launchMarkSeconds = 10.0;

}  // namespace

void StatusStrip::openApp(const DockApp& app) {
    if (!dock->running->contains(app.id)) {
        launching.modify([&](auto& ids) { ids.insert(app.id); });
        platform_.queue.postAfter(seconds(launchMarkSeconds), [weak = weak_from_this(), id = app.id] {
            if (auto self = weak.lock()) self->launching.modify([&](auto& ids) { ids.erase(id); });
        });
    }
    // Opening a running application again brings it to the front.
    platform_.workspace.openApplication(app.url);
}

void StatusStrip::openPinnedApp(long index) {
    const auto& pinned = *dock->apps;
    if (index < 0 || static_cast<unsigned long>(index) >= pinned.size()) return;
    openApp(DockApp(pinned[static_cast<std::size_t>(index)]));
}

}  // namespace orrinet
