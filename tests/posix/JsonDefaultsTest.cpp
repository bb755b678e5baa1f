#include "backend/posix/JsonDefaults.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "TempFolder.h"
#include "backend/posix/XdgPaths.h"

namespace orrinet::posix {
namespace {

using test::readFile;
using test::TempFolder;
using test::writeFile;
namespace fs = std::filesystem;

std::vector<Path> entriesOf(const Path& folder) {
    std::vector<Path> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

ino_t inodeOf(const Path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_ino;
}

TEST(ConfigFolder, IsXdgConfigHomeWhenAbsoluteElseDotConfigUnderHome) {
    const Path home = "/home/ann";
    EXPECT_EQ(orrinetConfigFolder(std::nullopt, home), "/home/ann/.config/orrinet");
    EXPECT_EQ(orrinetConfigFolder("", home), "/home/ann/.config/orrinet");
    EXPECT_EQ(orrinetConfigFolder("relative/conf", home), "/home/ann/.config/orrinet");
    EXPECT_EQ(orrinetConfigFolder("/srv/conf", home), "/srv/conf/orrinet");
}

TEST(JsonDefaults, EveryTypeRoundTripsThroughTheFile) {
    TempFolder dir;
    {
        JsonDefaults store(dir.path());
        store.setBool("on", true);
        store.setBool("off", false);
        store.setDouble("size", 22.5);
        store.setDouble("whole", 12);
        store.setDouble("tiny", 1e-300);
        store.setObject("name", std::string("Ünïcode \"quoted\"\n"));
        store.setStringArray("pinnedApps", {"org.gnome.Nautilus", "firefox-esr"});
        store.setStringArray("empty", {});
    }
    JsonDefaults reopened(dir.path());
    EXPECT_EQ(reopened.boolForKey("on"), true);
    EXPECT_EQ(reopened.boolForKey("off"), false);
    EXPECT_EQ(reopened.doubleForKey("size"), 22.5);
    EXPECT_EQ(reopened.objectForKey("whole"), DefaultsValue(12.0));
    EXPECT_EQ(reopened.doubleForKey("tiny"), 1e-300);
    EXPECT_EQ(reopened.objectForKey("name"), DefaultsValue(std::string("Ünïcode \"quoted\"\n")));
    EXPECT_EQ(reopened.stringArrayForKey("pinnedApps"), (StringList{"org.gnome.Nautilus", "firefox-esr"}));
    EXPECT_EQ(reopened.stringArrayForKey("empty"), StringList{});
    EXPECT_EQ(reopened.objectForKey("absent"), std::nullopt);
    EXPECT_EQ(reopened.keptAside(), std::nullopt);
}

TEST(JsonDefaults, JsonTypesMapToStoreTypesAndWrongTypesReadAsMissing) {
    TempFolder dir;
    writeFile(dir.path() / "defaults.json", R"({
        "iconSize": 20, "spacing": "12", "magnification": [0.5], "showDownloads": 1,
        "pinnedApps": ["a", 2], "big": 1e308, "negative": -3, "flag": false,
        "nothing": null, "window": {"x": 1}, "list": ["x", "y"]
    })");
    JsonDefaults store(dir.path());
    EXPECT_EQ(store.objectForKey("iconSize"), DefaultsValue(20.0));
    EXPECT_EQ(store.doubleForKey("spacing"), std::nullopt);
    EXPECT_EQ(store.doubleForKey("magnification"), std::nullopt);
    EXPECT_EQ(store.boolForKey("showDownloads"), std::nullopt);
    EXPECT_EQ(store.stringArrayForKey("pinnedApps"), std::nullopt);
    EXPECT_EQ(store.objectForKey("pinnedApps"), DefaultsValue(OtherValue{}));
    EXPECT_EQ(store.doubleForKey("big"), 1e308);
    EXPECT_EQ(store.doubleForKey("negative"), -3);
    EXPECT_EQ(store.boolForKey("flag"), false);
    EXPECT_EQ(store.objectForKey("nothing"), DefaultsValue(OtherValue{}));
    EXPECT_EQ(store.objectForKey("window"), DefaultsValue(OtherValue{}));
    EXPECT_EQ(store.stringArrayForKey("list"), (StringList{"x", "y"}));
}

TEST(JsonDefaults, NonFiniteNumbersAreNeverReadBack) {
    TempFolder dir;
    JsonDefaults store(dir.path());
    store.setDouble("spacing", std::numeric_limits<double>::quiet_NaN());
    store.setDouble("iconSize", std::numeric_limits<double>::infinity());
    EXPECT_EQ(store.doubleForKey("spacing"), std::nullopt);
    EXPECT_EQ(store.doubleForKey("iconSize"), std::nullopt);
    store.flush();
    JsonDefaults reopened(dir.path());
    EXPECT_EQ(reopened.doubleForKey("spacing"), std::nullopt);
    EXPECT_EQ(reopened.doubleForKey("iconSize"), std::nullopt);
    EXPECT_EQ(reopened.keptAside(), std::nullopt);
}

TEST(JsonDefaults, ValuesItDoesNotKnowSurviveWritesOfOtherKeys) {
    TempFolder dir;
    const auto original = nlohmann::json::parse(R"({
        "window": {"x": 1, "y": [1, 2, {"z": null}]}, "mixed": ["a", 1], "nothing": null,
        "spacing": 8
    })");
    writeFile(dir.path() / "defaults.json", original.dump());
    {
        JsonDefaults store(dir.path());
        store.setDouble("spacing", 16);
        store.setBool("showDownloads", false);
    }
    auto written = nlohmann::json::parse(readFile(dir.path() / "defaults.json"));
    for (const char* key : {"window", "mixed", "nothing"}) EXPECT_EQ(written[key], original[key]) << key;
    EXPECT_EQ(written["spacing"], 16.0);
    EXPECT_EQ(written["showDownloads"], false);
}

// The file is edited by hand while Orrinet runs: a save writes only what Orrinet set since its last
// save, into the file as it is then, so the edit stays, unknown keys and removals too; a key set
// again is written again, over the edit.
TEST(JsonDefaults, ASaveWritesOnlyWhatWasSetIntoTheFileAsItIsNow) {
    TempFolder dir;
    const Path file = dir.path() / "defaults.json";
    writeFile(file, R"({"pinnedApps": ["a"], "spacing": 8, "magnification": 0.5})");
    JsonDefaults store(dir.path());
    store.setDouble("spacing", 10);
    ASSERT_TRUE(store.flush());
    writeFile(file, R"({"pinnedApps": ["a", "b"], "spacing": 5, "custom": {"x": [1, null]}})");
    store.setDouble("iconSize", 20);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(nlohmann::json::parse(readFile(file)), nlohmann::json::parse(R"({
        "pinnedApps": ["a", "b"], "spacing": 5, "custom": {"x": [1, null]}, "iconSize": 20.0})"));
    store.setDouble("spacing", 12);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(nlohmann::json::parse(readFile(file))["spacing"], 12.0);
    EXPECT_EQ(nlohmann::json::parse(readFile(file))["pinnedApps"], nlohmann::json::parse(R"(["a", "b"])"));

    // Broken by hand: set aside at the next save, which writes everything the store holds.
    writeFile(file, R"({"pinnedApps": [)");
    store.setBool("showDownloads", false);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(nlohmann::json::parse(readFile(file)), nlohmann::json::parse(R"({
        "pinnedApps": ["a"], "spacing": 12.0, "magnification": 0.5, "iconSize": 20.0, "showDownloads": false})"));
    EXPECT_EQ(entriesOf(dir.path()).size(), 2u) << "the broken file kept aside";
}

// A save that fails (here, a file where the folder should be) is told until a save works again.
TEST(JsonDefaults, AFailingSaveIsToldUntilOneWorks) {
    TempFolder dir;
    const Path folder = dir.path() / "orrinet";
    writeFile(folder, "not a folder");
    JsonDefaults store(folder);
    int told = 0;
    const auto subscription = store.observeSaveFailing([&told] { ++told; });
    EXPECT_FALSE(store.saveFailing());
    store.setDouble("spacing", 10);
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.saveFailing());
    store.setDouble("spacing", 11);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(told, 1) << "once, as saving started to fail";
    fs::remove(folder);
    store.setDouble("iconSize", 20);
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(store.saveFailing());
    EXPECT_EQ(told, 2);
    EXPECT_EQ(JsonDefaults(folder).doubleForKey("spacing"), 11) << "what failed to save is saved with the next";
}

