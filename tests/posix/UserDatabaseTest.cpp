/*
 * Checks how the download folder is read from user-dirs text and how the two kinds of home
 * directory are resolved. The table-driven cases pass text straight to userDirectory with
 * /home/ann as home, so they need no files. The later tests go through PosixUserDatabase, giving
 * it environment values by hand and, where a config file matters, a temporary folder. The last two
 * compare it with the system's password database, and one of them runs only as root.
 */
#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "backend/posix/PosixUserDatabase.h"
#include "backend/posix/UserDirs.h"

namespace orrinet::posix {
namespace {

// The name becomes part of the generated test name, so it must be unique in the table and hold
// only letters and digits.
struct UserDirsCase {
    const char* name;
    const char* text;
    std::optional<Path> expected;
};

// Paths are compared by their elements, so a trailing slash counts: "/data/incoming/" has to come
// back as "/data/incoming". A value that resolves to home itself, even spelled "/home/ann/.",
// gives nullopt, as do malformed lines. "$HOMEPAGE/x" shows that matching the prefix $HOME is not
// enough.
const UserDirsCase userDirsCases[] = {
    {"underHome", R"(XDG_DOWNLOAD_DIR="$HOME/Downloads")", "/home/ann/Downloads"},
    {"localizedName", R"(XDG_DOWNLOAD_DIR="$HOME/Téléchargements")", "/home/ann/Téléchargements"},
    {"absolute", R"(XDG_DOWNLOAD_DIR="/data/incoming/")", "/data/incoming"},
    {"spacesAndEscapes", "  XDG_DOWNLOAD_DIR = \"$HOME/My \\\"Files\\\"\"", "/home/ann/My \"Files\""},
    {"lastAssignmentWins", "XDG_DOWNLOAD_DIR=\"$HOME/old\"\nXDG_DOWNLOAD_DIR=\"$HOME/new\"", "/home/ann/new"},
    {"homeItselfMeansUnset", R"(XDG_DOWNLOAD_DIR="$HOME/")", std::nullopt},
    {"homeWithoutSlash", R"(XDG_DOWNLOAD_DIR="$HOME")", std::nullopt},
    {"homeSpelledOut", R"(XDG_DOWNLOAD_DIR="/home/ann/.")", std::nullopt},
    {"relative", R"(XDG_DOWNLOAD_DIR="Downloads")", std::nullopt},
    {"otherVariable", R"(XDG_DOWNLOAD_DIR="$HOMEPAGE/x")", std::nullopt},
    {"unquoted", R"(XDG_DOWNLOAD_DIR=$HOME/Downloads)", std::nullopt},
    {"unterminated", R"(XDG_DOWNLOAD_DIR="$HOME/Downloads)", std::nullopt},
    {"commentedOut", R"(# XDG_DOWNLOAD_DIR="$HOME/Downloads")", std::nullopt},
    {"longerKey", R"(XDG_DOWNLOAD_DIRS="$HOME/Downloads")", std::nullopt},
    {"absent", R"(XDG_DESKTOP_DIR="$HOME/Desktop")", std::nullopt},
    {"binary", "\x01\xff XDG_DOWNLOAD_DIR\x80", std::nullopt},
};

class UserDirsParsing : public ::testing::TestWithParam<UserDirsCase> {};

TEST_P(UserDirsParsing, FindsTheDownloadFolder) {
    EXPECT_EQ(userDirectory(GetParam().text, "XDG_DOWNLOAD_DIR", "/home/ann"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, UserDirsParsing, ::testing::ValuesIn(userDirsCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The file as xdg-user-dirs-update writes it.
const char* const userDirsFile = R"(# This file is written by xdg-user-dirs-update
# If you want to change or add directories, just edit the line you're
# interested in. All local changes will be retained on the next run.
# Format is XDG_xxx_DIR="$HOME/yyy", where yyy is a shell-escaped
# homedir-relative path, or XDG_xxx_DIR="/yyy", where /yyy is an
# absolute path. No other format is supported.
#
XDG_DESKTOP_DIR="$HOME/Desktop"
XDG_DOWNLOAD_DIR="$HOME/Incoming"
XDG_TEMPLATES_DIR="$HOME/Templates"
)";

// The fixture says Incoming rather than the usual Downloads, so a built-in default could not pass
// for a value read from the file.
TEST(PosixUserDatabase, ReadsUserDirsFromTheConfigFolderAndExpandsHome) {
    test::TempFolder dir;
    const Path config = dir.path() / "conf";
    std::filesystem::create_directory(config);
    test::writeFile(config / "user-dirs.dirs", userDirsFile);
    PosixUserDatabase withXdg({.home = "/home/ann", .xdgConfigHome = config.string()});
    EXPECT_EQ(withXdg.configuredDownloadsDirectory(), Path("/home/ann/Incoming"));

    // With no xdgConfigHome, the lookup falls back to .config under home. The same object is asked
    // before and after the file is written, so a missing file must not be remembered as the
    // answer.
    const Path home = dir.path() / "home";
    std::filesystem::create_directories(home / ".config");
    PosixUserDatabase withoutXdg({.home = home.string(), .xdgConfigHome = std::nullopt});
    EXPECT_EQ(withoutXdg.configuredDownloadsDirectory(), std::nullopt) << "no file yet";
    test::writeFile(home / ".config" / "user-dirs.dirs", userDirsFile);
    EXPECT_EQ(withoutXdg.configuredDownloadsDirectory(), home / "Incoming");
}

// An empty home counts the same as an unset one; both give "/".
TEST(PosixUserDatabase, HomeDirectoryIsHomeOrTheRoot) {
    EXPECT_EQ(PosixUserDatabase({.home = "/home/ann", .xdgConfigHome = {}}).homeDirectory(), Path("/home/ann"));
    EXPECT_EQ(PosixUserDatabase({.home = "", .xdgConfigHome = {}}).homeDirectory(), Path("/"));
    EXPECT_EQ(PosixUserDatabase({.home = std::nullopt, .xdgConfigHome = {}}).homeDirectory(), Path("/"));
}

TEST(PosixUserDatabase, RealHomeComesFromThePasswordDatabaseNotFromHome) {
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    // This home differs from the password entry, so a result taken from it would fail the
    // comparison.
    PosixUserDatabase users({.home = "/somewhere/else", .xdgConfigHome = {}});
    EXPECT_EQ(users.realUserHome(), Path(entry->pw_dir));
}

TEST(PosixUserDatabase, UserWithoutAPasswordEntryHasNoRealHome) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to become a user without an entry";
    constexpr uid_t unknown = 54321;
    // The test means something only if this uid has no entry, so it stops here if the system has
    // one.
    ASSERT_EQ(::getpwuid(unknown), nullptr);
    EXPECT_TRUE(test::runUnprivileged([] { EXPECT_EQ(PosixUserDatabase().realUserHome(), std::nullopt); }, unknown));
}

}  // namespace
}  // namespace orrinet::posix
