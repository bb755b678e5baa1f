#include <gtest/gtest.h>

#include <chrono>

#include "FakePlatform.h"
#include "app/HoverBridge.h"
#include "app/StatusStrip.h"
#include "strip/OverlayFrame.h"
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
    // The bar says it is shown, so that a hover can start.
    void showStripOnScreen() { item().shownOnScreen = true; }
    // The status item's length as the screen shows it: the button's width.
    double shownLength() { return button().boundsRect.width; }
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
    EXPECT_FALSE(strip->hover().isHovering());  // entering alone starts nothing; the first move does
    bridge().handle(pointer(PointerEvent::Kind::moved, 31));
    EXPECT_TRUE(strip->hover().isHovering());
    EXPECT_EQ(*strip->hover().mouseX(), 31);
    // Left through the top edge (y down from the strip's top): the global monitor takes over.
    PointerEvent up = pointer(PointerEvent::Kind::exited, 31);
    up.location.y = -1;
    bridge().handle(up);
    EXPECT_TRUE(strip->hover().isHovering());
    // Left sideways, where the event says.
    bridge().handle(pointer(PointerEvent::Kind::exited));
    EXPECT_FALSE(strip->hover().isHovering());
    EXPECT_EQ(*strip->hover().mouseX(), std::nullopt);
}

TEST_F(Wiring, ARightClickOpensTheMenuForTheSlotUnderThePointer) {
    strip->dock()->apps = std::vector<DockApp>{app("a"), app("b")};
    fp.queue.runUntilIdle();
    // s 22, g 12: b's slot is centred at 53, so its left edge is at 42 in the button.
    bridge().handle(pointer(PointerEvent::Kind::rightDown, 55));
    ASSERT_EQ(fp.menus.shown.size(), 1u);
    EXPECT_EQ(fp.menus.shown[0].menu.items.at(0).title, "Open b");
    EXPECT_EQ(fp.menus.shown[0].placement.location.x, 42);

    button().screen.reset();  // no window: the event's own position still serves
    bridge().handle(pointer(PointerEvent::Kind::rightDown, 20));
    ASSERT_EQ(fp.menus.shown.size(), 2u);
    EXPECT_EQ(fp.menus.shown[1].menu.items.at(0).title, "Open a");
}

TEST_F(Wiring, LengthIsSetNowAndAgainOnTheNextTurn) {
    EXPECT_EQ(item().lengths.size(), 1u);
    fp.queue.runOneTurn();
    EXPECT_EQ(item().lengths.size(), 2u);
    fp.queue.runUntilIdle();
    EXPECT_EQ(item().lengths.size(), 2u);
}

TEST_F(Wiring, EachListAssignmentGivesOneLaterRunThatReadsTheCurrentLists) {
    fp.queue.runUntilIdle();
    const double before = item().lengths.back();
    strip->dock()->apps = std::vector<DockApp>{app("a"), app("b")};
    strip->dock()->runningOthers = std::vector<DockApp>{app("x")};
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
    // Nothing pinned, nothing running: the add button, then Downloads while it shows.
    strip->settings()->setIconSize(16);
    EXPECT_EQ(shownLength(), 16 + 16 + (16 + 12) + 13);
    strip->settings()->setShowDownloads(false);
    EXPECT_EQ(shownLength(), 16 + 16);
    strip->settings()->setSpacing(4);
    strip->settings()->setShowDownloads(true);
    EXPECT_EQ(shownLength(), 16 + 16 + (16 + 4) + 5);
    const auto lengths = item().lengths.size();
    strip->settings()->setMagnification(0.2);
    EXPECT_EQ(item().lengths.size(), lengths);  // not even set again to the same length
    EXPECT_EQ(fp.queue.pendingPosted(), 0u);
}

TEST_F(Wiring, RunningAppsEndTheirLaunchMarksOnlyWhenTheyOverlap) {
    strip->activation().openApp(app("a"));
    strip->activation().openApp(app("b"));
    int announced = 0;
    auto token = strip->launches().ids().subscribe([&](const auto&) { ++announced; });

    strip->dock()->running = std::set<std::string>{"c", "d"};
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(*strip->launches().ids(), (std::set<std::string>{"a", "b"}));

    strip->dock()->running = std::set<std::string>{"a", "c"};
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(*strip->launches().ids(), (std::set<std::string>{"b"}));
}

// Start-up's first task makes only the bar; the overlay follows a turn later and the hot keys a
// turn after that, each in a short task of its own.
TEST_F(Wiring, TheOverlayAndTheHotKeysComeInLaterTurnsThanTheBar) {
    EXPECT_NE(button().content, nullptr);
    EXPECT_EQ(fp.panels.made, 0);
    EXPECT_TRUE(fp.hotKeys.registered.empty());
    fp.queue.runOneTurn();
    EXPECT_EQ(fp.panels.made, 1);
    EXPECT_TRUE(fp.events.handler);
    EXPECT_TRUE(fp.hotKeys.registered.empty());
    fp.queue.runOneTurn();
    EXPECT_EQ(fp.hotKeys.registered.size(), 10u);
    fp.queue.runUntilIdle();
    EXPECT_EQ(fp.panels.made, 1);
    EXPECT_EQ(fp.hotKeys.registered.size(), 10u);
}

TEST(WiringBeforeItSettles, AControllerGoneBeforeItsLaterTurnsMakesNoOverlayAndGrabsNoKey) {
    fake::FakePlatform fp;
    auto strip = StatusStrip::create(fp.platform(), "/d");
    strip.reset();
    fp.queue.runUntilIdle();
    EXPECT_EQ(fp.panels.made, 0);
    EXPECT_TRUE(fp.hotKeys.registered.empty());
    EXPECT_EQ(fp.hotKeys.handlersInstalled, 0);
}

