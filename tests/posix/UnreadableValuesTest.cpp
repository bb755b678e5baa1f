// A settings file with one value no double can hold keeps everything else: the pins, the other
// settings, and keys Orrinet does not know.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "TempFolder.h"
#include "backend/posix/JsonDefaults.h"

namespace orrinet::posix {
namespace {

using test::readFile;
using test::TempFolder;
using test::writeFile;

struct Bad {
    const char* name;
    std::string text;
};

class UnreadableValue : public ::testing::TestWithParam<std::tuple<Bad, const char*>> {};

TEST_P(UnreadableValue, CostsItsOwnKeyOnly) {
    const auto& [bad, key] = GetParam();
    TempFolder dir;
    writeFile(dir.path() / "defaults.json", std::string(R"({"pinnedApps": ["firefox-esr", "org.gnome.Nautilus"],)") +
                                                R"( "spacing": 8, "window": {"x": 1, "s": "1e999"}, ")" + key +
                                                R"(": )" + bad.text + R"(, "showDownloads": false})");
    {
        JsonDefaults store(dir.path());
        EXPECT_EQ(store.keptAside(), std::nullopt);
        EXPECT_EQ(store.stringArrayForKey("pinnedApps"), (StringList{"firefox-esr", "org.gnome.Nautilus"}));
        EXPECT_EQ(store.doubleForKey("spacing"), 8);
        EXPECT_EQ(store.boolForKey("showDownloads"), false);
        EXPECT_EQ(store.doubleForKey(key), std::nullopt);
        store.setDouble("magnification", 0.5);
    }
    // Saved again, the other values are as they were.
    const auto written = nlohmann::json::parse(readFile(dir.path() / "defaults.json"));
    EXPECT_EQ(written.at("window"), nlohmann::json::parse(R"({"x": 1, "s": "1e999"})"));
    EXPECT_EQ(written.at("pinnedApps"), nlohmann::json::parse(R"(["firefox-esr", "org.gnome.Nautilus"])"));
    EXPECT_EQ(written.at("spacing"), 8);
    EXPECT_EQ(written.at("magnification"), 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Values, UnreadableValue,
    ::testing::Combine(::testing::Values(Bad{"Overflow", "1e999"}, Bad{"NegativeOverflow", "-1e999"},
                                         Bad{"HugeInteger", "1" + std::string(400, '0')},
                                         Bad{"HugeFraction", "0.5e99999999999999999999"}, Bad{"NaN", "NaN"},
                                         Bad{"Infinity", "Infinity"}, Bad{"NegativeInfinity", "-Infinity"},
                                         Bad{"InArray", "[1, 1e999]"}),
                       ::testing::Values("iconSize", "someoneElsesKey")),
    [](const auto& test) { return std::string(std::get<0>(test.param).name) + "Under_" + std::get<1>(test.param); });

TEST(UnreadableValue, TinyNumbersStillReadAsZeroAndBrokenSyntaxIsStillRefused) {
    TempFolder dir;
    writeFile(dir.path() / "defaults.json", R"({"spacing": 1e-999, "pinnedApps": ["a"]})");
    {
        JsonDefaults store(dir.path());
        EXPECT_EQ(store.doubleForKey("spacing"), 0);
        EXPECT_EQ(store.keptAside(), std::nullopt);
    }
    writeFile(dir.path() / "defaults.json", R"({"spacing": 1e999, "pinnedApps": ["a"])");
    JsonDefaults store(dir.path());
    EXPECT_NE(store.keptAside(), std::nullopt);
}

}  // namespace
}  // namespace orrinet::posix
