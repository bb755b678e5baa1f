#include "backend/wayland/WaylandMain.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QThreadPool>
#include <QTimer>
#include <memory>
#include <optional>

#include "app/AppDelegate.h"
#include "backend/desktop/DesktopBundle.h"
#include "backend/desktop/DesktopCounterparts.h"
#include "backend/desktop/DesktopFileManager.h"
#include "backend/desktop/DesktopLoginItem.h"
#include "backend/desktop/DesktopSystemDock.h"
#include "backend/desktop/GioLauncher.h"
#include "backend/desktop/InstalledApps.h"
#include "backend/desktop/LauncherEntryWatch.h"
#include "backend/desktop/ProgramStart.h"
#include "backend/desktop/SessionBusApplication.h"
#include "backend/desktop/ShownApplications.h"
#include "backend/desktop/StallTracer.h"
#include "backend/posix/JsonDefaults.h"
#include "backend/posix/PosixFileManager.h"
#include "backend/posix/PosixUserDatabase.h"
#include "backend/posix/XdgPaths.h"
#include "backend/qt/QtAlerts.h"
#include "backend/qt/ApplicationAccessible.h"
#include "backend/qt/AtSpiGuard.h"
#include "backend/qt/BackgroundTrim.h"
#include "backend/qt/QtIconRasterizer.h"
#include "backend/qt/QtMainQueue.h"
#include "backend/qt/QtMenuPresenter.h"
#include "backend/qt/QtSettingsWindow.h"
#include "backend/qt/QtSystem.h"
#include "backend/qt/QtTranslations.h"
#include "backend/qt/QtWorker.h"
#include "backend/qt/QuitOnSignal.h"
#include "backend/wayland/WaylandBar.h"
#include "backend/wayland/WaylandConnection.h"
#include "backend/wayland/WaylandEdge.h"
#include "backend/wayland/WaylandHotKeys.h"
#include "backend/wayland/WaylandOverlay.h"
#include "backend/wayland/WaylandPopups.h"
#include "backend/wayland/WaylandScreens.h"
#include "backend/wayland/WaylandWorkspace.h"
#include "strip/SharpIcons.h"

