#include "backend/x11/StartupMessages.h"

#include <algorithm>
#include <cstring>

#include "backend/x11/X11Support.h"

namespace orrinet::x11 {

// The message, nul included, in 20-byte client messages from a window of ours.
void announceStartup(const std::string& message) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const xcb_window_t root = rootWindow();
    static const xcb_window_t sender = [&] {
        xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        return w;
    }();
    const xcb_atom_t begin = atom("_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom("_NET_STARTUP_INFO");
    const std::size_t length = message.size() + 1;
    for (std::size_t offset = 0; offset < length; offset += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = sender;
        event.type = offset == 0 ? begin : more;
        std::memcpy(event.data.data8, message.c_str() + offset, std::min<std::size_t>(20, length - offset));
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
    }
    xcb_flush(c);
}

}  // namespace orrinet::x11
