#include "backend/x11/X11FileManager.h"

#include "backend/x11/DesktopApps.h"

namespace orrinet {

std::string X11FileManager::displayNameAtPath(const Path& path) {
    if (path.extension() == ".desktop") {
        x11::GObjectPtr<GDesktopAppInfo> app(g_desktop_app_info_new_from_filename(path.c_str()));
        const char* name = app ? g_app_info_get_name(G_APP_INFO(app.get())) : nullptr;
        if (name && *name) return name;
    }
    return files_.displayNameAtPath(path);
}

}  // namespace orrinet