// A slider dragged end to end saves at every step; the disk sees the newest state, never an
// older one after a newer, and the last step is there once the store says so or goes away.
TEST(JsonDefaults, ABurstOfChangesEndsOnDiskWithTheLastOne) {
    TempFolder dir;
    const Path file = dir.path() / JsonDefaults::fileName;
    {
        JsonDefaults store(dir.path());
        double lastSeen = 0;
        for (int step = 1; step <= 300; ++step) {
            store.setDouble("iconSize", step);
            store.setDouble("step", step);
            if (step % 50 != 0) continue;
            EXPECT_TRUE(store.flush());
            const auto written = nlohmann::json::parse(readFile(file));
            EXPECT_EQ(written.at("iconSize"), step) << "flush returned before the change was on disk";
            lastSeen = written.at("step").get<double>();
        }
        EXPECT_EQ(lastSeen, 300);
        for (int step = 301; step <= 400; ++step) store.setDouble("iconSize", step);
    }
    EXPECT_EQ(JsonDefaults(dir.path()).doubleForKey("iconSize"), 400) << "destroying the store writes what is waiting";
}

TEST(JsonDefaults, MissingFolderIsCreatedPrivateOnFirstWriteOnly) {
    TempFolder dir;
    const Path folder = dir.path() / "config" / "orrinet";
    JsonDefaults store(folder);
    EXPECT_EQ(store.objectForKey("spacing"), std::nullopt);
    EXPECT_FALSE(fs::exists(dir.path() / "config")) << "loading must not write";
    store.setDouble("spacing", 6);
    EXPECT_TRUE(store.flush());
    for (const Path& made : {dir.path() / "config", folder})
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms(0700)) << made;
    EXPECT_EQ(JsonDefaults(folder).doubleForKey("spacing"), 6);
}

