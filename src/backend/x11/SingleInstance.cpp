#include "backend/x11/SingleInstance.h"

#include <string>

#include "backend/x11/X11Support.h"

namespace orrinet::x11 {

SingleInstance::SingleInstance() {
    xcb_connection_t* c = connection();
    if (!c) return;
    xcb_window_t root = rootWindow();
    xcb_atom_t selection = atom("_ORRINET_S" + std::to_string(defaultScreenNumber()));
    window_ = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // Look and take under a server grab, so two starts at the same moment cannot both win.
    xcb_grab_server(c);
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    if (owner && owner->owner == XCB_WINDOW_NONE) {
        xcb_set_selection_owner(c, window_, selection, XCB_CURRENT_TIME);
        acquired_ = true;
    }
    xcb_ungrab_server(c);
    xcb_flush(c);
}

SingleInstance::~SingleInstance() {
    if (xcb_connection_t* c = connection(); c && window_ != XCB_WINDOW_NONE) {
        xcb_destroy_window(c, window_);
        xcb_flush(c);
    }
}

}  // namespace orrinet::x11
