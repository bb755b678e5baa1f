#pragma once
// Atoms by name. An atom is the server's, the same on every connection to it: one table serves
// all of Orrinet's connections, and interns each name once. `Atoms` holds the ones the
// application tracking uses.

#include <xcb/xcb.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace orrinet::x11 {

class AtomTable {
public:
    AtomTable() = default;
    AtomTable(const AtomTable&) = delete;
    AtomTable& operator=(const AtomTable&) = delete;

    // A round trip on `connection` for a name not interned yet. XCB_ATOM_NONE when the server does
    // not answer; that answer is not kept.
    xcb_atom_t get(xcb_connection_t* connection, std::string_view name);

    // Several at once: all the requests go out before the first answer is awaited.
    void get(xcb_connection_t* connection, std::initializer_list<std::pair<std::string_view, xcb_atom_t*>> names);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, xcb_atom_t, Hash, std::equal_to<>> atoms_;
};

struct Atoms {
    xcb_atom_t clientList = XCB_ATOM_NONE;
    xcb_atom_t clientListStacking = XCB_ATOM_NONE;
    xcb_atom_t activeWindow = XCB_ATOM_NONE;
    xcb_atom_t windowType = XCB_ATOM_NONE;
    xcb_atom_t typeNormal = XCB_ATOM_NONE;
    xcb_atom_t typeDialog = XCB_ATOM_NONE;
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t hidden = XCB_ATOM_NONE;
    xcb_atom_t demandsAttention = XCB_ATOM_NONE;
    xcb_atom_t pid = XCB_ATOM_NONE;
    xcb_atom_t gtkApplicationId = XCB_ATOM_NONE;
    xcb_atom_t kdeDesktopFile = XCB_ATOM_NONE;
    xcb_atom_t startupId = XCB_ATOM_NONE;
    xcb_atom_t utf8String = XCB_ATOM_NONE;
    xcb_atom_t changeState = XCB_ATOM_NONE;
    xcb_atom_t netWmName = XCB_ATOM_NONE;
    xcb_atom_t closeWindow = XCB_ATOM_NONE;
    xcb_atom_t supported = XCB_ATOM_NONE;
    xcb_atom_t wmProtocols = XCB_ATOM_NONE;
    xcb_atom_t deleteWindow = XCB_ATOM_NONE;

    // One round trip for the names `table` has not interned yet.
    static Atoms intern(xcb_connection_t* connection, AtomTable& table);
};

}  // namespace orrinet::x11