TEST(JsonDefaults, LeftoversOfAnInterruptedSaveAreRemovedAtLoad) {
    TempFolder dir;
    writeFile(dir.path() / "defaults.json", R"({"spacing": 5})");
    writeFile(dir.path() / "defaults.json.tmp-a1b2c3", R"({"spac)");
    writeFile(dir.path() / "notes.txt", "mine");
    JsonDefaults store(dir.path());
    EXPECT_EQ(store.doubleForKey("spacing"), 5);
    EXPECT_EQ(entriesOf(dir.path()), (std::vector<Path>{"defaults.json", "notes.txt"}));
}

// A read-only folder: the stored values load, new values live for the session, nothing throws
// and the file on disk stays as it was.
TEST(JsonDefaults, ReadOnlyFolderKeepsValuesInMemory) {
    TempFolder dir;
    const Path file = dir.path() / "defaults.json";
    const std::string stored = R"({"spacing": 5})";
    writeFile(file, stored);
    test::makeReadOnly(dir.path());
    EXPECT_TRUE(test::runUnprivileged([&] {
        JsonDefaults store(dir.path());
        EXPECT_EQ(store.doubleForKey("spacing"), 5);
        store.setDouble("spacing", 9);
        store.setStringArray("pinnedApps", {"a"});
        EXPECT_EQ(store.doubleForKey("spacing"), 9);
        EXPECT_EQ(store.stringArrayForKey("pinnedApps"), StringList{"a"});

        JsonDefaults underReadOnly(dir.path() / "sub" / "orrinet");
        underReadOnly.setBool("showDownloads", false);
        EXPECT_EQ(underReadOnly.boolForKey("showDownloads"), false);
    }));
    EXPECT_EQ(readFile(file), stored);
    EXPECT_EQ(entriesOf(dir.path()), std::vector<Path>{"defaults.json"});
}

// A broken file is moved aside byte for byte before anything is written, and the store starts
// empty; later writes make a fresh file next to it.
struct BrokenFile {
    const char* name;
    std::function<void(const Path&)> make;
};

