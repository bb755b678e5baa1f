// Installed applications, icons, names, defaults and opening files, with the .desktop files and
// MIME defaults of a private XDG environment.

// GIO before Qt: Qt's keyword macros break GIO's headers.
#include "backend/desktop/DesktopApps.h"
#include "backend/desktop/DesktopCounterparts.h"
#include "backend/desktop/DesktopFileManager.h"
#include "backend/desktop/StartupNotification.h"
#include "backend/desktop/WindowClassApps.h"
#include "backend/x11/X11Workspace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "FakePlatform.h"
#include "XvfbFixture.h"
#include "QtDisplay.h"

namespace orrinet {
namespace {

using backendtest::XSession;
using ::testing::AnyOf;
namespace fs = std::filesystem;

// Puts the group header and type in front, so `body` holds just the remaining key lines, each
// ending in a newline: "Name=No Icon\nExec=xlogo\n" becomes a four-line file.
std::string entry(const std::string& body) { return "[Desktop Entry]\nType=Application\n" + body; }

// Odd and helper .desktop files, visible to GIO once this returns.
void installProbes() {
    // A failed ASSERT in here leaves this function alone, and the calling test goes on. The
    // session is shared, so calling this from several tests writes the same files again.
    auto& x = XSession::get();
    const std::string root = x.root().string();
    x.writeDesktopFile("probe-broken.desktop", "this is no desktop file\n[[[\n\x01\x02");
    x.writeDesktopFile("probe-noicon.desktop", entry("Name=No Icon\nExec=xlogo\n"));
    x.writeDesktopFile("probe-noexec.desktop", entry("Name=No Exec\nIcon=xlogo\n"));
    // Hidden=true marks an entry as deleted, so it must not be found. NoDisplay=true, used further
    // down, just keeps an entry out of menus, and that one must still be found.
    x.writeDesktopFile("probe-hidden.desktop", entry("Name=Hidden\nExec=xlogo\nHidden=true\n"));
    // Split without a shell, the words keep their punctuation: touch is given "meta-shell)" and
    // "meta-backtick`" with the closing sign attached. The bare names meta-shell and meta-backtick
    // can therefore appear only if a shell ran the substitutions.
    x.writeDesktopFile("probe-meta.desktop",
                       entry("Name=Meta\nExec=touch " + root + "/meta-ran " + root + "/$(touch " + root + "/meta-shell) " +
                             root + "/`touch " + root + "/meta-backtick`\n"));
    // %f is replaced by the path being opened, so touch gets the marker first and that path
    // second. The marker files-opened shows that the folder handler ran.
    x.writeDesktopFile("probe-files.desktop",
                       entry("Name=Probe Files\nExec=touch " + root + "/files-opened %f\nMimeType=inode/directory;\n"));
    x.writeDesktopFile("probe-editor.desktop",
                       entry("Name=Probe Editor\nExec=touch " + root + "/editor-opened %f\nMimeType=text/plain;\n"));
    x.writeDesktopFile("probe-music.desktop", entry("Name=Probe Music\nExec=true %f\nMimeType=audio/mpeg;\n"));
    // Written last: once GIO sees it, it has seen the others.
    x.writeDesktopFile("probe-nodisplay.desktop", entry("Name=Not Shown\nExec=xlogo\nNoDisplay=true\n"));
    // GIO takes MIME associations from the cache that packages keep up to date.
    ASSERT_TRUE(backendtest::spawnProcess({"update-desktop-database", (x.dataHome() / "applications").string()})
                    .waitExit(std::chrono::seconds(20)));
    // The lookup doubles as a check that NoDisplay entries are found; the wait would time out if
    // they were filtered out.
    ASSERT_TRUE(x.waitUntil([] { return desktop::installedAppPath("probe-nodisplay").has_value(); }));
}

TEST(InstalledApplications, IdentifiersLocateOnlyUsableInstalledApplications) {
    auto& x = XSession::get();
    installProbes();
    testing::QtDisplay qt;
    X11Workspace workspace(qt, {});
    const fs::path apps = x.dataHome() / "applications";
    const std::vector<std::pair<std::string, std::optional<fs::path>>> cases = {
        {"xclock", apps / "xclock.desktop"},
        {"debian-xterm", apps / "debian-xterm.desktop"},
        {"probe-nodisplay", apps / "probe-nodisplay.desktop"},
        {"probe-noicon", apps / "probe-noicon.desktop"},
        {"probe-broken", std::nullopt},
        {"probe-noexec", std::nullopt},
        {"probe-hidden", std::nullopt},
        {"xclock.desktop", std::nullopt},
        {"no-such-app", std::nullopt},
        {"", std::nullopt},
        {"../applications/xclock", std::nullopt},
        {"com.apple.Safari", std::nullopt},
        {"wmclass:XClock", std::nullopt},
        {"wmclass:Passwd@/etc/passwd", std::nullopt},
        {"wmclass:Gone@/nonexistent/program", std::nullopt},
        {"wmclass:Shell@/bin/sh", fs::path("/bin/sh")},
        {"wmclass:Quoted@'/bin/sh' '-c' 'echo it'\\''s'", fs::path("/bin/sh")},
        {"wmclass:Unclosed@'/bin/sh' '-c", std::nullopt},
        {"wmclass:Gone@'/nonexistent/program' 'x'", std::nullopt},
    };
    for (const auto& [id, expected] : cases) EXPECT_EQ(workspace.urlForApplication(id), expected) << id;
}

// Entries are read by Orrinet and handed to GIO as bytes, yet keep their ID and file: for matching
// windows, and for the application id a launch's startup notification carries.
TEST(InstalledApplications, EntriesReadByOrrinetKeepTheirIdAndFile) {
    auto& x = XSession::get();
    installProbes();
    const fs::path file = x.dataHome() / "applications/probe-noicon.desktop";
    for (const bool installed : {true, false}) {
        auto app = installed ? desktop::installedApp("probe-noicon") : desktop::desktopEntryAt(file);
        ASSERT_TRUE(app);
        EXPECT_EQ(desktop::entryFile(app.get()), file);
        std::string announced;
        auto context = desktop::startupLaunchContext({[&](const desktop::LaunchFacts& facts) {
                                                          announced = facts.applicationId;
                                                          return std::string("id");
                                                      },
                                                      {}});
        desktop::GCharPtr id(g_app_launch_context_get_startup_notify_id(context.get(), G_APP_INFO(app.get()), nullptr));
        EXPECT_EQ(announced, file.string());
    }
    EXPECT_EQ(desktop::desktopId(G_APP_INFO(desktop::installedApp("probe-noicon").get())), "probe-noicon");
    EXPECT_EQ(desktop::installedIdForPath(file), "probe-noicon");
}

// An app known by its window keeps the command it was started with in its identifier, read back
// word for word whatever the words hold; one started without arguments keeps the plain form.
TEST(WindowClassIdentity, TheCommandRoundTripsThroughTheIdentifier) {
    using desktop::ProgramCommand;
    const ProgramCommand commands[] = {
        {"/bin/sh", {}},
        {"/bin/sh", {"-c", "exec vim 'a file'"}},
        {"/bin/sh", {"", "it's", "a\"b", "$HOME", "--x=y z", "\xc3\xa9"}},
    };
    for (const auto& command : commands) {
        const std::string id = desktop::windowClassIdentifier("Vim@term", std::optional(command));
        SCOPED_TRACE(id);
        EXPECT_EQ(id.starts_with("wmclass:Vim@term@"), true);
        EXPECT_EQ(desktop::classOfIdentifier(id), "Vim@term");
        const auto back = desktop::commandOfIdentifier(id);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->program, command.program);
        EXPECT_EQ(back->arguments, command.arguments);
    }
    EXPECT_EQ(desktop::windowClassIdentifier("Sh", std::optional(ProgramCommand{"/bin/sh", {}})), "wmclass:Sh@/bin/sh");
}

TEST(InstalledApplications, IconsAndNames) {
    auto& x = XSession::get();
    installProbes();
    testing::QtDisplay qt;
    X11Workspace workspace(qt, {});
    const fs::path apps = x.dataHome() / "applications";
    EXPECT_EQ(workspace.iconForFile(apps / "debian-xterm.desktop").source(), "utilities-terminal");
    EXPECT_EQ(workspace.iconForFile(apps / "xclock.desktop").source(), (x.root() / "xclock.png").string());
    EXPECT_EQ(workspace.iconForFile(apps / "probe-noicon.desktop").source(), "application-x-executable");
    EXPECT_EQ(workspace.iconForFile(apps / "probe-broken.desktop").source(), "application-x-executable");
    EXPECT_EQ(workspace.iconForFile("/nonexistent/program").source().empty(), false);
    fs::create_directories(x.root() / "folder");
    EXPECT_THAT(workspace.iconForFile(x.root() / "folder").source(), AnyOf("inode-directory", "folder"));
    // Each call is a new image object.
    EXPECT_FALSE(workspace.iconForFile(apps / "xclock.desktop") == workspace.iconForFile(apps / "xclock.desktop"));

    fake::FakeFileManager plain;
    DesktopFileManager files(plain);
    EXPECT_EQ(files.displayNameAtPath(apps / "xclock.desktop"), "Clock");
    EXPECT_EQ(files.displayNameAtPath(apps / "debian-xterm.desktop"), "XTerm");
    EXPECT_EQ(files.displayNameAtPath(apps / "probe-broken.desktop"), plain.displayNameAtPath(apps / "probe-broken.desktop"));
    EXPECT_EQ(files.displayNameAtPath("/usr/bin/xlogo"), plain.displayNameAtPath("/usr/bin/xlogo"));
}

// GIO splits Exec itself and runs the program: shell syntax reaches it as plain arguments.
TEST(InstalledApplications, ExecLinesNeverReachAShell) {
    auto& x = XSession::get();
    installProbes();
    testing::QtDisplay qt;
    X11Workspace workspace(qt, {});
    workspace.openApplication(*workspace.urlForApplication("probe-meta"), "probe-meta");
    // A shell would have run the substitutions before the command itself: nothing to wait for.
    ASSERT_TRUE(x.waitUntil([&] { return fs::exists(x.root() / "meta-ran"); }));
    EXPECT_FALSE(fs::exists(x.root() / "meta-shell"));
    EXPECT_FALSE(fs::exists(x.root() / "meta-backtick"));
}

TEST(InstalledApplications, DownloadsThatCouldRunAreShownNotRun) {
    auto& x = XSession::get();
    installProbes();
    testing::QtDisplay qt;
    X11Workspace workspace(qt, {});
    const fs::path downloads = x.root() / "Downloads";
    fs::create_directories(downloads);
    const std::string root = x.root().string();
    std::ofstream(downloads / "evil.desktop") << entry("Name=Evil\nExec=touch " + root + "/evil-ran\n");
    std::ofstream(downloads / "run.sh") << "#!/bin/sh\ntouch " + root + "/script-ran\n";
    fs::permissions(downloads / "run.sh", fs::perms::owner_all);
    fs::copy_file("/bin/true", downloads / "program", fs::copy_options::overwrite_existing);
    std::ofstream(downloads / "notes.txt") << "plain text\n";
    fs::copy_file("/bin/true", downloads / "program.bin", fs::copy_options::overwrite_existing);
    fs::permissions(downloads / "program.bin", fs::perms::owner_read | fs::perms::owner_write);

    for (auto name : {"evil.desktop", "run.sh", "program", "program.bin"}) {
        fs::remove(x.root() / "files-opened");
        workspace.openURL(downloads / name);
        // With no file manager on the bus, the folder opens in the default folder handler.
        EXPECT_TRUE(x.waitUntil([&] { return fs::exists(x.root() / "files-opened"); })) << name;
    }
    workspace.openURL(downloads / "notes.txt");
    EXPECT_TRUE(x.waitUntil([&] { return fs::exists(x.root() / "editor-opened"); }));
    // Had anything run the downloads, it would have written its file before it ended.
    EXPECT_TRUE(x.waitForLaunchedPrograms());
    EXPECT_FALSE(fs::exists(x.root() / "evil-ran"));
    EXPECT_FALSE(fs::exists(x.root() / "script-ran"));
}

TEST(Counterparts, DefaultsForTheSixRolesAndComponentNames) {
    auto& x = XSession::get();
    DesktopCounterparts counterparts;
    const std::vector<std::string> builtIn = {"com.apple.finder", "com.apple.Safari", "com.apple.mail",
                                              "com.apple.iCal",   "com.apple.Notes",  "com.apple.Music"};
    // Holds when this test runs by itself. After other tests of the same session the probes are
    // already installed and these two answers would differ, so they are skipped.
    if (!desktop::installedAppPath("probe-files")) {
        // A bare machine: no application for any role.
        EXPECT_TRUE(counterparts.defaultApps(builtIn).empty());
        EXPECT_EQ(counterparts.componentName("Finder"), "Files");
    }
    EXPECT_EQ(counterparts.componentName("Terminal"), "XTerm");
    EXPECT_EQ(counterparts.componentName("macOS Dock"), "Dock");

    installProbes();
    x.writeDesktopFile("probe-web.desktop", entry("Name=Probe Web\nExec=true %u\nMimeType=x-scheme-handler/https;\n"));
    // These defaults stay in the shared configuration folder after the test. From here on
    // text/plain belongs to probe-web, no longer to probe-editor.
    std::ofstream(x.configHome() / "mimeapps.list") << "[Default Applications]\n"
                                                       "inode/directory=probe-files.desktop\n"
                                                       "x-scheme-handler/https=probe-web.desktop\n"
                                                       "text/plain=probe-web.desktop\n";
    // The six roles give three identifiers, in the order of the roles. A role without an
    // application leaves no gap, probe-web is listed once though it is the default for two types,
    // and probe-music comes from its declared audio/mpeg type, having no line in mimeapps.list.
    const std::vector<std::string> expected = {"probe-files", "probe-web", "probe-music"};
    EXPECT_TRUE(x.waitUntil([&] { return counterparts.defaultApps(builtIn) == expected; }))
        << ::testing::PrintToString(counterparts.defaultApps(builtIn));
    // The name now follows the default folder handler, where a bare machine gives "Files".
    EXPECT_EQ(counterparts.componentName("Finder"), "Probe Files");
}

// Applications installed while Orrinet runs: the index is read again away from the main thread,
// then matches their windows and says so; an index that goes meanwhile is never called back.
TEST(InstalledApplications, AnApplicationInstalledLaterIsMatchedOnceTheIndexIsReadAgain) {
    auto& x = XSession::get();
    int changes = 0;
    desktop::DesktopIndex index([&] { ++changes; });
    // Asked before the file exists, so the later match can come only from reading the applications
    // again.
    EXPECT_EQ(index.byStartupWMClass("ProbeLater", ""), std::nullopt);
    {
        // Destroyed at the closing brace, after the new file is written and events have had up to
        // 50 ms to run, so a reading under way may finish with this index gone.
        desktop::DesktopIndex gone([] { ADD_FAILURE() << "an index that was destroyed was called back"; });
        x.writeDesktopFile("probe-later.desktop", entry("Name=Later\nExec=xlogo\nStartupWMClass=ProbeLater\n"));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ASSERT_TRUE(x.waitUntil([&] { return index.byStartupWMClass("ProbeLater", "").has_value(); }));
    // The answer is the identifier taken from the file name, neither the Name key nor the window
    // class.
    EXPECT_EQ(index.byStartupWMClass("ProbeLater", ""), "probe-later");
    // At least one, since a single written file may be noticed more than once.
    EXPECT_GE(changes, 1);
    // A second file shows that the index goes on following changes after its first new reading.
    // This one is looked up by its identifier, not by its StartupWMClass.
    x.writeDesktopFile("probe-later-too.desktop", entry("Name=Later Too\nExec=xlogo\nStartupWMClass=ProbeLaterToo\n"));
    ASSERT_TRUE(x.waitUntil([&] { return index.byClassName("probe-later-too").has_value(); }));
}

}  // namespace
}  // namespace orrinet
