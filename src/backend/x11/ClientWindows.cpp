#include "backend/x11/ClientWindows.h"

#include <xcb/res.h>
#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "backend/x11/X11Support.h"

namespace orrinet::x11 {
namespace {

using PropertyReply = Reply<xcb_get_property_reply_t>;

// Vanished windows answer with an error (BadWindow): the error is freed and no reply returned.
PropertyReply reply(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    xcb_generic_error_t* error = nullptr;
    PropertyReply r(xcb_get_property_reply(c, cookie, &error));
    std::free(error);
    return r;
}

template <typename T>
std::vector<T> values(const PropertyReply& r) {
    if (!r || r->format != sizeof(T) * 8) return {};
    auto* data = static_cast<const T*>(xcb_get_property_value(r.get()));
    return std::vector<T>(data, data + xcb_get_property_value_length(r.get()) / sizeof(T));
}

std::string bytes(const PropertyReply& r) {
    if (!r || r->format != 8) return {};
    auto* data = static_cast<const char*>(xcb_get_property_value(r.get()));
    std::string s(data, static_cast<std::size_t>(xcb_get_property_value_length(r.get())));
    while (!s.empty() && s.back() == '\0') s.pop_back();
    return s;
}

xcb_get_property_cookie_t get(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
                              uint32_t longs = 64) {
    return xcb_get_property(c, 0, w, property, type, 0, longs);
}

// Old clients (Xt, Xaw) never set _NET_WM_PID; the server knows the pid of every local
// client through the X-Resource extension. Remote clients stay unknown, as they should.
void fillMissingPids(xcb_connection_t* c, const std::vector<xcb_window_t>& windows,
                     std::vector<std::optional<WindowFacts>>& facts) {
    const xcb_query_extension_reply_t* res = xcb_get_extension_data(c, &xcb_res_id);
    if (!res || !res->present) return;
    std::vector<std::pair<std::size_t, xcb_res_query_client_ids_cookie_t>> cookies;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (!facts[i] || facts[i]->pid != 0) continue;
        xcb_res_client_id_spec_t spec{windows[i], XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
        cookies.emplace_back(i, xcb_res_query_client_ids(c, 1, &spec));
    }
    for (auto& [i, cookie] : cookies) {
        xcb_generic_error_t* error = nullptr;
        Reply<xcb_res_query_client_ids_reply_t> reply(
            xcb_res_query_client_ids_reply(c, cookie, &error));
        std::free(error);
        if (!reply) continue;
        for (auto it = xcb_res_query_client_ids_ids_iterator(reply.get()); it.rem; xcb_res_client_id_value_next(&it)) {
            if (!(it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) ||
                xcb_res_client_id_value_value_length(it.data) < 1)
                continue;
            facts[i]->pid = *xcb_res_client_id_value_value(it.data);
            break;
        }
    }
}

}  // namespace

std::vector<std::optional<WindowFacts>> readWindows(xcb_connection_t* c, const Atoms& atoms,
                                                    const std::vector<xcb_window_t>& windows) {
    struct Cookies {
        xcb_get_property_cookie_t type, state, pid, wmClass, gtk, kde, startup, hints;
    };
    std::vector<Cookies> cookies;
    cookies.reserve(windows.size());
    for (xcb_window_t w : windows) {
        cookies.push_back({get(c, w, atoms.windowType, XCB_ATOM_ATOM), get(c, w, atoms.state, XCB_ATOM_ATOM),
                           get(c, w, atoms.pid, XCB_ATOM_CARDINAL, 1), xcb_icccm_get_wm_class(c, w),
                           get(c, w, atoms.gtkApplicationId, atoms.utf8String),
                           get(c, w, atoms.kdeDesktopFile, XCB_GET_PROPERTY_TYPE_ANY),
                           get(c, w, atoms.startupId, XCB_GET_PROPERTY_TYPE_ANY), xcb_icccm_get_wm_hints(c, w)});
    }
    std::vector<std::optional<WindowFacts>> result;
    result.reserve(windows.size());
    for (const auto& k : cookies) {
        auto type = reply(c, k.type);
        auto state = reply(c, k.state);
        auto pid = reply(c, k.pid);
        auto wmClass = reply(c, k.wmClass);
        auto gtk = reply(c, k.gtk);
        auto kde = reply(c, k.kde);
        auto startup = reply(c, k.startup);
        auto hints = reply(c, k.hints);
        // Every property request of a live window has a reply, even for an unset property.
        if (!type || !state || !pid || !wmClass || !gtk || !kde || !startup) {
            result.emplace_back();
            continue;
        }
        WindowFacts facts;
        auto types = values<xcb_atom_t>(type);
        if (!types.empty()) facts.regular = types.front() == atoms.typeNormal || types.front() == atoms.typeDialog;
        auto states = values<xcb_atom_t>(state);
        if (std::find(states.begin(), states.end(), atoms.skipTaskbar) != states.end()) facts.regular = false;
        facts.hidden = std::find(states.begin(), states.end(), atoms.hidden) != states.end();
        facts.asksAttention = std::find(states.begin(), states.end(), atoms.demandsAttention) != states.end();
        if (xcb_icccm_wm_hints_t wm; hints && xcb_icccm_get_wm_hints_from_reply(&wm, hints.get()))
            facts.asksAttention = facts.asksAttention || (wm.flags & XCB_ICCCM_WM_HINT_X_URGENCY) != 0;
        if (auto pids = values<uint32_t>(pid); !pids.empty()) facts.pid = pids.front();
        // The library takes a reply it can read, and frees it; it would leave any other.
        xcb_icccm_get_wm_class_reply_t names;
        if (wmClass->type == XCB_ATOM_STRING && wmClass->format == 8 &&
            xcb_icccm_get_wm_class_from_reply(&names, wmClass.release())) {
            facts.wmInstance = names.instance_name;
            facts.wmClass = names.class_name;
            xcb_icccm_get_wm_class_reply_wipe(&names);
        }
        facts.gtkApplicationId = bytes(gtk);
        facts.kdeDesktopFile = bytes(kde);
        facts.startupId = bytes(startup);
        result.push_back(std::move(facts));
    }
    fillMissingPids(c, windows, result);
    return result;
}

namespace {

std::string latin1ToUtf8(const std::string& latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (unsigned char ch : latin1) {
        if (ch < 0x80) {
            out.push_back(static_cast<char>(ch));
        } else {
            out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
            out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> readTitles(xcb_connection_t* c, const Atoms& atoms, const std::vector<xcb_window_t>& windows) {
    std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> cookies;
    cookies.reserve(windows.size());
    for (xcb_window_t w : windows)
        cookies.emplace_back(get(c, w, atoms.netWmName, atoms.utf8String, 256),
                             get(c, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 256));
    std::vector<std::string> titles;
    titles.reserve(windows.size());
    for (auto& [net, old] : cookies) {
        std::string title = bytes(reply(c, net));
        PropertyReply oldReply = reply(c, old);
        if (title.empty()) {
            title = bytes(oldReply);
            if (oldReply && oldReply->type == XCB_ATOM_STRING) title = latin1ToUtf8(title);
        }
        titles.push_back(std::move(title));
    }
    return titles;
}

bool managerClosesWindows(xcb_connection_t* c, const Atoms& atoms, xcb_window_t root) {
    const auto list = values<uint32_t>(reply(c, get(c, root, atoms.supported, XCB_ATOM_ATOM, 1024)));
    return std::find(list.begin(), list.end(), atoms.closeWindow) != list.end();
}

bool takesDeleteWindow(xcb_connection_t* c, const Atoms& atoms, xcb_window_t window) {
    const auto list = values<uint32_t>(reply(c, get(c, window, atoms.wmProtocols, XCB_ATOM_ATOM, 32)));
    return std::find(list.begin(), list.end(), atoms.deleteWindow) != list.end();
}

std::vector<xcb_window_t> readClientList(xcb_connection_t* c, const Atoms& atoms, xcb_window_t root) {
    return values<xcb_window_t>(reply(c, get(c, root, atoms.clientList, XCB_ATOM_WINDOW, 65536)));
}

xcb_window_t readActiveWindow(xcb_connection_t* c, const Atoms& atoms, xcb_window_t root) {
    auto windows = values<xcb_window_t>(reply(c, get(c, root, atoms.activeWindow, XCB_ATOM_WINDOW, 1)));
    return windows.empty() ? xcb_window_t{XCB_WINDOW_NONE} : windows.front();
}

namespace {

void watch(xcb_connection_t* c, const std::vector<xcb_window_t>& windows, uint32_t events) {
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    cookies.reserve(windows.size());
    for (xcb_window_t w : windows) cookies.push_back(xcb_get_window_attributes(c, w));
    for (std::size_t i = 0; i < windows.size(); ++i) {
        xcb_generic_error_t* error = nullptr;
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c, cookies[i], &error));
        std::free(error);
        if (!attributes) continue;
        uint32_t mask = attributes->your_event_mask | events;
        if (mask == attributes->your_event_mask) continue;
        // Checked, then discarded: a window gone by now must not become an error event.
        xcb_discard_reply(c, xcb_change_window_attributes_checked(c, windows[i], XCB_CW_EVENT_MASK, &mask).sequence);
    }
}

}  // namespace

void watchProperties(xcb_connection_t* c, const std::vector<xcb_window_t>& windows) {
    watch(c, windows, XCB_EVENT_MASK_PROPERTY_CHANGE);
}

void watchPropertiesAndDestruction(xcb_connection_t* c, const std::vector<xcb_window_t>& windows) {
    watch(c, windows, XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
}

}  // namespace orrinet::x11
