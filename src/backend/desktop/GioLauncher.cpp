#include "backend/desktop/GioLauncher.h"

// GIO before Qt: Qt's keyword macros break GIO's headers.
#include "backend/desktop/DesktopApps.h"
#include "backend/desktop/DesktopRoles.h"
#include "backend/desktop/GioPtr.h"
#include "backend/desktop/StartupNotification.h"
#include "backend/desktop/WindowClassApps.h"
#include "backend/posix/FailureLog.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>
#include <QStringList>

namespace orrinet::desktop {
namespace {

GObjectPtr<GAppLaunchContext> launchContext(const StartupAnnouncer& announce) {
    GObjectPtr<GAppLaunchContext> context = startupLaunchContext(announce);
    // Our own start-up notification id must not leak into what we start.
    g_app_launch_context_unsetenv(context.get(), "DESKTOP_STARTUP_ID");
    // Nor the variable that has Qt give Orrinet's layer surfaces on Wayland no role of its own.
    g_app_launch_context_unsetenv(context.get(), "QT_WAYLAND_USE_BYPASSWINDOWMANAGERHINT");
    return context;
}

std::string uriFor(const std::filesystem::path& path) {
    GCharPtr uri(g_filename_to_uri(std::filesystem::absolute(path).c_str(), nullptr, nullptr));
    return text(uri.get());
}

void logLaunchFailure(const std::filesystem::path& what, const GError* error) {
    posix::logFailure("cannot open " + what.string() + ": " + (error ? error->message : "nothing there to run"));
}

void reportLaunch(GAppLaunchContext*, GAppInfo*, GVariant* platformData, gpointer observer) {
    gint32 pid = 0;
    const char* startupId = nullptr;
    g_variant_lookup(platformData, "pid", "i", &pid);
    g_variant_lookup(platformData, "startup-notification-id", "&s", &startupId);
    if (pid > 0 || startupId)
        (*static_cast<const LaunchObserver*>(observer))(pid > 0 ? static_cast<std::uint32_t>(pid) : 0u, text(startupId));
}

// Runs `launch` on the entry with a launch context that reports to `launched`.
template <typename Launch>
void withEntry(const std::filesystem::path& file, const StartupAnnouncer& announce, const LaunchObserver& launched,
               Launch&& launch) {
    const auto app = file.extension() == ".desktop" ? desktopEntryAt(file) : nullptr;
    if (!app || !isUsable(app.get())) return logLaunchFailure(file, nullptr);
    auto context = launchContext(announce);
    // GIO emits "launched" during the launch call, while `launched` still lives.
    if (launched) g_signal_connect(context.get(), "launched", G_CALLBACK(reportLaunch), const_cast<LaunchObserver*>(&launched));
    launch(app.get(), context.get());
    if (launched) g_signal_handlers_disconnect_by_data(context.get(), const_cast<LaunchObserver*>(&launched));
}

void launchWithUris(const std::filesystem::path& file, GList* uris, const StartupAnnouncer& announce,
                    const LaunchObserver& launched) {
    withEntry(file, announce, launched, [&](GDesktopAppInfo* app, GAppLaunchContext* context) {
        GError* error = nullptr;
        if (!g_desktop_app_info_launch_uris_as_manager(app, uris, context, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                                                       nullptr, nullptr, &error))
            logLaunchFailure(file, error);
        GErrorPtr owned(error);
    });
}

void launchDesktopFile(const std::filesystem::path& file, const StartupAnnouncer& announce, const LaunchObserver& launched) {
    launchWithUris(file, nullptr, announce, launched);
}

void startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const LaunchObserver& launched) {
    std::vector<gchar*> argv{const_cast<gchar*>(program.c_str())};
    for (const auto& a : arguments) argv.push_back(const_cast<gchar*>(a.c_str()));
    argv.push_back(nullptr);
    const char* home = g_get_home_dir();
    GError* error = nullptr;
    GPid pid = 0;
    // No G_SPAWN_DO_NOT_REAP_CHILD: GLib reaps the child for us.
    const bool started = g_spawn_async(home, argv.data(), nullptr, G_SPAWN_STDIN_FROM_DEV_NULL, nullptr, nullptr, &pid, &error);
    if (!started) logLaunchFailure(program, error);
    GErrorPtr owned(error);
    if (started && pid > 0 && launched) launched(static_cast<std::uint32_t>(pid), {});
}

bool openDefault(const std::filesystem::path& path, const StartupAnnouncer& announce) {
    std::string uri = uriFor(path);
    if (uri.empty() || !mimeLookupIsSafe("the application that opens " + path.string())) return false;
    auto context = launchContext(announce);
    GError* error = nullptr;
    const bool opened = g_app_info_launch_default_for_uri(uri.c_str(), context.get(), &error);
    if (!opened) logLaunchFailure(path, error);
    GErrorPtr owned(error);
    return opened;
}

void openParentFolder(const std::vector<std::filesystem::path>& paths, const StartupAnnouncer& announce,
                      const std::function<void()>& failed) {
    if (paths.empty()) return;
    if (!openDefault(paths.front().parent_path(), announce) && failed) failed();
}

}  // namespace

