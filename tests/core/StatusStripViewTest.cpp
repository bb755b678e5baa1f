#include "strip/StatusStripView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "StripFixture.h"

namespace orrinet {
namespace {

using test::StripLayout;
using test::StripWorld;

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", std::round(v * 100) / 100);
    return buf;
}

// One line per record: what it is, where (in the strip's own space), how large and how visible.
std::vector<std::string> summary(const DisplayList& list, double originX = 0) {
    std::vector<std::string> out;
    for (const auto& record : list.records) {
        if (auto add = std::get_if<AddButtonRecord>(&record)) {
            out.push_back("add " + num(add->frame.midX() - originX) + " o" + num(add->opacity));
        } else if (auto sep = std::get_if<SeparatorRecord>(&record)) {
            out.push_back("| " + num(sep->capsule.frame.midX() - originX) + " o" + num(sep->capsule.opacity));
        } else if (auto slot = std::get_if<SlotRecord>(&record)) {
            std::string line = slot->id + " " + num(slot->centerX) + " x" + num(slot->scale) + " o" + num(slot->iconOpacity);
            if (slot->mark.opacity > 0) line += " mark" + num(slot->mark.frame.width) + "/" + num(slot->mark.opacity);
            out.push_back(line);
        }
    }
    return out;
}

SlotRecord slotNamed(const DisplayList& list, const std::string& id) {
    for (const auto& record : list.records)
        if (auto slot = std::get_if<SlotRecord>(&record); slot && slot->id == id) return *slot;
    throw std::runtime_error("no slot " + id);
}

struct World : StripWorld {
    using StripWorld::StripWorld;
    std::shared_ptr<StatusStripView> view(bool floating) {
        return std::make_shared<StatusStripView>(strip, strip->dock(), strip->settings(), floating);
    }
    // The pointer over the strip at x (none: gone, out past the strip's end), as the bar reports it.
    void pointAt(std::optional<double> x) {
        PointerEvent e;
        e.kind = x ? PointerEvent::Kind::moved : PointerEvent::Kind::exited;
        e.location = {x.value_or(10000), 10};
        fp.statusBar.last->fakeButton.events->handle(e);
    }
    // A left press, move or release over the flat strip.
    void click(const PointerEvent& e) { strip->activation().pointerOverStrip(e); }
    // The slot shown pressed, if any.
    std::optional<std::string> pressed() const {
        const auto& p = *strip->press().current();
        return p && p->inside ? std::optional(p->id) : std::nullopt;
    }
    TimePoint now() const { return fp.queue.now(); }
    void pass(double s) { fp.queue.advance(seconds(s)); }
};

struct ListCase {
    const char* name;
    StripLayout layout;
    bool floating;
    std::optional<double> mouseX;
    std::optional<std::string> frontmost;
    std::vector<std::string> expected;
};

class DisplayListTable : public ::testing::TestWithParam<ListCase> {};

TEST_P(DisplayListTable, RecordsInOrderWithCentresScalesAndMarks) {
    const auto& c = GetParam();
    World world(c.layout);
    world.pointAt(c.mouseX);
    world.strip->dock()->frontmost = c.frontmost;
    auto view = world.view(c.floating);
    EXPECT_EQ(summary(view->displayList(world.now()), c.floating ? c.layout.iconSize : 0), c.expected);
    EXPECT_FALSE(view->isAnimating(world.now()));
}

// s 20, g 4, m 0.6: pinned centres 18, 42, 66; a running slot at 95; Downloads at 124.
const StripLayout worked{{"a", "b", "c"}, {"b", "x"}};

INSTANTIATE_TEST_SUITE_P(
    StripView, DisplayListTable,
    ::testing::Values(
        ListCase{"flat", worked, false, 42.0, "x",
                 {"a 18 x1 o1", "b 42 x1 o1 mark4/0.85", "c 66 x1 o1", "| 80.5 o0.25", "x 95 x1 o1 mark10/1",
                  "| 109.5 o0.25", "downloads 124 x1 o1"}},
        ListCase{"floating under b", worked, true, 42.0, "b",
                 {"a 18 x1.3 o1", "b 42 x1.6 o1 mark10/1", "c 66 x1.3 o1", "| 80.5 o0", "x 95 x1 o0",
                  "| 109.5 o0", "downloads 124 x1 o0"}},
        ListCase{"floating between", worked, true, 50.0, std::nullopt,
                 {"a 18 x1.15 o1", "b 42 x1.56 o1 mark4/0.85", "c 66 x1.45 o1", "| 80.5 o0", "x 95 x1.01 o1 mark4/0.85",
                  "| 109.5 o0", "downloads 124 x1 o0"}},
        ListCase{"floating away", worked, true, std::nullopt, std::nullopt,
                 {"a 18 x1 o0", "b 42 x1 o0", "c 66 x1 o0", "| 80.5 o0", "x 95 x1 o0", "| 109.5 o0", "downloads 124 x1 o0"}},
        ListCase{"nothing pinned", StripLayout{{}, {}}, false, std::nullopt, std::nullopt,
                 {"add 18 o1", "| 32.5 o0.25", "downloads 47 x1 o1"}},
        ListCase{"nothing pinned, floating", StripLayout{{}, {}}, true, 18.0, std::nullopt,
                 {"add 18 o0", "| 32.5 o0", "downloads 47 x1.2 o1"}},
        ListCase{"no running, no downloads", StripLayout{{"a", "b"}, {}, 20, 4, 0.6, false}, false, std::nullopt,
                 std::nullopt, {"a 18 x1 o1", "b 42 x1 o1"}},
        ListCase{"magnification off", StripLayout{{"a"}, {}, 22, 12, 0, false}, true, 19.0, std::nullopt,
                 {"a 19 x1 o0"}}),
    [](const auto& testInfo) {
        std::string name = testInfo.param.name;
        for (auto& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(StripView, FramesAreInTheButtonsPointsAndInTheOverlaysPoints) {
    World world(worked);
    ASSERT_EQ(*world.strip->hover().barHeightOnScreen(), 24);
    world.pointAt(42.0);
    auto flat = world.view(false)->displayList(world.now());
    const auto& b = slotNamed(flat, "b");
    EXPECT_EQ(b.iconFrame, (Rect{32, 2, 20, 20}));  // the row centred in the 24-point bar
    EXPECT_TRUE(b.sharp);
    EXPECT_EQ(b.rasterPoints, 20);
    EXPECT_EQ(b.mark.frame, (Rect{40, 20.5, 4, 3}));
    const auto& sep = std::get<SeparatorRecord>(flat.records[3]);
    EXPECT_EQ(sep.capsule.frame, (Rect{80, 5, 1, 14}));

    // The overlay's row starts s = 20 points in; b at 1.6 is 32 points, 1.2 above its slot.
    auto floating = world.view(true)->displayList(world.now());
    const auto& big = slotNamed(floating, "b");
    EXPECT_EQ(big.iconFrame.midX(), 20 + 42);
    EXPECT_NEAR(big.iconFrame.minY(), 2 - 1.2, 1e-12);
    EXPECT_DOUBLE_EQ(big.iconFrame.width, 32);
    EXPECT_FALSE(big.sharp);
    EXPECT_EQ(big.rasterPoints, 40);
    EXPECT_DOUBLE_EQ(big.mark.frame.minY(), 20.5 + 0.9 * 12);
}

// Covers, first in the list: each a slot's column of the bar, in the overlay's points.
std::vector<Rect> covers(const DisplayList& list) {
    std::vector<Rect> out;
    for (const auto& record : list.records) {
        if (auto cover = std::get_if<CoverRecord>(&record)) {
            EXPECT_EQ(cover->opacity, 1);
            out.push_back(cover->frame);
        } else {
            break;
        }
    }
    const auto all = std::count_if(list.records.begin(), list.records.end(),
                                   [](const auto& r) { return std::holds_alternative<CoverRecord>(r); });
    EXPECT_EQ(static_cast<std::size_t>(all), out.size()) << "a cover after a slot would hide part of its icon";
    return out;
}

TEST(StripView, TheOverlayHidesTheBarsCopyOfEachSlotItShows) {
    World world(worked);
    world.pointAt(42.0);
    // a, b and c are magnified under the pointer; x and Downloads are not. Each column is the slot
    // and a point either side, as tall as the bar, 20 points into the overlay.
    EXPECT_EQ(covers(world.view(true)->displayList(world.now())),
              (std::vector<Rect>{{20 + 7, 0, 22, 24}, {20 + 31, 0, 22, 24}, {20 + 55, 0, 22, 24}}));
    EXPECT_TRUE(covers(world.view(false)->displayList(world.now())).empty());
    world.pointAt(std::nullopt);
    EXPECT_TRUE(covers(world.view(true)->displayList(world.now())).empty());
}

TEST(StripView, MagnificationFollowsThePointerWithItsSpringAndSettles) {
    World world(worked);
    auto view = world.view(true);
    int invalidations = 0;
    view->setInvalidate([&] { ++invalidations; });
    view->displayList(world.now());
    EXPECT_FALSE(view->isAnimating(world.now()));

    const TimePoint start = world.now();
    world.pointAt(42.0);
    EXPECT_GE(invalidations, 1);  // the hover's start and the pointer's place each tell the view
    EXPECT_EQ(slotNamed(view->displayList(start), "b").scale, 1);
    world.pass(0.1);
    const double w = 2 * std::numbers::pi / 0.22;
    const double expected = 1.6 - 0.6 * std::exp(-0.8 * w * 0.1) * (std::cos(0.6 * w * 0.1) + 4.0 / 3 * std::sin(0.6 * w * 0.1));
    EXPECT_NEAR(slotNamed(view->displayList(world.now()), "b").scale, expected, 1e-9);
    EXPECT_TRUE(view->isAnimating(world.now()));
    world.pass(0.5);
    const auto settled = view->displayList(world.now());
    EXPECT_EQ(slotNamed(settled, "b").scale, 1.6);
    EXPECT_EQ(slotNamed(settled, "b").iconOpacity, 1);
    EXPECT_FALSE(view->isAnimating(world.now()));

    // Leaving: everything shrinks back and fades out, then nothing is drawn and nothing moves.
    world.pointAt(std::nullopt);
    view->displayList(world.now());
    world.pass(0.1);
    EXPECT_GT(slotNamed(view->displayList(world.now()), "b").iconOpacity, 0);
    world.pass(1);
    EXPECT_EQ(summary(view->displayList(world.now()), 20),
              (std::vector<std::string>{"a 18 x1 o0", "b 42 x1 o0", "c 66 x1 o0", "| 80.5 o0", "x 95 x1 o0", "| 109.5 o0",
                                        "downloads 124 x1 o0"}));
    EXPECT_FALSE(view->isAnimating(world.now()));
}

TEST(StripView, InsertedAndRemovedSlotsGrowAndShrinkWhileNeighboursSlide) {
    World world(worked);
    auto view = world.view(false);
    view->displayList(world.now());

    world.fp.workspace.install("y", test::appPath("y"));
    world.fp.workspace.launch("y");
    world.strip->dock()->refreshRunning();
    auto first = view->displayList(world.now());
    const auto& y = slotNamed(first, "y");
    EXPECT_EQ(y.iconOpacity, 0);
    EXPECT_DOUBLE_EQ(y.iconFrame.width, 10);  // scaled from 0.5 about its centre
    EXPECT_EQ(y.iconFrame.midX(), 119);
    EXPECT_EQ(slotNamed(first, "downloads").centerX, 124);  // starts where it was
    world.pass(0.1);
    const Spring slots{0.3, 0.8};
    auto mid = view->displayList(world.now());
    EXPECT_NEAR(slotNamed(mid, "downloads").centerX, slots.at(124, 0, 148, 0.1).value, 1e-9);
    EXPECT_NEAR(slotNamed(mid, "y").iconOpacity, std::clamp(slots.at(0, 0, 1, 0.1).value, 0.0, 1.0), 1e-9);
    world.pass(1);
    EXPECT_EQ(summary(view->displayList(world.now())).back(), "downloads 148 x1 o1");
    EXPECT_FALSE(view->isAnimating(world.now()));

    world.fp.workspace.quit("x");
    world.strip->dock()->refreshRunning();
    auto leaving = view->displayList(world.now());
    EXPECT_EQ(slotNamed(leaving, "x").iconOpacity, 1);  // still there, fading from here on
    EXPECT_TRUE(view->isAnimating(world.now()));
    world.pass(0.15);
    EXPECT_LT(slotNamed(view->displayList(world.now()), "x").iconOpacity, 1);
    world.pass(1);
    EXPECT_EQ(summary(view->displayList(world.now())),
              (std::vector<std::string>{"a 18 x1 o1", "b 42 x1 o1 mark4/0.85", "c 66 x1 o1", "| 80.5 o0.25",
                                        "y 95 x1 o1 mark4/0.85", "| 109.5 o0.25", "downloads 124 x1 o1"}));
    EXPECT_FALSE(view->isAnimating(world.now()));
}

TEST(StripView, LaunchingSlotsPulseAndPulseAgainWhenShownAnew) {
    World world(StripLayout{{"a", "b"}, {}});
    auto view = world.view(false);
    view->displayList(world.now());
    world.strip->activation().openApp(world.app("a"));
    view->displayList(world.now());
    world.pass(0.45);
    EXPECT_NEAR(slotNamed(view->displayList(world.now()), "a").iconOpacity, 0.4, 1e-9);
    EXPECT_TRUE(slotNamed(view->displayList(world.now()), "a").isLaunching);

    // A new view (the slot shown anew) pulses from its first render.
    auto again = world.view(false);
    again->displayList(world.now());
    world.pass(0.225);
    EXPECT_NEAR(slotNamed(again->displayList(world.now()), "a").iconOpacity, 0.7, 1e-9);

    // The overlay's unmagnified copy asks for no frames for a pulse nobody sees.
    auto floating = world.view(true);
    floating->displayList(world.now());
    EXPECT_FALSE(floating->isAnimating(world.now()));

    world.pass(10);  // the launch mark ends
    view->displayList(world.now());
    world.pass(0.2);
    EXPECT_EQ(slotNamed(view->displayList(world.now()), "a").iconOpacity, 1);
    EXPECT_FALSE(view->isAnimating(world.now()));
}

TEST(StripView, ActiveMarkChangesWithEaseOut) {
    World world(StripLayout{{"a"}, {"a"}});
    auto view = world.view(false);
    view->displayList(world.now());
    world.strip->dock()->frontmost = std::string("a");
    view->displayList(world.now());
    world.pass(0.075);
    const auto& a = slotNamed(view->displayList(world.now()), "a");
    EXPECT_NEAR(a.mark.frame.width, 4 + 6 * ease(Curve::easeOut, 0.5), 1e-9);
    EXPECT_NEAR(a.mark.opacity, 0.85 + 0.15 * ease(Curve::easeOut, 0.5), 1e-9);
    EXPECT_TRUE(a.mark.accent);  // the frontmost app's colour at once
    world.pass(0.1);
    EXPECT_EQ(slotNamed(view->displayList(world.now()), "a").mark.frame.width, 10);
    EXPECT_FALSE(view->isAnimating(world.now()));
}

PointerEvent pointer(PointerEvent::Kind kind, double x, double y = 12) { return {kind, {x, y}}; }

TEST(StripView, AClickOnASlotPressesItAndRunsItsAction) {
    World world(worked);
    auto flat = world.view(false);
    auto floating = world.view(true);
    flat->displayList(world.now());
    floating->displayList(world.now());
    using K = PointerEvent::Kind;

    world.click(pointer(K::leftDown, 50));  // b spans 32 to 52
    EXPECT_EQ(world.pressed(), "b");
    // Both copies show the press; it springs in with response 0.2 from the next frame.
    flat->displayList(world.now());
    floating->displayList(world.now());
    world.pass(1);
    for (auto* view : {flat.get(), floating.get()}) {
        const auto& b = slotNamed(view->displayList(world.now()), "b");
        EXPECT_TRUE(b.pressed);
        EXPECT_EQ(b.brightness, -0.25);
    }
    EXPECT_DOUBLE_EQ(slotNamed(flat->displayList(world.now()), "b").iconFrame.width, 17);
    world.click(pointer(K::leftUp, 51));
    EXPECT_EQ(world.pressed(), std::nullopt);
    ASSERT_EQ(world.fp.workspace.opened.size(), 1u);
    EXPECT_EQ(world.fp.workspace.opened[0], test::appPath("b"));

    // Slid off before the release: the press ends there and nothing opens. (An app's slot
    // would be dragged instead.)
    world.click(pointer(K::leftDown, 124));
    EXPECT_EQ(world.pressed(), "downloads");
    world.click(pointer(K::moved, 124, 40));
    EXPECT_EQ(world.pressed(), std::nullopt);
    world.click(pointer(K::moved, 124));
    EXPECT_EQ(world.pressed(), "downloads");
    world.click(pointer(K::leftUp, 66));
    EXPECT_EQ(world.pressed(), std::nullopt);
    EXPECT_EQ(world.fp.workspace.opened.size(), 1u);
    world.fp.queue.runUntilIdle();
    EXPECT_TRUE(world.fp.menus.shown.empty());

    // An app's slot pressed and moved away is a drag: the press ends, and its release clicks nothing.
    world.click(pointer(K::leftDown, 95));
    EXPECT_EQ(world.pressed(), "x");
    world.click(pointer(K::moved, 95, 40));
    EXPECT_EQ(world.pressed(), std::nullopt);
    world.click(pointer(K::moved, 95));
    EXPECT_EQ(world.pressed(), std::nullopt);
    world.click(pointer(K::leftUp, 95));
    EXPECT_EQ(world.fp.workspace.opened.size(), 1u);

    // Spacing and separators take no clicks (the floating copy takes no input at all).
    for (double x : {29.0, 80.5}) {
        world.click(pointer(K::leftDown, x));
        world.click(pointer(K::leftUp, x));
    }
    EXPECT_EQ(world.pressed(), std::nullopt);
    EXPECT_EQ(world.fp.workspace.opened.size(), 1u);

    // The Downloads slot opens its menu.
    world.click(pointer(K::leftDown, 124));
    EXPECT_EQ(world.pressed(), "downloads");
    world.click(pointer(K::leftUp, 124));
    world.fp.queue.runUntilIdle();  // once its folder is listed
    EXPECT_EQ(world.fp.menus.shown.size(), 1u);
}

TEST(StripView, TheAddButtonOpensSettingsAndShowsItsPressInTheBarOnly) {
    World world(StripLayout{{}, {}});
    auto flat = world.view(false);
    auto floating = world.view(true);
    flat->displayList(world.now());
    floating->displayList(world.now());
    world.click(pointer(PointerEvent::Kind::leftDown, 18));
    EXPECT_EQ(world.pressed(), "");  // the add button has no identifier of its own
    flat->displayList(world.now());
    floating->displayList(world.now());
    world.pass(1);
    const auto add = std::get<AddButtonRecord>(flat->displayList(world.now()).records[0]);
    EXPECT_DOUBLE_EQ(add.frame.width, 16 * 0.85);
    const auto overlayAdd = std::get<AddButtonRecord>(floating->displayList(world.now()).records[0]);
    EXPECT_DOUBLE_EQ(overlayAdd.frame.width, 16);
    EXPECT_FALSE(floating->isAnimating(world.now()));
    world.click(pointer(PointerEvent::Kind::leftUp, 18));
    EXPECT_EQ(world.fp.settingsWindows.made, 1);
}

TEST(StripView, ThePressIsAnnouncedOnlyWhenItChanges) {
    World world(worked);
    int announced = 0;
    auto token = world.strip->press().current().subscribe([&](const auto&) { ++announced; });
    using K = PointerEvent::Kind;
    world.click(pointer(K::leftDown, 18));
    world.click(pointer(K::moved, 19));  // still on a: nothing new
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(world.pressed(), "a");
    world.click(pointer(K::moved, 42));  // over b: a drag now, which ends the press
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(world.pressed(), std::nullopt);
    world.click(pointer(K::leftUp, 42));  // ended already: nothing more to announce
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(*world.strip->press().current(), std::nullopt);
    EXPECT_TRUE(world.fp.workspace.opened.empty());
    world.click(pointer(K::leftDown, 29));  // nothing pressed, nothing to end
    EXPECT_EQ(announced, 2);
}

TEST(StripView, AGoneControllerDrawsNothing) {
    auto world = std::make_unique<World>(worked);
    auto view = world->view(false);
    const TimePoint now = world->now();
    world->strip.reset();
    EXPECT_TRUE(view->displayList(now).records.empty());
    EXPECT_FALSE(view->isAnimating(now));
}

}  // namespace
}  // namespace orrinet
