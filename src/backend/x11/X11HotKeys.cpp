#include "backend/x11/X11HotKeys.h"

#include <X11/keysym.h>
#include <xcb/xcb_keysyms.h>

#include <algorithm>
#include <array>

#include "backend/x11/X11Support.h"

namespace orrinet {

struct X11HotKeys::Grab {
    std::uint32_t keysym = 0;
    std::uint16_t modifiers = 0;  // X modifier mask without the lock keys
    HotKeyID id;
    xcb_keycode_t keycode = 0;    // 0 while not grabbed
};

class X11HotKeys::Registration : public HotKeyRegistration {
public:
    Registration(X11HotKeys& owner, std::unique_ptr<Grab> grab) : owner_(owner), grab_(std::move(grab)) {}
    ~Registration() override {
        owner_.ungrab(*grab_);
        std::erase(owner_.grabs_, grab_.get());
    }

private:
    X11HotKeys& owner_;
    std::unique_ptr<Grab> grab_;
};

namespace {

// The digit keys' virtual key codes of an ANSI keyboard, 1 to 9, and 0.
constexpr std::array<std::uint32_t, 9> digitKeyCodes{18, 19, 20, 21, 23, 22, 26, 28, 25};
constexpr std::uint32_t zeroKeyCode = 29;

template <class F>
void forEachLockVariant(std::uint16_t numLock, F&& f) {
    for (std::uint16_t lock : {std::uint16_t(0), std::uint16_t(XCB_MOD_MASK_LOCK), numLock,
                               std::uint16_t(XCB_MOD_MASK_LOCK | numLock)})
        f(lock);
}

}  // namespace

std::uint32_t X11HotKeys::keysymForKeyCode(std::uint32_t keyCode) {
    if (keyCode == zeroKeyCode) return XK_0;
    auto it = std::find(digitKeyCodes.begin(), digitKeyCodes.end(), keyCode);
    return it == digitKeyCodes.end() ? 0 : XK_1 + static_cast<std::uint32_t>(it - digitKeyCodes.begin());
}

X11HotKeys::X11HotKeys(const x11::Display& display) : display_(display) {
    if (xcb_connection_t* c = display.connection) symbols_.reset(xcb_key_symbols_alloc(c));
    readModifiers();
    filter_ = std::make_unique<x11::XcbEventFilter>([this](xcb_generic_event_t* event) { return handle(event); });
}

X11HotKeys::~X11HotKeys() = default;

Subscription X11HotKeys::installHandler(std::function<void(HotKeyID)> handler) {
    auto entry = std::make_shared<std::function<void(HotKeyID)>>(std::move(handler));
    handler_ = entry;
    std::weak_ptr<std::function<void(HotKeyID)>> weak = entry;
    return Subscription([this, weak] {
        if (auto e = weak.lock(); e && handler_ == e) handler_.reset();
    });
}

std::unique_ptr<HotKeyRegistration> X11HotKeys::registerHotKey(std::uint32_t keyCode, std::uint32_t modifiers, HotKeyID id) {
    auto g = std::make_unique<Grab>();
    g->keysym = keysymForKeyCode(keyCode);
    if (!g->keysym || !display_) return nullptr;
    if (modifiers & hotKeyModifier::control) g->modifiers |= XCB_MOD_MASK_CONTROL;
    if (modifiers & hotKeyModifier::option) g->modifiers |= alt_;
    g->id = id;
    if (!grab(*g)) return nullptr;
    grabs_.push_back(g.get());
    return std::make_unique<Registration>(*this, std::move(g));
}

// Alt and Num Lock are whatever modifiers the keyboard maps them to.
void X11HotKeys::readModifiers() {
    xcb_connection_t* c = display_.connection;
    if (!c || !symbols_) return;
    x11::Reply<xcb_get_modifier_mapping_reply_t> mapping(
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr));
    if (mapping) {
        xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(mapping.get());
        int perModifier = mapping->keycodes_per_modifier;
        for (int mod = 0; mod < 8; ++mod) {
            for (int k = 0; k < perModifier; ++k) {
                xcb_keycode_t code = codes[mod * perModifier + k];
                if (!code) continue;
                xcb_keysym_t sym = xcb_key_symbols_get_keysym(symbols_.get(), code, 0);
                if (sym == XK_Alt_L || sym == XK_Alt_R) alt_ = static_cast<std::uint16_t>(1u << mod);
                if (sym == XK_Num_Lock) numLock_ = static_cast<std::uint16_t>(1u << mod);
            }
        }
    }
}

// All four lock variants or none: a variant another client holds releases the ones taken.
bool X11HotKeys::grab(Grab& g) {
    xcb_connection_t* c = display_.connection;
    if (!symbols_) return false;
    x11::Reply<xcb_keycode_t> codes(xcb_key_symbols_get_keycode(symbols_.get(), g.keysym));
    if (!codes || !codes.get()[0]) return false;
    g.keycode = codes.get()[0];
    std::vector<xcb_void_cookie_t> cookies;
    forEachLockVariant(numLock_, [&](std::uint16_t lock) {
        cookies.push_back(xcb_grab_key_checked(c, 1, display_.root, g.modifiers | lock, g.keycode,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    });
    bool ok = true;
    for (auto cookie : cookies)
        if (x11::Reply<xcb_generic_error_t> error(xcb_request_check(c, cookie)); error) ok = false;
    if (!ok) {
        ungrab(g);
        g.keycode = 0;
    }
    return ok;
}

void X11HotKeys::ungrab(const Grab& g) {
    xcb_connection_t* c = display_.connection;
    if (!c || !g.keycode) return;
    forEachLockVariant(numLock_, [&](std::uint16_t lock) {
        xcb_ungrab_key(c, g.keycode, display_.root, g.modifiers | lock);
    });
    xcb_flush(c);
}

bool X11HotKeys::handle(xcb_generic_event_t* event) {
    std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_KEY_PRESS) {
        auto* press = reinterpret_cast<xcb_key_press_event_t*>(event);
        if (press->event != display_.root) return false;
        std::uint16_t state = press->state & ~(XCB_MOD_MASK_LOCK | numLock_) & 0xff;
        for (Grab* g : grabs_) {
            if (g->keycode == press->detail && g->modifiers == state) {
                if (auto handler = handler_) (*handler)(g->id);
                return true;
            }
        }
    } else if (type == XCB_MAPPING_NOTIFY) {
        auto* mapping = reinterpret_cast<xcb_mapping_notify_event_t*>(event);
        if (mapping->request == XCB_MAPPING_POINTER) return false;
        // The keys may have moved: let go of the old codes, then take the new ones.
        for (Grab* g : grabs_) ungrab(*g);
        xcb_refresh_keyboard_mapping(symbols_.get(), mapping);
        readModifiers();
        for (Grab* g : grabs_) grab(*g);
    }
    return false;
}

}  // namespace orrinet
