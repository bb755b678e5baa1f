#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "backend/desktop/DesktopSystemDock.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <filesystem>
#include <memory>

#include "backend/desktop/DesktopApps.h"
#include "backend/desktop/GioPtr.h"

namespace orrinet {

using Path = std::filesystem::path;

namespace {

template <class T>
using GPtr = desktop::GObjectPtr<T>;
using desktop::GCharPtr;

// GSettings of a schema that may not be installed (GSettings would abort on a missing one).
GPtr<GSettings> installedSettings(const char* schemaID, const char* key) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, schemaID, TRUE) : nullptr;
    if (!schema) return nullptr;
    const bool has = g_settings_schema_has_key(schema, key);
    g_settings_schema_unref(schema);
    return has ? GPtr<GSettings>(g_settings_new(schemaID)) : nullptr;
}

std::vector<std::string> settingsStrings(const char* schemaID, const char* key) {
    std::vector<std::string> out;
    if (auto settings = installedSettings(schemaID, key)) {
        desktop::GStrvPtr values(g_settings_get_strv(settings.get(), key));
        for (gchar** v = values.get(); v && *v; ++v) out.emplace_back(*v);
    }
    return out;
}

std::vector<int> xfcePanels() {
    std::vector<int> out;
    QDBusInterface xfconf(QStringLiteral("org.xfce.Xfconf"), QStringLiteral("/org/xfce/Xfconf"),
                          QStringLiteral("org.xfce.Xfconf"), QDBusConnection::sessionBus());
    if (!xfconf.isValid()) return out;
    QDBusReply<QDBusVariant> reply =
        xfconf.call(QStringLiteral("GetProperty"), QStringLiteral("xfce4-panel"), QStringLiteral("/panels"));
    if (!reply.isValid()) return out;
    for (const QVariant& item : reply.value().variant().toList()) {
        QVariant v = item.canConvert<QDBusVariant>() ? item.value<QDBusVariant>().variant() : item;
        bool ok = false;
        int id = v.toInt(&ok);
        if (ok) out.push_back(id);
    }
    return out;
}

GPtr<GAppInfo> terminalAppInfo(const std::string& program) {
    if (program.empty()) return nullptr;
    // The desktop entry of that program gives its name and a proper launch.
    const std::string base = Path(program).filename().string();
    for (auto& entry : desktop::installedEntries()) {
        const char* exe = g_app_info_get_executable(G_APP_INFO(entry.app.get()));
        if (exe && Path(exe).filename().string() == base) return GPtr<GAppInfo>(G_APP_INFO(entry.app.release()));
    }
    // No shell: GIO splits the command line and runs the program itself.
    return GPtr<GAppInfo>(g_app_info_create_from_commandline(program.c_str(), base.c_str(), G_APP_INFO_CREATE_NONE,
                                                             nullptr));
}

}  // namespace

std::string DesktopSystemDock::terminalProgram() {
    std::vector<std::string> candidates;
    if (auto gnome = installedSettings("org.gnome.desktop.default-applications.terminal", "exec")) {
        GCharPtr exec(g_settings_get_string(gnome.get(), "exec"));
        if (exec && *exec) candidates.emplace_back(exec.get());
    }
    candidates.emplace_back("x-terminal-emulator");
    candidates.emplace_back("xterm");
    for (const auto& name : candidates) {
        GCharPtr path(g_find_program_in_path(name.c_str()));
        if (!path) continue;
        // Follow the alternatives link to the real program, whose desktop entry names it.
        std::error_code ec;
        Path real = std::filesystem::canonical(path.get(), ec);
        return ec ? std::string(path.get()) : real.string();
    }
    return {};
}

DockEnvironment DesktopSystemDock::environment() const {
    DockEnvironment e;
    if (readDisplay_) {
        DisplayClues display = readDisplay_();
        e.windowClasses = std::move(display.windowClasses);
        e.windowManagerName = std::move(display.windowManagerName);
    }
    auto has = [&](const char* name) {
        for (const auto& c : e.windowClasses)
            if (QString::fromStdString(c).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    if (e.windowManagerName == "GNOME Shell")
        e.gnomeShellExtensions = settingsStrings("org.gnome.shell", "enabled-extensions");
    if (has("plank")) e.plankDocks = settingsStrings("net.launchpad.plank", "enabled-docks");
    if (has("xfce4-panel")) e.xfcePanels = xfcePanels();
    const std::string program = terminalProgram();
    if (auto info = terminalAppInfo(program)) e.terminalName = g_app_info_get_display_name(info.get());
    e.pasteShortcut = terminalPasteShortcut(program);
    return e;
}

std::optional<DockCommands> DesktopSystemDock::detect() { return recogniseDock(environment()); }

void DesktopSystemDock::openTerminal() {
    if (auto info = terminalAppInfo(terminalProgram())) {
        GPtr<GAppLaunchContext> context(g_app_launch_context_new());
        g_app_info_launch(info.get(), nullptr, context.get(), nullptr);
    }
}

}  // namespace orrinet
