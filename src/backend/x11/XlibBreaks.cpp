#include "backend/x11/XlibBreaks.h"

#include <QGuiApplication>
// After Qt's headers: Xlib's macros (None, Bool, Status) would clash with their names.
#include <X11/Xlib.h>

namespace orrinet::x11 {
namespace {

// Neither handler calls exit(); Xlib then returns from the call that failed.
int reportNothing(Display*) { return 0; }
void stay(Display*, void*) {}

}  // namespace

void surviveXlibBreaks() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return;
    XSetIOErrorHandler(&reportNothing);
    XSetIOErrorExitHandler(display, &stay, nullptr);
}

}  // namespace orrinet::x11
