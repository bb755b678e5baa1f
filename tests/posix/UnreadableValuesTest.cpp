// A settings file with one value no double can hold keeps everything else: the pins, the other
// settings, keys Orrinet does not know, and that value too, written back as it was.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "TempFolder.h"
#include "backend/posix/JsonDefaults.h"
#include "backend/posix/UnreadableNumbers.h"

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
    // Saved again, every value is as it was, the unreadable one too.
    const std::string text = readFile(dir.path() / "defaults.json");
    std::string compact;
    for (char c : text)
        if (c != ' ' && c != '\n') compact.push_back(c);
    std::string badCompact;
    for (char c : bad.text)
        if (c != ' ') badCompact.push_back(c);
    EXPECT_NE(compact.find(std::string("\"") + key + "\":" + badCompact), std::string::npos) << text;
    const auto written = nlohmann::json::parse(markUnreadableNumbers(text));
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

TEST(UnreadableValue, OnlyMarkedValuesGoBackToNumbers) {
    TempFolder dir;
    // Strings that look like the marker, one after an escaped quote, stay strings, and so do
    // keys that look like one.
    const std::string lookalikes =
        R"({"b": "x\"\u0000orrinet-number:1e999", "c": ["\u0000orrinet-number:12"], "d": 1e999,)"
        R"( "\u0000orrinet-number:1e400": 5, "e": {"\u0000orrinet-number:-1e400" : 6}})";
    writeFile(dir.path() / "defaults.json", lookalikes);
    {
        JsonDefaults store(dir.path());
        EXPECT_EQ(store.objectForKey("b"), DefaultsValue{std::string("x\"\0orrinet-number:1e999", 23)});
        store.setBool("showDownloads", true);
    }
    const std::string text = readFile(dir.path() / "defaults.json");
    const auto written = nlohmann::json::parse(markUnreadableNumbers(text));
    const auto original = nlohmann::json::parse(markUnreadableNumbers(lookalikes));
    for (const char* key : {"b", "c", "d", "e"}) EXPECT_EQ(written.at(key), original.at(key)) << key;
    // Still quoted: a bare number as a key is no JSON.
    EXPECT_NE(text.find(R"("\u0000orrinet-number:1e400": 5)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("\u0000orrinet-number:-1e400": 6)"), std::string::npos) << text;
}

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
