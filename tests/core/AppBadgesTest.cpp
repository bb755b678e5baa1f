#include "strip/AppBadges.h"

#include <gtest/gtest.h>

#include <cmath>

#include "StripFixture.h"
#include "strip/StatusStripView.h"

namespace orrinet {
namespace {

using test::StripWorld;

TEST(AppBadges, TheAppIsNamedByItsDesktopEntry) {
    EXPECT_EQ(appIDFromURI("application://org.gnome.Evolution.desktop"), "org.gnome.Evolution");
    EXPECT_EQ(appIDFromURI("application://thunderbird"), "thunderbird");
    for (const char* bad : {"", "thunderbird.desktop", "file:///usr/share/applications/a.desktop", "application://",
                            "application://.desktop", "application://../a.desktop"})
        EXPECT_EQ(appIDFromURI(bad), std::nullopt) << bad;
    EXPECT_EQ(badgeText(7), "7");
    EXPECT_EQ(badgeText(99), "99");
    EXPECT_EQ(badgeText(100), "99+");
}

LauncherEntryUpdate from(std::string sender) { return {std::move(sender), "application://mail.desktop", {}, {}, {}, {}, {}}; }

TEST(AppBadges, UpdatesMergeAndShowOnlyWhatIsVisible) {
    AppBadges badges;
    auto u = from(":1.5");
    u.count = 3;  // not yet visible
    u.progress = 0.4;
    badges.update(u);
    EXPECT_TRUE(badges.shown()->empty());

    u = from(":1.5");
    u.countVisible = true;
    badges.update(u);
    EXPECT_EQ(badges.shown()->at("mail"), (AppBadge{3, std::nullopt, false}));

    u = from(":1.5");
    u.progressVisible = true;
    u.urgent = true;
    badges.update(u);
    EXPECT_EQ(badges.shown()->at("mail"), (AppBadge{3, 0.4, true}));

    // Values out of range: a progress is clamped or dropped, a count of none or less is not shown.
    struct Case {
        double progress;
        std::optional<double> shown;
    };
    for (const Case& c : {Case{1.7, 1.0}, Case{-2, 0.0}, Case{NAN, std::nullopt}, Case{INFINITY, std::nullopt}}) {
        u = from(":1.5");
        u.progress = c.progress;
        badges.update(u);
        EXPECT_EQ(badges.shown()->at("mail").progress, c.shown) << c.progress;
    }
    u = from(":1.5");
    u.count = 0;
    u.urgent = false;
    u.progressVisible = false;
    badges.update(u);
    EXPECT_TRUE(badges.shown()->empty());
}

TEST(AppBadges, GoWhenTheirSenderLeavesOrAnotherSpeaksForTheApp) {
    AppBadges badges;
    auto u = from(":1.5");
    u.count = 3;
    u.countVisible = true;
    badges.update(u);
    badges.senderLeft(":1.9");
    EXPECT_EQ(badges.shown()->size(), 1u);
    badges.senderLeft(":1.5");
    EXPECT_TRUE(badges.shown()->empty());

    badges.update(u);
    auto restarted = from(":1.6");
    restarted.urgent = true;  // what :1.5 set is not carried over
    badges.update(restarted);
    EXPECT_EQ(badges.shown()->at("mail"), (AppBadge{std::nullopt, std::nullopt, true}));
    badges.senderLeft(":1.5");
    EXPECT_EQ(badges.shown()->size(), 1u);
}

// From the bus to what the strip shows: the badge on the icon, in the slot's description, and gone
// when the app quits.
TEST(AppBadges, ShowOnTheStripAndInTheDescriptionUntilTheAppQuits) {
    StripWorld world({{"mail", "b"}, {"mail"}});
    auto view = std::make_shared<StatusStripView>(world.strip, world.strip->dock(), world.strip->settings(), false);
    auto u = from(":1.5");
    u.count = 120;
    u.countVisible = true;
    u.progress = 0.25;
    u.progressVisible = true;
    world.fp.launcherEntries.send(u);

    const auto slot = [&](const DisplayList& list, const std::string& id) {
        for (const auto& r : list.records)
            if (auto s = std::get_if<SlotRecord>(&r); s && s->id == id) return *s;
        throw std::runtime_error(id);
    };
    const auto list = view->displayList(world.fp.queue.now());
    const SlotRecord mail = slot(list, "mail");
    EXPECT_EQ(mail.badge.text, "99+");
    EXPECT_EQ(mail.badge.opacity, 1);
    // In the icon's top right corner, half as high; the progress across its lower part.
    EXPECT_EQ(mail.badge.frame.maxX(), mail.iconFrame.maxX());
    EXPECT_EQ(mail.badge.frame.minY(), mail.iconFrame.minY());
    EXPECT_EQ(mail.badge.frame.height, 10);
    EXPECT_EQ(mail.progress.fraction, 0.25);
    EXPECT_LT(mail.progress.frame.maxY(), mail.iconFrame.maxY());
    EXPECT_EQ(slot(list, "b").badge.opacity, 0);
    EXPECT_EQ(slot(list, "b").progress.opacity, 0);

    auto& parts = *world.fp.statusBar.last->fakeButton.accessibleParts;
    EXPECT_EQ(parts.parts()[0].description, "running, 99+ new, 25 % done");
    EXPECT_EQ(parts.parts()[1].description, "");

    world.fp.workspace.quit("mail");
    world.fp.workspace.notify(WorkspaceNotification::didTerminateApplication);
    world.fp.queue.runUntilIdle();
    EXPECT_EQ(parts.parts()[0].description, "");
    EXPECT_EQ(slot(view->displayList(world.fp.queue.now()), "mail").badge.opacity, 0);
}

// A window's urgency hint marks its app for as long as it asks, beside what the app says itself.
TEST(AppBadges, AWindowAskingForAttentionMarksItsApp) {
    StripWorld world({{"mail", "b"}, {"mail", "b"}});
    auto u = from(":1.5");
    u.count = 2;
    u.countVisible = true;
    world.fp.launcherEntries.send(u);
    const auto ask = [&](const std::string& id, bool asks) {
        for (auto& app : world.fp.workspace.running)
            if (app.bundleIdentifier == id) app.asksAttention = asks;
        world.fp.workspace.notify(WorkspaceNotification::didLaunchApplication);
        world.fp.queue.runUntilIdle();
    };
    ask("b", true);
    const auto& shown = *world.strip->badges().shown();
    EXPECT_EQ(shown.at("b"), (AppBadge{std::nullopt, std::nullopt, true}));
    EXPECT_EQ(shown.at("mail"), (AppBadge{2, std::nullopt, false}));
    ask("mail", true);
    ask("b", false);
    EXPECT_FALSE(world.strip->badges().shown()->contains("b"));
    EXPECT_EQ(world.strip->badges().shown()->at("mail"), (AppBadge{2, std::nullopt, true}));
}

}  // namespace
}  // namespace orrinet
