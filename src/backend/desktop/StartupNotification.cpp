#include "backend/desktop/StartupNotification.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstring>
#include <string>

namespace orrinet::x11 {
namespace {

xcb_connection_t* connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t intern(xcb_connection_t* c, const char* name) {
    auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    xcb_atom_t atom = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return atom;
}

std::string quoted(const char* value) {
    std::string out = "\"";
    for (const char* p = value ? value : ""; *p; ++p) {
        if (*p == '"' || *p == '\\') out += '\\';
        out += *p;
    }
    return out + "\"";
}

// The message, nul included, in 20-byte client messages from a window of ours.
void broadcast(const std::string& message) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    static const xcb_window_t sender = [&] {
        xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        return w;
    }();
    static const xcb_atom_t begin = intern(c, "_NET_STARTUP_INFO_BEGIN");
    static const xcb_atom_t more = intern(c, "_NET_STARTUP_INFO");
    const std::size_t length = message.size() + 1;
    for (std::size_t offset = 0; offset < length; offset += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = sender;
        event.type = offset == 0 ? begin : more;
        std::memcpy(event.data.data8, message.c_str() + offset, std::min<std::size_t>(20, length - offset));
        xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
    }
    xcb_flush(c);
}

}  // namespace
}  // namespace orrinet::x11

extern "C" {

struct OrrinetLaunchContext {
    GAppLaunchContext parent_instance;
};
struct OrrinetLaunchContextClass {
    GAppLaunchContextClass parent_class;
};

G_DEFINE_TYPE(OrrinetLaunchContext, orrinet_launch_context, G_TYPE_APP_LAUNCH_CONTEXT)

static char* orrinet_launch_context_get_startup_notify_id(GAppLaunchContext*, GAppInfo* info, GList*) {
    static unsigned sequence = 0;
    // No _TIME part: we do not know the time of the click that asked for the launch.
    std::string id = "orrinet-" + std::to_string(::getpid()) + "-" + std::to_string(++sequence);
    std::string message = "new: ID=" + orrinet::x11::quoted(id.c_str()) +
                          " NAME=" + orrinet::x11::quoted(g_app_info_get_display_name(info)) +
                          " BIN=" + orrinet::x11::quoted(g_app_info_get_executable(info)) + " SCREEN=0";
    if (G_IS_DESKTOP_APP_INFO(info)) {
        if (const char* file = g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(info)))
            message += " APPLICATION_ID=" + orrinet::x11::quoted(file);
        if (const char* wmClass = g_desktop_app_info_get_startup_wm_class(G_DESKTOP_APP_INFO(info)))
            message += " WMCLASS=" + orrinet::x11::quoted(wmClass);
    }
    orrinet::x11::broadcast(message);
    return g_strdup(id.c_str());
}

static void orrinet_launch_context_launch_failed(GAppLaunchContext*, const char* startupId) {
    orrinet::x11::broadcast("remove: ID=" + orrinet::x11::quoted(startupId));
}

static void orrinet_launch_context_class_init(OrrinetLaunchContextClass* klass) {
    auto* context = G_APP_LAUNCH_CONTEXT_CLASS(klass);
    context->get_startup_notify_id = orrinet_launch_context_get_startup_notify_id;
    context->launch_failed = orrinet_launch_context_launch_failed;
}

static void orrinet_launch_context_init(OrrinetLaunchContext*) {}

}  // extern "C"

namespace orrinet::x11 {

GObjectPtr<GAppLaunchContext> startupLaunchContext() {
    if (!connection()) return GObjectPtr<GAppLaunchContext>(g_app_launch_context_new());
    return GObjectPtr<GAppLaunchContext>(G_APP_LAUNCH_CONTEXT(g_object_new(orrinet_launch_context_get_type(), nullptr)));
}

}  // namespace orrinet::x11
