// The bar window as anyone can see it from outside: its type, strut, desktop and place, and the
// window list's answer about it.

#include <gtest/gtest.h>
#include <xcb/xinput.h>

#include <QWidget>
#include <algorithm>
#include <limits>

#include "ScriptedXClient.h"
#include "XvfbFixture.h"
#include "backend/qt/CoreCoordinates.h"
#include "backend/x11/OwnConnection.h"
#include "backend/qt/QtIconRasterizer.h"
#include "backend/qt/QtMainQueue.h"
#include "strip/SharpIcons.h"
#include "backend/x11/X11EventMonitor.h"
#include "backend/x11/X11Bar.h"
#include "backend/x11/TopStruts.h"
#include "backend/x11/X11Screens.h"
#include "backend/x11/X11Support.h"
#include "QtDisplay.h"

namespace orrinet {
namespace {

class MemoryDefaults : public UserDefaults {
public:
    std::map<std::string, DefaultsValue> values;
    std::optional<DefaultsValue> objectForKey(const std::string& key) const override {
        auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional(it->second);
    }
    void setObject(const std::string& key, const DefaultsValue& value) override { values[key] = value; }
};

struct Bar {
    testing::QtDisplay qt;
    MemoryDefaults defaults;
    QtMainQueue queue;
    QtIconRasterizer rasterizer;
    SharpIcons icons{rasterizer};
    x11::OwnConnection own;
    X11EventMonitor events{queue, own};
    x11::TopStruts panels{qt};
    X11BarFactory bar{qt, defaults, queue, icons, events, [] { return 24.0; }, [this]() -> x11::TopStruts& { return panels; }};
    std::unique_ptr<StatusItem> item = bar.statusItemWithLength(StatusBar::variableLength);