namespace orrinet::wayland {

namespace {

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
    desktop::StartupVariable platform("QT_QPA_PLATFORM", "wayland");
    // Orrinet paints with Qt's raster painter alone. Qt's Wayland plugin would load EGL for
    // OpenGL all the same (Mesa's software driver and LLVM: 10 MB of dirty memory): no buffer
    // integration is asked for while Qt sets it up, which it does the first time it is asked
    // about OpenGL, here, with its warning that there is none kept quiet.
    desktop::StartupVariable noGl("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none");
    auto app = std::make_unique<QApplication>(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.wayland.warning=false"));
    (void)QOpenGLContext::supportsThreadedOpenGL();  // public: no tie to Qt's private ABI
    QLoggingCategory::setFilterRules(QString());
    // Qt gives a window with Qt::BypassWindowManagerHint no role while this is set: the bar, the
    // overlay and the edge become layer surfaces, menus popups of the bar. Qt reads it whenever it
    // shows or paints such a window, so it stays; what Orrinet launches does not inherit it.
    qputenv("QT_WAYLAND_USE_BYPASSWINDOWMANAGERHINT", "1");
    return app;
}

}  // namespace

int runOnWayland(int& argc, char** argv, const posix::CommandLine& command) {
    desktop::StallTracer stalls;
    // Before any thread starts, as Qt's start-up variables are set and put back (see x11/main.cpp).
    auto app = makeApplication(argc, argv);
    desktop::SessionBusApplication instance;
    desktop::EntriesReadAhead installedApps;
    QApplication::setApplicationName(QStringLiteral("orrinet"));
    // The compositor knows Orrinet's windows by this app id: the settings window's, and the one
    // that keeps Orrinet out of its own strip.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orrinet.Orrinet"));
    installTranslations(*app);
    QApplication::setQuitOnLastWindowClosed(false);
    installApplicationAccessibility();
    AtSpiGuard accessibility;

    std::optional<posix::InstanceLock> withoutBus;
    if (const auto ended = desktop::settleInstance(instance, command, withoutBus)) return *ended;

    const auto connection = Connection::ofQt();
    if (!connection || !connection->layerShell()) {
        desktop::tell(QT_TRANSLATE_NOOP("Orrinet", "This Wayland compositor offers no layer shell, which Orrinet "
                                                   "needs; run Orrinet in an X11 session, or with --x11."));
        return 1;
    }

    posix::PosixUserDatabase users;
    const auto configHome = posix::xdgConfigHome(posix::environmentValue("XDG_CONFIG_HOME"),
                                                 users.realUserHome().value_or(users.homeDirectory()));
    QtMainQueue queue;
    // The store's writer tells through the queue, which takes tasks from any thread.
    posix::JsonDefaults defaults(configHome / "orrinet", [&queue](std::function<void()> task) { queue.post(std::move(task)); });
    DesktopLoginItem loginItem(desktop::autostartFile(configHome));
    WaylandScreens screens(connection.get());
    QtIconRasterizer rasterizer(desktop::iconCacheFolder());
    SharpIcons icons(rasterizer);
    WaylandHotKeys hotKeys(posix::environmentValue("HYPRLAND_INSTANCE_SIGNATURE").has_value());
    WaylandWorkspace workspace(
        *connection, [&rasterizer](const std::string& name) { return rasterizer.hasThemeIcon(name); }, &installedApps, desktop::StartupAnnouncer{});
    DesktopCounterparts counterparts;
    posix::PosixFileManager listings;
    DesktopFileManager files(listings);
    QtWorker worker;
    QtSettingsWindowFactory settingsWindows;
    DesktopSystemDock systemDock([] { return DisplayClues{}; });
    WaylandEdge events(*connection);
    WaylandBarFactory statusBar(*connection, defaults, queue, icons, screens);
    WaylandOverlayFactory panels(*connection, queue, rasterizer);
    WaylandPopups popups(*connection, [&statusBar] { return statusBar.bar(); });
    QtMenuPresenter menus([&statusBar] { return statusBar.bar() ? statusBar.bar()->window() : nullptr; }, popups.role());
    QtPasteboard pasteboard;
    QtOpenPanel openPanel(desktop::shownApplications);
    DesktopBundle bundle;
    QtApplication application;

    desktop::LauncherEntryWatch launcherEntries;
    QtAlerts alerts;
    Platform platform{queue,     queue,  workspace,   counterparts, files,          defaults, statusBar,
                      panels,    menus,  events,      hotKeys,      screens,        pasteboard,
                      openPanel, bundle, application, users,        settingsWindows, worker, &systemDock, &loginItem,
                      &workspace, &workspace, &launcherEntries, &alerts};
    AppDelegate delegate(platform);
    QuitOnSignal quitOnSignal;
    desktop::inTurns(queue, {
        [&rasterizer] { rasterizer.stampThemes(); },
        [&rasterizer] { rasterizer.loadThemeUnlessCached(); },
        [&delegate, &command, &instance, &application, &screens, &statusBar, &events, &queue, &connection, &defaults] {
            delegate.applicationDidFinishLaunching();
            // A panel that comes, goes or changes height moves the bar, and the edge over it.
            auto follow = [&statusBar, &events, &screens] {
                WaylandBar* bar = statusBar.bar();
                events.follow(bar ? bar->frame() : std::nullopt, screens.topReserved() > 0);
            };
            screens.onReservedChanged([&statusBar, follow] {
                if (WaylandBar* bar = statusBar.bar()) bar->replace();
                follow();
            });
            if (WaylandBar* bar = statusBar.bar()) bar->onPlaced(follow);
            follow();
            if (!desktop::perform(command, *delegate.strip(), application)) desktop::tellNoSuchSlot(command.slot);
            instance.onRequest([&delegate, &application](const posix::CommandLine& asked) {
                return desktop::perform(asked, *delegate.strip(), application);
            });
            // Answered once the compositor has sent everything it had for Orrinet, the main loop
            // has handled it and what it queued, and the settings saved meanwhile are on disk.
            instance.onSync([&queue, &connection, &defaults](std::function<void()> answer) {
                wl_display_roundtrip(connection->display());
                desktop::answerOnceQueuedWorkIsDone(queue, defaults, std::move(answer));
            });
            QTimer::singleShot(std::chrono::seconds(2), [] { trimMemoryInBackground(); });
        },
    });
    const int status = QApplication::exec();
    QThreadPool::globalInstance()->waitForDone();
    instance.onRequest(nullptr);
    instance.onSync(nullptr);
    return status;
}

}  // namespace orrinet::wayland
