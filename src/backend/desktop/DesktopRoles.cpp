#include "backend/desktop/DesktopRoles.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

namespace orrinet::desktop {
namespace {

GObjectPtr<GAppInfo> desktopOnly(GAppInfo* info) {
    GObjectPtr<GAppInfo> owned(info);
    if (!owned || !G_IS_DESKTOP_APP_INFO(owned.get()) || desktopId(owned.get()).empty()) return nullptr;
    return owned;
}

GObjectPtr<GAppInfo> defaultForType(const char* type) { return desktopOnly(g_app_info_get_default_for_type(type, FALSE)); }
GObjectPtr<GAppInfo> defaultForScheme(const char* scheme) {
    return desktopOnly(g_app_info_get_default_for_uri_scheme(scheme));
}

template <typename... Lookups>
GObjectPtr<GAppInfo> first(Lookups... lookups) {
    GObjectPtr<GAppInfo> found;
    ((found = found ? std::move(found) : lookups()), ...);
    return found;
}

std::string programName(const char* program) {
    GCharPtr found(g_find_program_in_path(program));
    if (!found) return {};
    std::error_code ec;
    auto real = std::filesystem::canonical(found.get(), ec);
    return ec ? std::string() : real.filename().string();
}

}  // namespace

GObjectPtr<GAppInfo> appForRole(const std::string& id) {
    if (id == "com.apple.finder") return defaultForType("inode/directory");
    if (id == "com.apple.Safari")
        return first([] { return defaultForScheme("https"); }, [] { return defaultForScheme("http"); },
                     [] { return defaultForType("text/html"); });
    if (id == "com.apple.mail") return defaultForScheme("mailto");
    if (id == "com.apple.iCal") return defaultForType("text/calendar");
    if (id == "com.apple.Notes") return defaultForType("text/plain");
    if (id == "com.apple.Music")
        return first([] { return defaultForType("audio/mpeg"); }, [] { return defaultForType("audio/x-vorbis+ogg"); },
                     [] { return defaultForType("audio/flac"); });
    if (id == "com.apple.Terminal") return terminalApp();
    return nullptr;
}

GObjectPtr<GAppInfo> terminalApp() {
    std::string program = programName("x-terminal-emulator");
    std::vector<GObjectPtr<GAppInfo>> terminals;
    GObjectPtr<GAppInfo> byProgram;
    GList* all = g_app_info_get_all();
    for (GList* l = all; l; l = l->next) {
        auto* info = G_APP_INFO(l->data);
        if (!G_IS_DESKTOP_APP_INFO(info) || desktopId(info).empty()) continue;
        const char* executable = g_app_info_get_executable(info);
        if (!byProgram && !program.empty() && executable && programName(executable) == program)
            byProgram.reset(G_APP_INFO(g_object_ref(info)));
        const char* categories = g_desktop_app_info_get_categories(G_DESKTOP_APP_INFO(info));
        std::string_view c = categories ? categories : "";
        if (c.find("TerminalEmulator") != std::string_view::npos) terminals.emplace_back(G_APP_INFO(g_object_ref(info)));
    }
    g_list_free_full(all, g_object_unref);
    if (byProgram) return byProgram;
    if (terminals.empty()) return nullptr;
    auto best = std::min_element(terminals.begin(), terminals.end(), [](const auto& a, const auto& b) {
        return desktopId(a.get()) < desktopId(b.get());
    });
    return std::move(*best);
}

}  // namespace orrinet::desktop
