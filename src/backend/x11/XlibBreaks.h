#pragma once
// Qt's connection is also an Xlib display, and Xlib ends the process with exit() from whatever
// call of its own first meets a broken connection, a flush in the middle of Qt's event handling
// among them: no destructor runs. After this call such a call only fails, and the break is left
// to the check in main that ends the event loop in order.

namespace orrinet::x11 {

// Once, after the QApplication exists; for the rest of the process, since Qt's own teardown still
// closes the display.
void surviveXlibBreaks();

}  // namespace orrinet::x11
