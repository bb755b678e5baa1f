#include "app/StripActivation.h"

#include "strip/ContextMenu.h"
#include "strip/HotKeyTable.h"

namespace orrinet {

StripActivation::StripActivation(const Platform& platform, DockModel& dock, LaunchMarks& launches, PressState& press,
                                 DragState& drag, Links links)
    : platform_(platform), dock_(dock), launches_(launches), press_(press), drag_(drag), links_(std::move(links)) {}

void StripActivation::openApp(const DockApp& app) {
    if (!dock_.running->contains(app.id)) launches_.mark(app.id);
    // Opening a running application again brings it to the front.
    platform_.workspace.openApplication(app.url, app.id);
}

bool StripActivation::openPinnedApp(long index) {
    const auto& pinned = *dock_.apps;
    if (index < 0 || static_cast<unsigned long>(index) >= pinned.size()) return false;
    openApp(DockApp(pinned[static_cast<std::size_t>(index)]));
    return true;
}

void StripActivation::pointerOverStrip(const PointerEvent& event) {
    if (!press_.concerns(event) && !drag_.concerns(event)) return;
    const SlotLayout& slots = links_.slots();
    std::optional<DragEnd> ended;
    if (drag_.handle(event, slots, *dock_.apps, ended)) {
        press_.cancel();
        if (ended) drop(*ended);
        return;
    }
    if (const Slot* clicked = press_.handle(event, slots)) activate(*clicked, event.location);
}

void StripActivation::drop(const DragEnd& end) {
    const std::string& id = end.drag.id;
    switch (end.drop.kind) {
        case DragDrop::Kind::none: break;
        case DragDrop::Kind::unpin: dock_.unpin(id); break;
        case DragDrop::Kind::place: {
            const auto from = pinnedIndex(*dock_.apps, id);
            if (!from) {
                dock_.pin(id, end.drop.index);
            } else if (*from != end.drop.index) {
                // Counted before the move takes the slot out.
                dock_.move({*from}, end.drop.index > *from ? end.drop.index + 1 : end.drop.index);
            }
            break;
        }
    }
}

void StripActivation::activate(const Slot& slot, Point where) {
    switch (slot.kind) {
        case Slot::Kind::add: links_.openSettings(); break;
        case Slot::Kind::downloads: links_.showDownloadsMenu(where); break;
        case Slot::Kind::overflow: links_.showOverflowMenu(where); break;
        // A copy: opening may rebuild the list the slot points into.
        case Slot::Kind::app: openApp(DockApp(*slot.app)); break;
    }
}

void StripActivation::registerHotKeys() {
    auto& keys = platform_.hotKeys;
    hotKeyHandler_ = keys.installHandler([weak = weak_from_this()](HotKeyID id) {
        if (auto self = weak.lock()) self->hotKeyPressed(id);
    });
    for (std::uint32_t id = 1; id <= hotKeyCodes.size(); ++id)
        hotKeys_.push_back(keys.registerHotKey(hotKeyCodes[id - 1], hotKeyModifiers, HotKeyID{hotKeySignature, id}));
    hotKeys_.push_back(keys.registerHotKey(focusHotKeyCode, hotKeyModifiers, HotKeyID{hotKeySignature, focusHotKeyID}));
}

void StripActivation::hotKeyPressed(HotKeyID id) {
    if (id.id == focusHotKeyID) {
        links_.focusStrip();
        return;
    }
    // Signed, so an id of 0 gives -1 and opens nothing.
    (void)openPinnedApp(static_cast<long>(id.id) - 1);
}

}  // namespace orrinet
