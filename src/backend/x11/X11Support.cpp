#include "backend/x11/X11Support.h"

#include "backend/x11/XInput.h"

#include <QGuiApplication>

namespace orrinet::x11 {

namespace {

xcb_connection_t* qtConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

int defaultScreenNumber() {
    const char* display = std::getenv("DISPLAY");
    int screen = 0;
    if (display) {
        std::string d(display);
        if (auto dot = d.rfind('.'); dot != std::string::npos && dot > d.rfind(':')) screen = std::atoi(d.c_str() + dot + 1);
    }
    return screen;
}

xcb_window_t rootOf(xcb_connection_t* c, int screen) {
    if (!c) return XCB_WINDOW_NONE;
    auto it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = screen; i > 0 && it.rem > 1; --i) xcb_screen_next(&it);
    return it.data ? it.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

}  // namespace

Display qtDisplay(AtomTable& atoms) {
    Display display;
    display.connection = qtConnection();
    display.screen = defaultScreenNumber();
    display.root = rootOf(display.connection, display.screen);
    display.atoms = &atoms;
    return display;
}

std::vector<std::uint32_t> propertyCardinals(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr));
    if (!reply || reply->format != 32) return {};
    auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

std::vector<std::uint32_t> cardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    if (!c) return {};
    return propertyCardinals(c, xcb_get_property(c, 0, window, property, type, 0, 1024));
}

void setCardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                  const std::vector<std::uint32_t>& values) {
    if (c)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                            static_cast<std::uint32_t>(values.size()), values.data());
}

void deselectPointerMotion(xcb_connection_t* c, xcb_window_t window) {
    if (!c) return;
    std::vector<xi::EventMask> masks = xi::selectedEvents(c, window);
    if (!masks.empty()) {
        for (xi::EventMask& mask : masks)
            if (!mask.bits.empty()) mask.bits[0] &= ~std::uint32_t(XCB_INPUT_XI_EVENT_MASK_MOTION);
        xi::selectEvents(c, window, masks);
    }
    // Without XInput2 motion, the core protocol's would come in its place.
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    if (!attributes) return;
    const std::uint32_t mask = attributes->your_event_mask & ~std::uint32_t(XCB_EVENT_MASK_POINTER_MOTION |
                                                                          XCB_EVENT_MASK_BUTTON_MOTION |
                                                                          XCB_EVENT_MASK_BUTTON_1_MOTION);
    if (mask != attributes->your_event_mask) xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
}

}  // namespace orrinet::x11
