// The orrinet program: one strip per session, on Qt's event loop. Every service the core uses
// is built here, before the strip and for the life of the process.

#include <malloc.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "backend/desktop/DesktopBundle.h"
#include "backend/desktop/DesktopCounterparts.h"
#include "backend/desktop/DesktopFileManager.h"
#include "backend/desktop/DesktopLoginItem.h"
#include "backend/desktop/DesktopSystemDock.h"
#include "backend/desktop/InstalledApps.h"
#include "backend/desktop/ProgramStart.h"
#include "backend/desktop/LauncherEntryWatch.h"
#include "backend/desktop/SessionBusApplication.h"
#include "backend/desktop/ShownApplications.h"
#include "backend/desktop/StallTracer.h"
#include "backend/desktop/UrgentCheck.h"
#include "backend/posix/AutostartEntry.h"
#include "backend/posix/BrokenPipes.h"
#include "backend/posix/CommandLine.h"
#include "backend/posix/DisplaySystem.h"
#include "backend/posix/InstanceLock.h"
#include "backend/posix/JsonDefaults.h"
#include "backend/posix/PosixFileManager.h"
#include "backend/posix/PosixUserDatabase.h"
#include "backend/posix/XdgPaths.h"
#include "backend/qt/ApplicationAccessible.h"
#include "backend/qt/AtSpiGuard.h"
#include "backend/qt/QtAlerts.h"
#include "backend/qt/BackgroundTrim.h"
#include "backend/qt/DesktopLook.h"
#include "backend/qt/IconThemeChanges.h"
#include "backend/qt/QtIconRasterizer.h"
#include "backend/qt/QtMainQueue.h"
#include "backend/qt/QtMenuPresenter.h"
#include "backend/qt/QtSettingsWindow.h"
#include "backend/qt/QtSystem.h"
#include "backend/qt/QtTranslations.h"
#include "backend/qt/QtWorker.h"
#include "backend/qt/QuitOnSignal.h"
#include "backend/x11/OwnConnection.h"
#include "backend/x11/StartupMessages.h"
#include "backend/x11/X11Bar.h"
#include "backend/x11/X11DisplayClues.h"
#include "backend/x11/X11EventMonitor.h"
#include "backend/x11/X11HotKeys.h"
#include "backend/x11/X11Overlay.h"
#include "backend/x11/PanelColour.h"
#include "backend/x11/TopStruts.h"
#include "backend/x11/XSettingsWatch.h"
#include "backend/x11/X11Screens.h"
#include "backend/x11/X11Support.h"
#include "backend/x11/X11Workspace.h"
#include "backend/x11/XlibBreaks.h"
#include "backend/wayland/LayerShellProbe.h"
#include "backend/wayland/WaylandMain.h"
#include "strip/HotKeyTable.h"
#include "strip/SharpIcons.h"

using namespace orrinet;

namespace {

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
    // Orrinet speaks X11 itself; in a Wayland session it runs through XWayland.
    desktop::StartupVariable platform("QT_QPA_PLATFORM", "xcb");
    // Our windows are small: copying a frame to the server costs less than the round trip that
    // shared memory needs before each frame.
    desktop::StartupVariable noSharedMemory("QT_XCB_NO_MITSHM", "1");
    return std::make_unique<QApplication>(argc, argv);
}

// For Sync, which answers once the X server has sent every event it had for either connection,
// the main loop has handled them and then what they queued (two turns, the second after the
// tasks the first one's events posted), and the settings saved meanwhile are on disk.
void sync(xcb_connection_t* connection) {
    if (connection) std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Whether an X display can be reached at all: Qt would abort the process without one.
bool displayReachable() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = connection && !xcb_connection_has_error(connection);
    if (connection) xcb_disconnect(connection);
    return reached;
}

}  // namespace

