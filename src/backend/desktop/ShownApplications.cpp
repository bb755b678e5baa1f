#include "backend/desktop/ShownApplications.h"

#include "backend/desktop/DesktopApps.h"

namespace orrinet::desktop {

std::vector<InstalledApplication> shownApplications() {
    std::vector<InstalledApplication> shown;
    for (auto& entry : installedEntries()) {
        auto* desktop = entry.app.get();
        auto* info = G_APP_INFO(desktop);
        if (!g_app_info_should_show(info) || !isUsable(desktop)) continue;
        InstalledApplication app;
        app.id = std::move(entry.id);
        app.name = text(g_app_info_get_name(info));
        app.genericName = text(g_desktop_app_info_get_generic_name(desktop));
        if (const char* const* keywords = g_desktop_app_info_get_keywords(desktop))
            for (; *keywords; ++keywords) app.keywords.emplace_back(*keywords);
        GCharPtr icon(g_desktop_app_info_get_string(desktop, "Icon"));
        app.icon = text(icon.get());
        app.location = entry.file;
        shown.push_back(std::move(app));
    }
    return shown;
}

}  // namespace orrinet::desktop
