/*
 * Checks turning "start at login" on and off through desktop entry files in a temporary folder.
 * The fixture gives AutostartFile the user's own entry path, one system-wide path and the command
 * to write. Tests then prepare either file, call setEnabled or enabled, and compare the answer
 * with the text on disk. The last test covers execCommand, which picks the text for the Exec line.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "backend/posix/AutostartEntry.h"

namespace orrinet::posix {
namespace {

using test::readFile;
using test::TempFolder;
using test::writeFile;

// Neither autostart folder exists at the start, so a first setEnabled(true) has to create the
// parents of `own`. `home` must stay the first member, because the other paths are built from it.
class Autostart : public ::testing::Test {
protected:
    TempFolder home;
    Path own = home.path() / "config" / "autostart" / "orrinet.desktop";
    Path system = home.path() / "xdg" / "autostart" / "orrinet.desktop";
    AutostartFile entry{own, {system}, "/opt/orrinet/bin/orrinet"};
};

TEST_F(Autostart, OnWritesAValidEntryAndOffRemovesIt) {
    EXPECT_FALSE(entry.enabled()) << "off until turned on";
    ASSERT_TRUE(entry.setEnabled(true));
    const std::string text = readFile(own);
    // The closing newline in each string pins the end of the value, so a longer path or name would
    // not match.
    for (const char* line : {"[Desktop Entry]\n", "Type=Application\n", "Name=Orrinet\n",
                             "Exec=/opt/orrinet/bin/orrinet\n", "Icon=orrinet\n", "X-GNOME-Autostart-enabled=true\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_TRUE(entry.enabled());
    // Nothing of the temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(own.parent_path()), {}), 1);

    // With no system entry to override, off means the file is gone rather than marked hidden.
    ASSERT_TRUE(entry.setEnabled(false));
    EXPECT_FALSE(std::filesystem::exists(own));
    EXPECT_FALSE(entry.enabled());
    EXPECT_TRUE(entry.setEnabled(false)) << "already off";
}

TEST_F(Autostart, EntriesMadeByHandAreReadAsTheAutostartRulesSay) {
    std::filesystem::create_directories(own.parent_path());
    struct Case {
        const char* text;
        bool starts;
    } cases[] = {
        {"[Desktop Entry]\nType=Application\nExec=orrinet\n", true},
        {"# mine\n[Desktop Entry]\nExec = orrinet\nHidden = true\n", false},
        {"[Desktop Entry]\nExec=orrinet\nHidden=false\n", true},
        {"[Desktop Entry]\nExec=orrinet\nX-GNOME-Autostart-enabled=false\n", false},
        {"[Desktop Entry]\nExec=orrinet\n[Desktop Action x]\nHidden=true\n", true},  // another group's key
        {"Exec=orrinet\n", false},                                                  // not a desktop entry
        {"", false},
    };
    // The rows cover a leading comment, spaces around "=", an explicit Hidden=false, and a key in
    // a later group, which must not count for the main one. Text without the [Desktop Entry]
    // header does not start anything.
    for (const auto& c : cases) {
        writeFile(own, c.text);
        EXPECT_EQ(entry.enabled(), c.starts) << c.text;
    }
    // Turning it on replaces the hand-made hidden entry with ours.
    writeFile(own, "[Desktop Entry]\nHidden=true\n");
    ASSERT_TRUE(entry.setEnabled(true));
    EXPECT_TRUE(entry.enabled());
    // The file is rewritten whole, not merged: not even Hidden=false may remain.
    EXPECT_EQ(readFile(own).find("Hidden"), std::string::npos);
}

// Deleting the user's file would let the system entry take effect again. Off therefore writes a
// file of the same name with Hidden=true, which takes precedence.
TEST_F(Autostart, ASystemEntryIsHiddenRatherThanLeftToStartOrrinet) {
    std::filesystem::create_directories(system.parent_path());
    writeFile(system, "[Desktop Entry]\nType=Application\nExec=orrinet\n");
    EXPECT_TRUE(entry.enabled());
    ASSERT_TRUE(entry.setEnabled(false));
    EXPECT_NE(readFile(own).find("Hidden=true\n"), std::string::npos);
    EXPECT_FALSE(entry.enabled());
    ASSERT_TRUE(entry.setEnabled(true));
    EXPECT_TRUE(entry.enabled());
}

TEST_F(Autostart, AFolderThatCannotBeWrittenLeavesTheStateAsItWas) {
    std::filesystem::create_directories(own.parent_path());
    test::makeReadOnly(own.parent_path());
    // Permission bits do not stop root, so the body has to run without privileges for the write to
    // fail.
    EXPECT_TRUE(test::runUnprivileged([&] {
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(entry.setEnabled(true));
        const std::string log = ::testing::internal::GetCapturedStderr();
        // rfind with position 0 tests for a prefix, so the message must open with the program's
        // name.
        EXPECT_EQ(log.rfind("orrinet: ", 0), 0u) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_FALSE(entry.enabled());
    }));
}

TEST(AutostartExec, TheInstalledNameWhenThePathFindsThisProgramElseItsPathQuoted) {
    TempFolder folder;
    const Path bin = folder.path() / "bin";
    std::filesystem::create_directories(bin);
    writeFile(bin / "orrinet", "");
    // The relative entry comes first, so the search has to get past it to reach `bin`.
    const std::string searchPath = "relative:" + bin.string();
    EXPECT_EQ(execCommand(bin / "orrinet", "orrinet", searchPath), "orrinet");
    EXPECT_EQ(execCommand("/build/orrinet", "orrinet", searchPath), "/build/orrinet");
    // The space calls for quotes. Within them "$" needs a backslash, and the desktop entry
    // format's string escaping doubles it, so the file holds two backslashes before "$x".
    EXPECT_EQ(execCommand("/my builds/$x/orrinet", "orrinet", ""), "\"/my builds/\\\\$x/orrinet\"");
}

}  // namespace
}  // namespace orrinet::posix
