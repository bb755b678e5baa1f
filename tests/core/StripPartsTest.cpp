#include <gtest/gtest.h>

#include "StripFixture.h"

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

TEST(StripParts, ReadTheSlotsInOrderWithTheirStateAndFrames) {
    StripWorld world({{"a", "b"}, {"b", "c"}});
    world.fp.workspace.frontmost = world.fp.workspace.running.back();  // c
    world.fp.workspace.notify(WorkspaceNotification::didActivateApplication);
    world.fp.queue.runUntilIdle();
    world.strip->activation().openApp(world.app("a"));  // launching

    const auto parts = partsOf(world).parts();
    EXPECT_EQ(names(parts), (std::vector<std::string>{"a", "b", "c", "Downloads"}));
    EXPECT_EQ(parts[0].description, "opening");
    EXPECT_EQ(parts[1].description, "running");
    EXPECT_EQ(parts[2].description, "running, frontmost");
    EXPECT_TRUE(parts[2].active);
    EXPECT_FALSE(parts[1].active);
    EXPECT_EQ(parts[3].description, "");
    const SlotLayout layout = world.strip->layout();
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i].frame, layout.slots[i].frame) << i;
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
