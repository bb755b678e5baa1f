#pragma once
// Small xcb helpers shared by the window and input services: the display they work on, passed
// in from main, and error-checked requests. X11 only.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/x11/X11Atoms.h"

namespace orrinet::x11 {

// A connection and what a service needs of it: the default screen, its root window, and the
// table its atoms are interned in. A value: who holds one uses the connection, owns nothing.
struct Display {
    xcb_connection_t* connection = nullptr;  // null: not on X11, and nothing is asked
    xcb_window_t root = XCB_WINDOW_NONE;
    int screen = 0;
    AtomTable* atoms = nullptr;

    explicit operator bool() const { return connection != nullptr; }
    xcb_atom_t atom(std::string_view name) const {
        return atoms && connection ? atoms->get(connection, name) : xcb_atom_t(XCB_ATOM_NONE);
    }
};

// Qt's connection, when the application runs on xcb (else a Display without one), with `atoms`.
// Read once, by main, which hands it on.
Display qtDisplay(AtomTable& atoms);

// Frees what xcb allocated for a reply.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// The property's 32-bit items, empty when absent or of another format.
std::vector<std::uint32_t> cardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type);
// The same from a request already sent (xcb_get_property with a length of 1024), so that several
// go out before the first answer is awaited.
std::vector<std::uint32_t> propertyCardinals(xcb_connection_t* c, xcb_get_property_cookie_t cookie);

// Stops pointer motion events on `window` for `c`, keeping its other events.
void deselectPointerMotion(xcb_connection_t* c, xcb_window_t window);

void setCardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                  const std::vector<std::uint32_t>& values);

}  // namespace orrinet::x11
