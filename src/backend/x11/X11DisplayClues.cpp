#include "backend/x11/X11DisplayClues.h"

#include "backend/x11/ClientWindows.h"
#include "backend/x11/X11Support.h"

namespace orrinet::x11 {

namespace {

std::string windowManagerName(xcb_connection_t* c, xcb_window_t root) {
    auto check = cardinals(root, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.empty()) return {};
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, check.front(), atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0, 1024), nullptr));
    if (!reply || reply->format != 8) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       xcb_get_property_value_length(reply.get()));
}

}  // namespace

DisplayClues readDisplayClues() {
    DisplayClues clues;
    xcb_connection_t* c = connection();
    if (!c) return clues;
    const xcb_window_t root = rootWindow();
    const Atoms atoms = Atoms::intern(c);
    for (const auto& window : readWindows(c, atoms, readClientList(c, atoms, root))) {
        if (!window) continue;
        for (const std::string* name : {&window->wmInstance, &window->wmClass})
            if (!name->empty()) clues.windowClasses.push_back(*name);
    }
    clues.windowManagerName = windowManagerName(c, root);
    return clues;
}

}  // namespace orrinet::x11
