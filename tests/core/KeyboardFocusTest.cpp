#include <gtest/gtest.h>

#include "StripFixture.h"
#include "strip/HotKeyTable.h"
#include "strip/KeyboardFocus.h"

namespace orrinet {
namespace {

using Command = FocusStep::Command;

TEST(KeyboardFocus, EachKeyFromEachPlace) {
    struct Case {
        std::optional<std::size_t> focused;
        NavigationKey key;
        std::size_t count;
        FocusStep expected;
    };
    const std::optional<std::size_t> none;
    const Case cases[] = {
        {1, NavigationKey::right, 4, {2, Command::none}},
        {3, NavigationKey::right, 4, {3, Command::none}},  // stops at the last slot
        {2, NavigationKey::left, 4, {1, Command::none}},
        {0, NavigationKey::left, 4, {0, Command::none}},   // stops at the first
        {2, NavigationKey::home, 4, {0, Command::none}},
        {0, NavigationKey::end, 4, {3, Command::none}},
        {2, NavigationKey::activate, 4, {2, Command::press}},
        {2, NavigationKey::menu, 4, {2, Command::menu}},
        {2, NavigationKey::escape, 4, {none, Command::leave}},
        {2, NavigationKey::other, 4, {2, Command::none}},
        {5, NavigationKey::activate, 3, {2, Command::press}},  // two slots went away: the last one
        {5, NavigationKey::left, 3, {1, Command::none}},
        {0, NavigationKey::right, 0, {none, Command::leave}},  // the strip has no slot left
        {none, NavigationKey::right, 4, {none, Command::leave}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stepFocus(c.focused, c.key, c.count), c.expected)
            << "from " << c.focused.value_or(99) << " key " << int(c.key) << " of " << c.count;
    }
}

TEST(KeyboardFocus, StartsOnTheFirstSlot) {
    EXPECT_EQ(initialFocus(3), std::optional<std::size_t>(0));
    EXPECT_EQ(initialFocus(0), std::nullopt);
}

// The strip under the keyboard, as a keyboard user drives it with Control+Option+0.
struct KeyboardStrip : ::testing::Test {
    test::StripWorld world{{{"a", "b"}, {"c"}}};
    fake::FakeStatusButton& button() { return world.fp.statusBar.last->fakeButton; }
    void press(const KeyPress& key) {
        ASSERT_TRUE(button().keys) << "the strip does not have the keyboard";
        button().keys(key);
    }
    std::optional<std::size_t> focused() const { return *world.strip->keyboardFocus(); }
    // The ids of the slots drawn as focused, by the bar and by the overlay's magnified copy.
    struct Rings {
        std::vector<std::string> bar, overlay;
        friend bool operator==(const Rings&, const Rings&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Rings& r) {
            return out << "bar " << ::testing::PrintToString(r.bar) << ", overlay " << ::testing::PrintToString(r.overlay);
        }
    };
    Rings drawnFocused() {
        const auto focusedIn = [this](const std::shared_ptr<SurfaceContent>& content) {
            std::vector<std::string> ids;
            if (!content) return ids;
            for (const auto& record : content->displayList(world.fp.queue.now()).records)
                if (auto* slot = std::get_if<SlotRecord>(&record); slot && slot->focused) ids.push_back(slot->id);
            return ids;
        };
        auto* overlay = world.fp.panels.last;
        return {focusedIn(button().content), overlay ? focusedIn(overlay->content) : std::vector<std::string>{}};
    }
    std::vector<bool> focusedParts() {
        std::vector<bool> out;
        for (const auto& part : button().accessibleParts->parts()) out.push_back(part.focused);
        return out;
    }
};

TEST_F(KeyboardStrip, TheHotKeyTakesTheKeyboardAndTheMagnificationFollowsTheFocus) {
    EXPECT_FALSE(button().keys);
    world.fp.hotKeys.press({hotKeySignature, focusHotKeyID});
    EXPECT_EQ(focused(), std::optional<std::size_t>(0));
    const SlotLayout layout = world.strip->layout();
    EXPECT_EQ(*world.strip->hover().mouseX(), layout.slots[0].centre);
    EXPECT_EQ(focusedParts(), (std::vector<bool>{true, false, false, false}));
    // The magnified copy wears the ring; the bar's would show through its icon's clear corners.
    EXPECT_EQ(drawnFocused(), (Rings{{}, {"a"}}));

    press(NavigationKey::right);
    press(NavigationKey::right);
    EXPECT_EQ(focused(), std::optional<std::size_t>(2));
    EXPECT_EQ(*world.strip->hover().mouseX(), layout.slots[2].centre);
    EXPECT_EQ(focusedParts(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(drawnFocused(), (Rings{{}, {"c"}}));

    // Without magnification the overlay shows nothing, and the bar draws the ring.
    world.strip->settings()->setMagnification(0);
    EXPECT_EQ(drawnFocused().bar, std::vector<std::string>{"c"});
    world.strip->settings()->setMagnification(1);

    press(NavigationKey::escape);
    EXPECT_FALSE(button().keys);  // the keyboard goes back
    EXPECT_EQ(focused(), std::nullopt);
    EXPECT_FALSE(world.strip->hover().isHovering());
    EXPECT_EQ(focusedParts(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(drawnFocused(), Rings{});
}

// The bar draws the ring only while the overlay does not magnify the focused slot: when a pointer
// move changes that, the bar must repaint, judged by where the pointer has gone.
TEST_F(KeyboardStrip, TheBarRepaintsWhenAPointerMoveTakesTheRingFromTheOverlay) {
    int repaints = 0;
    button().content->setInvalidate([&] { ++repaints; });
    world.fp.hotKeys.press({hotKeySignature, focusHotKeyID});
    EXPECT_EQ(drawnFocused(), (Rings{{}, {"a"}}));  // painted: the magnified copy wears it

    const SlotLayout layout = world.strip->layout();
    const double farEnd = layout.slots.back().centre;
    repaints = 0;
    button().events->handle(PointerEvent{PointerEvent::Kind::moved, {farEnd, layout.metrics.barHeight / 2}});
    EXPECT_GT(repaints, 0) << "the ring comes back to the bar";
    EXPECT_EQ(drawnFocused().bar, std::vector<std::string>{"a"});
}

TEST_F(KeyboardStrip, WhatOpensGetsTheKeyboardAndADismissedMenuGivesItBack) {
    world.fp.hotKeys.press({hotKeySignature, focusHotKeyID});
    press(NavigationKey::right);
    press(NavigationKey::activate);
    EXPECT_EQ(world.fp.workspace.opened, std::vector<Path>{test::appPath("b")});
    EXPECT_FALSE(button().keys) << "the app that opens gets the keyboard";
    EXPECT_EQ(focused(), std::nullopt);
    EXPECT_FALSE(world.strip->hover().isHovering());

    world.fp.hotKeys.press({hotKeySignature, focusHotKeyID});
    press(NavigationKey::right);
    press(NavigationKey::menu);
    ASSERT_EQ(world.fp.menus.shown.size(), 1u);
    const auto& items = world.fp.menus.shown[0].menu.items;
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const MenuItem& i) { return i.title == "Remove from Orrinet"; }));
    EXPECT_FALSE(button().keys) << "the open menu reads the keys";
    world.fp.menus.dismiss();
    world.fp.queue.runUntilIdle();
    EXPECT_TRUE(button().keys) << "the strip takes the keyboard back when the menu closes";
    EXPECT_EQ(focused(), std::optional<std::size_t>(1));

    // An item that changes only the strip keeps it; one that opens something hands it over.
    // In the newest menu shown.
    const auto find = [&](const std::string& title) {
        const auto& menu = world.fp.menus.shown.back().menu.items;
        return std::size_t(std::find_if(menu.begin(), menu.end(), [&](const MenuItem& i) { return i.title == title; }) - menu.begin());
    };
    press(NavigationKey::menu);
    world.fp.menus.choose(find("Move Left"));
    world.fp.queue.runUntilIdle();
    EXPECT_TRUE(button().keys);
    press(NavigationKey::menu);
    world.fp.menus.choose(find("Settings…"));
    world.fp.queue.runUntilIdle();
    EXPECT_FALSE(button().keys) << "the settings window gets the keyboard";
    EXPECT_EQ(focused(), std::nullopt);

    world.fp.hotKeys.press({hotKeySignature, focusHotKeyID});
    press(NavigationKey::end);
    press(NavigationKey::activate);  // Downloads: its menu, once its folder is listed
    EXPECT_FALSE(button().keys) << "lent to the menu still to come";
    world.fp.queue.runUntilIdle();
    ASSERT_EQ(world.fp.menus.shown.size(), 4u);
    EXPECT_FALSE(button().keys);
    world.fp.menus.choose(world.fp.menus.shown.back().menu.items.size() - 1);  // the folder itself
    world.fp.queue.runUntilIdle();
    EXPECT_EQ(world.fp.workspace.openedURLs.size(), 1u);
    EXPECT_FALSE(button().keys) << "the folder's window gets the keyboard";
    EXPECT_EQ(focused(), std::nullopt);
}

// Through "More Apps" the Downloads menu is a menu chosen from a menu: the keyboard stays lent
// from the first one's opening until what the second opened has it.
TEST(KeyboardFocus, TheDownloadsMenuFromMoreAppsKeepsTheKeyboardUntilAFileOpens) {
    std::vector<std::string> pinned;
    for (char c = 'a'; c <= 'l'; ++c) pinned.push_back(std::string(1, c));
    test::StripWorld world({pinned, {}});
    auto& button = world.fp.statusBar.last->fakeButton;
    world.fp.statusBar.last->setRoom(200);
    world.fp.queue.runUntilIdle();
    ASSERT_EQ(world.strip->layout().slots.back().kind, Slot::Kind::overflow);

    world.fp.hotKeys.press({hotKeySignature, focusHotKeyID});
    button.keys(NavigationKey::end);
    button.keys(NavigationKey::activate);
    ASSERT_EQ(world.fp.menus.shown.size(), 1u);
    EXPECT_FALSE(button.keys);
    const auto& items = world.fp.menus.shown[0].menu.items;
    const auto downloads = std::find_if(items.begin(), items.end(), [](const MenuItem& i) { return i.title == "Downloads"; });
    ASSERT_NE(downloads, items.end());
    world.fp.menus.choose(std::size_t(downloads - items.begin()));
    world.fp.queue.runUntilIdle();
    ASSERT_EQ(world.fp.menus.shown.size(), 2u) << "the Downloads menu, once its folder is listed";
    EXPECT_FALSE(button.keys) << "not taken back between the two menus";
    world.fp.menus.choose(world.fp.menus.shown.back().menu.items.size() - 1);  // the folder itself
    world.fp.queue.runUntilIdle();
    EXPECT_EQ(world.fp.workspace.openedURLs.size(), 1u);
    EXPECT_FALSE(button.keys) << "the folder's window gets the keyboard";
    EXPECT_EQ(*world.strip->keyboardFocus(), std::nullopt);
}

TEST(KeyboardFocus, ALetterMovesToTheNextNameStartingWithIt) {
    const std::vector<std::string> names{"Files", "firefox", "Terminal", "Écrits", "Firma", "Downloads"};
    struct Case {
        std::optional<std::size_t> from;
        std::string typed;
        std::optional<std::size_t> expected;
    };
    const std::optional<std::size_t> none;
    const Case cases[] = {
        {0, "f", 1},     // the next one, ignoring case
        {1, "F", 4},
        {4, "f", 0},     // round past the end
        {none, "t", 2},
        {2, "é", 3},     // a letter outside ASCII, of either case
        {3, "É", 3},     // the only one: stays
        {0, "x", none},  // no name starts with it
        {0, "", none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(slotStartingWith(names, c.from, c.typed), c.expected) << c.typed << " from " << c.from.value_or(99);
}

TEST_F(KeyboardStrip, TypingALetterFocusesTheSlotNamedWithIt) {
    world.fp.hotKeys.press({hotKeySignature, focusHotKeyID});
    press({NavigationKey::other, "d"});
    EXPECT_EQ(focused(), std::optional<std::size_t>(3)) << "Downloads";
    press({NavigationKey::other, "C"});
    EXPECT_EQ(focused(), std::optional<std::size_t>(2));
    EXPECT_EQ(*world.strip->hover().mouseX(), world.strip->layout().slots[2].centre);
    press({NavigationKey::other, "z"});
    EXPECT_EQ(focused(), std::optional<std::size_t>(2));
    EXPECT_TRUE(button().keys);
}

}  // namespace
}  // namespace orrinet
