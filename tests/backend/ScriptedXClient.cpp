/*
 * Turns one-line commands from standard input into X requests and answers each with one line on
 * standard output: the new window's id for "window", "ok" for the rest. A static initializer at
 * the bottom decides before main whether this process is a client; if so, the process ends with
 * the client loop's result and no test runs. Each answer is written after a round trip to the X
 * server, so the reader knows that the requests before it have been processed. Orphan mode reads
 * no commands: it maps one window and waits for the connection to end.
 */
#include "ScriptedXClient.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

namespace orrinet::backendtest {
namespace {

struct Client {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // Initialized from c, so c must stay declared above it. This is the display's first screen,
    // whatever screen number DISPLAY names.
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;

    xcb_atom_t atom(const char* name) {
        // The 0 tells the server to create a name it does not know yet, so None comes back only
        // when there is no reply.
        auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(r);
        return a;
    }

    void setClass(xcb_window_t w, const std::string& instance, const std::string& wmClass) {
        // WM_CLASS is two strings, instance first, each ended by a zero byte: "xterm" and "XTerm"
        // make 12 bytes.
        std::string value = instance + '\0' + wmClass + '\0';
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            static_cast<uint32_t>(value.size()), value.data());
    }

    xcb_window_t window(const std::string& wmClass, const std::string& instance, bool skip) {
        xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 10, 10, 120, 80, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        // The properties go on before the map, so a window manager finds them when it first
        // handles the window.
        setClass(w, instance, wmClass);
        uint32_t pid = static_cast<uint32_t>(::getpid());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
        // As toolkits do for a launch with startup notification.
        if (const char* id = std::getenv("DESKTOP_STARTUP_ID"))
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_STARTUP_ID"), atom("UTF8_STRING"), 8,
                                static_cast<uint32_t>(std::strlen(id)), id);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            static_cast<uint32_t>(wmClass.size()), wmClass.data());
        if (skip) {
            xcb_atom_t state = atom("_NET_WM_STATE_SKIP_TASKBAR");
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &state);
        }
        xcb_map_window(c, w);
        return w;
    }

    // Without a span, the older property alone: a panel of the kind that sets only that.
    void strut(xcb_window_t w, uint32_t top, std::optional<std::pair<uint32_t, uint32_t>> span) {
        xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
        // The order is left, right, top, bottom.
        const uint32_t strut[] = {0, 0, top, 0};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, strut);
        if (!span) {
            // A span from an earlier call would otherwise stay, and window managers prefer it to
            // the older property.
            xcb_delete_property(c, w, atom("_NET_WM_STRUT_PARTIAL"));
            return;
        }
        // After the four widths come start and end pairs for each edge; the top pair sits at 8 and
        // 9, its end included.
        const uint32_t partial[] = {0, 0, top, 0, 0, 0, 0, 0, span->first, span->second, 0, 0};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12,
                            partial);
    }
};

}  // namespace

int runScriptedClient(bool orphan) {
    Client client;
    if (xcb_connection_has_error(client.c)) return 1;
    if (orphan) {
        client.window("Orphan", "orphan", false);
        xcb_flush(client.c);
        // Until the X server goes: a started copy must not outlive its test session.
        while (auto* event = xcb_wait_for_event(client.c)) std::free(event);
        return 0;
    }
    // Only windows made by "many" are kept here, so "destroyall" leaves those made by "window".
    std::vector<xcb_window_t> created;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string verb;
        in >> verb;
        std::string reply = "ok";
        if (verb == "window") {
            std::string wmClass, instance, skip;
            in >> wmClass >> instance >> skip;
            reply = std::to_string(client.window(wmClass, instance, skip == "skip"));
        } else if (verb == "class") {
            xcb_window_t w;
            std::string instance, wmClass;
            in >> w >> instance >> wmClass;
            client.setClass(w, instance, wmClass);
        } else if (verb == "strut") {
            xcb_window_t w;
            uint32_t top, startX, endX;
            in >> w >> top;
            std::optional<std::pair<uint32_t, uint32_t>> span;
            // With no columns on the line the read fails and the span stays empty, which selects
            // the older strut alone.
            if (in >> startX >> endX) span.emplace(startX, endX);
            client.strut(w, top, span);
        } else if (verb == "destroy") {
            xcb_window_t w;
            in >> w;
            xcb_destroy_window(client.c, w);
        } else if (verb == "many") {
            int count = 0;
            in >> count;
            for (int i = 0; i < count; ++i) created.push_back(client.window("Burst", "burst", false));
        } else if (verb == "destroyall") {
            for (xcb_window_t w : created) xcb_destroy_window(client.c, w);
            created.clear();
        }
        free(xcb_get_input_focus_reply(client.c, xcb_get_input_focus(client.c), nullptr));  // a round trip: all done
        // std::endl also flushes: standard output is a pipe here, and the test blocks until the
        // line arrives.
        std::cout << reply << std::endl;
    }
    return 0;
}

namespace {
// The test binary is also the client program: decide before gtest's main runs.
const bool clientMode = [] {
    std::error_code ec;
    // If the link cannot be read the path is empty, which does not match the orphan name.
    bool orphan = std::filesystem::read_symlink("/proc/self/exe", ec).filename() == orphanProgramName;
    // _Exit skips static destructors and exit handlers, since the program's other static objects
    // may not be constructed yet.
    if (orphan || std::getenv(clientModeVariable)) std::_Exit(runScriptedClient(orphan));
    return false;
}();
}  // namespace

}  // namespace orrinet::backendtest
