#include "strip/SlotDrag.h"

#include <gtest/gtest.h>

#include "StripFixture.h"
#include "strip/StatusStripView.h"

namespace orrinet {
namespace {

using test::StripLayout;
using test::StripWorld;
using K = PointerEvent::Kind;

// Pinned files, web, mail (web running), then the running chat, then Downloads. s = 20, g = 4,
// a 24-point bar: centres files 18, web 42, mail 66, chat 95.
StripLayout threePinned() { return {{"files", "web", "mail"}, {"web", "chat"}}; }

std::vector<DockApp> apps(std::initializer_list<const char*> ids) {
    std::vector<DockApp> out;
    for (const char* id : ids) out.push_back({id, test::appPath(id), id, {}});
    return out;
}

struct DropCase {
    const char* name;
    SlotDrag drag;
    DragDrop expected;
};

class DropTable : public ::testing::TestWithParam<DropCase> {};

// Closed up without the dragged slot, the other pinned slots sit at 18, 42 (and 66): the dragged
// one passes a place once it is past its middle, half a slot (12) on.
TEST_P(DropTable, WhereAReleaseLeavesTheSlot) {
    const SlotMetrics metrics{.iconSize = 20, .spacing = 4, .showDownloads = true, .barHeight = 24};
    EXPECT_EQ(dropFor(GetParam().drag, apps({"files", "web", "mail"}), metrics), GetParam().expected);
}

using D = DragDrop::Kind;
INSTANTIATE_TEST_SUITE_P(
    PinnedAndRunningSlots, DropTable,
    ::testing::Values(DropCase{"PinnedShortOfTheMiddleStays", {"files", true, 0, {29, 10}}, {D::place, 0}},
                      DropCase{"PinnedPastTheMiddleMoves", {"files", true, 0, {31, 10}}, {D::place, 1}},
                      DropCase{"PinnedPastBothGoesLast", {"files", true, 0, {55, 10}}, {D::place, 2}},
                      DropCase{"PinnedFarRightStaysLast", {"files", true, 0, {400, 10}}, {D::place, 2}},
                      DropCase{"MailToTheFront", {"mail", true, 0, {5, 12}}, {D::place, 0}},
                      // Grabbed 5 points right of its centre: the icon, not the pointer, decides.
                      DropCase{"GrabOffsetCounts", {"files", true, 5, {34, 10}}, {D::place, 0}},
                      DropCase{"JustBelowTheBarStillMoves", {"files", true, 0, {31, 24 + 40}}, {D::place, 1}},
                      DropCase{"WellBelowTheBarUnpins", {"files", true, 0, {31, 24 + 41}}, {D::unpin, 0}},
                      DropCase{"RunningInItsOwnGroupStaysRunning", {"chat", false, 0, {80, 10}}, {}},
                      // Over the last pinned cell it takes the nearest place: before mail, at 66.
                      DropCase{"RunningOverTheLastPinnedCellPinsThere", {"chat", false, 0, {77, 10}}, {D::place, 2}},
                      DropCase{"RunningPastTheLastPinnedCellStaysRunning", {"chat", false, 0, {79, 10}}, {}},
                      DropCase{"RunningBetweenFilesAndWebPinsThere", {"chat", false, 0, {31, 10}}, {D::place, 1}},
                      DropCase{"RunningDraggedOffStaysRunning", {"chat", false, 0, {31, 100}}, {}}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(DragPreview, TheOthersMakeRoomAndADetachedSlotLeavesThePinned) {
    const auto pinned = apps({"files", "web", "mail"});
    const auto running = apps({"chat"});
    const auto ids = [](const std::vector<DockApp>& list) {
        std::vector<std::string> out;
        for (const auto& a : list) out.push_back(a.id);
        return out;
    };
    auto moved = previewOf({"files", true, 0, {}}, {D::place, 2}, pinned, running);
    EXPECT_EQ(ids(moved.pinned), (std::vector<std::string>{"web", "mail", "files"}));
    EXPECT_FALSE(moved.detached);
    auto pinning = previewOf({"chat", false, 0, {}}, {D::place, 1}, pinned, running);
    EXPECT_EQ(ids(pinning.pinned), (std::vector<std::string>{"files", "chat", "web", "mail"}));
    EXPECT_TRUE(pinning.running.empty());
    auto off = previewOf({"web", true, 0, {}}, {D::unpin, 0}, pinned, running);
    EXPECT_EQ(ids(off.pinned), (std::vector<std::string>{"files", "mail"}));
    EXPECT_TRUE(off.detached);
}

// Drives the flat strip with left presses, moves and releases, as the bar reports them.
struct DragWorld : StripWorld {
    using StripWorld::StripWorld;
    void send(K kind, Point at) {
        PointerEvent e;
        e.kind = kind;
        e.location = at;
        strip->activation().pointerOverStrip(e);
        fp.queue.runUntilIdle();
    }
    void drag(Point from, std::initializer_list<Point> through) {
        send(K::leftDown, from);
        for (Point p : through) send(K::moved, p);
        send(K::leftUp, through.size() ? *(through.end() - 1) : from);
    }
    StringList stored() const { return std::get<StringList>(fp.defaults.values.at(DockModel::pinnedAppsKey)); }
    std::vector<std::string> runningIDs() const {
        std::vector<std::string> ids;
        for (const auto& a : *strip->dock()->runningOthers) ids.push_back(a.id);
        return ids;
    }
};

TEST(SlotDragging, APinnedSlotMovesAndTheOrderIsStoredWithoutAClick) {
    DragWorld world(threePinned());
    world.drag({18, 12}, {{30, 12}, {60, 14}});
    EXPECT_EQ(world.pinnedIDs(), (std::vector<std::string>{"web", "mail", "files"}));
    EXPECT_EQ(world.stored(), (StringList{"web", "mail", "files"}));
    EXPECT_TRUE(world.fp.workspace.opened.empty());
    EXPECT_FALSE(world.strip->press().current()->has_value());
    EXPECT_FALSE(world.strip->drag().current()->has_value());

    // Back where it started: nothing is written.
    const auto writes = world.fp.defaults.writes.size();
    world.drag({66, 12}, {{40, 12}, {64, 12}});
    EXPECT_EQ(world.fp.defaults.writes.size(), writes);
}

TEST(SlotDragging, APressThatBarelyMovesIsStillAClick) {
    DragWorld world(threePinned());
    world.drag({18, 12}, {{21, 14}});
    EXPECT_EQ(world.fp.workspace.opened, std::vector<Path>{test::appPath("files")});
    EXPECT_EQ(world.pinnedIDs(), (std::vector<std::string>{"files", "web", "mail"}));
}

TEST(SlotDragging, DraggedWellBelowUnpinsAndARunningAppStaysAsARunningSlot) {
    DragWorld world(threePinned());
    world.drag({42, 12}, {{42, 40}, {45, 90}});  // web, which runs
    EXPECT_EQ(world.pinnedIDs(), (std::vector<std::string>{"files", "mail"}));
    EXPECT_EQ(world.stored(), (StringList{"files", "mail"}));
    EXPECT_EQ(world.runningIDs(), (std::vector<std::string>{"web", "chat"}));

    // Brought back up before the release, it stays. While it is off, nothing magnifies.
    const auto hover = [&](Point at) {
        PointerEvent e;
        e.kind = K::moved;
        e.location = at;
        world.fp.statusBar.last->fakeButton.events->handle(e);
        return *world.strip->hover().mouseX();
    };
    world.send(K::leftDown, {42, 12});  // mail, now second
    EXPECT_EQ(hover({42, 40}), 42);
    EXPECT_EQ(hover({42, 90}), std::nullopt);
    EXPECT_EQ(hover({44, 12}), 44);
    world.send(K::leftUp, {44, 12});
    EXPECT_EQ(world.pinnedIDs(), (std::vector<std::string>{"files", "mail"}));
}

TEST(SlotDragging, ARunningSlotDroppedAmongThePinnedIsPinnedThere) {
    DragWorld world(threePinned());
    world.drag({95, 12}, {{70, 12}, {31, 12}});  // chat, between files and web
    EXPECT_EQ(world.pinnedIDs(), (std::vector<std::string>{"files", "chat", "web", "mail"}));
    EXPECT_EQ(world.stored(), (StringList{"files", "chat", "web", "mail"}));
    EXPECT_TRUE(world.runningIDs().empty());

    // Dropped in its own group, or off the strip, it stays as it was.
    DragWorld other(threePinned());
    other.drag({95, 12}, {{88, 12}});
    other.drag({95, 12}, {{60, 200}});
    EXPECT_EQ(other.pinnedIDs(), (std::vector<std::string>{"files", "web", "mail"}));
    EXPECT_EQ(other.runningIDs(), (std::vector<std::string>{"chat"}));
}

TEST(SlotDragging, NothingButAnAppSlotDrags) {
    DragWorld world(threePinned());
    world.drag({124, 12}, {{60, 12}});  // Downloads
    world.drag({80, 12}, {{20, 12}});   // the separator band
    EXPECT_EQ(world.pinnedIDs(), (std::vector<std::string>{"files", "web", "mail"}));
    EXPECT_FALSE(world.strip->drag().current()->has_value());
}

// What the strip draws while a slot is dragged: the dragged icon under the pointer, the others
// gliding to make room; let go, it glides to its place.
TEST(SlotDragView, TheDraggedIconFollowsThePointerAndTheOthersMakeRoom) {
    DragWorld world(threePinned());
    auto view = std::make_shared<StatusStripView>(world.strip, world.strip->dock(), world.strip->settings(), false);
    const auto centre = [&](const std::string& id, TimePoint at) {
        for (const auto& record : view->displayList(at).records)
            if (auto slot = std::get_if<SlotRecord>(&record); slot && slot->id == id) return std::optional(slot->centerX);
        return std::optional<double>();
    };
    const auto now = [&] { return world.fp.queue.now(); };
    centre("files", now());

    world.send(K::leftDown, {18, 12});
    world.send(K::moved, {31, 12});  // files past web's middle: web slides left to 18
    EXPECT_EQ(centre("files", now()), 31);
    EXPECT_EQ(centre("web", now()), 42);  // moving, not jumping
    EXPECT_TRUE(view->isAnimating(now()));
    world.fp.queue.advance(seconds(2));
    EXPECT_EQ(centre("web", now()), 18);
    EXPECT_EQ(centre("files", now()), 31);

    world.send(K::leftUp, {31, 12});
    EXPECT_EQ(centre("files", now()), 31);  // from where it was let go
    world.fp.queue.advance(seconds(2));
    EXPECT_EQ(centre("files", now()), 42);
    EXPECT_FALSE(view->isAnimating(now()));
}

TEST(SlotDragView, ADetachedSlotShowsFadedUnderThePointer) {
    DragWorld world(threePinned());
    auto view = std::make_shared<StatusStripView>(world.strip, world.strip->dock(), world.strip->settings(), false);
    view->displayList(world.fp.queue.now());
    world.send(K::leftDown, {18, 12});
    world.send(K::moved, {25, 100});
    view->displayList(world.fp.queue.now());
    world.fp.queue.advance(seconds(2));
    bool found = false;
    for (const auto& record : view->displayList(world.fp.queue.now()).records) {
        const auto* slot = std::get_if<SlotRecord>(&record);
        if (!slot) continue;
        if (slot->id == "files") {
            found = true;
            EXPECT_EQ(slot->centerX, 25);
            EXPECT_EQ(slot->iconOpacity, StatusStripView::detachedOpacity);
        }
        if (slot->id == "web") {
            EXPECT_EQ(slot->centerX, 18);  // the others closed up
        }
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace orrinet
