#include "model/DockModel.h"

#include <gtest/gtest.h>

#include "FakePlatform.h"

namespace orrinet {
namespace {

std::vector<std::string> ids(const std::vector<DockApp>& apps) {
    std::vector<std::string> out;
    for (const auto& a : apps) out.push_back(a.id);
    return out;
}

struct CatalogueTest : ::testing::Test {
    fake::FakePlatform fp;
    CatalogueTest() {
        for (const char* id : {"com.apple.finder", "com.apple.Safari", "com.apple.mail", "com.apple.Notes", "org.a", "org.b", "org.c"})
            fp.workspace.install(id, Path("/apps") / (std::string(id) + ".app"));
    }
    std::shared_ptr<DockModel> make() { return DockModel::create(fp.modelServices()); }
    void store(StringList list) { fp.defaults.values[DockModel::pinnedAppsKey] = std::move(list); }
    StringList stored() { return std::get<StringList>(fp.defaults.values.at(DockModel::pinnedAppsKey)); }
};

TEST_F(CatalogueTest, WithoutAStoredListTheInstalledDefaultsLoadInOrderAndNothingIsWritten) {
    auto dock = make();
    EXPECT_EQ(ids(*dock->apps), (std::vector<std::string>{"com.apple.finder", "com.apple.Safari", "com.apple.mail", "com.apple.Notes"}));
    EXPECT_TRUE(fp.defaults.writes.empty());
    const DockApp& finder = dock->apps->front();
    EXPECT_EQ(finder.url, Path("/apps/com.apple.finder.app"));
    EXPECT_EQ(finder.name, "com.apple.finder");  // the fake's display name is the file stem
    EXPECT_EQ(finder.icon.size(), (Size{64, 64}));
}

TEST_F(CatalogueTest, AStoredValueThatIsNotAListOfStringsCountsAsAbsent) {
    for (DefaultsValue bad : {DefaultsValue{3.0}, DefaultsValue{std::string("org.a")}, DefaultsValue{OtherValue{}}, DefaultsValue{true}}) {
        fp.defaults.values[DockModel::pinnedAppsKey] = bad;
        EXPECT_EQ(make()->apps->size(), 4u);
    }
}

TEST_F(CatalogueTest, AStoredEmptyListMeansNoPinnedApps) {
    store({});
    EXPECT_TRUE(make()->apps->empty());
}

TEST_F(CatalogueTest, UninstalledIdentifiersAreSkippedButStayStoredUntilTheNextSave) {
    store({"org.a", "org.gone", "org.b"});
    auto dock = make();
    EXPECT_EQ(ids(*dock->apps), (std::vector<std::string>{"org.a", "org.b"}));
    EXPECT_EQ(stored(), (StringList{"org.a", "org.gone", "org.b"}));
    dock->pin("org.c");
    EXPECT_EQ(stored(), (StringList{"org.a", "org.b", "org.c"}));
}

TEST_F(CatalogueTest, DuplicatesLoadTwiceArePinnedOnceAndUnpinnedTogether) {
    store({"org.a", "org.b", "org.a"});
    auto dock = make();
    EXPECT_EQ(ids(*dock->apps), (std::vector<std::string>{"org.a", "org.b", "org.a"}));
    dock->pin("org.a");
    EXPECT_EQ(dock->apps->size(), 3u);
    dock->unpin("org.a");
    EXPECT_EQ(ids(*dock->apps), (std::vector<std::string>{"org.b"}));
    EXPECT_EQ(stored(), (StringList{"org.b"}));
}

TEST_F(CatalogueTest, PinOfAPinnedOrUnknownIdentifierChangesNothingAndRefreshesNothing) {
    store({"org.a"});
    auto dock = make();
    int appsNotified = 0, runningNotified = 0;
    auto t1 = dock->apps.subscribe([&](const auto&) { ++appsNotified; });
    auto t2 = dock->running.subscribe([&](const auto&) { ++runningNotified; });
    dock->pin("org.a");
    dock->pin("org.unknown");
    EXPECT_EQ(appsNotified, 0);
    EXPECT_EQ(runningNotified, 0);
    EXPECT_TRUE(fp.defaults.writes.empty());
}

TEST_F(CatalogueTest, UnpinOfAnUnpinnedIdentifierStillNotifiesWritesAndRefreshes) {
    store({"org.a"});
    auto dock = make();
    int appsNotified = 0, runningNotified = 0;
    auto t1 = dock->apps.subscribe([&](const auto&) { ++appsNotified; });
    auto t2 = dock->running.subscribe([&](const auto&) { ++runningNotified; });
    dock->unpin("org.b");
    EXPECT_EQ(appsNotified, 1);
    EXPECT_EQ(runningNotified, 1);
    EXPECT_EQ(fp.defaults.writes.size(), 1u);
    EXPECT_EQ(ids(*dock->apps), (std::vector<std::string>{"org.a"}));
}

TEST_F(CatalogueTest, PinningARunningAppMovesItOutOfRunningOthersWithinTheCallAndUnpinningBackInWorkspaceOrder) {
    store({"org.a"});
    fp.workspace.launch("org.b");
    fp.workspace.launch("org.c");
    auto dock = make();
    EXPECT_EQ(ids(*dock->runningOthers), (std::vector<std::string>{"org.b", "org.c"}));
    const void* oldIcon = dock->runningOthers->front().icon.identity();

    dock->pin("org.b");
    EXPECT_EQ(ids(*dock->apps), (std::vector<std::string>{"org.a", "org.b"}));
    EXPECT_EQ(ids(*dock->runningOthers), (std::vector<std::string>{"org.c"}));

    dock->unpin("org.b");
    EXPECT_EQ(ids(*dock->runningOthers), (std::vector<std::string>{"org.b", "org.c"}));
    EXPECT_NE(dock->runningOthers->front().icon.identity(), oldIcon);  // a newly built record
}

TEST_F(CatalogueTest, RefreshRunningSortsApplicationsIntoRunningAndRunningOthers) {
    store({"org.a"});
    fp.workspace.launch("org.a");
    fp.workspace.running.push_back(RunningApplication{});  // no bundle identifier
    fp.workspace.launch("org.b", /*policy accessory*/ 1);
    fp.workspace.launch("org.c", 0, "Charlie");
    fp.workspace.launch("org.c", 0, "Charlie 2");
    fp.workspace.launch("org.nolocation", 0, "Nowhere");  // not installed: no bundle location
    auto dock = make();
    EXPECT_EQ(*dock->running, (std::set<std::string>{"org.a", "org.b", "org.c", "org.nolocation"}));
    EXPECT_EQ(ids(*dock->runningOthers), (std::vector<std::string>{"org.c"}));
    auto candidates = dock->runningCandidates();
    EXPECT_EQ(candidates, (std::vector<RunningCandidate>{{"org.c", "Charlie"}, {"org.c", "Charlie 2"}, {"org.nolocation", "Nowhere"}}));
}

TEST_F(CatalogueTest, AnUnchangedSequenceKeepsRunningOthersUntouchedAndReusesRecords) {
    store({});
    fp.workspace.launch("org.a");
    auto dock = make();
    int othersNotified = 0, runningNotified = 0;
    auto t1 = dock->runningOthers.subscribe([&](const auto&) { ++othersNotified; });
    auto t2 = dock->running.subscribe([&](const auto&) { ++runningNotified; });
    const void* icon = dock->runningOthers->front().icon.identity();
    int iconRequests = fp.workspace.iconRequests;

    fp.workspace.running.front().bundleURL = Path("/elsewhere/org.a.app");
    dock->refreshRunning();
    EXPECT_EQ(othersNotified, 0);
    EXPECT_EQ(runningNotified, 1);

    fp.workspace.launch("org.b");
    dock->refreshRunning();
    EXPECT_EQ(othersNotified, 1);
    EXPECT_EQ(dock->runningOthers->front().icon.identity(), icon);
    EXPECT_EQ(dock->runningOthers->front().url, Path("/apps/org.a.app"));  // the earlier record
    EXPECT_EQ(fp.workspace.iconRequests, iconRequests + 1);                // only the newcomer
}

TEST_F(CatalogueTest, EachNotificationSchedulesItsOwnRefreshOnALaterTurn) {
    store({});
    auto dock = make();
    int runningNotified = 0, frontmostNotified = 0, othersNotified = 0;
    auto t1 = dock->running.subscribe([&](const auto&) { ++runningNotified; });
    auto t2 = dock->frontmost.subscribe([&](const auto&) { ++frontmostNotified; });
    auto t3 = dock->runningOthers.subscribe([&](const auto&) { ++othersNotified; });

    fp.workspace.launch("org.a");
    fp.workspace.frontmost = fp.workspace.running.back();
    fp.workspace.notify(WorkspaceNotification::didLaunchApplication);
    fp.workspace.notify(WorkspaceNotification::didLaunchApplication);
    fp.workspace.notify(WorkspaceNotification::didActivateApplication);
    EXPECT_EQ(runningNotified, 0);  // nothing happens inside the notification
    fp.queue.runOneTurn();
    EXPECT_EQ(runningNotified, 2);
    EXPECT_EQ(othersNotified, 1);
    EXPECT_EQ(frontmostNotified, 1);
    EXPECT_EQ(*dock->frontmost, "org.a");

    fp.workspace.quit("org.a");
    fp.workspace.frontmost.reset();
    fp.workspace.notify(WorkspaceNotification::didActivateApplication);
    fp.queue.runUntilIdle();
    EXPECT_EQ(*dock->frontmost, std::nullopt);
    EXPECT_EQ(ids(*dock->runningOthers), (std::vector<std::string>{"org.a"}));  // only launch and quit refresh it
    fp.workspace.notify(WorkspaceNotification::didTerminateApplication);
    fp.queue.runUntilIdle();
    EXPECT_TRUE(dock->runningOthers->empty());
}

TEST_F(CatalogueTest, EditedEntriesGiveTheirAppsNewNamesAndIconsAndRemovedOnesKeepTheirSlots) {
    store({"org.a", "org.b", "com.apple.Notes"});
    fp.workspace.launch("org.c");
    auto dock = make();
    ASSERT_EQ(ids(*dock->runningOthers), (std::vector<std::string>{"org.c"}));
    const Image notesIcon = (*dock->apps)[2].icon;
    int published = 0;
    auto t = dock->apps.subscribe([&](const auto&) { ++published; });

    // Nothing changed: nothing is published.
    fp.workspace.notify(WorkspaceNotification::didChangeInstalledApplications);
    fp.queue.runUntilIdle();
    EXPECT_EQ(published, 0);

    fp.files.names[Path("/apps/org.a.app")] = "Renamed";
    fp.workspace.icons[Path("/apps/org.b.app")] = "new-icon";
    fp.files.names[Path("/apps/org.c.app")] = "Running, renamed";
    fp.workspace.installed.erase("com.apple.Notes");
    fp.workspace.notify(WorkspaceNotification::didChangeInstalledApplications);
    EXPECT_EQ((*dock->apps)[0].name, "org.a");  // on a later turn, not inside the notification
    fp.queue.runUntilIdle();
    EXPECT_EQ(published, 1);
    ASSERT_EQ(ids(*dock->apps), (std::vector<std::string>{"org.a", "org.b", "com.apple.Notes"}));
    EXPECT_EQ((*dock->apps)[0].name, "Renamed");
    EXPECT_EQ((*dock->apps)[1].icon.source(), "new-icon");
    EXPECT_EQ((*dock->apps)[1].icon.size(), (Size{64, 64}));
    // The uninstalled app keeps its slot as it was, icon object and all.
    EXPECT_EQ((*dock->apps)[2].name, "com.apple.Notes");
    EXPECT_EQ((*dock->apps)[2].icon, notesIcon);
    EXPECT_EQ(dock->runningOthers->front().name, "Running, renamed");

    // An entry that moved leads its app to the new place.
    fp.workspace.install("org.a", Path("/elsewhere/org.a.desktop"));
    fp.workspace.notify(WorkspaceNotification::didChangeInstalledApplications);
    fp.queue.runUntilIdle();
    EXPECT_EQ((*dock->apps)[0].url, Path("/elsewhere/org.a.desktop"));
    EXPECT_EQ((*dock->apps)[0].name, "org.a");
}

TEST_F(CatalogueTest, JobsScheduledBeforeTheModelWentAwayDoNothing) {
    auto dock = make();
    fp.workspace.notify(WorkspaceNotification::didLaunchApplication);
    dock.reset();
    fp.queue.runUntilIdle();
    fp.workspace.notify(WorkspaceNotification::didLaunchApplication);
    EXPECT_EQ(fp.queue.pendingPosted(), 0u);
}

TEST_F(CatalogueTest, CandidatesSortByNameIgnoringCaseAndKeepWorkspaceOrderForEqualNames) {
    store({});
    for (auto [id, name] : std::vector<std::pair<std::string, std::string>>{
             {"x.1", "beta"}, {"x.2", "Alpha"}, {"x.3", "BETA"}, {"x.4", "alpha"}, {"x.5", "Gamma"}})
        fp.workspace.launch(id, 0, name);
    fp.workspace.launch("x.6");  // no name: its identifier stands in
    std::vector<std::string> order;
    for (const auto& c : make()->runningCandidates()) order.push_back(c.id);
    EXPECT_EQ(order, (std::vector<std::string>{"x.2", "x.4", "x.1", "x.3", "x.5", "x.6"}));
}

}  // namespace
}  // namespace orrinet
