#include "backend/x11/X11DisplayClues.h"

#include "backend/x11/ClientWindows.h"
#include "backend/x11/X11Support.h"

namespace orrinet::x11 {

namespace {

std::string windowManagerName(const Display& display) {
    xcb_connection_t* c = display.connection;
    auto check = cardinals(c, display.root, display.atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.empty()) return {};
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, check.front(), display.atom("_NET_WM_NAME"), display.atom("UTF8_STRING"), 0, 1024), nullptr));
    if (!reply || reply->format != 8) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       xcb_get_property_value_length(reply.get()));
}

}  // namespace

DisplayClues readDisplayClues(const Display& display) {
    DisplayClues clues;
    xcb_connection_t* c = display.connection;
    if (!c) return clues;
    const Atoms atoms = Atoms::intern(c, *display.atoms);
    for (const auto& window : readWindows(c, atoms, readClientList(c, atoms, display.root))) {
        if (!window) continue;
        for (const std::string* name : {&window->wmInstance, &window->wmClass})
            if (!name->empty()) clues.windowClasses.push_back(*name);
    }
    clues.windowManagerName = windowManagerName(display);
    return clues;
}

}  // namespace orrinet::x11
