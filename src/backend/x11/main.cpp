// The orrinet program: one strip per X display, on Qt's event loop. Every service the core uses
// is built here, before the strip and for the life of the process.

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <memory>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/AppDelegate.h"
#include "backend/desktop/DesktopBundle.h"
#include "backend/desktop/DesktopCounterparts.h"
#include "backend/desktop/DesktopFileManager.h"
#include "backend/desktop/DesktopSystemDock.h"
#include "backend/desktop/StallTracer.h"
#include "backend/posix/JsonDefaults.h"
#include "backend/posix/PosixFileManager.h"
#include "backend/posix/PosixUserDatabase.h"
#include "backend/posix/XdgPaths.h"
#include "backend/qt/AtSpiGuard.h"
#include "backend/qt/QtIconRasterizer.h"
#include "backend/qt/QtMainQueue.h"
#include "backend/qt/QtMenuPresenter.h"
#include "backend/qt/QtSettingsWindow.h"
#include "backend/qt/QtSystem.h"
#include "backend/qt/QtWorker.h"
#include "backend/qt/QuitOnSignal.h"
#include "backend/x11/OwnConnection.h"
#include "backend/x11/SingleInstance.h"
#include "backend/x11/X11Bar.h"
#include "backend/x11/X11DisplayClues.h"
#include "backend/x11/X11EventMonitor.h"
#include "backend/x11/X11HotKeys.h"
#include "backend/x11/X11Overlay.h"
#include "backend/x11/X11Screens.h"
#include "backend/x11/X11Workspace.h"
#include "strip/SharpIcons.h"

using namespace orrinet;

namespace {

// A variable for Qt's own start-up: the applications Orrinet launches see the user's value.
class StartupVariable {
public:
    StartupVariable(const char* name, const char* value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~StartupVariable() {
        if (wasSet_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    StartupVariable(const StartupVariable&) = delete;
    StartupVariable& operator=(const StartupVariable&) = delete;

private:
    const char* name_;
    bool wasSet_;
    QByteArray old_;
};

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
    // Orrinet speaks X11 itself; in a Wayland session it runs through XWayland.
    StartupVariable platform("QT_QPA_PLATFORM", "xcb");
    // Our windows are small: copying a frame to the server costs less than the round trip that
    // shared memory needs before each frame.
    StartupVariable noSharedMemory("QT_XCB_NO_MITSHM", "1");
    return std::make_unique<QApplication>(argc, argv);
}

// Where icon rasters are kept between runs ($XDG_CACHE_HOME/orrinet/icons).
std::optional<std::filesystem::path> iconCacheFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) return std::nullopt;
    return std::filesystem::path(cache.toStdString()) / "orrinet" / "icons";
}

}  // namespace

int main(int argc, char** argv) {
    auto app = makeApplication(argc, argv);
    desktop::StallTracer stalls;  // ORRINET_TRACE_STALLS=1: the longest main-thread tasks
    QApplication::setApplicationName(QStringLiteral("orrinet"));
    // No display name: Qt would append it to every window title ("Orrinet Settings — Orrinet").
    QApplication::setQuitOnLastWindowClosed(false);
    AtSpiGuard accessibility;  // before anything an assistive technology can ask about

    // A second start leaves the first one and its state alone.
    x11::SingleInstance instance;
    if (!instance.acquired()) return 0;

    posix::PosixUserDatabase users;
    posix::JsonDefaults defaults(posix::orrinetConfigFolder(posix::environmentValue("XDG_CONFIG_HOME"),
                                                            users.realUserHome().value_or(users.homeDirectory())));
    QtMainQueue queue;
    X11Screens screens;
    QtIconRasterizer rasterizer(iconCacheFolder());
    SharpIcons icons(rasterizer);
    X11Workspace workspace([&rasterizer](const std::string& name) { return rasterizer.hasThemeIcon(name); });
    DesktopCounterparts counterparts;
    posix::PosixFileManager listings;
    DesktopFileManager files(listings);
    QtWorker worker;  // after what its jobs read: it waits for them when it goes
    QtSettingsWindowFactory settingsWindows;  // builds nothing until the first "Settings…"
    DesktopSystemDock systemDock(x11::readDisplayClues);
    x11::OwnConnection ownConnection;
    X11EventMonitor events(queue, ownConnection);
    X11BarFactory statusBar(defaults, queue, icons, events, [&screens] { return screens.menuBarHeight(); });
    X11OverlayFactory panels(queue, icons, ownConnection);
    QtMenuPresenter menus([&statusBar] { return statusBar.barWindow(); });
    X11HotKeys hotKeys;
    QtPasteboard pasteboard;
    QtOpenPanel openPanel;
    DesktopBundle bundle;
    QtApplication application;

    Platform platform{queue,     queue,  workspace,   counterparts, files,          defaults, statusBar,
                      panels,    menus,  events,      hotKeys,      screens,        pasteboard,
                      openPanel, bundle, application, users,        settingsWindows, worker,  &systemDock};
    AppDelegate delegate(platform);
    QuitOnSignal quitOnSignal;  // after the services, so a quit destroys them all in order
    QTimer::singleShot(0, app.get(), [&delegate] {
        delegate.applicationDidFinishLaunching();
        // Start-up reads every desktop entry and much X state into objects it then drops; the
        // pages they leave free inside the heap go back to the system instead of staying
        // resident for the life of the process.
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    });
    return QApplication::exec();
}
