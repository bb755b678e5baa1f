#include "backend/x11/X11Atoms.h"

#include <cstdlib>
#include <iterator>
#include <cstring>
#include <utility>

namespace orrinet::x11 {

Atoms Atoms::intern(xcb_connection_t* connection) {
    Atoms atoms;
    const std::pair<const char*, xcb_atom_t*> names[] = {
        {"_NET_CLIENT_LIST", &atoms.clientList},
        {"_NET_ACTIVE_WINDOW", &atoms.activeWindow},
        {"_NET_WM_WINDOW_TYPE", &atoms.windowType},
        {"_NET_WM_WINDOW_TYPE_NORMAL", &atoms.typeNormal},
        {"_NET_WM_WINDOW_TYPE_DIALOG", &atoms.typeDialog},
        {"_NET_WM_STATE", &atoms.state},
        {"_NET_WM_STATE_SKIP_TASKBAR", &atoms.skipTaskbar},
        {"_NET_WM_PID", &atoms.pid},
        {"_GTK_APPLICATION_ID", &atoms.gtkApplicationId},
        {"_KDE_NET_WM_DESKTOP_FILE", &atoms.kdeDesktopFile},
        {"UTF8_STRING", &atoms.utf8String},
        {"WM_CHANGE_STATE", &atoms.changeState},
    };
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(names[i].first)), names[i].first);
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (auto* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr)) {
            *names[i].second = reply->atom;
            std::free(reply);
        }
    }
    return atoms;
}

}  // namespace orrinet::x11