void GioLauncher::launchApplication(const std::filesystem::path& url, const LaunchObserver& launched) const {
    if (url.extension() == ".desktop") {
        launchDesktopFile(url, announce_, launched);
    } else if (isExecutableFile(url)) {
        startProgram(url, {}, launched);
    } else {
        logLaunchFailure(url, nullptr);
    }
}

void GioLauncher::launchCommand(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                const LaunchObserver& launched) const {
    if (isExecutableFile(program)) {
        startProgram(program, arguments, launched);
    } else {
        logLaunchFailure(program, nullptr);
    }
}

void GioLauncher::launchAction(const std::filesystem::path& desktopFile, const std::string& action,
                               const LaunchObserver& launched) const {
    withEntry(desktopFile, announce_, launched, [&](GDesktopAppInfo* app, GAppLaunchContext* context) {
        // Only an action the entry lists: GIO would take any name for one.
        for (const gchar* const* id = g_desktop_app_info_list_actions(app); id && *id; ++id)
            if (action == *id) return g_desktop_app_info_launch_action(app, action.c_str(), context);
        logLaunchFailure(desktopFile, nullptr);
    });
}

void GioLauncher::openFilesWith(const std::filesystem::path& desktopFile, const std::vector<std::filesystem::path>& files,
                                const LaunchObserver& launched) const {
    std::vector<std::string> uris;
    for (const auto& f : files)
        if (auto uri = uriFor(f); !uri.empty()) uris.push_back(std::move(uri));
    if (uris.empty()) return;
    GList* list = nullptr;
    for (auto it = uris.rbegin(); it != uris.rend(); ++it) list = g_list_prepend(list, it->data());
    launchWithUris(desktopFile, list, announce_, launched);
    g_list_free(list);
}

bool couldRunAsProgram(const std::filesystem::path& path) {
    GObjectPtr<GFile> file(g_file_new_for_path(path.c_str()));
    GObjectPtr<GFileInfo> info(g_file_query_info(
        file.get(), G_FILE_ATTRIBUTE_STANDARD_TYPE "," G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE "," G_FILE_ATTRIBUTE_ACCESS_CAN_EXECUTE,
        G_FILE_QUERY_INFO_NONE, nullptr, nullptr));
    if (!info) return false;
    if (g_file_info_get_file_type(info.get()) == G_FILE_TYPE_DIRECTORY) return false;
    if (g_file_info_get_attribute_boolean(info.get(), G_FILE_ATTRIBUTE_ACCESS_CAN_EXECUTE)) return true;
    const char* type = g_file_info_get_content_type(info.get());
    if (!type) return false;
    // Text "can be executable" too, but without the executable bit a script is a document.
    if (g_content_type_is_a(type, "application/x-desktop")) return true;
    if (g_content_type_can_be_executable(type) && !g_content_type_is_a(type, "text/plain")) return true;
    // Windows programs, whose default handler (Wine) runs them.
    for (const char* windows : {"application/x-ms-dos-executable", "application/x-msdownload",
                                "application/vnd.microsoft.portable-executable", "application/x-msi"})
        if (g_content_type_is_a(type, windows)) return true;
    return false;
}

void GioLauncher::openWithDefaultApplication(const std::filesystem::path& path) const {
    if (couldRunAsProgram(path)) {
        showInFileManager({path});
        return;
    }
    (void)openDefault(path, announce_);
}

void GioLauncher::showInFileManager(const std::vector<std::filesystem::path>& paths, std::function<void()> failed) const {
    if (paths.empty()) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Later, as after the bus's answer: the caller hears of it the same way.
        QTimer::singleShot(0, [paths, announce = announce_, failed] { openParentFolder(paths, announce, failed); });
        return;
    }
    QStringList uris;
    for (const auto& p : paths) uris << QString::fromStdString(uriFor(p));
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                                       "org.freedesktop.FileManager1", "ShowItems");
    call << uris << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                     [paths, announce = announce_, failed = std::move(failed)](QDBusPendingCallWatcher* w) {
        if (w->isError()) openParentFolder(paths, announce, failed);
        w->deleteLater();
    });
}

}  // namespace orrinet::desktop
