#include <gtest/gtest.h>

#include "StripFixture.h"
#include "strip/HotKeyTable.h"

namespace orrinet {
namespace {

using test::appPath;
using test::StripWorld;

TEST(OpenApp, NotRunningMarksTheLaunchForTenSeconds) {
    StripWorld world({{"a", "b"}, {}});
    auto& strip = *world.strip;
    int notifications = 0;
    auto sub = strip.launches().ids().subscribe([&](const auto&) { ++notifications; });

    strip.activation().openApp(world.app("a"));
    EXPECT_EQ(*strip.launches().ids(), std::set<std::string>{"a"});
    EXPECT_EQ(world.fp.workspace.opened, std::vector<Path>{appPath("a")});

    world.fp.queue.advance(seconds(4));
    strip.activation().openApp(world.app("a"));  // asked again: a second removal, the first still ends the mark
    strip.activation().openApp(world.app("b"));
    world.fp.queue.advance(seconds(5.999));
    EXPECT_EQ(*strip.launches().ids(), (std::set<std::string>{"a", "b"}));
    world.fp.queue.advance(seconds(0.001));
    EXPECT_EQ(*strip.launches().ids(), std::set<std::string>{"b"});

    notifications = 0;
    world.fp.queue.advance(seconds(4));
    EXPECT_TRUE(strip.launches().ids()->empty());
    EXPECT_EQ(notifications, 2);  // the later removals notify although "a" is long gone
    EXPECT_EQ(world.fp.workspace.opened.size(), 3u);
}

TEST(OpenApp, RunningAppIsBroughtForwardWithoutAMark) {
    StripWorld world({{"a"}, {"a"}});
    world.strip->activation().openApp(world.app("a"));
    EXPECT_TRUE(world.strip->launches().ids()->empty());
    EXPECT_EQ(world.fp.queue.pendingTimed(), 0u);
    EXPECT_EQ(world.fp.workspace.opened, std::vector<Path>{appPath("a")});
}

TEST(OpenApp, PendingMarkRemovalOutlivesTheControllerHarmlessly) {
    StripWorld world({{"a"}, {}});
    world.strip->activation().openApp(world.app("a"));
    std::weak_ptr<StatusStrip> weak = world.strip;
    world.strip.reset();
    EXPECT_TRUE(weak.expired());  // the delayed job does not keep it alive
    world.fp.queue.advance(seconds(10));
}

TEST(OpenPinnedApp, OnlyExistingPinnedIndexesOpen) {
    StripWorld world({{"a", "b", "c"}, {"x"}});
    for (long index : {-1L, 3L, 4L, 1000L}) world.strip->openPinnedApp(index);
    EXPECT_TRUE(world.fp.workspace.opened.empty());
    world.strip->openPinnedApp(2);
    EXPECT_EQ(world.fp.workspace.opened, std::vector<Path>{appPath("c")});
}

TEST(HotKeys, TenDigitKeysWithControlOptionAndTheOrrinetSignature) {
    StripWorld world;
    const auto& hk = world.fp.hotKeys;
    EXPECT_EQ(hk.handlersInstalled, 1);
    ASSERT_EQ(hk.registered.size(), 10u);
    const std::uint32_t codes[] = {18, 19, 20, 21, 23, 22, 26, 28, 25};
    for (std::uint32_t i = 0; i < 9; ++i) {
        EXPECT_EQ(hk.registered[i].keyCode, codes[i]);
        EXPECT_EQ(hk.registered[i].modifiers, 0x1800u);
        EXPECT_EQ(hk.registered[i].id, (HotKeyID{0x4F524E31, i + 1}));  // 'O' 'R' 'N' '1'
    }
    // The tenth, 0, takes the keyboard into the strip.
    EXPECT_EQ(hk.registered[9].keyCode, 29u);
    EXPECT_EQ(hk.registered[9].modifiers, 0x1800u);
    EXPECT_EQ(hk.registered[9].id, (HotKeyID{0x4F524E31, 10}));
}

TEST(HotKeys, FailedRegistrationLeavesItsSlotEmptyAndTheOthersWorking) {
    fake::FakePlatform fp;
    fp.hotKeys.failing = {3};
    for (const char* id : {"a", "b", "c", "d"}) fp.workspace.install(id, appPath(id));
    fp.defaults.values[DockModel::pinnedAppsKey] = StringList{"a", "b", "c", "d"};
    auto strip = StatusStrip::create(fp.platform(), "/home/tester/Downloads");
    fp.queue.runUntilIdle();

    EXPECT_EQ(fp.hotKeys.registered.size(), 9u);
    fp.hotKeys.press({hotKeySignature, 4});
    EXPECT_EQ(fp.workspace.opened, std::vector<Path>{appPath("d")});
}

TEST(HotKeys, IdNOpensPinnedIndexNMinusOneOrNothing) {
    StripWorld world({{"a", "b", "c"}, {"x"}});
    auto& fp = world.fp;
    fp.hotKeys.press({hotKeySignature, 0});           // would be index -1
    fp.hotKeys.press({hotKeySignature, 5});           // past the three pinned apps
    fp.hotKeys.press({hotKeySignature, 0xFFFFFFFF});  // no wrap-around into a valid index
    EXPECT_TRUE(fp.workspace.opened.empty());
    fp.hotKeys.press({0, 2});  // the signature is not compared
    fp.hotKeys.press({hotKeySignature, 1});
    EXPECT_EQ(fp.workspace.opened, (std::vector<Path>{appPath("b"), appPath("a")}));
}

TEST(HotKeys, EmptyPinnedListIgnoresThemEvenWithRunningApps) {
    StripWorld world({{}, {"x", "y"}});
    world.fp.hotKeys.press({hotKeySignature, 1});
    EXPECT_TRUE(world.fp.workspace.opened.empty());
}

}  // namespace
}  // namespace orrinet
