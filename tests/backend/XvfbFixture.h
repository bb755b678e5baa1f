#pragma once
// One private X session per test process: Xvfb on a free display, openbox, a temporary XDG
// environment with .desktop files for xterm, xlogo and xclock, and the QApplication on top.
//
//   auto& x = orrinet::backendtest::XSession::get();   // starts everything on first use
//   auto logo = x.spawn({"xlogo"});                // killed when `logo` goes out of scope
//   ASSERT_TRUE(x.waitUntil([&] { return ...; })); // runs Qt's event loop meanwhile
//
// ctest runs every test in its own process, so each test gets a fresh server. Run directly,
// the tests of one binary share it and must clean up their own clients.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backend/qt/QtIconRasterizer.h"

namespace orrinet::backendtest {

// A child process, terminated and reaped when this goes away. It also dies with the test.
class Child {
public:
    Child() = default;
    explicit Child(pid_t pid) : pid_(pid) {}
    Child(Child&& o) noexcept : pid_(std::exchange(o.pid_, -1)) {}
    Child& operator=(Child&& o) noexcept {
        if (this != &o) {
            stop();
            pid_ = std::exchange(o.pid_, -1);
        }
        return *this;
    }
    ~Child() { stop(); }
    pid_t pid() const { return pid_; }
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // Waits for the child to exit on its own; true when it did within the time.
    bool waitExit(std::chrono::milliseconds timeout) {
        auto end = std::chrono::steady_clock::now() + timeout;
        while (pid_ > 0 && std::chrono::steady_clock::now() < end) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return pid_ <= 0;
    }

private:
    pid_t pid_ = -1;
};

// Starts argv[0] (looked up in PATH) directly, without a shell. `keepFd` stays open in the child.
inline Child spawnProcess(const std::vector<std::string>& argv, int keepFd = -1) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t parent = ::getpid();
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(127);
        int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(devnull, 0);
        ::dup2(devnull, 1);
        if (!std::getenv("ORRINET_TEST_VERBOSE")) ::dup2(devnull, 2);
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepFd) ::close(fd);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    return Child(pid);
}

class XSession {
public:
    static XSession& get() {
        static XSession session;
        started() = true;
        return session;
    }
    // Ends the QApplication while main still runs: Qt's global caches filled during the tests
    // (icons, pixmaps) are gone once static destructors start, and the application's clean-up
    // would then touch them.
    static void endApplication() {
        if (!started()) return;
        get().marker_.reset();
        get().app_.reset();
    }

    const std::filesystem::path& root() const { return root_; }
    // $XDG_DATA_HOME; .desktop files go into dataHome()/applications.
    std::filesystem::path dataHome() const { return root_ / "data"; }
    std::filesystem::path configHome() const { return root_ / "config"; }
    const std::string& display() const { return display_; }

    std::filesystem::path writeDesktopFile(const std::string& fileName, const std::string& contents) const {
        auto path = dataHome() / "applications" / fileName;
        std::ofstream(path) << contents;
        return path;
    }

    Child spawn(const std::vector<std::string>& argv) const { return spawnProcess(argv); }

    // Runs Qt's event loop until `done` holds or the time is up; returns `done()`.
    bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        auto end = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) return done();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    // Returns once the program has handled every X event the server sent it before this call and
    // the work those events queued, for "nothing else happens" checks that do not wait on time.
    // A property change on a window of Qt's connection comes back after everything the server
    // sent earlier; the program's own connections got theirs by then and are read on the next
    // turn of the loop. Twice, for a queued refresh that asks the server again.
    void sync() {
        for (int round = 0; round < 2; ++round) {
            marker().roundTrip();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents();
        }
    }

    // Waits until every program started from this process (by the test or through GIO, which
    // hands its launches over to us as their subreaper) has ended, apart from the server and the
    // window manager; false if some still run when the time is up.
    bool waitForLaunchedPrograms(std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        return waitUntil([this] { return runningChildren().empty(); }, timeout);
    }

    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession() { shutDown(); }

    // Qt's own global objects are gone by the time statics die: close before main returns.
    void shutDown() {
        marker_.reset();
        app_.reset();
        wm_.stop();
        server_.stop();
        std::error_code ec;
        if (!root_.empty()) std::filesystem::remove_all(root_, ec);
        root_.clear();
    }

