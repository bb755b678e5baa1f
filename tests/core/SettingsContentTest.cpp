#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FakePlatform.h"
#include "settings/Formatting.h"
#include "settings/PreferencesView.h"

namespace orrinet {
namespace {

using namespace std::chrono_literals;

// Three pinned applications "A", "B", "C" and a 24-point menu bar.
class SettingsContent : public ::testing::Test {
protected:
    SettingsContent() {
        for (const char* name : {"A", "B", "C", "D", "E"})
            fp.workspace.install(std::string("org.example.") + name, std::string("/apps/") + name + ".desktop");
        fp.defaults.values[DockModel::pinnedAppsKey] = StringList{"org.example.A", "org.example.B", "org.example.C"};
        dock = DockModel::create(fp.modelServices());
        settings = std::make_shared<StripSettings>(fp.defaults, StripMetrics::forMenuBarHeight(24));
        settings->onChange = [this] { ++onChangeCalls; };
        view = PreferencesView::create(dock, settings, SettingsServices::from(fp.platform()));
        fp.defaults.writes.clear();
    }

    std::vector<std::string> pinnedNames() const {
        std::vector<std::string> names;
        for (const auto& app : *dock->apps) names.push_back(app.name);
        return names;
    }
    StringList storedPins() const { return std::get<StringList>(fp.defaults.values.at(DockModel::pinnedAppsKey)); }
    std::vector<std::string> titles(const Menu& menu) const {
        std::vector<std::string> out;
        for (const auto& item : menu.items) out.push_back(item.separator ? "---" : item.title);
        return out;
    }

