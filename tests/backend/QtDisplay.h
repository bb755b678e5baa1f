#pragma once
// Qt's connection as the X11 services take it, with an atom table of the test's own. The test
// session, and with it the application, starts first.

#include <QGuiApplication>

#include "XvfbFixture.h"
#include "backend/x11/X11Support.h"

namespace orrinet::testing {

inline xcb_connection_t* qtConnection() {
    backendtest::XSession::get();
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}
inline xcb_window_t qtRoot() { return xcb_setup_roots_iterator(xcb_get_setup(qtConnection())).data->root; }

struct QtDisplay {
    backendtest::XSession& session = backendtest::XSession::get();
    x11::AtomTable atoms;
    x11::Display display = x11::qtDisplay(atoms);

    operator const x11::Display&() const { return display; }
    xcb_connection_t* connection() const { return display.connection; }
    xcb_window_t root() const { return display.root; }
    xcb_atom_t atom(const char* name) const { return display.atom(name); }
};

}  // namespace orrinet::testing
