#include "backend/desktop/DesktopRoles.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "backend/posix/FailureLog.h"
#include "backend/posix/MimeLookupFiles.h"

namespace orrinet::desktop {
namespace {

GObjectPtr<GAppInfo> desktopOnly(GAppInfo* info) {
    GObjectPtr<GAppInfo> owned(info);
    if (!owned || !G_IS_DESKTOP_APP_INFO(owned.get()) || desktopId(owned.get()).empty()) return nullptr;
    return owned;
}

GObjectPtr<GAppInfo> defaultForType(const char* type) {
    if (!mimeLookupIsSafe("the default application for " + std::string(type))) return nullptr;
    return desktopOnly(g_app_info_get_default_for_type(type, FALSE));
}
GObjectPtr<GAppInfo> defaultForScheme(const char* scheme) {
    if (!mimeLookupIsSafe("the default application for " + std::string(scheme) + ":")) return nullptr;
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

bool mimeLookupIsSafe(const std::string& what) {
    const auto unsafe = posix::unsafeMimeLookupFile(posix::mimeLookupFolders());
    if (unsafe) posix::logFailure("cannot look up " + what + ": " + unsafe->string() + " is not a regular file");
    return !unsafe;
}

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
    std::vector<std::string> terminals;
    std::string byProgram;
    for (const auto& entry : installedEntries()) {
        auto* info = G_APP_INFO(entry.app.get());
        const char* executable = g_app_info_get_executable(info);
        if (byProgram.empty() && !program.empty() && executable && programName(executable) == program)
            byProgram = entry.id;
        const char* categories = g_desktop_app_info_get_categories(entry.app.get());
        std::string_view c = categories ? categories : "";
        if (c.find("TerminalEmulator") != std::string_view::npos) terminals.push_back(entry.id);
    }
    if (byProgram.empty() && terminals.empty()) return nullptr;
    // GIO's own entry, with its ID and file name, for launching.
    const std::string id = byProgram.empty() ? *std::min_element(terminals.begin(), terminals.end()) : byProgram;
    auto app = installedApp(id);
    return app ? GObjectPtr<GAppInfo>(G_APP_INFO(app.release())) : nullptr;
}

}  // namespace orrinet::desktop
