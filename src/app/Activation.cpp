// Opening an application from the strip (with its launch mark), the strip's clicks and the
// global hot keys.

#include "app/StatusStrip.h"
#include "strip/HotKeyTable.h"

namespace orrinet {

void StatusStrip::openApp(const DockApp& app) {
    if (!dock_->running->contains(app.id)) launches_->mark(app.id);
    // Opening a running application again brings it to the front.
    platform_.workspace.openApplication(app.url, app.id);
}

void StatusStrip::openPinnedApp(long index) {
    const auto& pinned = *dock_->apps;
    if (index < 0 || static_cast<unsigned long>(index) >= pinned.size()) return;
    openApp(DockApp(pinned[static_cast<std::size_t>(index)]));
}

void StatusStrip::pointerOverStrip(const PointerEvent& event) {
    if (!press_.concerns(event)) return;
    if (const Slot* clicked = press_.handle(event, currentSlots())) activate(*clicked, event.location);
}

void StatusStrip::activate(const Slot& slot, Point where) {
    switch (slot.kind) {
        case Slot::Kind::add: openSettings(); break;
        case Slot::Kind::downloads: showDownloadsMenu(where); break;
        case Slot::Kind::overflow: showOverflowMenu(where); break;
        // A copy: opening may rebuild the list the slot points into.
        case Slot::Kind::app: openApp(DockApp(*slot.app)); break;
    }
}

void StatusStrip::registerHotKeys() {
    auto& keys = platform_.hotKeys;
    hotKeyHandler_ = keys.installHandler([weak = weak_from_this()](HotKeyID id) {
        if (auto self = weak.lock()) self->hotKeyPressed(id);
    });
    // A failed registration keeps its (empty) place so the others still line up with their ids.
    for (std::uint32_t id = 1; id <= hotKeyCodes.size(); ++id)
        hotKeys_.push_back(keys.registerHotKey(hotKeyCodes[id - 1], hotKeyModifiers, HotKeyID{hotKeySignature, id}));
    focusHotKey_ = keys.registerHotKey(focusHotKeyCode, hotKeyModifiers, HotKeyID{hotKeySignature, focusHotKeyID});
}

void StatusStrip::hotKeyPressed(HotKeyID id) {
    if (id.id == focusHotKeyID) {
        focusStrip();
        return;
    }
    // Signed, so an id of 0 gives -1 and opens nothing.
    openPinnedApp(static_cast<long>(id.id) - 1);
}

}  // namespace orrinet
