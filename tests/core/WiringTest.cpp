#include <gtest/gtest.h>

#include <chrono>

#include "FakePlatform.h"
#include "app/HoverBridge.h"
#include "app/StatusStrip.h"
#include "strip/StatusStripView.h"

namespace orrinet {
namespace {

using std::chrono::milliseconds;

DockApp app(const std::string& id) { return DockApp{id, Path("/apps/" + id + ".desktop"), id, Image(id)}; }

PointerEvent pointer(PointerEvent::Kind kind, double x = 0) {
    PointerEvent e;
    e.kind = kind;
    e.location = {x, 10};
    return e;
}

class Wiring : public ::testing::Test {
protected:
    fake::FakePlatform fp;
    std::shared_ptr<StatusStrip> strip;

    void SetUp() override { strip = StatusStrip::create(fp.platform(), "/home/tester/Downloads"); }
    fake::FakeStatusItem& item() { return *fp.statusBar.last; }
    fake::FakeStatusButton& button() { return item().fakeButton; }
    fake::FakePanel& panel() { return *fp.panels.last; }
    HoverBridge& bridge() { return dynamic_cast<HoverBridge&>(*button().events); }
    // The status-level window over the button, so that a hover can start.
    void showStripOnScreen() {
        Rect r = *button().screen;
        fp.windows.windows = std::vector<WindowInfo>{{fp.windows.level, Rect{r.x, 0, r.width, r.height}}};
    }
};

TEST_F(Wiring, HostsTheFlatStripInTheButtonWithThePointerCallbacks) {
    ASSERT_NE(std::dynamic_pointer_cast<StatusStripView>(button().content), nullptr);
    ASSERT_NE(std::dynamic_pointer_cast<HoverBridge>(button().events), nullptr);
    EXPECT_TRUE(button().acceptsMouseMoved);
    EXPECT_TRUE(bridge().onMove && bridge().onHover && bridge().onRightClick && bridge().base);
    EXPECT_FALSE(bridge().onSwipe);  // a swipe over the strip does nothing

    fp.queue.runUntilIdle();
    showStripOnScreen();
    bridge().handle(pointer(PointerEvent::Kind::entered));
    EXPECT_FALSE(strip->isHovering);  // entering alone starts nothing; the first move does
    bridge().handle(pointer(PointerEvent::Kind::moved, 31));
    EXPECT_TRUE(strip->isHovering);
    EXPECT_EQ(*strip->mouseX, 31);
    fp.events.location = {0, 0};
    bridge().handle(pointer(PointerEvent::Kind::exited));
    EXPECT_FALSE(strip->isHovering);
    EXPECT_EQ(*strip->mouseX, std::nullopt);
}

TEST_F(Wiring, ARightClickOpensTheMenuForTheSlotUnderThePointer) {
    strip->dock->apps = std::vector<DockApp>{app("a"), app("b")};
    fp.queue.runUntilIdle();
    // s 22, g 12: b's slot is centred at 53, so its left edge is at 42 in the button.
    const Rect r = *button().screen;
    fp.events.location = {r.x + 55, r.y + 5};
    bridge().handle(pointer(PointerEvent::Kind::rightDown, 1));  // the event's own x is not used
    ASSERT_EQ(fp.menus.shown.size(), 1u);
    EXPECT_EQ(fp.menus.shown[0].menu.items.at(0).title, "Open b");
    EXPECT_EQ(fp.menus.shown[0].placement.location.x, 42);

    button().screen.reset();  // no window: nowhere to convert to
    bridge().handle(pointer(PointerEvent::Kind::rightDown, 55));
    EXPECT_EQ(fp.menus.shown.size(), 1u);
}

TEST_F(Wiring, LengthIsSetNowAndAgainOnTheNextTurn) {
    EXPECT_EQ(item().lengths.size(), 1u);
    EXPECT_EQ(fp.queue.runOneTurn(), 1u);
    EXPECT_EQ(item().lengths.size(), 2u);
    fp.queue.runUntilIdle();
    EXPECT_EQ(item().lengths.size(), 2u);
}

TEST_F(Wiring, EachListAssignmentGivesOneLaterRunThatReadsTheCurrentLists) {
    fp.queue.runUntilIdle();
    const double before = item().lengths.back();
    strip->dock->apps = std::vector<DockApp>{app("a"), app("b")};
    strip->dock->runningOthers = std::vector<DockApp>{app("x")};
    EXPECT_EQ(item().lengths.size(), 2u);  // nothing yet in this turn
    fp.queue.runOneTurn();
    ASSERT_EQ(item().lengths.size(), 4u);
    // s 22, g 12 with Downloads: two pinned, one running, both reading the final lists.
    const double expected = 2 * 34 - 12 + 16 + 13 + 34 + 34 + 13;
    EXPECT_EQ(item().lengths[2], expected);
    EXPECT_EQ(item().lengths[3], expected);
    EXPECT_NE(before, expected);
}

TEST_F(Wiring, SettingsChangesSetTheLengthAtOnceExceptMagnification) {
    fp.queue.runUntilIdle();
    strip->settings->setIconSize(16);
    EXPECT_EQ(item().lengths.size(), 3u);
    strip->settings->setShowDownloads(false);
    strip->settings->setSpacing(4);
    EXPECT_EQ(item().lengths.size(), 5u);
    strip->settings->setMagnification(0.2);
    EXPECT_EQ(item().lengths.size(), 5u);
    EXPECT_EQ(fp.queue.pendingPosted(), 0u);
}

TEST_F(Wiring, RunningAppsEndTheirLaunchMarksOnlyWhenTheyOverlap) {
    strip->launching = std::set<std::string>{"a", "b"};
    int announced = 0;
    auto token = strip->launching.subscribe([&](const auto&) { ++announced; });

    strip->dock->running = std::set<std::string>{"c", "d"};
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(*strip->launching, (std::set<std::string>{"a", "b"}));

    strip->dock->running = std::set<std::string>{"a", "c"};
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(*strip->launching, (std::set<std::string>{"b"}));
}

TEST_F(Wiring, OverlayWaitsAtTheOriginFrontAndOneByOneBeforeAnyHover) {
    ASSERT_EQ(fp.panels.made, 1);
    EXPECT_EQ(strip->overlay.get(), fp.panels.last);
    EXPECT_EQ(panel().rect, (Rect{0, 0, 1, 1}));
    EXPECT_TRUE(panel().visible);
    EXPECT_EQ(panel().orderFrontCount, 1);
    EXPECT_EQ(panel().setFrameCount, 0);
    ASSERT_NE(std::dynamic_pointer_cast<StatusStripView>(panel().content), nullptr);
    EXPECT_NE(panel().content, button().content);
}

TEST_F(Wiring, TheGlobalMonitorFollowsThePointerOnTheTopEdge) {
    fp.queue.runUntilIdle();
    showStripOnScreen();
    ASSERT_TRUE(strip->edgeMonitor);
    const Rect r = *button().screen;
    fp.events.moveOutside({r.x + 20, r.maxY()});
    EXPECT_TRUE(strip->hoveringEdge);
    EXPECT_TRUE(strip->isHovering);
    EXPECT_EQ(*strip->mouseX, 20);
}

TEST(WiringWithoutMonitor, HoverThroughTheStripStillWorks) {
    fake::FakePlatform fp;
    fp.events.canInstall = false;
    fp.windows.windows.reset();  // unreadable: counts as on screen
    auto strip = StatusStrip::create(fp.platform(), "/d");
    EXPECT_FALSE(strip->edgeMonitor);
    auto& bridge = dynamic_cast<HoverBridge&>(*fp.statusBar.last->fakeButton.events);
    bridge.handle(pointer(PointerEvent::Kind::moved, 7));
    EXPECT_TRUE(strip->isHovering);
    EXPECT_EQ(*strip->mouseX, 7);
}

TEST_F(Wiring, ABurstOfActivationsRunsOneHandler400msAfterTheLast) {
    fp.queue.runUntilIdle();
    fp.windows.windows = std::vector<WindowInfo>{};  // off screen: the handler hides the overlay
    for (int i = 0; i < 3; ++i) {
        fp.workspace.notify(WorkspaceNotification::didActivateApplication);
        fp.queue.advance(milliseconds(100));
    }
    fp.queue.advance(milliseconds(299));
    EXPECT_EQ(panel().orderOutCount, 0);
    fp.queue.advance(milliseconds(1));
    EXPECT_EQ(panel().orderOutCount, 1);
    fp.queue.advance(std::chrono::seconds(2));
    EXPECT_EQ(panel().orderOutCount, 1);
    EXPECT_EQ(fp.queue.pendingTimed(), 0u);
}

TEST(WiringWithoutButton, NothingIsWiredButTheHotKeysAreRegistered) {
    fake::FakePlatform fp;
    fp.statusBar.itemsHaveButtons = false;
    auto strip = StatusStrip::create(fp.platform(), "/d");
    EXPECT_EQ(strip->overlay, nullptr);
    EXPECT_EQ(fp.panels.made, 0);
    EXPECT_FALSE(strip->edgeMonitor);
    EXPECT_FALSE(fp.events.handler);
    EXPECT_TRUE(strip->cancellables.empty());
    EXPECT_FALSE(strip->settings->onChange);
    EXPECT_TRUE(fp.statusBar.last->lengths.empty());
    fp.queue.runUntilIdle();
    EXPECT_TRUE(fp.statusBar.last->lengths.empty());
    EXPECT_EQ(fp.hotKeys.registered.size(), 9u);
}

// Run under the sanitizers too: nothing may reach the freed controller.
TEST(WiringAfterTheController, CallbacksThatOutliveItDoNothing) {
    fake::FakePlatform fp;
    fp.windows.windows.reset();
    auto strip = StatusStrip::create(fp.platform(), "/d");
    auto& button = fp.statusBar.last->fakeButton;
    auto bridge = std::dynamic_pointer_cast<HoverBridge>(button.events);
    auto flatView = button.content;
    auto floatingView = fp.panels.last->content;
    auto monitor = fp.events.handler;
    auto dock = strip->dock;
    auto settings = strip->settings;

    // Work already queued when the controller goes: a list delivery and a debounced activation.
    dock->apps = std::vector<DockApp>{app("a")};
    fp.workspace.notify(WorkspaceNotification::didActivateApplication);
    strip.reset();

    EXPECT_FALSE(fp.events.handler);  // the monitor went with its token
    fp.queue.advance(std::chrono::seconds(1));
    bridge->handle(pointer(PointerEvent::Kind::moved, 3));
    bridge->handle(pointer(PointerEvent::Kind::exited));
    bridge->handle(pointer(PointerEvent::Kind::rightDown));
    bridge->handle(pointer(PointerEvent::Kind::leftDown, 3));
    monitor();
    settings->setIconSize(18);
    dock->apps = std::vector<DockApp>{};
    dock->running = std::set<std::string>{"a"};
    fp.queue.advance(std::chrono::seconds(1));
    SUCCEED();
}

}  // namespace
}  // namespace orrinet
