#include "backend/desktop/EntryOffers.h"

#include "backend/desktop/DesktopApps.h"
#include "backend/desktop/GioPtr.h"

namespace orrinet::desktop {

namespace {

GObjectPtr<GDesktopAppInfo> usableEntry(const std::filesystem::path& file) {
    if (file.extension() != ".desktop") return nullptr;
    auto app = desktopEntryAt(file);
    if (!app || !isUsable(app.get())) return nullptr;
    return app;
}

}  // namespace

std::vector<AppEntryAction> entryActions(const std::filesystem::path& desktopFile) {
    std::vector<AppEntryAction> actions;
    auto app = usableEntry(desktopFile);
    if (!app) return actions;
    for (const gchar* const* id = g_desktop_app_info_list_actions(app.get()); id && *id; ++id) {
        GCharPtr name(g_desktop_app_info_get_action_name(app.get(), *id));
        // An action without a name has nothing to show.
        if (name && *name) actions.push_back({*id, name.get()});
    }
    return actions;
}

std::vector<std::string> entryContentTypes(const std::filesystem::path& desktopFile) {
    std::vector<std::string> types;
    auto app = usableEntry(desktopFile);
    if (!app) return types;
    for (const char* const* type = g_app_info_get_supported_types(G_APP_INFO(app.get())); type && *type; ++type)
        types.emplace_back(*type);
    return types;
}

std::string contentTypeOfFile(const std::filesystem::path& file) {
    GObjectPtr<GFile> f(g_file_new_for_path(file.c_str()));
    // From the name and the file's kind alone: a drag is answered on the main thread, and reading
    // a file's first bytes could wait on a slow disk (or never end, for a pipe).
    GObjectPtr<GFileInfo> info(g_file_query_info(f.get(), G_FILE_ATTRIBUTE_STANDARD_FAST_CONTENT_TYPE,
                                                 G_FILE_QUERY_INFO_NONE, nullptr, nullptr));
    const char* type =
        info ? g_file_info_get_attribute_string(info.get(), G_FILE_ATTRIBUTE_STANDARD_FAST_CONTENT_TYPE) : nullptr;
    if (type) {
        // GIO's own names are content types already on Linux; elsewhere they are made MIME types.
        GCharPtr mime(g_content_type_get_mime_type(type));
        if (mime) return mime.get();
    }
    return "application/octet-stream";
}

bool contentTypeIsA(const std::string& type, const std::string& super) {
    return g_content_type_is_a(type.c_str(), super.c_str());
}

}  // namespace orrinet::desktop
