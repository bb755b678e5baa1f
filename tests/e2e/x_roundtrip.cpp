// A round trip through the window manager, for end-to-end tests that must know it has handled
// everything sent to it so far (a click it may take for itself) without waiting on time:
//
//   x_roundtrip --wm     asks the window manager for the frame extents of a new window and waits
//                        for them (_NET_REQUEST_FRAME_EXTENTS)
//   x_roundtrip --listed-unmanaged CLASS
//                        maps a window of class CLASS that the window manager never sees
//                        (override-redirect), adds it to the root's _NET_CLIENT_LIST as a window
//                        manager that lost track of it would keep it there, prints its id and
//                        keeps it until killed
//
// Exits 0 once answered, 1 when no answer came within ten seconds, 2 on bad arguments.

#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// Only called with the short atom names below, so the length fits the request's 16 bits.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const auto length = static_cast<uint16_t>(std::strlen(name));
    Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, length, name), nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Reads events until `answered` accepts one or the time is up.
bool waitFor(xcb_connection_t* c, const std::function<bool(const xcb_generic_event_t&)>& answered) {
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (true) {
        while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(c)})
            if (answered(*event)) return true;
        if (xcb_connection_has_error(c)) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) return false;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>(left));
    }
}

xcb_client_message_event_t message(xcb_window_t window, xcb_atom_t type) {
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = window;
    m.type = type;
    return m;
}

bool askWindowManager(xcb_connection_t* c, const xcb_screen_t& screen) {
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS"), extents = atom(c, "_NET_FRAME_EXTENTS");
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen.root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen.root_visual, XCB_CW_EVENT_MASK, &mask);
    auto m = message(window, request);
    xcb_send_event(c, 0, screen.root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c);
    return waitFor(c, [&](const xcb_generic_event_t& e) {
        if ((e.response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(e);
        return notify.window == window && notify.atom == extents;
    });
}

[[noreturn]] void listUnmanaged(xcb_connection_t* c, const xcb_screen_t& screen, const std::string& wmClass) {
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t overrideRedirect = 1;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen.root, 300, 300, 60, 60, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen.root_visual, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
    const std::string names = "unmanaged" + std::string(1, '\0') + wmClass + std::string(1, '\0');
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(names.size()), names.data());
    xcb_map_window(c, window);
    xcb_change_property(c, XCB_PROP_MODE_APPEND, screen.root, atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 32, 1,
                        &window);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    std::printf("%u\n", window);
    std::fflush(stdout);
    // The server destroys the window when this process ends.
    while (true) ::pause();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc >= 2 ? argv[1] : "";
    if (!((argc == 2 && command == "--wm") || (argc == 3 && command == "--listed-unmanaged"))) {
        std::fprintf(stderr, "usage: %s --wm | --listed-unmanaged CLASS\n", argv[0]);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return 1;
    }
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (command == "--listed-unmanaged") listUnmanaged(c, screen, argv[2]);
    const bool answered = askWindowManager(c, screen);
    xcb_disconnect(c);
    return answered ? 0 : 1;
}
