#include "backend/x11/X11Atoms.h"

#include <utility>
#include <vector>

#include "backend/x11/X11Support.h"

namespace orrinet::x11 {

namespace {

xcb_intern_atom_cookie_t request(xcb_connection_t* c, std::string_view name) {
    return xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data());
}

}  // namespace

xcb_atom_t AtomTable::get(xcb_connection_t* c, std::string_view name) {
    xcb_atom_t atom = XCB_ATOM_NONE;
    get(c, {{name, &atom}});
    return atom;
}

void AtomTable::get(xcb_connection_t* c, std::initializer_list<std::pair<std::string_view, xcb_atom_t*>> names) {
    std::vector<std::pair<const std::pair<std::string_view, xcb_atom_t*>*, xcb_intern_atom_cookie_t>> asked;
    for (const auto& name : names) {
        if (auto it = atoms_.find(name.first); it != atoms_.end()) {
            *name.second = it->second;
        } else if (c) {
            asked.emplace_back(&name, request(c, name.first));
        } else {
            *name.second = XCB_ATOM_NONE;
        }
    }
    for (const auto& [name, cookie] : asked) {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr));
        *name->second = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        if (*name->second != XCB_ATOM_NONE) atoms_.emplace(std::string(name->first), *name->second);
    }
}

Atoms Atoms::intern(xcb_connection_t* connection, AtomTable& table) {
    Atoms atoms;
    table.get(connection, {
                              {"_NET_CLIENT_LIST", &atoms.clientList},
                              {"_NET_ACTIVE_WINDOW", &atoms.activeWindow},
                              {"_NET_WM_WINDOW_TYPE", &atoms.windowType},
                              {"_NET_WM_WINDOW_TYPE_NORMAL", &atoms.typeNormal},
                              {"_NET_WM_WINDOW_TYPE_DIALOG", &atoms.typeDialog},
                              {"_NET_WM_STATE", &atoms.state},
                              {"_NET_WM_STATE_SKIP_TASKBAR", &atoms.skipTaskbar},
                              {"_NET_WM_STATE_HIDDEN", &atoms.hidden},
                              {"_NET_WM_STATE_DEMANDS_ATTENTION", &atoms.demandsAttention},
                              {"_NET_WM_PID", &atoms.pid},
                              {"_GTK_APPLICATION_ID", &atoms.gtkApplicationId},
                              {"_KDE_NET_WM_DESKTOP_FILE", &atoms.kdeDesktopFile},
                              {"_NET_STARTUP_ID", &atoms.startupId},
                              {"UTF8_STRING", &atoms.utf8String},
                              {"WM_CHANGE_STATE", &atoms.changeState},
                              {"_NET_WM_NAME", &atoms.netWmName},
                              {"_NET_CLOSE_WINDOW", &atoms.closeWindow},
                              {"_NET_SUPPORTED", &atoms.supported},
                              {"WM_PROTOCOLS", &atoms.wmProtocols},
                              {"WM_DELETE_WINDOW", &atoms.deleteWindow},
                              {"_NET_CLIENT_LIST_STACKING", &atoms.clientListStacking},
                          });
    return atoms;
}

}  // namespace orrinet::x11
