#pragma once
// Ctrl+Alt+digit hot keys grabbed on the root window, with the Caps Lock and Num Lock variants so
// they work whatever the lock state. A combination another client holds is not registered.
// Grabs are renewed when the keyboard mapping changes.

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <functional>
#include <memory>
#include <vector>

#include "backend/x11/X11Support.h"
#include "backend/x11/XcbEventFilter.h"
#include "platform/HotKeys.h"

namespace orrinet {

class X11HotKeys : public HotKeys {
public:
    // On Qt's connection, whose events come through Qt's event filter.
    explicit X11HotKeys(const x11::Display& display);
    ~X11HotKeys() override;

    Subscription installHandler(std::function<void(HotKeyID)> handler) override;
    std::unique_ptr<HotKeyRegistration> registerHotKey(std::uint32_t keyCode, std::uint32_t modifiers, HotKeyID id) override;

    // The X keysym for one of the core's digit key codes, or 0.
    static std::uint32_t keysymForKeyCode(std::uint32_t keyCode);

    struct Grab;

private:
    class Registration;
    bool grab(Grab& grab);
    void ungrab(const Grab& grab);
    void readModifiers();
    bool handle(xcb_generic_event_t* event);

    struct FreeSymbols {
        void operator()(xcb_key_symbols_t* symbols) const { xcb_key_symbols_free(symbols); }
    };
    // The keyboard's mapping, read once and again when it changes, not for every grab.
    x11::Display display_;
    std::unique_ptr<xcb_key_symbols_t, FreeSymbols> symbols_;
    std::uint16_t alt_ = XCB_MOD_MASK_1;
    std::uint16_t numLock_ = XCB_MOD_MASK_2;
    std::vector<Grab*> grabs_;
    std::shared_ptr<std::function<void(HotKeyID)>> handler_;
    std::unique_ptr<x11::XcbEventFilter> filter_;
};

}  // namespace orrinet
