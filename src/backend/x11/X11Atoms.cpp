#include "backend/x11/X11Atoms.h"

#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "backend/x11/X11Support.h"

namespace orrinet::x11 {

namespace {

// Process-wide, as the server's atoms are: Orrinet talks to one display.
std::unordered_map<std::string, xcb_atom_t>& cache() {
    static std::unordered_map<std::string, xcb_atom_t> atoms;
    return atoms;
}

xcb_intern_atom_cookie_t request(xcb_connection_t* c, std::string_view name) {
    return xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data());
}

xcb_atom_t answer(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie, std::string_view name) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr));
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    if (atom != XCB_ATOM_NONE) cache().emplace(std::string(name), atom);
    return atom;
}

}  // namespace

xcb_atom_t internedAtom(xcb_connection_t* c, std::string_view name) {
    if (auto it = cache().find(std::string(name)); it != cache().end()) return it->second;
    return c ? answer(c, request(c, name), name) : xcb_atom_t(XCB_ATOM_NONE);
}

Atoms Atoms::intern(xcb_connection_t* connection) {
    Atoms atoms;
    const std::pair<std::string_view, xcb_atom_t*> names[] = {
        {"_NET_CLIENT_LIST", &atoms.clientList},
        {"_NET_ACTIVE_WINDOW", &atoms.activeWindow},
        {"_NET_WM_WINDOW_TYPE", &atoms.windowType},
        {"_NET_WM_WINDOW_TYPE_NORMAL", &atoms.typeNormal},
        {"_NET_WM_WINDOW_TYPE_DIALOG", &atoms.typeDialog},
        {"_NET_WM_STATE", &atoms.state},
        {"_NET_WM_STATE_SKIP_TASKBAR", &atoms.skipTaskbar},
        {"_NET_WM_STATE_HIDDEN", &atoms.hidden},
        {"_NET_WM_PID", &atoms.pid},
        {"_GTK_APPLICATION_ID", &atoms.gtkApplicationId},
        {"_KDE_NET_WM_DESKTOP_FILE", &atoms.kdeDesktopFile},
        {"_NET_STARTUP_ID", &atoms.startupId},
        {"UTF8_STRING", &atoms.utf8String},
        {"WM_CHANGE_STATE", &atoms.changeState},
    };
    // All requests go out before the first answer is awaited.
    std::vector<std::pair<std::size_t, xcb_intern_atom_cookie_t>> asked;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (auto it = cache().find(std::string(names[i].first)); it != cache().end()) {
            *names[i].second = it->second;
        } else if (connection) {
            asked.emplace_back(i, request(connection, names[i].first));
        }
    }
    for (const auto& [i, cookie] : asked) *names[i].second = answer(connection, cookie, names[i].first);
    return atoms;
}

}  // namespace orrinet::x11
