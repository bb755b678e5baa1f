#include "backend/desktop/DesktopFileManager.h"

#include "backend/desktop/DesktopApps.h"

namespace orrinet {

std::string DesktopFileManager::displayNameAtPath(const Path& path) {
    if (path.extension() == ".desktop") {
        desktop::GObjectPtr<GDesktopAppInfo> app(g_desktop_app_info_new_from_filename(path.c_str()));
        const char* name = app ? g_app_info_get_name(G_APP_INFO(app.get())) : nullptr;
        if (name && *name) return name;
    }
    return files_.displayNameAtPath(path);
}

}  // namespace orrinet
