#include "backend/desktop/ShownApplications.h"

#include "backend/desktop/DesktopApps.h"

namespace orrinet::desktop {

std::vector<InstalledApplication> shownApplications() {
    std::vector<InstalledApplication> shown;
    GList* all = g_app_info_get_all();
    for (GList* l = all; l; l = l->next) {
        auto* info = G_APP_INFO(l->data);
        if (!G_IS_DESKTOP_APP_INFO(info) || !g_app_info_should_show(info)) continue;
        auto* desktop = G_DESKTOP_APP_INFO(info);
        const char* file = g_desktop_app_info_get_filename(desktop);
        if (!isUsable(desktop) || !file) continue;
        InstalledApplication app;
        app.id = desktopId(info);
        if (app.id.empty()) continue;
        app.name = text(g_app_info_get_name(info));
        app.genericName = text(g_desktop_app_info_get_generic_name(desktop));
        if (const char* const* keywords = g_desktop_app_info_get_keywords(desktop))
            for (; *keywords; ++keywords) app.keywords.emplace_back(*keywords);
        GCharPtr icon(g_desktop_app_info_get_string(desktop, "Icon"));
        app.icon = text(icon.get());
        app.location = file;
        shown.push_back(std::move(app));
    }
    g_list_free_full(all, g_object_unref);
    return shown;
}

}  // namespace orrinet::desktop
