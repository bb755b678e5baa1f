#include "backend/desktop/WindowMatching.h"

#include "backend/desktop/WindowClassApps.h"

namespace orrinet::desktop {
namespace {

std::optional<AppIdentity> installed(const std::optional<std::string>& id) {
    if (!id) return std::nullopt;
    auto app = installedApp(*id);
    auto file = entryFile(app.get());
    if (!file) return std::nullopt;
    return AppIdentity{*id, std::move(*file), text(g_app_info_get_name(G_APP_INFO(app.get())))};
}

std::optional<std::string> kdeDesktopId(const std::string& value) {
    if (value.empty()) return std::nullopt;
    std::string id = std::filesystem::path(value).filename().string();
    if (id.ends_with(".desktop")) id.resize(id.size() - 8);
    return id;
}

}  // namespace

std::optional<AppIdentity> identifyWindow(const WindowFacts& w, const DesktopIndex& index) {
    if (auto file = launchedDesktopFile(w.pid))
        if (auto app = installed(installedIdForPath(*file))) return app;
    if (!w.gtkApplicationId.empty())
        if (auto app = installed(w.gtkApplicationId)) return app;
    if (auto app = installed(kdeDesktopId(w.kdeDesktopFile))) return app;
    if (auto app = installed(index.byStartupWMClass(w.wmClass, w.wmInstance))) return app;
    if (auto app = installed(index.byClassName(w.wmClass))) return app;
    if (w.wmClass.empty()) return std::nullopt;
    // Its command line too: a program started with other arguments (xterm -class Vimterm -e vim)
    // is another application, and starts again as it was.
    auto command = processCommand(w.pid);
    return AppIdentity{windowClassIdentifier(w.wmClass, command),
                       command ? std::optional(command->program) : std::nullopt, w.wmClass};
}

std::optional<AppIdentity> applicationOf(const std::string& id) {
    if (!isWindowClassIdentifier(id)) return installed(id);
    return AppIdentity{id, programOfIdentifier(id), classOfIdentifier(id)};
}

}  // namespace orrinet::desktop
