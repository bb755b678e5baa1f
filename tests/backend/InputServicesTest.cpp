// Hot keys, the global pointer monitor and the overlay's input transparency, driven with real
// synthetic input.

#include <gtest/gtest.h>
#include <xcb/shape.h>

#include <QMouseEvent>
#include <QWindow>
#include <QWidget>

#include "XvfbFixture.h"
#include "backend/x11/OwnConnection.h"
#include "backend/qt/QtIconRasterizer.h"
#include "backend/qt/QtMainQueue.h"
#include "backend/x11/X11EventMonitor.h"
#include "backend/x11/X11HotKeys.h"
#include "backend/x11/X11Overlay.h"
#include "backend/x11/X11Support.h"
#include "strip/SharpIcons.h"
#include "QtDisplay.h"

namespace orrinet {
namespace {

using namespace std::chrono_literals;

void run(const std::vector<std::string>& argv) { backendtest::spawnProcess(argv).waitExit(10s); }

constexpr std::uint32_t ctrlAlt = hotKeyModifier::control | hotKeyModifier::option;

TEST(HotKeys, DigitKeyCodesMapToTheDigitsInTableOrder) {
    std::vector<std::uint32_t> codes{18, 19, 20, 21, 23, 22, 26, 28, 25};
    for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(X11HotKeys::keysymForKeyCode(codes[i]), 0x31 + i);
    EXPECT_EQ(X11HotKeys::keysymForKeyCode(29), 0x30u) << "0 gives the strip the keyboard";
    EXPECT_EQ(X11HotKeys::keysymForKeyCode(30), 0u) << "no other key is a hot key";
}

TEST(HotKeys, CtrlAltDigitReachesTheHandlerWhateverTheLockKeys) {
    auto& x = backendtest::XSession::get();
    const testing::QtDisplay qt;
    X11HotKeys keys(qt);
    std::vector<std::uint32_t> pressed;
    auto handler = keys.installHandler([&](HotKeyID id) { pressed.push_back(id.id); });
    auto one = keys.registerHotKey(18, ctrlAlt, {0x4F524E31, 1});
    auto five = keys.registerHotKey(23, ctrlAlt, {0x4F524E31, 5});
    ASSERT_TRUE(one && five);

    run({"xdotool", "key", "ctrl+alt+1"});
    ASSERT_TRUE(x.waitUntil([&] { return pressed.size() == 1; }));
    run({"xdotool", "key", "Caps_Lock", "ctrl+alt+5", "Caps_Lock"});
    ASSERT_TRUE(x.waitUntil([&] { return pressed.size() == 2; }));
    EXPECT_EQ(pressed, (std::vector<std::uint32_t>{1, 5}));

    // A released registration no longer fires.
    five.reset();
    run({"xdotool", "key", "ctrl+alt+5"});
    x.sync();
    EXPECT_EQ(pressed.size(), 2u);
}

// The keyboard's mapping is read once and again when it changes: a digit moved to another key
// is grabbed there, as another client that tries to take it finds. The server is shared, so the
// mapping is put back.
TEST(HotKeys, FollowAKeyThatMovesToAnotherCode) {
    auto& x = backendtest::XSession::get();
    const testing::QtDisplay qt;
    X11HotKeys keys(qt);
    auto one = keys.registerHotKey(18, ctrlAlt, {0, 1});
    ASSERT_TRUE(one);
    xcb_connection_t* other = xcb_connect(x.display().c_str(), nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    // Whether Ctrl+Alt on `code` is free for another client (taken and let go again if so).
    const auto freeFor = [&](xcb_keycode_t code) {
        const auto mods = static_cast<std::uint16_t>(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1);
        x11::Reply<xcb_generic_error_t> error(xcb_request_check(
            other, xcb_grab_key_checked(other, 1, root, mods, code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));
        xcb_ungrab_key(other, code, root, mods);
        xcb_flush(other);
        return !error;
    };
    EXPECT_FALSE(freeFor(10));

    run({"xmodmap", "-e", "keycode 10 = F13", "-e", "keycode 199 = 1 exclam"});
    EXPECT_TRUE(x.waitUntil([&] { return !freeFor(199) && freeFor(10); })) << "moved to its new key";
    run({"xmodmap", "-e", "keycode 199 =", "-e", "keycode 10 = 1 exclam"});
    EXPECT_TRUE(x.waitUntil([&] { return !freeFor(10) && freeFor(199); })) << "back on its own key";
    xcb_disconnect(other);
}

TEST(HotKeys, ACombinationAnotherClientHoldsIsSkippedAndTheOthersWork) {
    auto& x = backendtest::XSession::get();
    // Another client grabs Ctrl+Alt+2 with Num Lock only: one variant taken is enough to refuse.
    xcb_connection_t* other = xcb_connect(x.display().c_str(), nullptr);
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    xcb_keycode_t two = 11;  // the "2" key of the server's default map
    xcb_grab_key(other, 1, root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_2, two, XCB_GRAB_MODE_ASYNC,
                 XCB_GRAB_MODE_ASYNC);
    free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));

    const testing::QtDisplay qt;
    X11HotKeys keys(qt);
    std::vector<std::uint32_t> pressed;
    auto handler = keys.installHandler([&](HotKeyID id) { pressed.push_back(id.id); });
    EXPECT_EQ(keys.registerHotKey(19, ctrlAlt, {0, 2}), nullptr);
    auto three = keys.registerHotKey(20, ctrlAlt, {0, 3});
    ASSERT_NE(three, nullptr);
    run({"xdotool", "key", "ctrl+alt+3"});
    EXPECT_TRUE(x.waitUntil([&] { return pressed == std::vector<std::uint32_t>{3}; }));

    // The refused combination left no partial grab: once the other client lets go, it can be taken.
    // The server drops the other client's grab when it notices the closed connection.
    xcb_disconnect(other);
    std::unique_ptr<HotKeyRegistration> taken;
    EXPECT_TRUE(x.waitUntil([&] {
        taken = keys.registerHotKey(19, ctrlAlt, {0, 2});
        return taken != nullptr;
    }));
}

TEST(EventMonitor, ReportsRawPointerMovesOnlyWhileAHandlerIsInstalled) {
    auto& x = backendtest::XSession::get();
    QtMainQueue clock;
    x11::OwnConnection own;
    X11EventMonitor monitor(clock, own);
    int moves = 0;
    Point seen;
    {
        auto token = monitor.addGlobalMouseMovedMonitor([&](Point p) {
            ++moves;
            seen = p;
        });
        ASSERT_TRUE(token);
        run({"xdotool", "mousemove", "100", "100"});
        run({"xdotool", "mousemove_relative", "5", "5"});
        // Where the core expects it: y up from the bottom of the 800-pixel screen.
        EXPECT_TRUE(x.waitUntil([&] { return seen == Point{105, 695}; })) << seen.x << "," << seen.y;
    }
    x.sync();
    int before = moves;
    run({"xdotool", "mousemove_relative", "5", "5"});
    x.sync();
    EXPECT_EQ(moves, before);
}

// Over a window whose moves it reads, the monitor takes the pointer's place from the move itself;
// off it, from the server. Either way the place is where the pointer went last.
TEST(EventMonitor, ReportsThePointerOnAndOffAWindowWhoseMovesItReads) {
    auto& x = backendtest::XSession::get();
    xcb_connection_t* c = testing::qtConnection();
    const xcb_window_t watched = xcb_generate_id(c);
    const std::uint32_t overrideRedirect = 1;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, watched, testing::qtRoot(), 100, 100, 200, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
    xcb_map_window(c, watched);
    x.sync();
    run({"xdotool", "mousemove", "100", "100"});
    QtMainQueue clock;
    x11::OwnConnection own;
    X11EventMonitor monitor(clock, own);
    std::optional<QPointF> local;
    Point seen;
    auto moves = monitor.addWindowMotionHandler(watched, [&](QPointF p) { local = p; });
    auto token = monitor.addGlobalMouseMovedMonitor([&](Point p) { seen = p; });
    ASSERT_TRUE(moves && token);

    // Relative moves, as a mouse makes them: a warp makes no raw motion. Core coordinates: y up
    // from the bottom of the 800-pixel screen.
    const struct {
        int dx, dy;
        Point core;
    } path[] = {{50, 30, {150, 670}}, {250, 370, {400, 300}}, {-240, -360, {160, 660}}, {0, 160, {160, 500}}};
    for (const auto& by : path) {
        run({"xdotool", "mousemove_relative", "--", std::to_string(by.dx), std::to_string(by.dy)});
        EXPECT_TRUE(x.waitUntil([&] { return seen == by.core; })) << by.core.x << "," << by.core.y << ": " << seen.x << "," << seen.y;
    }
    EXPECT_EQ(local, QPointF(60, 40));
    xcb_destroy_window(c, watched);
}

class ClickCounter : public QWidget {
public:
    int clicks = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++clicks; }
};

class Square : public SurfaceContent {
public:
    void setInvalidate(std::function<void()>) override {}
    DisplayList displayList(TimePoint) override {
        DisplayList list;
        SlotRecord slot;
        slot.id = "a";
        slot.icon = Image("xlogo");
        slot.iconFrame = Rect{10, 10, 30, 30};
        slot.rasterPoints = 30;
        list.records.push_back(slot);
        return list;
    }
    bool isAnimating(TimePoint) const override { return false; }
};

TEST(OverlayPanel, LetsClicksThroughAndShowsOnlyWhatItDrawsWithoutACompositor) {
    auto& x = backendtest::XSession::get();
    ClickCounter below;
    below.setGeometry(200, 200, 300, 200);
    below.show();
    ASSERT_TRUE(x.waitUntil([&] { return below.windowHandle() && below.windowHandle()->isExposed(); }));

    QtMainQueue clock;
    QtIconRasterizer rasterizer;
    SharpIcons icons(rasterizer);
    x11::OwnConnection own;
    const testing::QtDisplay qt;
    X11OverlayFactory factory(clock, icons, qt, own);
    auto panel = factory.makeOverlayPanel({0, 0, 1, 1});
    panel->setContent(std::make_shared<Square>());
    // Core coordinates: y up from the bottom of the 800-pixel screen.
    panel->setFrame({200, 400, 300, 200}, true);
    panel->orderFrontRegardless();
    ASSERT_TRUE(x.waitUntil([&] { return panel->isVisible(); }));
    x.sync();

    const xcb_window_t window = static_cast<X11Overlay&>(*panel).window();
    xcb_connection_t* c = testing::qtConnection();
    x11::Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    ASSERT_TRUE(geometry);
    EXPECT_EQ(QRect(geometry->x, geometry->y, geometry->width, geometry->height), QRect(200, 200, 300, 200));
    x11::Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    EXPECT_TRUE(attributes->override_redirect);
    EXPECT_EQ(x11::cardinals(c, window, qt.atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM),
              std::vector<std::uint32_t>{qt.atom("_NET_WM_WINDOW_TYPE_DND")});
    auto rectangles = [&](xcb_shape_kind_t kind) {
        x11::Reply<xcb_shape_get_rectangles_reply_t> r(
            xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, window, kind), nullptr));
        std::vector<QRect> list;
        auto* data = xcb_shape_get_rectangles_rectangles(r.get());
        for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(r.get()); ++i)
            list.emplace_back(data[i].x, data[i].y, data[i].width, data[i].height);
        return list;
    };
    EXPECT_TRUE(rectangles(XCB_SHAPE_SK_INPUT).empty());
    EXPECT_TRUE(x.waitUntil([&] {
        QRegion shape;
        for (const QRect& r : rectangles(XCB_SHAPE_SK_BOUNDING)) shape += r;
        return !shape.isEmpty() && QRegion(10, 10, 30, 30).contains(shape.boundingRect());
    }));

    // A click on the drawn square lands on the window below.
    run({"xdotool", "mousemove", "225", "225", "click", "1"});
    EXPECT_TRUE(x.waitUntil([&] { return below.clicks == 1; }));
}

}  // namespace
}  // namespace orrinet