private:
    XSession() {
        char dir[] = "/tmp/orrinet-xsession-XXXXXX";
        if (!::mkdtemp(dir)) throw std::runtime_error("mkdtemp failed");
        root_ = dir;
        // Programs GIO launches are orphaned on purpose; as their subreaper we can tell when they end.
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
        prepareEnvironment();
        startServer();
        writeDesktopFile("debian-xterm.desktop",
                         "[Desktop Entry]\nType=Application\nName=XTerm\nExec=xterm\nIcon=utilities-terminal\n"
                         "StartupWMClass=XTerm\nCategories=System;TerminalEmulator;\n");
        writeDesktopFile("org.example.XLogo.desktop",
                         "[Desktop Entry]\nType=Application\nName=X Logo\nExec=xlogo\nIcon=xlogo\n");
        writeDesktopFile("xclock.desktop",
                         "[Desktop Entry]\nType=Application\nName=Clock\nExec=xclock\nIcon=" +
                             (root_ / "xclock.png").string() + "\n");
        static int argc = 1;
        static char name[] = "orrinet_backend_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        // Qt's icon theme is process-wide, and the program sets it up (through its rasterizer)
        // before anything asks for an icon. Without this, icon names would depend on whether an
        // earlier test in the process happened to make a rasterizer.
        QtIconRasterizer{};
        struct ShutDown : ::testing::EmptyTestEventListener {
            void OnTestProgramEnd(const ::testing::UnitTest&) override { XSession::get().shutDown(); }
        };
        ::testing::UnitTest::GetInstance()->listeners().Append(new ShutDown);
    }

    std::vector<pid_t> runningChildren() const {
        std::vector<pid_t> running;
        const std::string self = std::to_string(::getpid());
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
            std::ifstream stat(entry.path() / "stat");
            std::string line;
            if (!std::getline(stat, line)) continue;
            // pid (comm) state ppid ...: the name may hold spaces and parentheses.
            const auto close = line.rfind(')');
            if (close == std::string::npos) continue;
            std::istringstream rest(line.substr(close + 1));
            std::string state, parent;
            rest >> state >> parent;
            const pid_t pid = static_cast<pid_t>(std::atoi(line.c_str()));
            if (parent == self && state != "Z" && pid != server_.pid() && pid != wm_.pid()) running.push_back(pid);
        }
        return running;
    }

    void prepareEnvironment() {
        namespace fs = std::filesystem;
        for (auto sub : {"data/applications", "sysdata", "config", "sysconfig", "cache", "state", "home", "runtime"})
            fs::create_directories(root_ / sub);
        fs::permissions(root_ / "runtime", fs::perms::owner_all);
        // System data limited to what the tests need: MIME types and icons, no installed apps.
        for (auto sub : {"mime", "icons", "pixmaps", "themes"}) {
            std::error_code ec;
            fs::create_directory_symlink(fs::path("/usr/share") / sub, root_ / "sysdata" / sub, ec);
        }
        std::error_code ec;
        fs::create_directory_symlink("/etc/xdg/openbox", root_ / "sysconfig" / "openbox", ec);
        ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (root_ / "sysdata").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (root_ / "sysconfig").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (root_ / "state").c_str(), 1);
        ::setenv("HOME", (root_ / "home").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (root_ / "runtime").c_str(), 1);
        ::setenv("GSETTINGS_BACKEND", "memory", 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::unsetenv("XDG_CURRENT_DESKTOP");
        ::unsetenv("DESKTOP_STARTUP_ID");
    }

    void startServer() {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
        server_ = spawnProcess({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x800x24",
                                "-nolisten", "tcp", "-noreset"},
                               fds[1]);
        ::close(fds[1]);
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (number.empty()) throw std::runtime_error("Xvfb did not start");
        display_ = ":" + number;
        ::setenv("DISPLAY", display_.c_str(), 1);
        // openbox sets _NET_SUPPORTING_WM_CHECK before it has finished starting, and a map request
        // that arrives in between can sit unhandled in its queue until some other event wakes it
        // (the window stays unmapped). It runs the startup command only once it is done.
        wm_ = spawnProcess({"openbox", "--sm-disable", "--startup",
                            "xprop -root -f " + std::string(wmStartedProperty) + " 32c -set " + wmStartedProperty + " 1"});
        waitForWindowManager();
    }

    void waitForWindowManager() {
        xcb_connection_t* c = xcb_connect(display_.c_str(), nullptr);
        xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        auto cookie = xcb_intern_atom(c, 0, std::strlen(wmStartedProperty), wmStartedProperty);
        xcb_atom_t startedAtom = XCB_ATOM_NONE;
        if (auto* r = xcb_intern_atom_reply(c, cookie, nullptr)) {
            startedAtom = r->atom;
            std::free(r);
        }
        bool ready = false;
        for (int i = 0; i < 2000 && !ready; ++i) {
            auto* r = xcb_get_property_reply(c, xcb_get_property(c, 0, root, startedAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            ready = r && xcb_get_property_value_length(r) == 4;
            std::free(r);
            if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        xcb_disconnect(c);
        if (!ready) throw std::runtime_error("openbox did not start");
    }

    static constexpr const char* wmStartedProperty = "_ORRINET_TEST_WM_STARTED";

    // An unmapped window on Qt's connection whose property changes come back through Qt's queue.
    class Marker : public QAbstractNativeEventFilter {
    public:
        explicit Marker(XSession& session) : session_(session) {
            c_ = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
            window_ = xcb_generate_id(c_);
            const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
            const std::uint32_t values[] = {1, XCB_EVENT_MASK_PROPERTY_CHANGE};
            xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, -1, -1, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                              XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
            const char name[] = "_ORRINET_TEST_SYNC";
            if (auto* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, sizeof name - 1, name), nullptr)) {
                atom_ = r->atom;
                std::free(r);
            }
            qApp->installNativeEventFilter(this);
        }
        ~Marker() override {
            qApp->removeNativeEventFilter(this);
            xcb_destroy_window(c_, window_);
            xcb_flush(c_);
        }
        void roundTrip() {
            const std::uint32_t value = ++sent_;
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_, atom_, XCB_ATOM_CARDINAL, 32, 1, &value);
            xcb_flush(c_);
            if (!session_.waitUntil([this] { return received_ == sent_; }))
                throw std::runtime_error("the X server did not answer a round trip");
        }
        bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
            if (type != "xcb_generic_event_t") return false;
            auto* event = static_cast<xcb_generic_event_t*>(message);
            if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
            auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
            if (notify->window == window_ && notify->atom == atom_) ++received_;
            return false;
        }

    private:
        XSession& session_;
        xcb_connection_t* c_ = nullptr;
        xcb_window_t window_ = 0;
        xcb_atom_t atom_ = XCB_ATOM_NONE;
        std::uint32_t sent_ = 0, received_ = 0;
    };
    Marker& marker() {
        if (!marker_) marker_ = std::make_unique<Marker>(*this);
        return *marker_;
    }

    static bool& started() {
        static bool value = false;
        return value;
    }

    std::filesystem::path root_;
    std::string display_;
    Child server_, wm_;
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<Marker> marker_;
};

class EndApplicationAtTearDown : public ::testing::Environment {
public:
    void TearDown() override { XSession::endApplication(); }
};
inline const bool endApplicationRegistered =
    (::testing::AddGlobalTestEnvironment(new EndApplicationAtTearDown), true);

}  // namespace orrinet::backendtest