int main(int argc, char** argv) {
    QuitGrace quitGrace;            // first, so that it goes last
    posix::failBrokenPipeWrites();  // before Qt starts its threads
    // One heap for all threads: each of the few helper threads (the font database's, the settings
    // writer, Qt's and GIO's) would keep an arena of its own, and none of them needs the speed.
    mallopt(M_ARENA_MAX, 1);
    const auto parsed = posix::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    const auto* error = std::get_if<posix::CommandLineError>(&parsed);
    if (error || std::get<posix::CommandLine>(parsed).request == posix::Request::help) {
        // The catalogues alone, with no display: these answer on a terminal without one.
        QCoreApplication texts(argc, argv);
        installTranslations(texts);
        if (!error) {
            std::cout << posix::usageText();
            return 0;
        }
        std::cerr << "orrinet: " << error->message() << ' '
                  << QCoreApplication::translate("Orrinet", "See \"orrinet --help\".").toStdString() << "\n";
        return 2;
    }
    const auto command = std::get<posix::CommandLine>(parsed);
    if (command.request == posix::Request::version) {
        std::cout << "orrinet " << ORRINET_PROJECT_VERSION << "\n";
        return 0;
    }

    // The catalogues alone, for a line on the way out.
    auto sayAndEnd = [&argc, argv](const char* sentence, int status) {
        QCoreApplication texts(argc, argv);
        installTranslations(texts);
        desktop::tell(sentence);
        return status;
    };
    // A request goes to the Orrinet that runs, wherever it runs: no display is needed for that.
    if (command.request != posix::Request::start) {
        const auto reached = desktop::passToRunning(command);
        switch (reached) {
            case desktop::Reach::delivered: return 0;
            case desktop::Reach::noSuchSlot: {
                QCoreApplication texts(argc, argv);
                installTranslations(texts);
                desktop::tellNoSuchSlot(command.slot);
                return 2;
            }
            // Nothing to quit is no failure: what was asked for, no Orrinet running, holds.
            case desktop::Reach::noneRunning:
                if (command.request == posix::Request::quit)
                    return sayAndEnd(QT_TRANSLATE_NOOP("Orrinet", "Orrinet is not running."), 0);
                break;  // this one starts, and does it
            case desktop::Reach::noBus:
                if (command.request == posix::Request::quit)
                    return sayAndEnd(QT_TRANSLATE_NOOP("Orrinet",
                                                       "There is no D-Bus session bus to reach a running Orrinet through."),
                                     1);
                break;  // this one starts, says why, and does it
            case desktop::Reach::failed:
                return sayAndEnd(QT_TRANSLATE_NOOP("Orrinet", "The running Orrinet could not be reached."), 1);
        }
    }
    // The session's display system, unless the command line asked for another.
    const posix::SessionFacts session{
        .waylandDisplay = posix::environmentValue("WAYLAND_DISPLAY").has_value(),
        .layerShell = posix::environmentValue("WAYLAND_DISPLAY") && wayland::compositorOffersLayerShell(),
        .gnome = posix::environmentValue("XDG_CURRENT_DESKTOP").value_or("").find("GNOME") != std::string::npos,
        .xDisplay = posix::environmentValue("DISPLAY").has_value(),
    };
    switch (posix::chooseDisplaySystem(command.display, session)) {
        case posix::DisplaySystem::x11: break;
        case posix::DisplaySystem::wayland: return wayland::runOnWayland(argc, argv, command);
        case posix::DisplaySystem::gnomeWayland:
            return sayAndEnd(QT_TRANSLATE_NOOP("Orrinet", "Orrinet does not run in GNOME's Wayland session; it runs in the "
                                                          "\"GNOME on Xorg\" session, which the login screen offers."),
                             1);
        case posix::DisplaySystem::noLayerShell:
            return sayAndEnd(QT_TRANSLATE_NOOP("Orrinet", "This Wayland compositor offers no layer shell, which Orrinet "
                                                          "needs; run Orrinet in an X11 session, or with --x11."),
                             1);
        case posix::DisplaySystem::noCompositor:
            return sayAndEnd(QT_TRANSLATE_NOOP("Orrinet", "There is no Wayland compositor to run on: WAYLAND_DISPLAY is "
                                                          "not set."),
                             1);
    }

    // Without a display there is nothing to show the bar on: one line and a failure, before the
    // bus name is taken.
    if (!displayReachable()) {
        QCoreApplication texts(argc, argv);
        installTranslations(texts);
        const QByteArray name = qgetenv("DISPLAY");
        std::cerr << "orrinet: "
                  << (name.isEmpty()
                          ? QCoreApplication::translate("Orrinet", "No X display is set (DISPLAY); Orrinet needs one to show its bar.")
                          : QCoreApplication::translate("Orrinet", "Cannot open the X display \"%1\"; Orrinet needs one to show its bar.")
                                .arg(QString::fromLocal8Bit(name)))
                         .toStdString()
                  << "\n";
        return 1;
    }

    desktop::StallTracer stalls;  // ORRINET_TRACE_STALLS=1: the longest main-thread tasks, and Qt's start-up
    // Before any thread starts: Qt's start-up variables are set and put back around it, and a
    // getenv() on another thread meanwhile could read the environment as it is rewritten.
    auto app = makeApplication(argc, argv);
    // The bus name is asked for, and the installed applications are read, on threads of their own
    // while the rest starts: the workspace needs the applications before the bar can show what runs.
    desktop::SessionBusApplication instance;
    desktop::EntriesReadAhead installedApps;
    x11::surviveXlibBreaks();  // a broken connection ends the event loop below, not the process
    QApplication::setApplicationName(QStringLiteral("orrinet"));
    installTranslations(*app);
    // No display name: Qt would append it to every window title ("Orrinet Settings — Orrinet").
    QApplication::setQuitOnLastWindowClosed(false);
    installApplicationAccessibility();
    AtSpiGuard accessibility;  // before anything an assistive technology can ask about

    // A second start leaves the first one and its state alone, and passes on what it was asked.
    std::optional<posix::InstanceLock> withoutBus;
    if (const auto ended = desktop::settleInstance(instance, command, withoutBus)) return *ended;

    posix::PosixUserDatabase users;
    const auto configHome = posix::xdgConfigHome(posix::environmentValue("XDG_CONFIG_HOME"),
                                                 users.realUserHome().value_or(users.homeDirectory()));
    QtMainQueue queue;
    // The store's writer tells through the queue, which takes tasks from any thread.
    posix::JsonDefaults defaults(configHome / "orrinet", [&queue](std::function<void()> task) { queue.post(std::move(task)); });
    DesktopLoginItem loginItem(desktop::autostartFile(configHome));
    // Qt's connection, passed to every service that uses it, and the one table of atoms.
    x11::AtomTable atoms;
    const x11::Display display = x11::qtDisplay(atoms);
    X11Screens screens(display);
    QtIconRasterizer rasterizer(desktop::iconCacheFolder());
    SharpIcons icons(rasterizer);
    X11HotKeys hotKeys(display);
    x11::InputTime inputTime(display);  // after the hot keys, which keep their presses from Qt
    x11::StartupMessages startupMessages(display, inputTime);
    X11Workspace workspace(display, startupMessages.announcer(),
                           [&rasterizer](const std::string& name) { return rasterizer.hasThemeIcon(name); },
                           &installedApps);
    DesktopCounterparts counterparts;
    posix::PosixFileManager listings;
    DesktopFileManager files(listings);
    QtWorker worker;  // after what its jobs read: it waits for them when it goes
    QtSettingsWindowFactory settingsWindows;  // builds nothing until the first "Settings…"
    DesktopSystemDock systemDock([display] { return x11::readDisplayClues(display); });
    x11::OwnConnection ownConnection;
    // Qt's xcb plugin answers a broken connection with exit() when it next reads its X input,
    // which skips every destructor in this frame and the last write of the settings; this check
    // sees the break on the same turn, before Qt's X input is dispatched, and ends the event loop
    // instead.
    desktop::UrgentCheck displayLost(
        [qt = display.connection, own = ownConnection.get()] {
            auto broken = [](xcb_connection_t* c) { return c && xcb_connection_has_error(c); };
            return broken(qt) || broken(own);
        },
        [] {
            desktop::tell(QT_TRANSLATE_NOOP("Orrinet", "The connection to the X server broke; Orrinet quits."));
            QCoreApplication::exit(1);
        });
    X11EventMonitor events(queue, ownConnection);
    X11BarFactory statusBar(
        display, defaults, queue, icons, events, [&screens] { return screens.menuBarHeight(); },
        [&screens]() -> x11::TopStruts& { return screens.panels(); });
    X11OverlayFactory panels(queue, icons, display, ownConnection, [&statusBar] { return statusBar.barPixels(); });
    statusBar.onBarPainted([&panels] { panels.underlayChanged(); });
    // The desktop's icon theme, now and whenever it changes: every icon is drawn again.
    IconThemeChanges iconThemes([&icons] { icons.clear(); }, [&panels] { panels.redrawAll(); });
    // The bar's tone follows the desktop's theme, live.
    DesktopLook look([&statusBar, &panels](const QPalette& palette) {
        statusBar.setPalette(palette);
        panels.setPalette(palette);
    });
    // Under a panel, the bar continues it: its colour read from its window as the bar is placed.
    look.setPanelSampler([&display, &screens, &statusBar]() -> std::optional<Rgb> {
        const QWidget* bar = statusBar.barWindow();
        if (!bar || !bar->isVisible()) return std::nullopt;
        const double ratio = bar->devicePixelRatioF();
        const QRect g = bar->geometry();
        const auto px = [ratio](int v) { return static_cast<std::int32_t>(std::lround(v * ratio)); };
        const std::int32_t top = px(g.y()), left = px(g.x()), right = px(g.x() + g.width());
        // The bar goes on the first whole point below the panel: up to a point's pixels lower.
        for (std::int32_t bottom = top; bottom > top - std::max(1L, std::lround(ratio)) && bottom > 0; --bottom)
            if (auto panel = screens.panels().panelEndingAt(static_cast<std::uint32_t>(bottom), left, right - 1))
                return x11::panelColour(display.connection, display.root, *panel, left, right);
        return std::nullopt;
    });
    statusBar.onPlaced([&look] { look.placed(); });
    x11::XSettingsWatch desktopSettings(
        display, [&iconThemes](const std::string& theme) { iconThemes.useTheme(QString::fromStdString(theme)); },
        [&look](std::optional<std::string> theme, std::optional<bool> preferDark) {
            look.themeChanged(std::move(theme), preferDark);
        });
    QtMenuPresenter menus([&statusBar] { return statusBar.barWindow(); });
    QtPasteboard pasteboard;
    QtOpenPanel openPanel(desktop::shownApplications);
    DesktopBundle bundle;
    QtApplication application;

    desktop::LauncherEntryWatch launcherEntries;
    QtAlerts alerts;
    Platform platform{queue,     queue,  workspace,   counterparts, files,          defaults, statusBar,
                      panels,    menus,  events,      hotKeys,      screens,        pasteboard,
                      openPanel, bundle, application, users,        settingsWindows, worker, &systemDock, &loginItem,
                      &workspace,  &workspace, &launcherEntries, &alerts};
    AppDelegate delegate(platform);
    QuitOnSignal quitOnSignal;  // after the services, so a quit destroys them all in order
    // What the strip's making would pay for the first time is paid ahead, a turn each, so that no
    // turn holds the loop much longer than a frame: the icon themes' stamp, the menu bar's height
    // with the panels' reservations the bar sits below (a request for each client), the bar, and
    // Qt's index of the icon theme. The strip then finds them done.
    desktop::inTurns(queue, {
        [&rasterizer] { rasterizer.stampThemes(); },
        [&screens] { (void)screens.menuBarHeight(); },
        [&statusBar] { statusBar.prepareItem(); },
        [&rasterizer] { rasterizer.loadThemeUnlessCached(); },
        [&delegate, &command, &instance, &application, &queue, &display, &ownConnection, &defaults] {
            delegate.applicationDidFinishLaunching();
            // What this start was asked, then what later starts asked meanwhile, in order.
            if (!desktop::perform(command, *delegate.strip(), application)) desktop::tellNoSuchSlot(command.slot);
            instance.onRequest([&delegate, &application](const posix::CommandLine& asked) {
                return desktop::perform(asked, *delegate.strip(), application);
            });
            instance.onSync([&queue, &display, &ownConnection, &defaults](std::function<void()> answer) {
                sync(display.connection);
                sync(ownConnection.get());
                desktop::answerOnceQueuedWorkIsDone(queue, defaults, std::move(answer));
            });
            // Start-up reads every desktop entry and much X state into objects it then drops: once
            // the bar is drawn and the answers to start-up's requests are in, the heap's free pages
            // go back to the system instead of staying resident for the life of the process. Once,
            // not a tick.
            QTimer::singleShot(std::chrono::seconds(2), [] { trimMemoryInBackground(); });
        },
    });
    const int status = QApplication::exec();
    // A trim still running on Qt's pool ends before the heap it walks goes.
    QThreadPool::globalInstance()->waitForDone();
    // The handler points into this frame, whose objects go before `instance` does.
    instance.onRequest(nullptr);
    instance.onSync(nullptr);
    return status;
}
