#include "strip/HotKeyTable.h"

#include "app/StatusStrip.h"

namespace orrinet {

void StatusStrip::registerHotKeys() {
    auto& keys = platform_.hotKeys;
    hotKeyHandler = keys.installHandler([weak = weak_from_this()](HotKeyID id) {
        if (auto self = weak.lock()) self->hotKeyPressed(id);
    });
    // A failed registration keeps its (empty) place so the others still line up with their ids.
    for (std::uint32_t id = 1; id <= hotKeyCodes.size(); ++id)
        hotKeys.push_back(keys.registerHotKey(hotKeyCodes[id - 1], hotKeyModifiers, HotKeyID{hotKeySignature, id}));
}

void StatusStrip::hotKeyPressed(HotKeyID id) {
    // Signed, so an id of 0 gives -1 and opens nothing.
    openPinnedApp(static_cast<long>(id.id) - 1);
}

}  // namespace orrinet