std::string nested(int depth) { return R"({"a":)" + std::string(depth, '[') + std::string(depth, ']') + "}"; }

const BrokenFile brokenFiles[] = {
    {"empty", [](const Path& f) { writeFile(f, ""); }},
    {"truncated", [](const Path& f) { writeFile(f, R"({"pinnedApps": ["org.gnome.Nautilus", "fire)"); }},
    {"binaryGarbage", [](const Path& f) { writeFile(f, std::string("\x7f" "ELF\0\xff\xfe{\"a\":1}", 13)); }},
    {"topLevelArray", [](const Path& f) { writeFile(f, R"(["org.gnome.Nautilus"])"); }},
    {"topLevelNumber", [](const Path& f) { writeFile(f, "22"); }},
    {"invalidUtf8", [](const Path& f) { writeFile(f, "{\"name\": \"caf\xe9\"}"); }},
    {"nestingBomb", [](const Path& f) { writeFile(f, nested(100000)); }},
    {"fiftyMegabytes",
     [](const Path& f) {
         writeFile(f, R"({"pinnedApps": ["org.gnome.Nautilus", ")");
         fs::resize_file(f, 50 << 20);
     }},
    {"folderInItsPlace", [](const Path& f) { fs::create_directory(f); }},
};

class JsonDefaultsBrokenFile : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(JsonDefaultsBrokenFile, IsKeptAsideAndTheStoreStartsEmpty) {
    TempFolder dir;
    const Path file = dir.path() / "defaults.json";
    GetParam().make(file);
    const bool isFile = fs::is_regular_file(file);
    const bool small = isFile && fs::file_size(file) <= JsonDefaults::maxFileSize;
    const std::string original = small ? readFile(file) : "";
    const auto identity = inodeOf(file);

    JsonDefaults store(dir.path());
    EXPECT_EQ(store.objectForKey("pinnedApps"), std::nullopt);
    ASSERT_TRUE(store.keptAside());
    const Path aside = *store.keptAside();
    EXPECT_EQ(aside.parent_path(), dir.path());
    EXPECT_TRUE(aside.filename().string().starts_with("defaults.json.corrupt-")) << aside;
    EXPECT_FALSE(fs::exists(file)) << "moved aside at load, before any write";

    store.setStringArray("pinnedApps", {"firefox-esr"});
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(JsonDefaults(dir.path()).stringArrayForKey("pinnedApps"), StringList{"firefox-esr"});
    EXPECT_EQ(inodeOf(aside), identity) << "the very same file, renamed";
    if (small) {
        EXPECT_EQ(readFile(aside), original);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, JsonDefaultsBrokenFile, ::testing::ValuesIn(brokenFiles),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(JsonDefaults, BrokenFilesFoundInOneSecondGetNamesOfTheirOwn) {
    TempFolder dir;
    std::set<Path> asides;
    for (int i = 0; i < 3; ++i) {
        writeFile(dir.path() / "defaults.json", "broken " + std::to_string(i));
        JsonDefaults store(dir.path());
        ASSERT_TRUE(store.keptAside());
        asides.insert(*store.keptAside());
        EXPECT_EQ(readFile(*store.keptAside()), "broken " + std::to_string(i));
    }
    EXPECT_EQ(asides.size(), 3u);
    for (const auto& aside : asides) EXPECT_TRUE(aside.filename().string().starts_with("defaults.json.corrupt-20"));
}

TEST(JsonDefaults, BrokenFileInAReadOnlyFolderStaysAsItWas) {
    TempFolder dir;
    const Path file = dir.path() / "defaults.json";
    writeFile(file, "{broken");
    fs::permissions(file, fs::perms(0666));
    test::makeReadOnly(dir.path());
    EXPECT_TRUE(test::runUnprivileged([&] {
        JsonDefaults store(dir.path());
        EXPECT_EQ(store.keptAside(), std::nullopt);
        store.setDouble("spacing", 9);
        EXPECT_EQ(store.doubleForKey("spacing"), 9);
    }));
    EXPECT_EQ(readFile(file), "{broken");
}

}  // namespace
}  // namespace orrinet::posix
