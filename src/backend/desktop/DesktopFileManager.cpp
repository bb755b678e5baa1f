/*
 * Shows a .desktop file under its application's name, and falls back to the wrapped file manager
 * when the entry is unreadable or nameless.
 */
#include "backend/desktop/DesktopFileManager.h"

#include "backend/desktop/DesktopApps.h"

namespace orrinet {

std::string DesktopFileManager::displayNameAtPath(const Path& path) {
    if (path.extension() == ".desktop") {
        const auto app = desktop::desktopEntryAt(path);
        const char* name = app ? g_app_info_get_name(G_APP_INFO(app.get())) : nullptr;
        if (name && *name) return name;
    }
    return files_.displayNameAtPath(path);
}

}  // namespace orrinet