    fake::FakePlatform fp;
    std::shared_ptr<DockModel> dock;
    std::shared_ptr<StripSettings> settings;
    std::shared_ptr<PreferencesView> view;
    int onChangeCalls = 0;
};

TEST(SettingsFormatting, PointsDropTheFractionAndPercentRoundsHalvesAway) {
    struct Case {
        double value;
        const char* points;
        const char* percent;
    } cases[] = {
        {0, "0 pt", "Off"},          {0.0099, "0 pt", "Off"},    {0.01, "0 pt", "1%"},
        {0.05, "0 pt", "5%"},        {0.125, "0 pt", "13%"},     {0.6, "0 pt", "60%"},
        {0.6000000000000001, "0 pt", "60%"}, {1, "1 pt", "100%"}, {21.7, "21 pt", "2170%"},
        {22, "22 pt", "2200%"},      {-0.5, "0 pt", "Off"},      {-3.9, "-3 pt", "Off"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatPoints(c.value), c.points) << c.value;
        EXPECT_EQ(formatPercent(c.value), c.percent) << c.value;
    }
    EXPECT_EQ(formatPercent(0.005 + 0.0), "Off");
    EXPECT_EQ(formatPercent(0.015), "2%");  // 1.5 rounds away from zero
}

TEST_F(SettingsContent, SlidersSnapToTheirStepAndWriteOnlyWhenTheSnappedValueChanges) {
    auto rows = view->appearance();
    ASSERT_EQ(*settings->iconSize(), 22);

    rows.iconSize.propose(21.5);  // snaps to 22, already held
    EXPECT_TRUE(fp.defaults.writes.empty());
    rows.iconSize.propose(21.4);
    EXPECT_EQ(*settings->iconSize(), 21);
    rows.iconSize.propose(20.5);  // half away from zero
    EXPECT_EQ(*settings->iconSize(), 21);
    rows.iconSize.propose(20.49);
    EXPECT_EQ(*settings->iconSize(), 20);
    ASSERT_EQ(fp.defaults.writes.size(), 2u);
    EXPECT_EQ(onChangeCalls, 2);

    // Multiples of the step counted from 0, not from the range's lower end.
    rows.magnification.propose(0.6);
    EXPECT_EQ(fp.defaults.writes.size(), 3u) << "0.6 snaps to 12 x 0.05, which is not exactly 0.6";
    EXPECT_DOUBLE_EQ(*settings->magnification(), 0.6);
    rows.magnification.propose(0.61);
    EXPECT_EQ(fp.defaults.writes.size(), 3u);
    rows.magnification.propose(0.626);
    EXPECT_DOUBLE_EQ(*settings->magnification(), 0.65);
    EXPECT_EQ(onChangeCalls, 2) << "magnification never calls onChange";

    // A value that is not a number is always replaced.
    settings->setSpacing(std::numeric_limits<double>::quiet_NaN());
    rows.spacing.propose(12);
    EXPECT_EQ(*settings->spacing(), 12);
}

TEST_F(SettingsContent, AppearanceRowsReadTheStoreAndFollowChangesMadeElsewhere) {
    settings->setIconSize(21.7);
    settings->setMagnification(0.125);
    auto rows = view->appearance();
    EXPECT_EQ(rows.title, "Appearance");
    EXPECT_EQ(rows.iconSize.title, "Icon size");
    EXPECT_EQ(rows.iconSize.range, (ClosedRange{14, 22}));
    EXPECT_EQ(rows.iconSize.step, 1);
    EXPECT_EQ(rows.iconSize.readout(), "21 pt");
    EXPECT_EQ(rows.spacing.title, "Spacing");
    EXPECT_EQ(rows.spacing.range, (ClosedRange{4, 24}));
    EXPECT_EQ(rows.spacing.readout(), "12 pt");
    EXPECT_EQ(rows.magnification.title, "Magnification");
    EXPECT_EQ(rows.magnification.range, (ClosedRange{0, 1}));
    EXPECT_EQ(rows.magnification.step, 0.05);
    EXPECT_EQ(rows.magnification.readout(), "13%");
    EXPECT_EQ(rows.showDownloads.title, "Downloads folder");
    EXPECT_TRUE(rows.showDownloads.value);

    int rebuilds = 0;
    auto token = view->observe([&] { ++rebuilds; });
    onChangeCalls = 0;
    fp.defaults.writes.clear();
    view->restoreDefaults();
    EXPECT_EQ(rebuilds, 0) << "the view hears of it one turn later, once";
    fp.queue.runUntilIdle();
    EXPECT_EQ(rebuilds, 1);
    auto after = view->appearance();
    EXPECT_EQ(after.iconSize.readout(), "22 pt");
    EXPECT_EQ(after.magnification.readout(), "60%");
    // All four written in order, onChange three times, the pinned list left alone.
    ASSERT_EQ(fp.defaults.writes.size(), 4u);
    EXPECT_EQ(fp.defaults.writes[0].first, "iconSize");
    EXPECT_EQ(fp.defaults.writes[1].first, "spacing");
    EXPECT_EQ(fp.defaults.writes[2].first, "magnification");
    EXPECT_EQ(fp.defaults.writes[3], (std::pair<std::string, DefaultsValue>{"showDownloads", true}));
    EXPECT_EQ(onChangeCalls, 3);
    EXPECT_EQ(pinnedNames(), (std::vector<std::string>{"A", "B", "C"}));

    after.showDownloads.write(false);
    EXPECT_EQ(fp.defaults.values.at("showDownloads"), DefaultsValue{false});
    EXPECT_EQ(onChangeCalls, 4);
    fp.queue.runUntilIdle();
    EXPECT_EQ(rebuilds, 2);
    EXPECT_FALSE(view->appearance().showDownloads.value);

    token.reset();
    view->restoreDefaults();
    fp.queue.runUntilIdle();
    EXPECT_EQ(rebuilds, 2);
}

TEST_F(SettingsContent, StartAtLoginShowsTheDesktopsEntryAndNeverTheSettingsStore) {
    auto row = view->appearance().startAtLogin;
    ASSERT_TRUE(row);
    EXPECT_EQ(row->title, "Start at login");
    EXPECT_FALSE(row->value) << "off until the user turns it on";

    int rebuilds = 0;
    auto token = view->observe([&] { ++rebuilds; });
    row->write(true);
    fp.queue.runUntilIdle();
    EXPECT_TRUE(fp.loginItem.on);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(view->appearance().startAtLogin->value);
    EXPECT_TRUE(fp.defaults.writes.empty()) << "the entry is the one place the choice lives";

    // Removed by another program: the row follows without being touched.
    fp.loginItem.changeElsewhere(false);
    fp.queue.runUntilIdle();
    EXPECT_EQ(rebuilds, 2);
    EXPECT_FALSE(view->appearance().startAtLogin->value);

    // A write that fails changes nothing outside, yet the switch is read again and shows it.
    fp.loginItem.failing = true;
    view->appearance().startAtLogin->write(true);
    fp.queue.runUntilIdle();
    EXPECT_EQ(rebuilds, 3);
    EXPECT_FALSE(view->appearance().startAtLogin->value);

    auto platform = fp.platform();
    platform.loginItem = nullptr;
    EXPECT_FALSE(PreferencesView::create(dock, settings, SettingsServices::from(platform))->appearance().startAtLogin);
}

TEST_F(SettingsContent, ColumnAndFooter) {
    EXPECT_EQ(PreferencesView::width, 380);
    EXPECT_EQ(view->sectionTitles(), (std::vector<std::string>{"Appearance", "Apps", "macOS Dock"}));
    auto footer = view->footer();
    EXPECT_EQ(footer.restoreTitle, "Restore Defaults");
    EXPECT_EQ(footer.quitTitle, "Quit Orrinet");
    EXPECT_EQ(footer.versionText, "Orrinet 1.0");
    fp.bundle.info["CFBundleShortVersionString"] = 2.5;
    EXPECT_EQ(view->footer().versionText, "Orrinet 1.0");
    fp.bundle.info["CFBundleShortVersionString"] = std::string("2.5.1");
    EXPECT_EQ(view->footer().versionText, "Orrinet 2.5.1");
    view->quit();
    EXPECT_EQ(fp.application.terminations, 1);
}

// Where the user makes a change, the window says when it cannot be saved, and stops saying so
// once a save works again.
TEST_F(SettingsContent, AFailingSaveIsSaidInTheWindowUntilASaveWorks) {
    int rebuilds = 0;
    auto token = view->observe([&] { ++rebuilds; });
    EXPECT_EQ(view->footer().notSaved, "");
    fp.defaults.setFailing(true);
    fp.queue.runUntilIdle();
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(view->footer().notSaved, "Changes cannot be saved now: they last until Orrinet quits.");
    fp.defaults.setFailing(false);
    fp.queue.runUntilIdle();
    EXPECT_EQ(rebuilds, 2);
    EXPECT_EQ(view->footer().notSaved, "");
}

TEST_F(SettingsContent, AppRowsShowNameRunningDotAndRemoveButton) {
    fp.workspace.launch("org.example.B");
    dock->refreshRunning();
    auto section = view->apps();
    EXPECT_EQ(section.title, "Apps");
    EXPECT_EQ(section.addTitle, "Add");
    ASSERT_EQ(section.rows.size(), 3u);
    EXPECT_EQ(section.rows[0].app.name, "A");
    EXPECT_FALSE(section.rows[0].isRunning);
    EXPECT_TRUE(section.rows[1].isRunning);
    EXPECT_EQ(AppRow::runningTooltip(), "Running");
    EXPECT_EQ(section.rows[2].removeTooltip(), "Remove C");
    EXPECT_EQ(section.listHeight, 98);

    section.rows[1].onRemove();
    EXPECT_EQ(pinnedNames(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(storedPins(), (StringList{"org.example.A", "org.example.C"}));
    // The running app that was removed is offered again.
    EXPECT_EQ(titles(view->apps().addMenu).back(), "org.example.B");

    // The last one going leaves the empty note and the menu.
    view->apps().rows[0].onRemove();
    view->apps().rows[0].onRemove();
    auto empty = view->apps();
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_EQ(AppsSection::emptyNote(), "No apps yet. Click Add to choose some.");
    EXPECT_GE(AppsSection::emptyNoteMinHeight, 60);
    EXPECT_EQ(empty.addMenu.items.front().title, "Choose from Applications\u2026");
}

TEST(AppsList, HeightGrowsWithTheRowsUpTo180) {
    std::pair<std::size_t, double> cases[] = {{0, 8}, {1, 38}, {5, 158}, {6, 180}, {40, 180}};
    for (auto [n, height] : cases) EXPECT_EQ(appListHeight(n), height) << n;
}

TEST_F(SettingsContent, MovesPlaceTheDraggedRowsBeforeTheDestination) {
    struct Case {
        std::set<std::size_t> offsets;
        std::size_t destination;
        std::vector<std::string> expected;
    } cases[] = {
        {{0}, 3, {"B", "C", "A"}}, {{2}, 0, {"C", "A", "B"}}, {{0}, 0, {"A", "B", "C"}},
        {{2}, 3, {"A", "B", "C"}}, {{0}, 1, {"A", "B", "C"}}, {{1}, 3, {"A", "C", "B"}},
        {{0, 2}, 1, {"A", "C", "B"}}, {{0, 2}, 0, {"A", "C", "B"}}, {{0, 1}, 3, {"C", "A", "B"}},
        {{7}, 0, {"A", "B", "C"}},
    };
    for (const auto& c : cases) {
        std::vector<DockApp> original;
        for (const char* id : {"org.example.A", "org.example.B", "org.example.C"}) original.push_back(*dock->makeApp(id));
        dock->apps = original;
        int assignments = 0;
        auto token = dock->apps.subscribe([&](const auto&) { ++assignments; });
        view->moveApps(c.offsets, c.destination);
        EXPECT_EQ(pinnedNames(), c.expected);
        EXPECT_EQ(assignments, 1);
        StringList ids;
        for (const auto& name : c.expected) ids.push_back("org.example." + name);
        EXPECT_EQ(storedPins(), ids) << "saved after the move";
    }
}

TEST_F(SettingsContent, AddMenuOffersTheChooserThenTheRunningAppsNotYetPinned) {
    EXPECT_EQ(titles(view->apps().addMenu), (std::vector<std::string>{"Choose from Applications\u2026"}));

    fp.workspace.launch("org.example.E", 0, "zeta & co");
    fp.workspace.launch("org.example.D", 0, "Delta");
    fp.workspace.launch("org.example.A", 0, "Alpha");  // pinned already
    fp.workspace.launch("org.example.X", 1, "Helper");  // not a regular application
    auto menu = view->apps().addMenu;
    EXPECT_EQ(titles(menu), (std::vector<std::string>{"Choose from Applications\u2026", "---", "Open Now", "Delta",
                                                      "zeta & co"}));
    EXPECT_TRUE(menu.items[2].header);
    EXPECT_FALSE(menu.items[2].enabled);
    EXPECT_EQ(menu.items[4].action, MenuAction::custom);
    menu.items[4].run();
    EXPECT_EQ(pinnedNames(), (std::vector<std::string>{"A", "B", "C", "E"}));
    EXPECT_EQ(titles(view->apps().addMenu).back(), "Delta");
}

TEST_F(SettingsContent, ChooserPinsEachChosenApplicationOnceInThePanelsOrder) {
    fp.bundle.identifiers = {{"/apps/E.desktop", "org.example.E"},
                             {"/apps/B.desktop", "org.example.B"},
                             {"/apps/D.desktop", "org.example.D"},
                             {"/apps/Gone.desktop", "org.example.Gone"}};
    view->apps().addMenu.items[0].run();
    ASSERT_EQ(fp.openPanel.runs.size(), 1u);
    const auto& options = fp.openPanel.runs[0];
    EXPECT_EQ(options.prompt, "Add");
    EXPECT_TRUE(options.applicationsOnly);
    EXPECT_TRUE(options.allowsMultipleSelection);
    EXPECT_FALSE(options.canChooseDirectories);
    EXPECT_EQ(options.directory, Path("/Applications"));
    EXPECT_EQ(options.alreadyAdded, (std::vector<std::string>{"org.example.A", "org.example.B", "org.example.C"}));
    EXPECT_EQ(pinnedNames().size(), 3u) << "nothing is pinned while the panel is open";
    fp.openPanel.answer(std::vector<Path>{"/apps/E.desktop", "/home/notes.txt", "/apps/B.desktop", "/apps/Gone.desktop",
                                          "/apps/D.desktop", "/apps/E.desktop"});
    EXPECT_EQ(pinnedNames(), (std::vector<std::string>{"A", "B", "C", "E", "D"}));
    EXPECT_EQ(storedPins().size(), 5u);

    fp.defaults.writes.clear();
    view->chooseApplications();
    fp.openPanel.answer(std::nullopt);  // cancelled
    EXPECT_EQ(pinnedNames().size(), 5u);
    EXPECT_TRUE(fp.defaults.writes.empty());
}

TEST_F(SettingsContent, AChooserAnsweredAfterTheCatalogueIsGonePinsNothing) {
    fp.bundle.identifiers = {{"/apps/D.desktop", "org.example.D"}};
    view->chooseApplications();
    view.reset();
    dock.reset();
    fp.defaults.writes.clear();
    fp.openPanel.answer(std::vector<Path>{"/apps/D.desktop"});
    EXPECT_TRUE(fp.defaults.writes.empty());
}

TEST_F(SettingsContent, DockSectionOffersTheTwoCommandsAndTheNote) {
    auto section = view->dockSection();
    EXPECT_EQ(section.title, "macOS Dock");
    ASSERT_EQ(section.rows.size(), 2u);
    EXPECT_EQ(section.rows[0]->title, "Hide the macOS Dock");
    EXPECT_EQ(section.rows[0]->caption, "Stays hidden, even when you hover the bottom edge");
    EXPECT_EQ(section.rows[0]->command,
              "defaults write com.apple.dock autohide -bool true && defaults write com.apple.dock autohide-delay "
              "-float 1000 && killall Dock");
    EXPECT_EQ(section.rows[1]->title, "Show the macOS Dock");
    EXPECT_EQ(section.rows[1]->caption, "Brings the macOS Dock back to normal");
    EXPECT_EQ(section.rows[1]->command,
              "defaults write com.apple.dock autohide -bool false; defaults delete com.apple.dock autohide-delay; "
              "killall Dock");
    EXPECT_EQ(section.note, "Terminal opens with the command copied: press \u2318V, then Return.");
    EXPECT_EQ(section.rows[0]->buttonTitle(), "Copy & Open Terminal");
}

TEST_F(SettingsContent, CopyPutsTheCommandAloneOnThePasteboardOpensTerminalAndShowsCopiedForOneAndAHalfSeconds) {
    fp.workspace.install("com.apple.Terminal", "/System/Terminal.app");
    fp.pasteboard.contents = "earlier";
    auto rows = view->dockSection().rows;
    int rebuilds = 0;
    auto token = view->observe([&] { ++rebuilds; });

    rows[0]->copyCommand();
    EXPECT_EQ(fp.pasteboard.clears, 1);
    EXPECT_EQ(fp.pasteboard.contents, rows[0]->command);
    EXPECT_EQ(fp.workspace.opened, (std::vector<Path>{"/System/Terminal.app"}));
    EXPECT_EQ(rows[0]->buttonTitle(), "Copied");
    fp.queue.runUntilIdle();
    EXPECT_EQ(rebuilds, 1);

    fp.queue.advance(1s);
    rows[0]->copyCommand();  // a second press one second later
    rows[1]->copyCommand();
    EXPECT_EQ(fp.pasteboard.contents, rows[1]->command);
    fp.queue.advance(499ms);
    EXPECT_EQ(rows[0]->buttonTitle(), "Copied");
    fp.queue.advance(1ms);  // 1.5 s after the first press
    EXPECT_EQ(rows[0]->buttonTitle(), "Copy & Open Terminal");
    EXPECT_EQ(rows[1]->buttonTitle(), "Copied");
    fp.queue.advance(1s);  // the second press's reset changes nothing more
    EXPECT_EQ(rows[0]->buttonTitle(), "Copy & Open Terminal");
    EXPECT_EQ(rows[1]->buttonTitle(), "Copy & Open Terminal");
    EXPECT_GE(rebuilds, 3);
    EXPECT_EQ(fp.queue.pendingTimed(), 0u);
}

TEST_F(SettingsContent, WithoutTerminalTheCommandIsStillCopied) {
    auto rows = view->dockSection().rows;
    rows[1]->copyCommand();
    EXPECT_EQ(fp.pasteboard.contents, rows[1]->command);
    EXPECT_TRUE(fp.workspace.opened.empty());
    EXPECT_EQ(rows[1]->buttonTitle(), "Copied");
}

// Where no program can take keys, the lines for the desktop's configuration are a row of their
// own, copied as they are, and nothing opens: the user puts them where the desktop reads them.
TEST_F(SettingsContent, HotKeyLinesTheDesktopNeedsAreCopiedAndOpenNothing) {
    EXPECT_EQ(view->dockSection().rows.size(), 2u);  // keys that register need no lines
    fp.hotKeys.lines = {"bindsym Ctrl+Mod1+1 exec orrinet --activate 1", "bindsym Ctrl+Mod1+2 exec orrinet --activate 2"};
    fp.workspace.install("com.apple.Terminal", "/System/Terminal.app");
    for (auto* systemDock : {static_cast<SystemDock*>(&fp.systemDock), static_cast<SystemDock*>(nullptr)}) {
        auto platform = fp.platform();
        platform.systemDock = systemDock;
        auto withLines = PreferencesView::create(dock, settings, SettingsServices::from(platform));
        const auto rows = withLines->dockSection().rows;
        ASSERT_FALSE(rows.empty());
        const auto& keys = rows.back();
        EXPECT_EQ(keys->title, "Hot keys Ctrl+Alt+1 to 9");
        EXPECT_EQ(keys->command,
                  "bindsym Ctrl+Mod1+1 exec orrinet --activate 1\nbindsym Ctrl+Mod1+2 exec orrinet --activate 2\n");
        EXPECT_EQ(keys->buttonTitle(), "Copy");
        keys->copyCommand();
        EXPECT_EQ(fp.pasteboard.contents, keys->command);
        EXPECT_TRUE(fp.workspace.opened.empty());
        EXPECT_EQ(keys->buttonTitle(), "Copied");
    }
}

TEST_F(SettingsContent, AnUnrecognisedDockIsSaidPlainlyAndOffersNoCommand) {
    auto rows = view->dockSection().rows;
    rows[0]->copyCommand();
    view->refreshSystemDock();  // the same dock: the rows keep their state
    EXPECT_EQ(view->dockSection().rows[0], rows[0]);
    EXPECT_EQ(view->dockSection().rows[0]->buttonTitle(), "Copied");

    fp.systemDock.commands.reset();
    int rebuilds = 0;
    auto token = view->observe([&] { ++rebuilds; });
    view->refreshSystemDock();
    fp.queue.runUntilIdle();
    EXPECT_EQ(rebuilds, 1);
    auto section = view->dockSection();
    EXPECT_TRUE(section.rows.empty());
    EXPECT_EQ(section.title, "macOS Dock");  // the platform's name for what it lacks
    EXPECT_EQ(section.note, DockSection::noDockNote());
    fp.queue.advance(2s);  // the old row's reset finds nothing to do

    // A platform that cannot tell at all.
    auto platform = fp.platform();
    platform.systemDock = nullptr;
    auto blind = PreferencesView::create(dock, settings, SettingsServices::from(platform));
    EXPECT_TRUE(blind->dockSection().rows.empty());
}

}  // namespace
}  // namespace orrinet
