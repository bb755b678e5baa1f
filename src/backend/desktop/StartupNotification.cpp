#include "backend/desktop/StartupNotification.h"

#include "backend/desktop/DesktopApps.h"

#include <memory>
#include <new>
#include <string>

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
    auto text = [](const char* value) { return std::string(value ? value : ""); };
    orrinet::desktop::LaunchFacts facts{text(g_app_info_get_display_name(info)), text(g_app_info_get_executable(info)), {}, {}};
    if (G_IS_DESKTOP_APP_INFO(info)) {
        const auto file = orrinet::desktop::entryFile(G_DESKTOP_APP_INFO(info));
        facts.applicationId = file ? file->string() : std::string();
        facts.wmClass = text(g_desktop_app_info_get_startup_wm_class(G_DESKTOP_APP_INFO(info)));
    }
    const std::string id = reinterpret_cast<OrrinetLaunchContext*>(context)->announce.begin(facts);
    return id.empty() ? nullptr : g_strdup(id.c_str());
}

static void orrinet_launch_context_launch_failed(GAppLaunchContext* context, const char* startupId) {
    const auto& announce = reinterpret_cast<OrrinetLaunchContext*>(context)->announce;
    if (startupId && announce.failed) announce.failed(startupId);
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
