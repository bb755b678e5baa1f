/*
 * Replaces macOS application identifiers and component names with those of the user's own desktop,
 * using the role lookups for both. A role without an application is left out of the pinned list,
 * while a name falls back to a translated generic word.
 */
#include "backend/desktop/DesktopCounterparts.h"

#include <algorithm>

#include "backend/desktop/DesktopRoles.h"
#include "platform/Translate.h"

namespace orrinet {

using namespace desktop;

std::vector<std::string> DesktopCounterparts::defaultApps(const std::vector<std::string>& builtIn) {
    std::vector<std::string> ids;
    for (const auto& macId : builtIn) {
        auto app = appForRole(macId);
        if (!app) continue;
        std::string id = desktopId(app.get());
        // One application may fill several roles, for example plain text and calendars; it is
        // listed once, at the place of its first role.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
    }
    return ids;
}

std::string DesktopCounterparts::componentName(const std::string& macName) {
    auto nameOf = [](const GObjectPtr<GAppInfo>& app, std::string fallback) {
        const char* name = app ? g_app_info_get_name(app.get()) : nullptr;
        return name && *name ? std::string(name) : fallback;
    };
    if (macName == "Finder") return nameOf(appForRole("com.apple.finder"), translate("Desktop", "Files"));
    if (macName == "Terminal") return nameOf(terminalApp(), translate("Desktop", "Terminal"));
    // Asked only when no dock or panel was recognised: there is no product name to give.
    if (macName == "macOS Dock") return translate("Desktop", "Dock");
    return macName;
}

}  // namespace orrinet