    xcb_window_t window() const { return static_cast<xcb_window_t>(bar.barWindow()->internalWinId()); }
    bool mapped() {
        return bar.barWindow()->isVisible() && item->isShownOnScreen();
    }
};

std::vector<std::uint32_t> property(xcb_window_t w, const char* name, xcb_atom_t type) {
    const testing::QtDisplay qt;
    return x11::cardinals(qt.connection(), w, qt.atom(name), type);
}

void run(const std::vector<std::string>& argv) {
    backendtest::spawnProcess(argv).waitExit(std::chrono::seconds(10));
}

TEST(StatusItem, IsARightAnchoredTopDockReservingItsSpan) {
    auto& x = backendtest::XSession::get();
    Bar b;
    b.item->setAutosaveName("OrrinetStrip");
    EXPECT_FALSE(b.bar.barWindow()->isVisible()) << "no length, no bar";
    b.item->setLength(120);
    ASSERT_TRUE(x.waitUntil([&] { return b.mapped(); }));

    EXPECT_EQ(b.bar.barWindow()->geometry(), QRect(1280 - 120, 0, 120, 24));
    EXPECT_EQ(property(b.window(), "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM),
              std::vector<std::uint32_t>{b.qt.atom("_NET_WM_WINDOW_TYPE_DOCK")});
    EXPECT_EQ(property(b.window(), "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL),
              (std::vector<std::uint32_t>{0, 0, 24, 0, 0, 0, 0, 0, 1160, 1279, 0, 0}));
    EXPECT_EQ(property(b.window(), "_NET_WM_STRUT", XCB_ATOM_CARDINAL), (std::vector<std::uint32_t>{0, 0, 24, 0}));
    EXPECT_EQ(property(b.window(), "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL), std::vector<std::uint32_t>{0xFFFFFFFFu});
    // The window manager honours the strut.
    EXPECT_TRUE(x.waitUntil([] {
        auto area = property(testing::qtRoot(), "_NET_WORKAREA", XCB_ATOM_CARDINAL);
        return area.size() >= 4 && area[1] == 24;
    }));

    // The button in core coordinates: y up from the bottom of the 800-pixel screen.
    auto* button = b.item->button();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->screenRect(), (Rect{1160, 776, 120, 24}));
    EXPECT_EQ(button->bounds(), (Rect{0, 0, 120, 24}));

    b.item->setLength(200);
    ASSERT_TRUE(x.waitUntil([&] { return b.bar.barWindow()->geometry() == QRect(1080, 0, 200, 24); }));
    EXPECT_EQ(property(b.window(), "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL)[8], 1080u);
}

TEST(StatusItem, KeepsItsPlaceUnderTheAutosaveName) {
    auto& x = backendtest::XSession::get();
    Bar b;
    const auto key = X11Bar::positionKey("OrrinetStrip");
    b.defaults.setDouble(key, 300);
    b.item->setAutosaveName("OrrinetStrip");
    b.item->setLength(100);
    ASSERT_TRUE(x.waitUntil([&] { return b.mapped(); }));
    EXPECT_EQ(b.bar.barWindow()->geometry(), QRect(1280 - 300 - 100, 0, 100, 24));

    // A stored place the screen cannot take puts the bar as near as it can, never off the screen.
    const std::pair<DefaultsValue, int> cases[] = {{-50.0, 1180},
                                                   {1e300, 0},
                                                   {std::numeric_limits<double>::quiet_NaN(), 1180},
                                                   {std::numeric_limits<double>::infinity(), 1180},
                                                   {std::string("300"), 1180}};
    for (const auto& [stored, left] : cases) {
        b.defaults.setObject(key, stored);
        b.item = b.bar.statusItemWithLength(100);
        b.item->setAutosaveName("OrrinetStrip");
        EXPECT_EQ(b.bar.barWindow()->geometry(), QRect(left, 0, 100, 24));
    }
}

class Recorder : public PointerEventSink, public SurfaceContent {
public:
    std::vector<PointerEvent> events;
    void handle(const PointerEvent& event) override { events.push_back(event); }
    void setInvalidate(std::function<void()>) override {}
    DisplayList displayList(TimePoint) override { return {}; }
    bool isAnimating(TimePoint) const override { return false; }

    std::optional<Point> lastMove() const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->kind == PointerEvent::Kind::moved) return it->location;
        return std::nullopt;
    }
};

// Qt no longer reads the bar's motion events; the moves still come, and while a button is held
// they follow the pointer off the bar.
TEST(StatusItem, ReportsPointerMovesReadOnItsOwnConnection) {
    auto& x = backendtest::XSession::get();
    Bar b;
    auto recorder = std::make_shared<Recorder>();
    b.item->button()->host(recorder, recorder);
    b.item->button()->setAcceptsMouseMovedEvents(true);
    b.item->setLength(100);
    ASSERT_TRUE(x.waitUntil([&] { return b.mapped(); }));

    xcb_connection_t* c = testing::qtConnection();
    x11::Reply<xcb_input_xi_get_selected_events_reply_t> selected(
        xcb_input_xi_get_selected_events_reply(c, xcb_input_xi_get_selected_events(c, b.window()), nullptr));
    ASSERT_TRUE(selected);
    bool motion = false, press = false;
    for (auto it = xcb_input_xi_get_selected_events_masks_iterator(selected.get()); it.rem; xcb_input_event_mask_next(&it)) {
        motion |= (xcb_input_event_mask_mask(it.data)[0] & XCB_INPUT_XI_EVENT_MASK_MOTION) != 0;
        press |= (xcb_input_event_mask_mask(it.data)[0] & XCB_INPUT_XI_EVENT_MASK_BUTTON_PRESS) != 0;
    }
    EXPECT_FALSE(motion);
    EXPECT_TRUE(press) << "the window's other events stay selected";

    // The bar spans x 1180..1279, y 0..23.
    run({"xdotool", "mousemove", "1200", "10"});
    run({"xdotool", "mousemove", "1230", "12"});
    EXPECT_TRUE(x.waitUntil([&] { return recorder->lastMove() == Point{50, 12}; }));
    run({"xdotool", "mousemove", "1230", "300"});
    x.sync();
    EXPECT_EQ(recorder->lastMove(), (Point{50, 12})) << "no moves off the bar";

    run({"xdotool", "mousemove", "1210", "5", "mousedown", "1"});
    run({"xdotool", "mousemove", "1100", "200"});
    EXPECT_TRUE(x.waitUntil([&] { return recorder->lastMove() == Point{-80, 200}; })) << "a held button";
    run({"xdotool", "mouseup", "1"});
    run({"xdotool", "mousemove", "0", "799"});
}

// Ctrl-dragging the bar moves it along the top edge and keeps the new place; the hosted content
// sees none of the drag, while a plain press still reaches it.
TEST(StatusItem, MovesWithACtrlDragAndKeepsTheNewPlace) {
    auto& x = backendtest::XSession::get();
    Bar b;
    auto recorder = std::make_shared<Recorder>();
    b.item->button()->host(recorder, recorder);
    b.item->setAutosaveName("OrrinetStrip");
    b.item->setLength(100);
    ASSERT_TRUE(x.waitUntil([&] { return b.mapped(); }));
    const auto key = X11Bar::positionKey("OrrinetStrip");
    const auto placedAt = [&](int left) {
        return x.waitUntil([&] { return b.bar.barWindow()->geometry() == QRect(left, 0, 100, 24); });
    };

    // The bar spans x 1180..1279; the grab point is 20 from its left end.
    run({"xdotool", "mousemove", "1200", "10"});
    x.sync();
    recorder->events.clear();
    run({"xdotool", "keydown", "ctrl", "click", "1", "keyup", "ctrl"});
    x.sync();
    EXPECT_FALSE(b.defaults.objectForKey(key)) << "a click without a move keeps the place";

    run({"xdotool", "keydown", "ctrl", "mousedown", "1", "mousemove", "10", "300"});
    EXPECT_TRUE(placedAt(0)) << "held at the screen's left edge";
    run({"xdotool", "mousemove", "900", "5"});
    EXPECT_TRUE(placedAt(880)) << "the grab point follows the pointer again";
    run({"xdotool", "mouseup", "1", "keyup", "ctrl"});
    EXPECT_TRUE(x.waitUntil([&] { return b.defaults.doubleForKey(key) == 300.0; }));
    EXPECT_TRUE(x.waitUntil([&] {
        auto strut = property(b.window(), "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL);
        return strut.size() == 12 && strut[8] == 880 && strut[9] == 979;
    }));
    // Qt reports the pointer where a press happens just before it; nothing of the drags follows.
    for (const auto& e : recorder->events) {
        using enum PointerEvent::Kind;
        EXPECT_TRUE(e.kind == entered || e.kind == exited || (e.kind == moved && e.location == Point{20, 10}))
            << int(e.kind) << " at " << e.location.x;
    }

    run({"xdotool", "mousedown", "1", "mousemove", "700", "10", "mouseup", "1"});
    EXPECT_TRUE(x.waitUntil([&] {
        return std::any_of(recorder->events.begin(), recorder->events.end(),
                           [](const PointerEvent& e) { return e.kind == PointerEvent::Kind::leftUp; });
    })) << "a plain drag is the content's";
    EXPECT_EQ(b.bar.barWindow()->geometry().x(), 880);

    b.item = b.bar.statusItemWithLength(100);
    b.item->setAutosaveName("OrrinetStrip");
    EXPECT_TRUE(placedAt(880)) << "a new item opens at the kept place";
    run({"xdotool", "mousemove", "0", "799"});
}

// Where the server has a window on the root, not where Qt thinks it is.
QRect serverGeometry(xcb_window_t w) {
    xcb_connection_t* c = testing::qtConnection();
    x11::Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    x11::Reply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, testing::qtRoot(), 0, 0), nullptr));
    if (!geometry || !origin) return {};
    return {origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}

// Another application's panels along the top edge: the bar sits right below those that reserve
// rows over its span, and goes back up when they go.
TEST(StatusItem, SitsBelowOtherPanelsOverItsSpan) {
    auto& x = backendtest::XSession::get();
    Bar b;
    b.item->setLength(100);
    ASSERT_TRUE(x.waitUntil([&] { return b.mapped(); }));
    // Placed, and reserving from the root's top edge down to its own bottom.
    const auto placedAt = [&](int left, int top) {
        return x.waitUntil([&] {
            const int width = b.bar.barWindow()->width();
            auto strut = property(b.window(), "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL);
            return serverGeometry(b.window()) == QRect(left, top, width, 24) && strut.size() == 12 &&
                   strut[2] == std::uint32_t(top + 24) && strut[8] == std::uint32_t(left);
        });
    };
    ASSERT_TRUE(placedAt(1180, 0));

    // The bar spans columns 1180..1279. Each row moves it.
    backendtest::ScriptedXClient client;
    const xcb_window_t panel = client.window("Panel", "panel");
    struct Case {
        const char* what;
        std::uint32_t top;
        std::optional<std::pair<std::uint32_t, std::uint32_t>> span;  // none: _NET_WM_STRUT alone
        int barTop;
    };
    const Case cases[] = {
        {"a panel over the whole span", 30, {{1000, 1279}}, 30},
        {"one ending a column left of it, though its older strut spans the width", 40, {{0, 1179}}, 0},
        {"one over the span's last column", 40, {{1279, 1279}}, 40},
        {"the older strut alone, over the whole width", 20, std::nullopt, 20},
        {"one as tall as the screen", 800, {{0, 1279}}, 0},
    };
    for (const Case& c : cases) {
        if (c.span) client.strut(panel, c.top, c.span->first, c.span->second);
        else client.strut(panel, c.top);
        EXPECT_TRUE(placedAt(1180, c.barTop)) << c.what;
    }

    client.strut(panel, 40, 0, 1100);
    EXPECT_TRUE(placedAt(1180, 0));
    b.item->setLength(200);
    EXPECT_TRUE(placedAt(1080, 40)) << "a wider bar reaches under the panel";

    const xcb_window_t lower = client.window("Panel", "panel");
    client.strut(lower, 60, 1200, 1279);
    EXPECT_TRUE(placedAt(1080, 60)) << "below the lowest of two";
    client.destroy(lower);
    EXPECT_TRUE(placedAt(1080, 40)) << "a panel gone";
    client.destroy(panel);
    EXPECT_TRUE(placedAt(1080, 0)) << "the last one gone";
    x.sync();
    EXPECT_TRUE(placedAt(1080, 0)) << "the bar's own strut never pushes it down";
}

// The menu bar is the lowest reservation another client makes along the primary screen's top
// edge (1280 columns here); this process's own never counts. The window manager lists a new
// window in its own time: each figure is waited for.
TEST(StatusItem, TheMenuBarIsTheLowestPanelOverThePrimaryScreen) {
    auto& x = backendtest::XSession::get();
    const testing::QtDisplay qt;
    const auto measures = [&](double height) { return x.waitUntil([&] { return X11Screens(qt).menuBarHeight() == height; }); };
    EXPECT_EQ(X11Screens(qt).menuBarHeight(), 24) << "no panel";

    backendtest::ScriptedXClient client;
    const xcb_window_t panel = client.window("Panel", "panel");
    client.strut(panel, 30, 1000, 1279);
    EXPECT_TRUE(measures(30)) << "a panel over part of the screen";
    client.strut(panel, 32);
    EXPECT_TRUE(measures(32)) << "the older strut alone";
    client.strut(panel, 40, 1280, 1500);
    EXPECT_TRUE(measures(24)) << "a panel right of the screen";
    const xcb_window_t lower = client.window("Panel", "panel");
    client.strut(panel, 30, 0, 100);
    client.strut(lower, 36, 600, 700);
    EXPECT_TRUE(measures(36)) << "the lower of two";
    client.destroy(lower);

    QWidget own;
    own.setGeometry(0, 0, 100, 50);
    own.show();
    ASSERT_TRUE(x.waitUntil([&] {
        const auto listed = property(testing::qtRoot(), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW);
        return own.internalWinId() && std::count(listed.begin(), listed.end(), own.internalWinId());
    }));
    x11::setCardinals(qt.connection(), static_cast<xcb_window_t>(own.internalWinId()), qt.atom("_NET_WM_STRUT_PARTIAL"),
                      XCB_ATOM_CARDINAL, {0, 0, 50, 0, 0, 0, 0, 0, 0, 99, 0, 0});
    x.sync();
    EXPECT_TRUE(measures(30)) << "this process's own window is no panel";
    EXPECT_EQ(X11Screens(qt).menuBarHeight(), 30);
}

// Monitors added with xrandr for one test, removed again when it ends: the server is shared.
struct AddedMonitors {
    std::vector<std::string> names;
    void add(const std::string& name, const std::string& geometry, bool primary = false) {
        run({"xrandr", "--setmonitor", (primary ? "*" : "") + name, geometry, "none"});
        names.push_back(name);
    }
    void remove(const std::string& name) {
        run({"xrandr", "--delmonitor", name});
        std::erase(names, name);
    }
    ~AddedMonitors() {
        for (const auto& name : names) run({"xrandr", "--delmonitor", name});
    }
};

TEST(StatusItem, FollowsThePrimaryScreenAsMonitorsComeAndGo) {
    auto& x = backendtest::XSession::get();
    Bar b;
    b.item->setLength(100);
    ASSERT_TRUE(x.waitUntil([&] { return b.mapped(); }));
    auto placedAt = [&](int left) {
        return x.waitUntil([&] {
            auto strut = property(b.window(), "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL);
            return b.bar.barWindow()->geometry() == QRect(left, 0, 100, 24) && strut.size() == 12 &&
                   strut[8] == std::uint32_t(left) && strut[9] == std::uint32_t(left + 99);
        });
    };
    ASSERT_TRUE(placedAt(1180));

    AddedMonitors monitors;
    monitors.add("left", "640/169x800/212+0+0", true);
    EXPECT_TRUE(placedAt(540)) << "a new primary screen on the left half takes the bar to its right end";
    EXPECT_EQ(b.item->button()->screenRect(), (Rect{540, 776, 100, 24}));
    monitors.add("right", "640/169x800/212+640+0");
    x.sync();
    EXPECT_TRUE(placedAt(540)) << "a screen that is not primary leaves the bar where it is";
    monitors.remove("left");
    EXPECT_TRUE(placedAt(1180)) << "the primary screen gone, the bar moves to the one that is now primary";
    EXPECT_TRUE(b.mapped());
}

TEST(StatusItemShown, OnlyWhileMappedAndNotCoveredByAFullScreenWindow) {
    auto& x = backendtest::XSession::get();
    Bar b;
    EXPECT_FALSE(b.item->isShownOnScreen()) << "not mapped yet";
    b.item->setLength(150);
    ASSERT_TRUE(x.waitUntil([&] { return b.mapped(); }));
    EXPECT_TRUE(b.item->isShownOnScreen());

    // A full-screen client on top hides the bar.
    auto logo = x.spawn({"xlogo", "-name", "fullscreen-logo"});
    run({"xdotool", "search", "--sync", "--classname", "fullscreen-logo"});
    run({"wmctrl", "-x", "-r", "fullscreen-logo", "-b", "add,fullscreen"});
    EXPECT_TRUE(x.waitUntil([&] { return !b.item->isShownOnScreen(); }));
    logo.stop();
    EXPECT_TRUE(x.waitUntil([&] { return b.item->isShownOnScreen(); }));

    b.item->setLength(0);
    EXPECT_TRUE(x.waitUntil([&] { return !b.item->isShownOnScreen(); }));
}

}  // namespace
}  // namespace orrinet
