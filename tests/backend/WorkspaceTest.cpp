// The workspace against a real X server, window manager and clients.

// GIO before Qt: Qt's keyword macros break GIO's headers.
#include <gio/gio.h>

#include "backend/x11/ClientWindows.h"
#include "backend/x11/X11Atoms.h"
#include "backend/x11/StartupMessages.h"
#include "backend/x11/X11Workspace.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <QWindow>
#include <cstring>
#include <fstream>

#include "ScriptedXClient.h"
#include "XvfbFixture.h"
#include "QtDisplay.h"

namespace orrinet {
namespace {

using backendtest::ScriptedXClient;
using backendtest::XSession;
namespace fs = std::filesystem;

std::vector<std::string> ids(const std::vector<RunningApplication>& apps) {
    std::vector<std::string> out;
    for (const auto& a : apps) out.push_back(a.bundleIdentifier.value_or("<none>"));
    return out;
}

// Asks for a new list on each call, so inside waitUntil it sees what the event loop brought in
// since the last try. An application without an identifier matches no id.
bool hasId(Workspace& ws, const std::string& id) {
    auto apps = ws.runningApplications();
    return std::any_of(apps.begin(), apps.end(), [&](const RunningApplication& a) { return a.bundleIdentifier == id; });
}

fs::path applications() { return XSession::get().dataHome() / "applications"; }

// Windows of a ScriptedXClient that fit no .desktop file are expected to carry this path after the
// @ of their identity.
std::string selfProgram() { return fs::read_symlink("/proc/self/exe").string(); }

class WorkspaceTest : public ::testing::Test {
protected:
    XSession& x = XSession::get();
    testing::QtDisplay qt;
    x11::InputTime inputTime{qt};
    x11::StartupMessages startupMessages{qt, inputTime};
    X11Workspace workspace{qt, startupMessages.announcer()};
    std::map<WorkspaceNotification, int> told;
    std::vector<Subscription> subscriptions;

