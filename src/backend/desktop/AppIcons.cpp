/*
 * Turns a path into an icon-theme name or image path by one of three routes: desktop entry,
 * program name or content type. The entry and content-type routes get a GIcon from GIO and reduce
 * it to one string, while the program route tries names against the theme directly. An empty
 * result from a route means that it found nothing, and the caller then gets the generic program
 * icon.
 */
#include "backend/desktop/AppIcons.h"

// GIO before Qt: Qt's keyword macros break GIO's headers.
#include "backend/desktop/DesktopApps.h"
#include "backend/desktop/GioPtr.h"
#include "backend/desktop/WindowClassApps.h"

#include <QIcon>
#include <QString>
#include <string_view>

namespace orrinet::desktop {
namespace {

using ThemeHas = std::function<bool(const std::string&)>;

// A GIcon as one source: a file icon's path, or the first themed name the theme has (else the
// last, most generic one).
std::string sourceOf(GIcon* icon, const ThemeHas& themeHas) {
    if (!icon) return {};
    if (G_IS_FILE_ICON(icon)) {
        GCharPtr path(g_file_get_path(g_file_icon_get_file(G_FILE_ICON(icon))));
        return text(path.get());
    }
    if (G_IS_THEMED_ICON(icon)) {
        const gchar* const* names = g_themed_icon_get_names(G_THEMED_ICON(icon));
        std::string last;
        // With "text-x-python", "text-x-generic" and "text-x-generic-symbolic" and a theme that
        // has none of them, the result is "text-x-generic": a symbolic name is taken if the theme
        // has it, but is never the fallback.
        for (; names && *names; ++names) {
            if (themeHas(*names)) return *names;
            if (!std::string_view(*names).ends_with("-symbolic")) last = *names;
        }
        return last;
    }
    return {};
}

std::string desktopFileIcon(const std::filesystem::path& path, const ThemeHas& themeHas) {
    const auto app = desktopEntryAt(path);
    return app ? sourceOf(g_app_info_get_icon(G_APP_INFO(app.get())), themeHas) : std::string();
}

// The given names are tried first, in lower case, then the file name with its case kept. Unlike a
// themed GIcon, no name is returned unless the theme has it.
std::string programIcon(const std::filesystem::path& path, const std::vector<std::string>& names,
                        const ThemeHas& themeHas) {
    std::vector<std::string> candidates;
    for (const auto& n : names) {
        GCharPtr lower(g_ascii_strdown(n.c_str(), -1));
        candidates.push_back(text(lower.get()));
    }
    candidates.push_back(path.filename().string());
    for (const auto& c : candidates)
        if (!c.empty() && themeHas(c)) return c;
    return {};
}

std::string contentIcon(const std::filesystem::path& path, const ThemeHas& themeHas) {
    GObjectPtr<GFile> file(g_file_new_for_path(path.c_str()));
    GObjectPtr<GFileInfo> info(
        g_file_query_info(file.get(), G_FILE_ATTRIBUTE_STANDARD_ICON, G_FILE_QUERY_INFO_NONE, nullptr, nullptr));
    if (info) return sourceOf(g_file_info_get_icon(info.get()), themeHas);
    // A path that is not there: judge by its name.
    GCharPtr type(g_content_type_guess(path.filename().c_str(), nullptr, 0, nullptr));
    GObjectPtr<GIcon> icon(type ? g_content_type_get_icon(type.get()) : nullptr);
    return sourceOf(icon.get(), themeHas);
}

}  // namespace

std::string iconSourceForFile(const std::filesystem::path& path, const std::vector<std::string>& programNames,
                              const ThemeHas& givenThemeHas) {
    const ThemeHas themeHas = givenThemeHas ? givenThemeHas : [](const std::string& name) {
        return QIcon::hasThemeIcon(QString::fromStdString(name));
    };
    std::string source;
    // Tested before the executable bit, so that a .desktop file marked executable still shows its
    // entry's icon.
    if (path.extension() == ".desktop") {
        source = desktopFileIcon(path, themeHas);
    } else if (isExecutableFile(path)) {
        source = programIcon(path, programNames, themeHas);
    } else {
        source = contentIcon(path, themeHas);
    }
    return source.empty() ? genericProgramIcon : source;
}

}  // namespace orrinet::desktop
