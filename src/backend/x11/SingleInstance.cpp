#include "backend/x11/SingleInstance.h"

#include <string>

#include "backend/x11/X11Support.h"
#include "backend/x11/XcbEventFilter.h"

namespace orrinet::x11 {
namespace {

xcb_atom_t requestAtom() { return atom("_ORRINET_REQUEST"); }

}  // namespace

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
    } else if (owner) {
        owner_ = owner->owner;
    }
    xcb_ungrab_server(c);
    xcb_flush(c);
}

SingleInstance::~SingleInstance() {
    filter_.reset();
    if (xcb_connection_t* c = connection(); c && window_ != XCB_WINDOW_NONE) {
        xcb_destroy_window(c, window_);
        xcb_flush(c);
    }
}

void SingleInstance::onRequest(Handler handler) {
    filter_.reset();
    if (!acquired_ || !handler) return;
    const xcb_atom_t type = requestAtom();
    const xcb_window_t window = window_;
    filter_ = std::make_unique<XcbEventFilter>([type, window, handler = std::move(handler)](xcb_generic_event_t* e) {
        if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(e);
        if (message->window != window || message->type != type || message->format != 32) return false;
        handler(message->data.data32[0], message->data.data32[1]);
        return true;
    });
}

bool SingleInstance::sendToOwner(std::uint32_t request, std::uint32_t argument) const {
    xcb_connection_t* c = connection();
    if (!c || owner_ == XCB_WINDOW_NONE) return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = owner_;
    message.type = requestAtom();
    message.data.data32[0] = request;
    message.data.data32[1] = argument;
    // No event mask: the server hands the message to the client that made the window.
    Reply<xcb_generic_error_t> error(xcb_request_check(
        c, xcb_send_event_checked(c, 0, owner_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message))));
    return !error;
}

}  // namespace orrinet::x11
