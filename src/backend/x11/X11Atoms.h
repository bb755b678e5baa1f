#pragma once
// Atoms by name, each interned once per process: an atom is the server's, the same on every
// connection to it. `Atoms` holds the ones the application tracking uses.

#include <xcb/xcb.h>

#include <string_view>

namespace orrinet::x11 {

// XCB_ATOM_NONE when the server does not answer; that answer is not kept.
xcb_atom_t internedAtom(xcb_connection_t* connection, std::string_view name);

struct Atoms {
    xcb_atom_t clientList = XCB_ATOM_NONE;
    xcb_atom_t activeWindow = XCB_ATOM_NONE;
    xcb_atom_t windowType = XCB_ATOM_NONE;
    xcb_atom_t typeNormal = XCB_ATOM_NONE;
    xcb_atom_t typeDialog = XCB_ATOM_NONE;
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t hidden = XCB_ATOM_NONE;
    xcb_atom_t pid = XCB_ATOM_NONE;
    xcb_atom_t gtkApplicationId = XCB_ATOM_NONE;
    xcb_atom_t kdeDesktopFile = XCB_ATOM_NONE;
    xcb_atom_t startupId = XCB_ATOM_NONE;
    xcb_atom_t utf8String = XCB_ATOM_NONE;
    xcb_atom_t changeState = XCB_ATOM_NONE;

    // One round trip for the names not interned yet.
    static Atoms intern(xcb_connection_t* connection);
};

}  // namespace orrinet::x11
