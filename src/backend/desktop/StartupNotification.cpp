#include "backend/desktop/StartupNotification.h"

#include <unistd.h>

#include <memory>
#include <new>
#include <string>

namespace orrinet::desktop {
namespace {

std::string quoted(const char* value) {
    std::string out = "\"";
    for (const char* p = value ? value : ""; *p; ++p) {
        if (*p == '"' || *p == '\\') out += '\\';
        out += *p;
    }
    return out + "\"";
}

}  // namespace
}  // namespace orrinet::desktop

extern "C" {

struct OrrinetLaunchContext {
    GAppLaunchContext parent_instance;
    orrinet::desktop::StartupAnnouncer announce;  // constructed in init, destroyed in finalize
};
struct OrrinetLaunchContextClass {
    GAppLaunchContextClass parent_class;
};

G_DEFINE_TYPE(OrrinetLaunchContext, orrinet_launch_context, G_TYPE_APP_LAUNCH_CONTEXT)

static char* orrinet_launch_context_get_startup_notify_id(GAppLaunchContext* context, GAppInfo* info, GList*) {
    static unsigned sequence = 0;
    // No _TIME part: we do not know the time of the click that asked for the launch.
    std::string id = "orrinet-" + std::to_string(::getpid()) + "-" + std::to_string(++sequence);
    std::string message = "new: ID=" + orrinet::desktop::quoted(id.c_str()) +
                          " NAME=" + orrinet::desktop::quoted(g_app_info_get_display_name(info)) +
                          " BIN=" + orrinet::desktop::quoted(g_app_info_get_executable(info)) + " SCREEN=0";
    if (G_IS_DESKTOP_APP_INFO(info)) {
        if (const char* file = g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(info)))
            message += " APPLICATION_ID=" + orrinet::desktop::quoted(file);
        if (const char* wmClass = g_desktop_app_info_get_startup_wm_class(G_DESKTOP_APP_INFO(info)))
            message += " WMCLASS=" + orrinet::desktop::quoted(wmClass);
    }
    reinterpret_cast<OrrinetLaunchContext*>(context)->announce(message);
    return g_strdup(id.c_str());
}

static void orrinet_launch_context_launch_failed(GAppLaunchContext* context, const char* startupId) {
    reinterpret_cast<OrrinetLaunchContext*>(context)->announce("remove: ID=" + orrinet::desktop::quoted(startupId));
}

static void orrinet_launch_context_finalize(GObject* object) {
    std::destroy_at(&reinterpret_cast<OrrinetLaunchContext*>(object)->announce);
    G_OBJECT_CLASS(orrinet_launch_context_parent_class)->finalize(object);
}

static void orrinet_launch_context_class_init(OrrinetLaunchContextClass* klass) {
    auto* context = G_APP_LAUNCH_CONTEXT_CLASS(klass);
    context->get_startup_notify_id = orrinet_launch_context_get_startup_notify_id;
    context->launch_failed = orrinet_launch_context_launch_failed;
    G_OBJECT_CLASS(klass)->finalize = orrinet_launch_context_finalize;
}

static void orrinet_launch_context_init(OrrinetLaunchContext* self) {
    new (&self->announce) orrinet::desktop::StartupAnnouncer();
}

}  // extern "C"

namespace orrinet::desktop {

GObjectPtr<GAppLaunchContext> startupLaunchContext(const StartupAnnouncer& announce) {
    if (!announce) return GObjectPtr<GAppLaunchContext>(g_app_launch_context_new());
    auto* context = static_cast<OrrinetLaunchContext*>(g_object_new(orrinet_launch_context_get_type(), nullptr));
    context->announce = announce;
    return GObjectPtr<GAppLaunchContext>(G_APP_LAUNCH_CONTEXT(context));
}

}  // namespace orrinet::desktop