TEST_F(Wiring, OverlayWaitsAtTheOriginFrontAndOneByOneBeforeAnyHover) {
    fp.queue.runUntilIdle();
    ASSERT_EQ(fp.panels.made, 1);
    EXPECT_EQ(panel().rect, (Rect{0, 0, 1, 1}));
    EXPECT_TRUE(panel().visible);
    ASSERT_NE(std::dynamic_pointer_cast<StatusStripView>(panel().content), nullptr);
    EXPECT_NE(panel().content, button().content);
}

TEST_F(Wiring, TheGlobalMonitorFollowsThePointerOnTheTopEdge) {
    fp.queue.runUntilIdle();
    showStripOnScreen();
    ASSERT_TRUE(fp.events.handler);
    const Rect r = *button().screen;
    ASSERT_TRUE(fp.events.handler);
    fp.events.handler({r.x + 20, r.maxY()});
    EXPECT_TRUE(strip->hover().hoveringEdge());
    EXPECT_TRUE(strip->hover().isHovering());
    EXPECT_EQ(*strip->hover().mouseX(), 20);
}

TEST(WiringWithoutMonitor, HoverThroughTheStripStillWorks) {
    fake::FakePlatform fp;
    fp.events.canInstall = false;
    auto strip = StatusStrip::create(fp.platform(), "/d");
    fp.queue.runUntilIdle();
    EXPECT_FALSE(fp.events.handler);
    auto& bridge = dynamic_cast<HoverBridge&>(*fp.statusBar.last->fakeButton.events);
    bridge.handle(pointer(PointerEvent::Kind::moved, 7));
    EXPECT_TRUE(strip->hover().isHovering());
    EXPECT_EQ(*strip->hover().mouseX(), 7);
}

// The hover decides where the overlay goes; the strip moves and shows its panel there.
TEST_F(Wiring, AHoverStartPutsTheOverlayWhereTheHoverSaysAndShowsIt) {
    fp.queue.runUntilIdle();
    showStripOnScreen();
    panel().visible = false;
    const auto frame = overlayFrame(*button().screen, *strip->settings()->iconSize(), *strip->settings()->magnification());
    ASSERT_TRUE(frame);
    bridge().handle(pointer(PointerEvent::Kind::moved, 31));
    EXPECT_EQ(panel().rect, *frame);
    EXPECT_TRUE(panel().visible);
    const int fronts = panel().orderFrontCount;
    bridge().handle(pointer(PointerEvent::Kind::moved, 40));  // the same hover: nothing more
    EXPECT_EQ(panel().setFrameCount, 1);
    EXPECT_EQ(panel().orderFrontCount, fronts);
}

TEST_F(Wiring, ABurstOfActivationsRunsOneHandler400msAfterTheLast) {
    fp.queue.runUntilIdle();
    item().shownOnScreen = false;  // off screen: the handler hides the overlay
    for (int i = 0; i < 3; ++i) {
        fp.workspace.notify(WorkspaceNotification::didActivateApplication);
        fp.queue.advance(milliseconds(100));
    }
    fp.queue.advance(milliseconds(299));
    EXPECT_TRUE(panel().visible);
    fp.queue.advance(milliseconds(1));
    EXPECT_FALSE(panel().visible);
    // Shown again by hand: a second run of the handler would hide it again.
    panel().visible = true;
    fp.queue.advance(std::chrono::seconds(2));
    EXPECT_TRUE(panel().visible);
    EXPECT_EQ(fp.queue.pendingTimed(), 0u);
}

TEST(WiringWithoutButton, NothingIsWiredButTheHotKeysAreRegistered) {
    fake::FakePlatform fp;
    fp.statusBar.itemsHaveButtons = false;
    auto strip = StatusStrip::create(fp.platform(), "/d");
    EXPECT_EQ(fp.panels.made, 0);
    EXPECT_FALSE(fp.events.handler);
    fp.workspace.notify(WorkspaceNotification::didActivateApplication);
    EXPECT_EQ(fp.queue.pendingTimed(), 0u);  // no debounced activation handler
    EXPECT_FALSE(strip->settings()->onChange);
    EXPECT_TRUE(fp.statusBar.last->lengths.empty());
    fp.queue.runUntilIdle();
    EXPECT_TRUE(fp.statusBar.last->lengths.empty());
    EXPECT_EQ(fp.hotKeys.registered.size(), 10u);
}

// Run under the sanitizers too: nothing may reach the freed controller.
TEST(WiringAfterTheController, CallbacksThatOutliveItDoNothing) {
    fake::FakePlatform fp;
    auto strip = StatusStrip::create(fp.platform(), "/d");
    fp.queue.runUntilIdle();
    auto& button = fp.statusBar.last->fakeButton;
    auto bridge = std::dynamic_pointer_cast<HoverBridge>(button.events);
    auto flatView = button.content;
    auto floatingView = fp.panels.last->content;
    auto monitor = fp.events.handler;
    auto dock = strip->dock();
    auto settings = strip->settings();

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
    monitor({1, 1});
    settings->setIconSize(18);
    dock->apps = std::vector<DockApp>{};
    dock->running = std::set<std::string>{"a"};
    fp.queue.advance(std::chrono::seconds(1));
    SUCCEED();
}

}  // namespace
}  // namespace orrinet
