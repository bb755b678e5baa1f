#pragma once
// Small xcb helpers shared by the window and input services: Qt's own connection (the one way
// to reach it), the root window, interned atoms and error-checked requests. X11 only.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace orrinet::x11 {

// Qt's connection; null when the application does not run on xcb.
xcb_connection_t* connection();
xcb_window_t rootWindow();
int defaultScreenNumber();

// Interned once per name and process, on Qt's connection (see X11Atoms.h).
xcb_atom_t atom(const std::string& name);

// Frees what xcb allocated for a reply.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// The property's 32-bit items, empty when absent or of another format.
std::vector<std::uint32_t> cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type);
// The same from a request already sent (xcb_get_property with a length of 1024), so that several
// go out before the first answer is awaited.
std::vector<std::uint32_t> propertyCardinals(xcb_connection_t* c, xcb_get_property_cookie_t cookie);

// Stops pointer motion events on `window` for Qt's connection, keeping its other events.
void deselectPointerMotion(xcb_window_t window);

void setCardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, const std::vector<std::uint32_t>& values);

}  // namespace orrinet::x11
