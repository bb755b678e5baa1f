// Failures the interface keeps quiet about leave one line each on stderr.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TempFolder.h"
#include "backend/posix/JsonDefaults.h"

namespace orrinet::posix {
namespace {

using test::TempFolder;
using test::writeFile;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Counts newline characters, so a last line without one would not be included.
int linesOf(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// The first text does not parse; the second is valid JSON but an array, not an object of settings.
// Both must be set aside.
TEST(FailureLog, AFileSetAsideIsLoggedOnceWithWhereItWent) {
    for (const char* contents : {"{not json", "[1, 2]"}) {
        TempFolder dir;
        writeFile(dir.path() / "defaults.json", contents);
        // Capture starts before the store is built, because the constructor is what reads the file
        // and logs.
        CaptureStderr();
        JsonDefaults store(dir.path());
        const std::string log = GetCapturedStderr();
        // Must hold before the path is dereferenced below.
        ASSERT_TRUE(store.keptAside());
        EXPECT_EQ(linesOf(log), 1) << log;
        EXPECT_NE(log.find("orrinet: "), std::string::npos) << log;
        EXPECT_NE(log.find(store.keptAside()->string()), std::string::npos) << log;
    }
}

// A folder in the file's place cannot be read as settings, yet the result is still one line that
// names it.
TEST(FailureLog, ASettingsFileThatIsAFolderIsLoggedAsSetAside) {
    TempFolder dir;
    std::filesystem::create_directory(dir.path() / "defaults.json");
    CaptureStderr();
    JsonDefaults store(dir.path());
    const std::string log = GetCapturedStderr();
    EXPECT_EQ(linesOf(log), 1) << log;
    EXPECT_NE(log.find("defaults.json"), std::string::npos) << log;
}

TEST(FailureLog, ASaveThatFailsIsLoggedOnceUntilASaveWorksAgain) {
    TempFolder dir;
    // The configuration folder's path is taken by a file.
    writeFile(dir.path() / "orrinet", "");
    // Built before the capture, so only what the saves log is counted.
    JsonDefaults store(dir.path() / "orrinet");
    CaptureStderr();
    store.setDouble("spacing", 6);
    EXPECT_FALSE(store.flush());
    store.setDouble("spacing", 7);
    EXPECT_FALSE(store.flush());
    std::string log = GetCapturedStderr();
    // Two failed flushes, one line: the second failure is not repeated.
    EXPECT_EQ(linesOf(log), 1) << log;
    EXPECT_NE(log.find("settings not saved"), std::string::npos) << log;

    // With the blocking file gone, the store can create its folder and the next flush succeeds
    // silently.
    std::filesystem::remove(dir.path() / "orrinet");
    CaptureStderr();
    store.setDouble("spacing", 8);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(GetCapturedStderr(), "");
    // A second store reads the value from disk, which proves that the flush wrote it.
    EXPECT_EQ(JsonDefaults(dir.path() / "orrinet").doubleForKey("spacing"), 8);
}

TEST(FailureLog, ASaveIntoAReadOnlyFolderIsLogged) {
    TempFolder dir;
    test::makeReadOnly(dir.path());
    // Root could write despite the read-only mode, so the save is tried without privileges.
    EXPECT_TRUE(test::runUnprivileged([&] {
        JsonDefaults store(dir.path());
        CaptureStderr();
        store.setBool("showDownloads", false);
        store.flush();
        const std::string log = GetCapturedStderr();
        EXPECT_EQ(linesOf(log), 1) << log;
        EXPECT_NE(log.find((dir.path() / "defaults.json").string()), std::string::npos) << log;
    }));
}

TEST(FailureLog, AWorkingStoreSaysNothing) {
    TempFolder dir;
    CaptureStderr();
    {
        // The inner scope destroys the store without a flush call, so closing it and reopening the
        // folder both fall within the capture.
        JsonDefaults store(dir.path());
        store.setDouble("spacing", 6);
    }
    JsonDefaults reopened(dir.path());
    EXPECT_EQ(GetCapturedStderr(), "");
}

}  // namespace
}  // namespace orrinet::posix
