#include <gtest/gtest.h>

#include "StripFixture.h"
#include "strip/ContextMenu.h"

namespace orrinet {
namespace {

using test::appPath;
using test::StripLayout;
using test::StripWorld;

// A menu as lines: "title [keys]", "—" for a separator, "(off)" for a disabled item.
std::vector<std::string> lines(const Menu& menu) {
    std::vector<std::string> out;
    for (const auto& item : menu.items) {
        if (item.separator) {
            out.push_back("—");
            continue;
        }
        std::string line = item.enabled ? item.title : "(off) " + item.title;
        if (!item.keyEquivalent.empty()) {
            std::string mods;
            if (item.modifierMask & modifier::control) mods += "ctrl+";
            if (item.modifierMask & modifier::option) mods += "opt+";
            if (item.modifierMask & modifier::command) mods += "cmd+";
            line += " [" + mods + item.keyEquivalent + "]";
        }
        out.push_back(line);
    }
    return out;
}

const std::vector<std::string> stripItems = {"Settings… [cmd+,]", "Focus the Strip [ctrl+opt+0]", "—",
                                             "Quit Orrinet [cmd+q]"};

std::vector<std::string> then(std::vector<std::string> appItems) {
    appItems.push_back("—");
    appItems.insert(appItems.end(), stripItems.begin(), stripItems.end());
    return appItems;
}

// Pinned files, web, mail (web running), then the running chat, then Downloads. s = 20, g = 4:
// centres files 18, web 42, mail 66, chat 95, Downloads 124; the button is 24 points high.
StripLayout threePinned() { return {{"files", "web", "mail"}, {"web", "chat"}}; }

// What the menu builder reads, as the controller hands it over.
ContextMenuState state(StripWorld& world) {
    return {*world.strip->dock()->apps, *world.strip->dock()->running, world.fp.counterparts.componentName("Finder")};
}

struct MenuCase {
    const char* name;
    StripLayout layout;
    double x;
    std::vector<std::string> expected;
    double menuX;
};

class ContextMenuTable : public ::testing::TestWithParam<MenuCase> {};

TEST_P(ContextMenuTable, ItemsAndPlacement) {
    const auto& c = GetParam();
    StripWorld world(c.layout);
    world.strip->menus().showContextMenu({c.x, 10});
    ASSERT_EQ(world.fp.menus.shown.size(), 1u);
    const auto& [menu, placement] = world.fp.menus.shown.front();
    EXPECT_EQ(lines(menu), c.expected);
    EXPECT_EQ(placement.relative, MenuPlacement::Relative::statusButton);
    EXPECT_EQ(placement.location, (Point{c.menuX, 28}));
}

std::vector<std::string> pinnedNames(int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) ids.push_back("app" + std::to_string(i));
    return ids;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfPosition, ContextMenuTable,
    ::testing::Values(
        MenuCase{"PinnedRunningInTheMiddle", threePinned(), 42,
                 then({"Show web [ctrl+opt+2]", "—", "Remove from Orrinet", "Move Left", "Move Right", "Show in Finder",
                       "—", "Hide", "—", "Quit"}),
                 32},
        MenuCase{"PinnedNotRunningFirst", threePinned(), 18,
                 then({"Open files [ctrl+opt+1]", "—", "Remove from Orrinet", "Move Right", "Show in Finder"}), 8},
        MenuCase{"PinnedNotRunningLast", threePinned(), 78,
                 then({"Open mail [ctrl+opt+3]", "—", "Remove from Orrinet", "Move Left", "Show in Finder"}), 56},
        MenuCase{"RunningNotPinned", threePinned(), 95,
                 then({"Show chat", "—", "Keep in Orrinet", "Show in Finder", "—", "Hide", "—", "Quit"}), 85},
        MenuCase{"OnlyPinnedEntryRunning", {{"files"}, {"files"}}, 18,
                 then({"Show files [ctrl+opt+1]", "—", "Remove from Orrinet", "Show in Finder", "—", "Hide", "—", "Quit"}),
                 8},
        MenuCase{"NinthPinnedShowsNine", {pinnedNames(11), {}}, 8 + 8 * 24 + 10,
                 then({"Open app8 [ctrl+opt+9]", "—", "Remove from Orrinet", "Move Left", "Move Right", "Show in Finder"}),
                 8 + 8 * 24},
        MenuCase{"TenthPinnedHasNoKey", {pinnedNames(11), {}}, 8 + 9 * 24 + 10,
                 then({"Open app9", "—", "Remove from Orrinet", "Move Left", "Move Right", "Show in Finder"}), 8 + 9 * 24},
        MenuCase{"DownloadsSlot", threePinned(), 124, stripItems, 0},
        MenuCase{"SeparatorBand", threePinned(), 80, stripItems, 0},
        MenuCase{"LeftMargin", threePinned(), 2, stripItems, 0},
        MenuCase{"PastTheEnd", threePinned(), 500, stripItems, 0},
        MenuCase{"AddButton", {{}, {"chat"}}, 18, stripItems, 0}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(ContextMenu, AppItemsCarryTheAppAndTheStripItemsNothing) {
    StripWorld world(threePinned());
    world.strip->menus().showContextMenu({42, 10});
    const auto& menu = world.fp.menus.shown.front().menu;
    for (const auto& item : menu.items) {
        const bool appItem = (item.action >= MenuAction::appOpen && item.action <= MenuAction::appHide) ||
                             item.action == MenuAction::appQuit;
        if (appItem) {
            const auto* app = std::any_cast<DockApp>(&item.representedObject);
            ASSERT_NE(app, nullptr) << item.title;
            EXPECT_EQ(app->id, "web");
            EXPECT_EQ(app->url, appPath("web"));
        } else {
            EXPECT_FALSE(item.representedObject.has_value()) << item.title;
        }
    }
    EXPECT_EQ(menu.items.front().modifierMask, 0xC0000u);
}

TEST(ContextMenu, TitlesKeepNamesLiterallyAndNameTheDesktopsFileManager) {
    StripWorld world;
    const Menu menu = appMenu(state(world), DockApp{"x", "/x.desktop", "Tom & Jerry", {}});
    EXPECT_EQ(menu.items.front().title, "Open Tom & Jerry");
    EXPECT_EQ(menu.items.back().title, "Show in Finder");  // the fake's name for the file manager
}

TEST(ContextMenu, NoStatusButtonNoMenu) {
    fake::FakePlatform fp;
    fp.statusBar.itemsHaveButtons = false;
    auto strip = StatusStrip::create(fp.platform(), "/home/tester/Downloads");
    strip->menus().showContextMenu({18, 10});
    EXPECT_TRUE(fp.menus.shown.empty());
}

// Right-clicks at x and picks the item with this title once the menu is open.
void choose(StripWorld& world, double x, const std::string& title) {
    world.strip->menus().showContextMenu({x, 10});
    EXPECT_TRUE(world.fp.menus.choose(title)) << "no item " << title;
    world.fp.queue.runUntilIdle();
}

StringList storedPins(const StripWorld& world) { return std::get<StringList>(world.fp.defaults.values.at("pinnedApps")); }

TEST(ContextMenuActions, MoveSwapsWithTheNeighbourAndSaves) {
    StripWorld world(threePinned());
    choose(world, 18, "Move Right");
    EXPECT_EQ(world.pinnedIDs(), (std::vector<std::string>{"web", "files", "mail"}));
    EXPECT_EQ(storedPins(world), (StringList{"web", "files", "mail"}));
    choose(world, 66, "Move Left");  // mail
    EXPECT_EQ(world.pinnedIDs(), (std::vector<std::string>{"web", "mail", "files"}));
    EXPECT_EQ(storedPins(world), (StringList{"web", "mail", "files"}));
}

TEST(ContextMenuActions, MovesThatWouldLeaveTheListOrFindNoPinnedAppChangeNothing) {
    StripWorld world(threePinned());
    auto& strip = *world.strip;
    int changes = 0;
    auto sub = strip.dock()->apps.subscribe([&](const auto&) { ++changes; });
    const auto writes = world.fp.defaults.writes.size();

    strip.menus().perform(appMenuItem("Move Left", MenuAction::appMoveLeft, world.app("files")));
    strip.menus().perform(appMenuItem("Move Right", MenuAction::appMoveRight, world.app("mail")));
    strip.menus().perform(appMenuItem("Move Left", MenuAction::appMoveLeft, world.app("chat")));  // not pinned
    MenuItem pathItem;
    pathItem.action = MenuAction::appMoveLeft;
    pathItem.representedObject = Path("/tmp/web");
    strip.menus().perform(pathItem);
    MenuItem empty;
    empty.action = MenuAction::appMoveRight;
    strip.menus().perform(empty);

    EXPECT_EQ(changes, 0);
    EXPECT_EQ(world.fp.defaults.writes.size(), writes);
    EXPECT_EQ(world.pinnedIDs(), (std::vector<std::string>{"files", "web", "mail"}));
}

TEST(ContextMenuActions, StaleItemsOfAnAppUnpinnedMeanwhileLoseNothing) {
    StripWorld world(threePinned());
    auto& strip = *world.strip;
    const Menu menu = appMenu(state(world), world.app("web"));  // Show, Remove, Move Left, Move Right, ...
    strip.dock()->unpin("web");
    for (const auto& item : menu.items)
        if (item.action == MenuAction::appMoveLeft || item.action == MenuAction::appMoveRight) strip.menus().perform(item);
    EXPECT_EQ(world.pinnedIDs(), (std::vector<std::string>{"files", "mail"}));
}

TEST(ContextMenuActions, KeepMovesARunningAppToTheEndOfThePinnedGroupAndRemoveBack) {
    StripWorld world(threePinned());
    choose(world, 95, "Keep in Orrinet");
    EXPECT_EQ(world.pinnedIDs(), (std::vector<std::string>{"files", "web", "mail", "chat"}));
    EXPECT_TRUE(world.strip->dock()->runningOthers->empty());

    choose(world, 42, "Remove from Orrinet");  // web, which is running
    EXPECT_EQ(world.pinnedIDs(), (std::vector<std::string>{"files", "mail", "chat"}));
    ASSERT_EQ(world.strip->dock()->runningOthers->size(), 1u);
    EXPECT_EQ(world.strip->dock()->runningOthers->front().id, "web");
}

TEST(ContextMenuActions, OpenRevealHideAndQuitAskTheSystem) {
    StripWorld world(threePinned());
    auto& fp = world.fp;
    fp.workspace.launch("web");  // a second instance

    choose(world, 18, "Open files");
    EXPECT_EQ(fp.workspace.opened, std::vector<Path>{appPath("files")});
    EXPECT_EQ(*world.strip->launches().ids(), std::set<std::string>{"files"});

    choose(world, 42, "Show in Finder");
    EXPECT_EQ(fp.workspace.revealed, std::vector<std::vector<Path>>{{appPath("web")}});
    EXPECT_TRUE(fp.alerts.shown.empty());
    // No file manager could show it: the user is told, in a window of its own.
    fp.workspace.revealFailed();
    EXPECT_EQ(fp.alerts.shown, std::vector<std::string>{"No file manager could be opened to show web."});

    choose(world, 42, "Hide");
    ASSERT_EQ(fp.workspace.hidden.size(), 2u);
    EXPECT_EQ(fp.workspace.hidden[0].bundleIdentifier, "web");
    EXPECT_EQ(fp.workspace.hidden[1].bundleIdentifier, "web");

    choose(world, 124, "Quit Orrinet");
    EXPECT_EQ(fp.application.terminations, 1);
}

TEST(ContextMenuActions, ItemsWithoutAnAppRecordDoNothing) {
    StripWorld world(threePinned());
    auto& strip = *world.strip;
    const auto before = world.pinnedIDs();
    for (auto action : {MenuAction::appOpen, MenuAction::appTogglePin, MenuAction::appReveal, MenuAction::appHide}) {
        MenuItem empty;
        empty.action = action;
        strip.menus().perform(empty);
        MenuItem wrongType = empty;
        wrongType.representedObject = std::string("web");
        strip.menus().perform(wrongType);
    }
    EXPECT_TRUE(world.fp.workspace.opened.empty());
    EXPECT_TRUE(world.fp.workspace.revealed.empty());
    EXPECT_TRUE(world.fp.workspace.hidden.empty());
    EXPECT_EQ(world.pinnedIDs(), before);
}

// web runs with two windows, one untitled and one whose title tries to pass for something else;
// its entry has two actions. files is pinned, not running, with one action.
void addWindowsAndActions(StripWorld& world) {
    world.fp.appWindows.windows["web"] = {{7, "Inbox — Web"}, {9, ""}, {11, "\u202Etxt.exe " + std::string(80, 'x')}};
    world.fp.appEntries.actions[appPath("web")] = {{"new-window", "New Window"}, {"private", "New Private Window"}};
    world.fp.appEntries.actions[appPath("files")] = {{"new-window", "New Window"}};
}

TEST(ContextMenuWindows, WindowsActionsAndQuitFollowTheAppsItemsAsAGroupOfTheirOwn) {
    StripWorld world(threePinned());
    addWindowsAndActions(world);
    world.strip->menus().showContextMenu({42, 10});
    // Kept to its start and end, the direction override written out.
    const std::string cut = "\\u{202E}txt.exe " + std::string(14, 'x') + "…" + std::string(29, 'x');
    EXPECT_EQ(lines(world.fp.menus.shown.back().menu),
              then({"Show web [ctrl+opt+2]", "—", "Remove from Orrinet", "Move Left", "Move Right", "Show in Finder", "—",
                    "Hide", "—", "Inbox — Web", "web", cut, "—", "New Window", "New Private Window", "—", "Quit"}));

    world.fp.menus.dismiss();
    world.fp.queue.runUntilIdle();
    world.strip->menus().showContextMenu({18, 10});  // not running: its actions, no windows, no Quit
    EXPECT_EQ(lines(world.fp.menus.shown.back().menu),
              then({"Open files [ctrl+opt+1]", "—", "Remove from Orrinet", "Move Right", "Show in Finder", "—",
                    "New Window"}));
}

TEST(ContextMenuWindows, ChoosingAWindowAnActionOrQuitAsksTheWindowsAndTheEntry) {
    StripWorld world(threePinned());
    addWindowsAndActions(world);
    auto& fp = world.fp;
    choose(world, 42, "web");  // the untitled window
    EXPECT_EQ(fp.appWindows.broughtForward, std::vector<std::uint64_t>{9});

    choose(world, 42, "New Private Window");
    ASSERT_EQ(fp.appEntries.launchedActions.size(), 1u);
    EXPECT_EQ(fp.appEntries.launchedActions[0], (std::pair<Path, std::string>{appPath("web"), "private"}));
    EXPECT_TRUE(fp.workspace.opened.empty());

    // Quit asks every window, as they are when it is chosen: one opened since the menu was built too.
    world.strip->menus().showContextMenu({42, 10});
    fp.appWindows.windows["web"].push_back({13, "Later"});
    EXPECT_TRUE(fp.menus.choose("Quit"));
    fp.queue.runUntilIdle();
    EXPECT_EQ(fp.appWindows.closed, (std::vector<std::uint64_t>{7, 9, 11, 13}));
    EXPECT_EQ(fp.application.terminations, 0);
}

TEST(ContextMenuWindows, APlatformThatCannotListWindowsOrEntriesKeepsTheMenuAsItWas) {
    fake::FakePlatform fp;
    fp.workspace.install("web", appPath("web"));
    fp.workspace.launch("web");
    fp.defaults.values[DockModel::pinnedAppsKey] = StringList{"web"};
    fp.appEntries.actions[appPath("web")] = {{"new-window", "New Window"}};
    Platform platform = fp.platform();
    platform.appWindows = nullptr;
    platform.appEntries = nullptr;
    auto strip = StatusStrip::create(platform, "/home/tester/Downloads");
    fp.queue.runUntilIdle();
    strip->settings()->setIconSize(20);
    strip->settings()->setSpacing(4);
    strip->menus().showContextMenu({18, 10});
    EXPECT_EQ(lines(fp.menus.shown.back().menu),
              then({"Show web [ctrl+opt+1]", "—", "Remove from Orrinet", "Show in Finder", "—", "Hide"}));
}

TEST(ContextMenuActions, CustomItemsRunTheirClosure) {
    StripWorld world;
    int runs = 0;
    MenuItem item;
    item.action = MenuAction::custom;
    item.run = [&] { ++runs; };
    world.strip->menus().perform(item);
    item.run = nullptr;
    world.strip->menus().perform(item);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace orrinet
