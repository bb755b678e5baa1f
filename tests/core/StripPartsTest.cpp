#include <gtest/gtest.h>

#include "StripFixture.h"
#include "strip/HotKeyTable.h"

namespace orrinet {
namespace {

using test::appPath;
using test::StripWorld;

AccessibleParts& partsOf(StripWorld& world) {
    auto& parts = world.fp.statusBar.last->fakeButton.accessibleParts;
    EXPECT_TRUE(parts);
    return *parts;
}

std::vector<std::string> names(const std::vector<AccessiblePart>& parts) {
    std::vector<std::string> out;
    for (const auto& part : parts) out.push_back(part.name);
    return out;
}

TEST(StripParts, ReadTheSlotsInOrderWithTheirStateHotKeysAndFrames) {
    StripWorld world({{"a", "b", "d"}, {"b", "c", "e"}});
    world.fp.workspace.frontmost = world.fp.workspace.running[1];  // c
    world.fp.workspace.notify(WorkspaceNotification::didActivateApplication);
    world.fp.queue.runUntilIdle();
    world.strip->activation().openApp(world.app("a"));  // launching

    struct Row {
        std::string id, name, description;
        bool active;
        std::string keyEquivalent;
    };
    const Row rows[] = {
        {"a", "a", "opening", false, "1"},
        {"b", "b", "running", false, "2"},
        {"d", "d", "", false, "3"},
        // Running but not kept: read apart from the pinned ones.
        {"c", "c", "running, frontmost, not kept in Orrinet", true, ""},
        {"e", "e", "running, not kept in Orrinet", false, ""},
        {"downloads", "Downloads", "", false, ""},
    };
    const auto parts = partsOf(world).parts();
    ASSERT_EQ(parts.size(), std::size(rows));
    const SlotLayout layout = world.strip->layout();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i].id, rows[i].id) << i;
        EXPECT_EQ(parts[i].name, rows[i].name) << i;
        EXPECT_EQ(parts[i].description, rows[i].description) << i;
        EXPECT_EQ(parts[i].active, rows[i].active) << i;
        EXPECT_EQ(parts[i].keyEquivalent, rows[i].keyEquivalent) << i;
        EXPECT_EQ(parts[i].keyModifiers, rows[i].keyEquivalent.empty() ? 0u : modifier::control | modifier::option) << i;
        EXPECT_EQ(parts[i].frame, layout.slots[i].frame) << i;
    }

    // The frontmost pinned app.
    world.fp.workspace.frontmost = world.fp.workspace.running[0];  // b
    world.fp.workspace.notify(WorkspaceNotification::didActivateApplication);
    world.fp.queue.runUntilIdle();
    EXPECT_EQ(partsOf(world).parts()[1].description, "running, frontmost");
}

// Observers hear a value before it is stored: every announcement must already read the strip as
// it has become, or a screen reader speaks the state just left (the slot left behind, the app
// that was still launching).
TEST(StripParts, EachAnnouncementReadsTheNewState) {
    StripWorld world({{"a", "b"}, {}});
    world.fp.workspace.install("c", appPath("c"));
    auto& parts = partsOf(world);
    std::vector<std::string> heard;
    parts.setChanged([&] {
        std::string line;
        for (const auto& part : parts.parts())
            line += part.name + (part.focused ? "*" : "") + (part.description.empty() ? "" : "(" + part.description + ")") + " ";
        heard.push_back(line);
    });
    auto lastHeard = [&] { return heard.empty() ? std::string("nothing") : heard.back(); };

    world.fp.hotKeys.press({hotKeySignature, focusHotKeyID});
    EXPECT_EQ(lastHeard(), "a* b Downloads ");
    world.fp.statusBar.last->fakeButton.keys(NavigationKey::right);
    EXPECT_EQ(lastHeard(), "a b* Downloads ");
    world.fp.statusBar.last->fakeButton.keys(NavigationKey::escape);
    EXPECT_EQ(lastHeard(), "a b Downloads ");

    world.strip->activation().openApp(world.app("a"));
    EXPECT_EQ(lastHeard(), "a(opening) b Downloads ");
    world.fp.workspace.launch("a");
    world.fp.workspace.notify(WorkspaceNotification::didLaunchApplication);
    world.fp.queue.runUntilIdle();
    EXPECT_EQ(lastHeard(), "a(running) b Downloads ");

    world.fp.workspace.launch("c");
    world.fp.workspace.notify(WorkspaceNotification::didLaunchApplication);
    world.fp.queue.runUntilIdle();
    EXPECT_EQ(lastHeard(), "a(running) b c(running, not kept in Orrinet) Downloads ");
    world.fp.workspace.frontmost = world.fp.workspace.running.back();
    world.fp.workspace.notify(WorkspaceNotification::didActivateApplication);
    world.fp.queue.runUntilIdle();
    EXPECT_EQ(lastHeard(), "a(running) b c(running, frontmost, not kept in Orrinet) Downloads ");

    world.strip->dock()->unpin("b");
    EXPECT_EQ(lastHeard(), "a(running) c(running, frontmost, not kept in Orrinet) Downloads ");
}

TEST(StripParts, AnEmptyPinnedListReadsAsTheAddButton) {
    StripWorld world({{}, {}, 20, 4, 0.6, false});
    EXPECT_EQ(names(partsOf(world).parts()), std::vector<std::string>{"Add Apps"});
}

TEST(StripParts, PressAndMenuDoWhatAClickAndARightClickDo) {
    StripWorld world({{"a", "b"}, {}});
    auto& parts = partsOf(world);
    parts.press(1);
    EXPECT_EQ(world.fp.workspace.opened, std::vector<Path>{appPath("b")});

    parts.showMenu(0);
    ASSERT_EQ(world.fp.menus.shown.size(), 1u);
    const auto& items = world.fp.menus.shown[0].menu.items;
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const MenuItem& i) { return i.title == "Remove from Orrinet"; }));

    parts.press(2);  // Downloads: its menu, once its folder is listed
    world.fp.queue.runUntilIdle();
    EXPECT_EQ(world.fp.menus.shown.size(), 2u);
    parts.press(3);  // past the end
    parts.showMenu(3);
    EXPECT_EQ(world.fp.workspace.opened.size(), 1u);
    EXPECT_EQ(world.fp.menus.shown.size(), 2u);
}

TEST(StripParts, AnnounceAppsStartingAndQuittingAndPinChanges) {
    StripWorld world({{"a"}, {}});
    auto& parts = partsOf(world);
    int changes = 0;
    parts.setChanged([&] { ++changes; });

    world.fp.workspace.install("c", appPath("c"));
    world.fp.workspace.launch("c");
    world.fp.workspace.notify(WorkspaceNotification::didLaunchApplication);
    world.fp.queue.runUntilIdle();
    EXPECT_GT(changes, 0);
    EXPECT_EQ(names(parts.parts()), (std::vector<std::string>{"a", "c", "Downloads"}));

    changes = 0;
    world.strip->dock()->unpin("a");
    EXPECT_GT(changes, 0);
    EXPECT_EQ(names(parts.parts()), (std::vector<std::string>{"Add Apps", "c", "Downloads"}));

    changes = 0;
    world.fp.workspace.quit("c");
    world.fp.workspace.notify(WorkspaceNotification::didTerminateApplication);
    world.fp.queue.runUntilIdle();
    EXPECT_GT(changes, 0);
    EXPECT_EQ(names(parts.parts()), (std::vector<std::string>{"Add Apps", "Downloads"}));
}

}  // namespace
}  // namespace orrinet
