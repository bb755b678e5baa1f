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
    void press(NavigationKey key) {
        ASSERT_TRUE(button().keys) << "the strip does not have the keyboard";
        button().keys(key);
    }
    std::optional<std::size_t> focused() const { return *world.strip->keyboardFocus(); }
    // The ids of the slots the bar draws as focused.
    std::vector<std::string> drawnFocused() {
        std::vector<std::string> ids;
        for (const auto& record : button().content->displayList(world.fp.queue.now()).records)
            if (auto* slot = std::get_if<SlotRecord>(&record); slot && slot->focused) ids.push_back(slot->id);
        return ids;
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
    EXPECT_EQ(drawnFocused(), std::vector<std::string>{"a"});

    press(NavigationKey::right);
    press(NavigationKey::right);
    EXPECT_EQ(focused(), std::optional<std::size_t>(2));
    EXPECT_EQ(*world.strip->hover().mouseX(), layout.slots[2].centre);
    EXPECT_EQ(focusedParts(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(drawnFocused(), std::vector<std::string>{"c"});

    press(NavigationKey::escape);
    EXPECT_FALSE(button().keys);  // the keyboard goes back
    EXPECT_EQ(focused(), std::nullopt);
    EXPECT_FALSE(world.strip->hover().isHovering());
    EXPECT_EQ(focusedParts(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(drawnFocused().empty());
}

TEST_F(KeyboardStrip, ReturnOpensTheFocusedAppAndTheMenuKeyItsMenu) {
    world.fp.hotKeys.press({hotKeySignature, focusHotKeyID});
    press(NavigationKey::right);
    press(NavigationKey::activate);
    EXPECT_EQ(world.fp.workspace.opened, std::vector<Path>{test::appPath("b")});
    press(NavigationKey::menu);
    ASSERT_EQ(world.fp.menus.shown.size(), 1u);
    const auto& items = world.fp.menus.shown[0].menu.items;
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const MenuItem& i) { return i.title == "Remove from Orrinet"; }));
    EXPECT_TRUE(button().keys);  // the strip keeps the keyboard
    press(NavigationKey::end);
    press(NavigationKey::activate);  // Downloads: its menu, once its folder is listed
    world.fp.queue.runUntilIdle();
    EXPECT_EQ(world.fp.menus.shown.size(), 2u);
}

}  // namespace
}  // namespace orrinet