    void SetUp() override {
        for (auto n : {WorkspaceNotification::didLaunchApplication, WorkspaceNotification::didTerminateApplication,
                       WorkspaceNotification::didActivateApplication})
            subscriptions.push_back(workspace.addObserver(n, [this, n] { ++told[n]; }));
    }
    // On a timeout the failure lists what was running instead, and the false result lets the
    // caller's ASSERT_TRUE end the test.
    bool waitFor(const std::string& id) {
        bool found = x.waitUntil([&] { return hasId(workspace, id); });
        if (!found) ADD_FAILURE() << "running: " << ::testing::PrintToString(ids(workspace.runningApplications()));
        return found;
    }
    // True at once when the id is not listed, so it proves that something went away only after a
    // waitFor on the same id.
    bool waitGone(const std::string& id) {
        return x.waitUntil([&] { return !hasId(workspace, id); });
    }
    // A .desktop file for this test only: removed at the end even if the test fails, since the
    // tests of one process share the session.
    fs::path install(const std::string& fileName, const std::string& contents) {
        installed.push_back(x.writeDesktopFile(fileName, contents));
        return installed.back();
    }
    void TearDown() override {
        // A file the test has already removed is no error here: fs::remove returns false for a
        // path that does not exist.
        for (const auto& file : installed) fs::remove(file);
    }
    std::vector<fs::path> installed;
};

TEST_F(WorkspaceTest, RunningListFollowsAClientThatStartsAndQuits) {
    // Tests run in one process share the server. A leftover xlogo would satisfy the wait below
    // before this test's own client had appeared.
    ASSERT_FALSE(hasId(workspace, "org.example.XLogo"));
    auto logo = x.spawn({"xlogo"});
    ASSERT_TRUE(waitFor("org.example.XLogo"));
    auto app = workspace.runningApplicationsWithBundleIdentifier("org.example.XLogo").at(0);
    // 0 is an ordinary application; one with only skip-taskbar windows is expected to have 1.
    EXPECT_EQ(app.activationPolicy, 0);
    EXPECT_EQ(app.bundleURL, applications() / "org.example.XLogo.desktop");
    EXPECT_EQ(app.localizedName, "X Logo");
    // xlogo sets no _NET_WM_PID: the X server names its process.
    EXPECT_EQ(app.processIdentifier, logo.pid());
    EXPECT_GE(told[WorkspaceNotification::didLaunchApplication], 1);

    // stop() returns once the process is reaped, so what is left to wait for is the workspace
    // noticing it.
    logo.stop();
    ASSERT_TRUE(waitGone("org.example.XLogo"));
    EXPECT_GE(told[WorkspaceNotification::didTerminateApplication], 1);
    EXPECT_TRUE(workspace.runningApplicationsWithBundleIdentifier("org.example.XLogo").empty());
}

// StartupWMClass, the last dotted part of an identity, and the identity itself.
TEST_F(WorkspaceTest, WindowsAreMatchedToTheirDesktopFiles) {
    // In the order of the cases above: XTerm is the StartupWMClass of debian-xterm.desktop, XLogo
    // is the last part of org.example.XLogo, and xclock is a whole identity.
    auto term = x.spawn({"xterm"});
    auto logo = x.spawn({"xlogo"});
    auto clock = x.spawn({"xclock"});
    ASSERT_TRUE(waitFor("debian-xterm"));
    ASSERT_TRUE(waitFor("org.example.XLogo"));
    ASSERT_TRUE(waitFor("xclock"));
    // Exactly three, so no window is also listed under a second identity made from its class.
    EXPECT_EQ(workspace.runningApplications().size(), 3u) << ::testing::PrintToString(ids(workspace.runningApplications()));
}

TEST_F(WorkspaceTest, AWindowWhoseClassChangesAfterItMapsIsMatchedAgain) {
    ScriptedXClient client;
    auto w = client.window("Unmatched", "unmatched");
    // No .desktop file of the session fits this class, so the identity is built from the class and
    // the program file.
    const std::string before = "wmclass:Unmatched@" + selfProgram();
    ASSERT_TRUE(waitFor(before));
    // Forgets the launch counted for the first identity; the one checked below can then come only
    // from the change of class.
    told.clear();
    client.setClass(w, "xterm", "XTerm");
    ASSERT_TRUE(waitFor("debian-xterm"));
    EXPECT_FALSE(hasId(workspace, before));
    EXPECT_GE(told[WorkspaceNotification::didLaunchApplication], 1);
}

// GIO reports each install and removal; the running window is matched again, no polling.
TEST_F(WorkspaceTest, AnApplicationInstalledWhileItRunsIsMatchedToIt) {
    ScriptedXClient client;
    client.window("Latecomer", "latecomer");
    const std::string unmatched = "wmclass:Latecomer@" + selfProgram();
    ASSERT_TRUE(waitFor(unmatched));
    // The second round starts from a removed file, so it fails if the workspace follows an
    // installation only once.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "installed" : "installed again");
        told.clear();
        // StartupWMClass is the only link to the window: neither the file's name nor Exec=xlogo
        // has anything in common with the running client.
        auto file = install("org.example.Later.desktop",
                            "[Desktop Entry]\nType=Application\nName=Later\nExec=xlogo\nStartupWMClass=Latecomer\n");
        ASSERT_TRUE(waitFor("org.example.Later"));
        EXPECT_FALSE(hasId(workspace, unmatched));
        EXPECT_GE(told[WorkspaceNotification::didLaunchApplication], 1);
        fs::remove(file);
        ASSERT_TRUE(waitFor(unmatched));
        EXPECT_FALSE(hasId(workspace, "org.example.Later"));
    }
}

// Startup-notification messages as another client on the display hears them: each a run of
// client messages on the root window from one sender window, ending at a nul.
class StartupListener {
public:
    explicit StartupListener(XSession& x) : x_(x), c_(xcb_connect(x.display().c_str(), nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        begin_ = atom("_NET_STARTUP_INFO_BEGIN");
        more_ = atom("_NET_STARTUP_INFO");
    }
    ~StartupListener() { xcb_disconnect(c_); }

    // The next whole message, with the window it came from.
    std::pair<std::string, xcb_window_t> next() {
        std::pair<std::string, xcb_window_t> found;
        EXPECT_TRUE(x_.waitUntil([&] {
            while (auto* e = xcb_poll_for_event(c_)) {
                const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
                if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && (m->type == begin_ || m->type == more_)) {
                    std::string& text = partial_[m->window];
                    if (m->type == begin_) text.clear();
                    const char* data = reinterpret_cast<const char*>(m->data.data8);
                    text.append(data, std::find(data, data + 20, '\0'));
                    if (std::find(data, data + 20, '\0') != data + 20) done_.emplace_back(std::move(text), m->window);
                }
                std::free(e);
            }
            if (done_.empty()) return false;
            found = done_.front();
            done_.erase(done_.begin());
            return true;
        })) << "no startup message";
        return found;
    }

