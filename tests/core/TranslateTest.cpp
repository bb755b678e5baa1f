#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "StripFixture.h"
#include "platform/Translate.h"
#include "settings/PreferencesView.h"
#include "strip/ContextMenu.h"

namespace orrinet {
namespace {

using test::StripLayout;
using test::StripWorld;

struct FormatCase {
    const char* pattern;
    std::vector<std::string> args;
    const char* expected;
};

TEST(FormatText, FillsPlaceholdersInOnePass) {
    const std::vector<FormatCase> cases = {
        {"Open %1", {"Tom & Jerry"}, "Open Tom & Jerry"},
        {"%1 opens: press %2, then Return.", {"xterm", "Shift+Insert"}, "xterm opens: press Shift+Insert, then Return."},
        {"%2 vor %1", {"a", "b"}, "b vor a"},
        {"%1 and %1", {"x"}, "x and x"},
        // What an argument brings along is not filled again.
        {"%1 and %2", {"50%2 off", "b"}, "50%2 off and b"},
        {"%1 and %2", {"%1", "%%2"}, "%1 and %%2"},
        {"%1%", {"60"}, "60%"},
        {"%1 %", {"60"}, "60 %"},
        {"100% sure", {}, "100% sure"},
        {"%1 %3", {"a"}, "a %3"},
        {"%0 %1", {"a"}, "%0 a"},
        {"%12", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}, "l"},
        {"ends in %", {"a"}, "ends in %"},
        {"", {"a"}, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> views(c.args.begin(), c.args.end());
        std::string out;
        switch (views.size()) {
            case 0: out = formatText(c.pattern, {}); break;
            case 1: out = formatText(c.pattern, {views[0]}); break;
            case 2: out = formatText(c.pattern, {views[0], views[1]}); break;
            default:
                ASSERT_EQ(views.size(), 12u);
                out = formatText(c.pattern, {views[0], views[1], views[2], views[3], views[4], views[5], views[6],
                                             views[7], views[8], views[9], views[10], views[11]});
        }
        EXPECT_EQ(out, c.expected) << c.pattern;
    }
}

// A catalogue in the test's hands: installed for one test, taken away after it.
class Translated : public ::testing::Test {
protected:
    std::map<std::pair<std::string, std::string>, std::string> catalogue = {
        {{"ContextMenu", "Open %1"}, "%1 öffnen"},
        {{"ContextMenu", "Show in %1"}, "In %1 zeigen"},
        {{"ContextMenu", "Quit Orrinet"}, "Orrinet beenden"},
        {{"Settings", "Remove %1"}, "%1 entfernen"},
        {{"Settings", "Copy & Open Terminal"}, "Kopieren und Terminal öffnen"},
        {{"Settings", "%1%"}, "%1 %"},
    };
    void SetUp() override {
        installTranslator([this](const char* context, const char* source, int) {
            auto it = catalogue.find({context, source});
            return it == catalogue.end() ? std::string() : it->second;
        });
    }
    void TearDown() override { installTranslator({}); }
};

TEST_F(Translated, MenusReadInTheCataloguesLanguageAndFallBackToTheSource) {
    StripWorld world(StripLayout{{"files"}, {}});
    world.strip->menus().showContextMenu({18, 10});
    ASSERT_EQ(world.fp.menus.shown.size(), 1u);
    std::vector<std::string> titles;
    for (const auto& item : world.fp.menus.shown.front().menu.items)
        if (!item.separator) titles.push_back(item.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"files öffnen", "Remove from Orrinet", "In Finder zeigen", "Settings…",
                                                "Focus the Strip", "Orrinet beenden"}));
}

TEST_F(Translated, ANameWithAPlaceholderInItStaysAsItIs) {
    catalogue[{"ContextMenu", "Show in %1"}] = "%1: %1 zeigen";
    const DockApp app{"odd", test::appPath("odd"), "50%1 off", {}};
    const std::vector<DockApp> none;
    const std::set<std::string> running;
    const Menu menu = appMenu(ContextMenuState{none, running, "%2 Files"}, app);
    EXPECT_EQ(menu.items.front().title, "50%1 off öffnen");
    EXPECT_EQ(menu.items.back().title, "%2 Files: %2 Files zeigen");
    EXPECT_EQ((AppRow{app, false, {}}.removeTooltip()), "50%1 off entfernen");
    StripWorld world;
    EXPECT_EQ(CommandRow::copyTitle(), "Kopieren und Terminal öffnen");
    EXPECT_EQ(makeAppearanceSection(world.strip->settings(), nullptr, {}).magnification.readout(), "60 %");
}

TEST(Untranslated, WithoutATranslatorTextsStayAsWritten) {
    EXPECT_EQ(translate("ContextMenu", "Quit Orrinet"), "Quit Orrinet");
    EXPECT_EQ(formatText(translate("Settings", "Remove %1"), {"Files"}), "Remove Files");
}

}  // namespace
}  // namespace orrinet