    // The server's time now: that of a property change of the listener's own.
    xcb_timestamp_t now() {
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_change_property(c_, XCB_PROP_MODE_APPEND, root_, atom("_ORRINET_TEST_TIME"), XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(c_);
        xcb_timestamp_t time = 0;
        while (!time) {
            xcb_generic_event_t* e = xcb_wait_for_event(c_);
            if (!e) break;
            if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
                time = reinterpret_cast<xcb_property_notify_event_t*>(e)->time;
            std::free(e);
        }
        return time;
    }

    bool windowExists(xcb_window_t w) {
        x11::Reply<xcb_get_window_attributes_reply_t> r(
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
        return r != nullptr;
    }

private:
    xcb_atom_t atom(const char* name) {
        x11::Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    XSession& x_;
    xcb_connection_t* c_;
    xcb_window_t root_;
    xcb_atom_t begin_, more_;
    std::map<xcb_window_t, std::string> partial_;
    std::vector<std::pair<std::string, xcb_window_t>> done_;
};

// The window manager hears of the launch, with the time of the click that asked for it, from a
// window that is gone after; the program gets the id to end it with.
TEST_F(WorkspaceTest, LaunchesAreAnnouncedByStartupNotification) {
    StartupListener listener(x);
    auto url = install("probe-startup.desktop",  // it claims XLogo windows while it is there
                       "[Desktop Entry]\nType=Application\nName=Started\nExec=xlogo\nStartupNotify=true\n"
                       "StartupWMClass=XLogo\n");
    ASSERT_TRUE(x.waitUntil([&] { return workspace.urlForApplication("probe-startup").has_value(); }));

    // A click on a window of Qt's, as the click on the bar that launches.
    QWindow clicked;
    clicked.setGeometry(100, 100, 80, 60);
    clicked.show();
    ASSERT_TRUE(x.waitUntil([&] { return clicked.isExposed(); }));
    const xcb_timestamp_t before = listener.now();
    const QPoint centre = clicked.geometry().center();
    ASSERT_TRUE(backendtest::spawnProcess({"xdotool", "mousemove", std::to_string(centre.x()),
                                           std::to_string(centre.y()), "click", "1"})
                    .waitExit(std::chrono::seconds(10)));
    ASSERT_TRUE(x.waitUntil([&] { return inputTime.latest() >= before; })) << "Qt saw the click";
    const xcb_timestamp_t clickTime = inputTime.latest();
    workspace.openApplication(url, "probe-startup");

    const auto [announced, sender] = listener.next();
    EXPECT_EQ(announced.rfind("new: ID=orrinet/", 0), 0u) << announced;
    EXPECT_NE(announced.find("_TIME" + std::to_string(clickTime) + " "), std::string::npos) << announced;
    EXPECT_NE(announced.find("NAME=Started"), std::string::npos) << announced;
    EXPECT_NE(announced.find("WMCLASS=XLogo"), std::string::npos) << announced;
    EXPECT_TRUE(x.waitUntil([&] { return !listener.windowExists(sender); })) << "the sender window stays";

    ASSERT_TRUE(waitFor("probe-startup"));
    auto app = workspace.runningApplicationsWithBundleIdentifier("probe-startup").at(0);
    std::ifstream environ("/proc/" + std::to_string(app.processIdentifier) + "/environ", std::ios::binary);
    std::string env((std::istreambuf_iterator<char>(environ)), std::istreambuf_iterator<char>());
    EXPECT_NE(env.find(std::string("DESKTOP_STARTUP_ID=orrinet/")), std::string::npos);
    ::kill(static_cast<pid_t>(app.processIdentifier), SIGTERM);
}

// A launch whose program never says it started has its feedback ended for it: when the
// announcer goes, and at the latest after its time-out.
TEST_F(WorkspaceTest, StartupFeedbackThatNoProgramEndsIsEndedByOrrinet) {
    StartupListener listener(x);
    std::string id;
    {
        x11::StartupMessages messages(qt, inputTime);
        id = messages.announcer().begin({"Silent", "true", {}, {}});
        ASSERT_FALSE(id.empty());
        EXPECT_EQ(listener.next().first.rfind("new: ID=" + id, 0), 0u);
    }
    EXPECT_EQ(listener.next().first, "remove: ID=" + id);
}

TEST_F(WorkspaceTest, SeveralWindowsOfOneApplicationCountOnce) {
    ScriptedXClient client;
    client.window("XClock", "first");
    client.window("XClock", "second");
    ASSERT_TRUE(waitFor("xclock"));
    // waitFor can return when only the first window has been seen. The second must be handled too
    // before a count of one means anything.
    x.sync();
    auto apps = workspace.runningApplicationsWithBundleIdentifier("xclock");
    ASSERT_EQ(apps.size(), 1u);
    EXPECT_EQ(apps[0].processIdentifier, client.pid());

    // Another process of the same application is another running instance, as on macOS.
    ScriptedXClient other;
    other.window("XClock", "third");
    // Waits on the count, since the id is already listed for the first process and waitFor would
    // return at once.
    ASSERT_TRUE(x.waitUntil([&] { return workspace.runningApplicationsWithBundleIdentifier("xclock").size() == 2; }));
}

TEST_F(WorkspaceTest, SkipTaskbarWindowsMakeAnAccessoryApplication) {
    ScriptedXClient client;
    client.window("XClock", "panel", /*skipTaskbar=*/true);
    ASSERT_TRUE(waitFor("xclock"));
    // Same .desktop file as an ordinary XClock window; only the policy changes from 0 to 1.
    EXPECT_EQ(workspace.runningApplicationsWithBundleIdentifier("xclock").at(0).activationPolicy, 1);
}

TEST_F(WorkspaceTest, FrontmostFollowsActivation) {
    auto term = x.spawn({"xterm"});
    ScriptedXClient client;
    client.window("XClock", "clock");
    ASSERT_TRUE(waitFor("debian-xterm"));
    ASSERT_TRUE(waitFor("xclock"));
    // There may be no frontmost application for a moment; an empty result just means another try.
    auto frontmostIs = [&](const std::string& id) {
        return x.waitUntil([&] {
            auto f = workspace.frontmostApplication();
            return f && f->bundleIdentifier == id;
        });
    };
    // Either window may have become active when it mapped. Putting xterm in front first makes the
    // step to xclock a real change of activation.
    workspace.openApplication(applications() / "debian-xterm.desktop", "debian-xterm");
    ASSERT_TRUE(frontmostIs("debian-xterm"));
    told.clear();
    workspace.openApplication(applications() / "xclock.desktop", "xclock");
    ASSERT_TRUE(frontmostIs("xclock"));
    EXPECT_GE(told[WorkspaceNotification::didActivateApplication], 1);
    // Opening an application that is already running must bring its window forward, not run Exec
    // and start a second one.
    EXPECT_EQ(told[WorkspaceNotification::didLaunchApplication], 0);
}

// A program without a .desktop file: known by its window class and program file, it can be
// located after it quits (and after a restart: the identifier holds all), and started again.
TEST_F(WorkspaceTest, AnApplicationWithoutDesktopFileIsItsClassAndProgram) {
    fs::path program = x.root() / "bin" / backendtest::orphanProgramName;
    fs::create_directories(program.parent_path());
    fs::copy_file(selfProgram(), program, fs::copy_options::overwrite_existing);
    const std::string id = "wmclass:Orphan@" + program.string();

    auto orphan = x.spawn({program.string()});
    ASSERT_TRUE(waitFor(id));
    auto app = workspace.runningApplicationsWithBundleIdentifier(id).at(0);
    EXPECT_EQ(app.bundleURL, program);
    EXPECT_EQ(app.localizedName, "Orphan");
    EXPECT_EQ(app.activationPolicy, 0);
    orphan.stop();
    ASSERT_TRUE(waitGone(id));

    X11Workspace afterRestart(qt, startupMessages.announcer());
    EXPECT_EQ(afterRestart.urlForApplication(id), program);
    afterRestart.openApplication(program, id);
    ASSERT_TRUE(waitFor(id));
    for (const auto& a : workspace.runningApplicationsWithBundleIdentifier(id)) ::kill(static_cast<pid_t>(a.processIdentifier), SIGTERM);
    ASSERT_TRUE(waitGone(id));
}

// One process with two windows: Hide iconifies both, and opening the hidden application
// brings both back, the newer one active.
// What Orrinet launches for an application is that application, whatever the class of its
// windows: found by the launched process (a program started for a class-pinned identity) or by
// the startup id of the launch (a launcher that hands over to another process and exits).
TEST_F(WorkspaceTest, WindowsOfALaunchBelongToTheApplicationLaunched) {
    fs::path program = x.root() / "bin" / backendtest::orphanProgramName;
    fs::create_directories(program.parent_path());
    fs::copy_file(selfProgram(), program, fs::copy_options::overwrite_existing);
    // Ends every instance listed under the id, as launched programs have no Child to do it, and
    // reports whether the id then disappeared.
    auto stopAll = [&](const std::string& id) {
        for (const auto& a : workspace.runningApplicationsWithBundleIdentifier(id))
            ::kill(static_cast<pid_t>(a.processIdentifier), SIGTERM);
        return waitGone(id);
    };

    // The same program gives its windows the class Orphan when it is started on its own. The
    // identity asked for says Pinned, so a match by class alone would yield the wrong one.
    const std::string pinnedAs = "wmclass:Pinned@" + program.string();
    workspace.openApplication(program, pinnedAs);
    ASSERT_TRUE(waitFor(pinnedAs));
    auto app = workspace.runningApplicationsWithBundleIdentifier(pinnedAs).at(0);
    EXPECT_EQ(app.bundleURL, program);
    EXPECT_EQ(app.localizedName, "Pinned");
    EXPECT_FALSE(hasId(workspace, "wmclass:Orphan@" + program.string()));
    // The second half launches the same program again, so windows of this run must be gone before
    // it starts.
    ASSERT_TRUE(stopAll(pinnedAs));

    // setsid -f forks and its first process exits, so the window belongs to a process that was not
    // launched directly. Without a StartupWMClass, the startup id it inherits is what ties it to
    // this file.
    auto url = install("probe-handover.desktop", "[Desktop Entry]\nType=Application\nName=Handover\nExec=setsid -f " +
                                                     program.string() + "\nStartupNotify=true\n");
    ASSERT_TRUE(x.waitUntil([&] { return workspace.urlForApplication("probe-handover").has_value(); }));
    workspace.openApplication(url, "probe-handover");
    ASSERT_TRUE(waitFor("probe-handover"));
    EXPECT_FALSE(hasId(workspace, "wmclass:Orphan@" + program.string()));
    ASSERT_TRUE(stopAll("probe-handover"));
}

TEST_F(WorkspaceTest, AHiddenApplicationHidesAndComesBackWhole) {
    ScriptedXClient client;
    auto first = client.window("XClock", "a");
    auto second = client.window("XClock", "b");
    ASSERT_TRUE(x.waitUntil([&] {
        return hasId(workspace, "xclock");
    }));
    // The id is listed as soon as one window is known; the workspace must know both before it is
    // told to hide them.
    x.sync();
    for (const auto& app : workspace.runningApplicationsWithBundleIdentifier("xclock")) workspace.hide(app);

    // The states are read from the server over a separate connection, so they show what the window
    // manager did and not what the workspace believes.
    xcb_connection_t* c = xcb_connect(x.display().c_str(), nullptr);
    auto atom = [&](const std::string& name) {
        auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
        xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(r);
        return a;
    };
    const xcb_atom_t wmState = atom("WM_STATE"), activeWindow = atom("_NET_ACTIVE_WINDOW");
    // Reads the first 32 bits of a property. A window that is gone, a missing property or one of
    // another type gives 0, which is neither of the two states awaited below.
    auto cardinal = [&](xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
        auto* p = xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 1), nullptr);
        uint32_t value = p && xcb_get_property_value_length(p) >= 4 ? *static_cast<uint32_t*>(xcb_get_property_value(p)) : 0;
        std::free(p);
        return value;
    };
    // The type of the WM_STATE property is WM_STATE itself, hence the same atom twice.
    auto state = [&](xcb_window_t w) { return cardinal(w, wmState, wmState); };  // 1 normal, 3 iconic
    EXPECT_TRUE(x.waitUntil([&] { return state(first) == 3 && state(second) == 3; }));
    // Lets the workspace handle the events of the iconifying before it is asked to bring the
    // windows back.
    x.sync();

    workspace.openApplication(applications() / "xclock.desktop", "xclock");
    EXPECT_TRUE(x.waitUntil([&] { return state(first) == 1 && state(second) == 1; }))
        << "states " << state(first) << ", " << state(second);
    // A window id is 32 bits wide as well, so cardinal() can read it. With no active window it
    // gives 0, which equals no real window.
    EXPECT_TRUE(x.waitUntil([&] { return cardinal(xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, activeWindow, XCB_ATOM_WINDOW) == second; }));
    xcb_disconnect(c);
}

TEST_F(WorkspaceTest, WindowsGoneWhileBeingReadAreIgnored) {
    ScriptedXClient client;
    auto live = client.window("XClock", "live");
    auto gone = client.window("XClock", "gone");
    client.destroy(gone);
    auto* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    auto facts = x11::readWindows(c, x11::Atoms::intern(c, qt.atoms), {gone, live, 0x7ffffff0});
    ASSERT_EQ(facts.size(), 3u);
    EXPECT_FALSE(facts[0]);
    ASSERT_TRUE(facts[1]);
    EXPECT_EQ(facts[1]->wmClass, "XClock");
    EXPECT_EQ(facts[1]->pid, static_cast<std::uint32_t>(client.pid()));
    EXPECT_FALSE(facts[2]);
}

// Windows appearing and vanishing faster than they can be read never stall or break the
// tracking, and leave nothing behind.
TEST_F(WorkspaceTest, ABurstOfWindowsIsFollowed) {
    ScriptedXClient client;
    client.many(200);
    ASSERT_TRUE(waitFor("wmclass:Burst@" + selfProgram()));
    // The application is listed as soon as some of its windows are matched, so the others may
    // disappear while they are still being looked at.
    client.destroyAll();
    ASSERT_TRUE(waitGone("wmclass:Burst@" + selfProgram()));
    // Nothing here waits between the rounds, so events about windows that no longer exist can pile
    // up.
    for (int round = 0; round < 20; ++round) {
        client.many(10);
        client.destroyAll();
    }
    // A last window that stays: finding it shows that tracking still works after the burst.
    client.window("XClock", "after");
    ASSERT_TRUE(waitFor("xclock"));
    x.sync();
    // Compares the whole list, so a single Burst entry left over fails the test.
    EXPECT_EQ(ids(workspace.runningApplications()), std::vector<std::string>{"xclock"});
}

// A workspace made beside a crowd of windows matches them a few at a time, over several turns of
// the event loop; a window mapped meanwhile still counts, and every application counts once.
TEST_F(WorkspaceTest, AWindowMappedWhileManyAreBeingMatchedCountsOnce) {
    ScriptedXClient crowd;
    crowd.many(150);
    const std::string burst = "wmclass:Burst@" + selfProgram();
    ASSERT_TRUE(waitFor(burst));
    X11Workspace starting(qt, startupMessages.announcer());
    int launches = 0;
    auto counting = starting.addObserver(WorkspaceNotification::didLaunchApplication, [&] { ++launches; });
    ScriptedXClient late;
    late.window("XClock", "late");
    EXPECT_TRUE(x.waitUntil([&] { return hasId(starting, burst) && hasId(starting, "xclock"); }))
        << ::testing::PrintToString(ids(starting.runningApplications()));
    x.sync();
    EXPECT_EQ(ids(starting.runningApplications()), (std::vector<std::string>{burst, "xclock"}));
    EXPECT_GE(launches, 1);
}

}  // namespace
}  // namespace orrinet
