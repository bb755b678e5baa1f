// The overlay drawn by the X server: what it draws, against the widget painter, and what the
// screen shows as its content moves, without a compositor.

#include <gtest/gtest.h>
#include <xcb/shape.h>

#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "XvfbFixture.h"
#include "backend/x11/OwnConnection.h"
#include "backend/qt/QtIconRasterizer.h"
#include "backend/qt/PaintHelpers.h"
#include "backend/qt/QtMainQueue.h"
#include "backend/x11/RenderPainter.h"
#include "backend/qt/StripPainter.h"
#include "backend/x11/X11Overlay.h"
#include "backend/x11/X11Support.h"
#include "strip/SharpIcons.h"
#include "QtDisplay.h"

namespace orrinet {
namespace {

// A 64 x 64 icon whose left half is transparent and whose right half has a gradient, so that
// misplaced or misscaled pixels show.
class OverlayDrawing : public ::testing::Test {
protected:
    testing::QtDisplay qt;
    void SetUp() override {
        backendtest::XSession::get();
        ASSERT_TRUE(dir.isValid());
        QImage half(64, 64, QImage::Format_ARGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) half.setPixel(x, y, x < 32 ? 0u : qRgba(x * 4, y * 4, 128, 255));
        iconPath = dir.filePath(QStringLiteral("half.png")).toStdString();
        ASSERT_TRUE(half.save(QString::fromStdString(iconPath)));
    }

    SlotRecord slot(Rect frame, double rasterPoints, bool sharp) const {
        SlotRecord r;
        r.id = "app";
        r.icon = Image(iconPath);
        r.iconFrame = frame;
        r.rasterPoints = rasterPoints;
        r.sharp = sharp;
        return r;
    }

    QTemporaryDir dir;
    std::string iconPath;
    QtIconRasterizer rasterizer;
    SharpIcons icons{rasterizer};
};

// The pixels of a 32-bit server picture's pixmap, premultiplied ARGB as QImage keeps them.
QImage readBack(xcb_connection_t* c, xcb_pixmap_t pixmap, int w, int h) {
    x11::Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, 0, 0, std::uint16_t(w), std::uint16_t(h), ~0u), nullptr));
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    if (!reply) return {};
    std::memcpy(image.bits(), xcb_get_image_data(reply.get()), std::size_t(w) * h * 4);
    return image;
}

TEST_F(OverlayDrawing, DrawsWhatTheWidgetPainterDraws) {
    DisplayList list;
    list.records.push_back(slot({10, 4, 30, 30}, 30, true));           // copied 1:1
    list.records.push_back(slot({50.3, 2.6, 41.7, 41.7}, 44, false));  // magnified, off the pixel grid
    SlotRecord faded = slot({100, 4, 24, 24}, 44, false);
    faded.iconOpacity = 0.6;
    faded.mark = CapsuleRecord{{104, 36, 16, 3}, 0.9, 0};
    list.records.push_back(faded);
    list.records.push_back(SeparatorRecord{CapsuleRecord{{132.5, 6, 1.5, 28}, 1, 0}});
    list.records.push_back(AddButtonRecord{{140, 8, 22, 22}, 1, 0});
    SlotRecord focused = slot({184.3, 6.6, 33, 33}, 44, false);  // magnified 1.5 times, with its ring
    focused.scale = 1.5;
    focused.focused = true;
    list.records.push_back(focused);

    for (double ratio : {1.0, 2.0}) {
        const int w = int(230 * ratio), h = int(48 * ratio);
        QImage expected(w, h, QImage::Format_ARGB32_Premultiplied);
        expected.setDevicePixelRatio(ratio);
        expected.fill(Qt::transparent);
        {
            QPainter painter(&expected);
            paintDisplayList(painter, list, ratio, icons, Qt::black);
        }

        x11::OwnConnection own;
        xcb_connection_t* c = own.get();
        x11::RenderPainter server(c, own.screen()->root, icons);
        ASSERT_TRUE(server.usable());
        xcb_pixmap_t pixmap = xcb_generate_id(c);
        xcb_create_pixmap(c, 32, pixmap, own.screen()->root, std::uint16_t(w), std::uint16_t(h));
        xcb_render_picture_t picture = xcb_generate_id(c);
        xcb_render_create_picture(c, picture, pixmap, server.argb32(), 0, nullptr);
        server.clear(picture, {{0, 0, std::uint16_t(w), std::uint16_t(h)}});
        server.paint(list, ratio, picture, Qt::black, Qt::white);
        const QImage drawn = readBack(c, pixmap, w, h);
        ASSERT_FALSE(drawn.isNull());

        // Inside what is drawn, the two agree; the edges of scaled shapes are antialiased by
        // different rasterizers, over transparency or over an icon (the ring's inner corners), so
        // there only what is at least half covered is compared.
        auto differ = [](QRgb a, QRgb b) {
            return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                             std::abs(qAlpha(a) - qAlpha(b))}) > 24;
        };
        auto solid = [&](int x, int y) {
            const QRgb centre = expected.pixel(x, y);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb near = expected.pixel(std::clamp(x + dx, 0, w - 1), std::clamp(y + dy, 0, h - 1));
                    if (qAlpha(near) < 255 || differ(near, centre)) return false;
                }
            return true;
        };
        int inside = 0, off = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!solid(x, y)) continue;
                ++inside;
                off += differ(expected.pixel(x, y), drawn.pixel(x, y));
            }
        EXPECT_GT(inside, 0);
        EXPECT_EQ(off, 0) << "at " << ratio << "x, " << off << " of " << inside << " inner pixels differ";
        auto halfCovered = [](const QImage& image, int from, int to) {
            QRect bounds;
            for (int y = 0; y < image.height(); ++y)
                for (int x = from; x < to; ++x)
                    if (qAlpha(image.pixel(x, y)) >= 128) bounds |= QRect(x, y, 1, 1);
            return bounds;
        };
        // Column ranges of each record, in points.
        for (auto [from, to] : {std::pair{0, 45}, {45, 97}, {97, 130}, {130, 139}, {139, 170}, {170, 230}}) {
            const QRect a = halfCovered(expected, int(from * ratio), int(to * ratio));
            const QRect b = halfCovered(drawn, int(from * ratio), int(to * ratio));
            EXPECT_FALSE(a.isEmpty());
            EXPECT_LE((a.topLeft() - b.topLeft()).manhattanLength(), 1) << from << " at " << ratio << "x";
            EXPECT_LE((a.bottomRight() - b.bottomRight()).manhattanLength(), 1) << from << " at " << ratio << "x";
        }
        // The ring grows with its icon: 2.5 points around the bar's icon are 3.75 at 1.5 times.
        const QRect ring = halfCovered(drawn, int(170 * ratio), w);
        EXPECT_NEAR(ring.left(), (184.3 - 3.75) * ratio, 1) << ratio << "x";
        EXPECT_NEAR(ring.right() + 1, (184.3 + 33 + 3.75) * ratio, 1) << ratio << "x";
        const QRect sharp(int(10 * ratio), int(4 * ratio), int(30 * ratio), int(30 * ratio));
        EXPECT_EQ(drawn.copy(sharp), expected.copy(sharp)) << "a 1:1 icon is its raster, pixel for pixel";
        xcb_render_free_picture(c, picture);
        xcb_free_pixmap(c, pixmap);
    }
}

// Magnified icons go to whole pixels, drawn from copies the server scaled once, where the widget
// painter draws them where they fall. Moved and resized by at most half a pixel, an icon differs
// from the exact one where its colour changes fastest: along its outline and at the step in the
// middle of the test icon, a column or row in every fifteen on these sizes (measured: 7% at 1x,
// 4% at 1.5x, 3% at 2x). Elsewhere only rounding remains (4 or less). So: at most 10% of the
// drawn pixels may differ by more than 16 in a channel, and each icon's outline stays within a
// pixel of the exact one.
TEST_F(OverlayDrawing, DrawsMagnifiedIconsOnWholePixelsCloseToTheWidgetPainter) {
    DisplayList list;
    std::vector<std::pair<double, double>> columns;  // of each icon, in points
    double x = 4.3;
    for (double size : {22.0, 24.37, 27.5, 30.81, 33.26, 35.2}) {
        list.records.push_back(slot({x, 2.6 + size / 50, size, size}, 44, false));
        columns.emplace_back(x - 3, x + size + 3);
        x += size + 6.45;
    }
    x11::OwnConnection own;
    xcb_connection_t* c = own.get();
    x11::RenderPainter server(c, own.screen()->root, icons);
    ASSERT_TRUE(server.usable());
    for (double ratio : {1.0, 1.5, 2.0}) {
        const int w = int(std::ceil(x * ratio)), h = int(44 * ratio);
        QImage expected(w, h, QImage::Format_ARGB32_Premultiplied);
        expected.setDevicePixelRatio(ratio);
        expected.fill(Qt::transparent);
        {
            QPainter painter(&expected);
            paintDisplayList(painter, list, ratio, icons, Qt::black);
        }
        xcb_pixmap_t pixmap = xcb_generate_id(c);
        xcb_create_pixmap(c, 32, pixmap, own.screen()->root, std::uint16_t(w), std::uint16_t(h));
        xcb_render_picture_t picture = xcb_generate_id(c);
        xcb_render_create_picture(c, picture, pixmap, server.argb32(), 0, nullptr);
        server.clear(picture, {{0, 0, std::uint16_t(w), std::uint16_t(h)}});
        server.paint(list, ratio, picture, Qt::black, Qt::white);
        const QImage drawn = readBack(c, pixmap, w, h);
        ASSERT_FALSE(drawn.isNull());

        int covered = 0, differing = 0;
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px) {
                const QRgb a = expected.pixel(px, py), b = drawn.pixel(px, py);
                if (qAlpha(a) == 0 && qAlpha(b) == 0) continue;
                ++covered;
                differing += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))}) > 16;
            }
        ASSERT_GT(covered, 0);
        EXPECT_LE(differing, covered / 10) << differing << " of " << covered << " pixels at " << ratio << "x";
        auto halfCovered = [](const QImage& image, int from, int to) {
            QRect bounds;
            for (int py = 0; py < image.height(); ++py)
                for (int px = std::max(0, from); px < std::min(to, image.width()); ++px)
                    if (qAlpha(image.pixel(px, py)) >= 128) bounds |= QRect(px, py, 1, 1);
            return bounds;
        };
        for (auto [from, to] : columns) {
            const QRect a = halfCovered(expected, int(from * ratio), int(to * ratio));
            const QRect b = halfCovered(drawn, int(from * ratio), int(to * ratio));
            ASSERT_FALSE(a.isEmpty());
            for (int d : {a.left() - b.left(), a.top() - b.top(), a.right() - b.right(), a.bottom() - b.bottom()})
                EXPECT_LE(std::abs(d), 1) << "the icon at " << from << " at " << ratio << "x";
        }
        xcb_render_free_picture(c, picture);
        xcb_free_pixmap(c, pixmap);
    }
}

// The screen's pixels in a rectangle, as the X server shows them (24-bit colour).
std::vector<std::uint32_t> screenPixels(int x, int y, int w, int h) {
    xcb_connection_t* c = testing::qtConnection();
    x11::Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, testing::qtRoot(), std::int16_t(x), std::int16_t(y),
                         std::uint16_t(w), std::uint16_t(h), ~0u),
        nullptr));
    if (!image) return {};
    auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
    std::vector<std::uint32_t> pixels(data, data + xcb_get_image_data_length(image.get()) / 4);
    for (auto& p : pixels) p &= 0xffffff;
    return pixels;
}

// A window's bounding shape as the X server holds it; empty when it cannot be read.
QRegion boundingShape(xcb_window_t window) {
    xcb_connection_t* c = testing::qtConnection();
    x11::Reply<xcb_shape_get_rectangles_reply_t> shape(xcb_shape_get_rectangles_reply(
        c, xcb_shape_get_rectangles(c, window, XCB_SHAPE_SK_BOUNDING), nullptr));
    QRegion region;
    if (!shape) return region;
    auto* rects = xcb_shape_get_rectangles_rectangles(shape.get());
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(shape.get()); ++i)
        region += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    return region;
}

class MovingIcon : public SurfaceContent {
public:
    SlotRecord record;
    std::function<void()> invalidate;
    int frames = 0;

    void setInvalidate(std::function<void()> f) override { invalidate = std::move(f); }
    DisplayList displayList(TimePoint) override {
        ++frames;
        return DisplayList{{record}};
    }
    bool isAnimating(TimePoint) const override { return false; }
};

// Counts the shape events of a window, on a connection of its own, each read after a round trip.
class ShapeWatcher {
public:
    explicit ShapeWatcher(xcb_window_t window) : c_(xcb_connect(nullptr, nullptr), xcb_disconnect) {
        EXPECT_FALSE(xcb_connection_has_error(c_.get()));
        shapeNotify_ = xcb_get_extension_data(c_.get(), &xcb_shape_id)->first_event;
        xcb_shape_select_input(c_.get(), window, 1);
        roundTrip(c_.get());
    }
    // How often the shape changed while the overlay drew `change`.
    int reshapes(x11::OwnConnection& own, MovingIcon& content, const std::function<void()>& change) {
        const int frames = content.frames;
        change();
        content.invalidate();
        EXPECT_TRUE(backendtest::XSession::get().waitUntil([&] { return content.frames > frames; }));
        roundTrip(own.get());
        roundTrip(c_.get());
        int count = 0;
        while (xcb_generic_event_t* event = xcb_poll_for_event(c_.get())) {
            count += (event->response_type & 0x7f) == shapeNotify_;
            std::free(event);
        }
        return count;
    }

private:
    static void roundTrip(xcb_connection_t* c) { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c_;
    std::uint8_t shapeNotify_ = 0;
};

// An overlay whose window is at (300, 300), 200 x 50, showing one record, once it has drawn it.
struct ShownOverlay {
    ShownOverlay(SharpIcons& icons, const SlotRecord& record, Underlay underlay = {})
        : factory(clock, icons, qt, own, std::move(underlay)), panel(factory.makeOverlayPanel({0, 0, 1, 1})) {
        content->record = record;
        panel->setContent(content);
        panel->setFrame({300, 450, 200, 50}, true);
        panel->orderFrontRegardless();
        EXPECT_TRUE(backendtest::XSession::get().waitUntil([&] { return panel->isVisible() && content->frames > 0; }));
    }
    ~ShownOverlay() { panel->orderOut(); }
    xcb_window_t window() const { return static_cast<X11Overlay&>(*panel).window(); }

    QtMainQueue clock;
    testing::QtDisplay qt;
    x11::OwnConnection own;
    X11OverlayFactory factory;
    std::unique_ptr<Panel> panel;
    std::shared_ptr<MovingIcon> content = std::make_shared<MovingIcon>();
};

TEST_F(OverlayDrawing, ShowsExactlyTheLatestFrameAndOnlyItsOpaquePixels) {
    auto& x = backendtest::XSession::get();
    QtMainQueue clock;
    x11::OwnConnection own;
    X11OverlayFactory factory(clock, icons, qt, own);
    auto panel = factory.makeOverlayPanel({0, 0, 1, 1});
    auto content = std::make_shared<MovingIcon>();
    content->record = slot({10, 10, 30, 30}, 30, true);
    content->record.mark = CapsuleRecord{{15, 42, 20, 3}, 0.3, 0};  // faint, yet it must show
    panel->setContent(content);
    // Core coordinates: y up from the bottom of the 800-pixel screen; the window is at (300, 300).
    panel->setFrame({300, 450, 200, 50}, true);
    panel->orderFrontRegardless();
    ASSERT_TRUE(x.waitUntil([&] { return panel->isVisible(); }));
    x.sync();

    const std::uint32_t background = screenPixels(300 + 190, 300 + 45, 1, 1).at(0);
    // The icon's transparent left half shows what is below; its right half shows the icon.
    auto shown = [&](double left) {
        auto clear = screenPixels(300 + int(left), 310, 15, 30);
        auto opaque = screenPixels(300 + int(left) + 15, 310, 15, 30);
        auto isBackground = [&](std::uint32_t p) { return p == background; };
        return !clear.empty() && std::all_of(clear.begin(), clear.end(), isBackground) &&
               std::none_of(opaque.begin(), opaque.end(), isBackground);
    };
    auto blank = [&](double left) {
        auto pixels = screenPixels(300 + int(left), 310, 30, 30);
        return !pixels.empty() && std::all_of(pixels.begin(), pixels.end(), [&](std::uint32_t p) { return p == background; });
    };
    ASSERT_TRUE(x.waitUntil([&] { return shown(10); })) << "the first frame";

    // The shape is the icon's opaque half, and the mark.
    xcb_connection_t* c = testing::qtConnection();
    const xcb_window_t window = static_cast<X11Overlay&>(*panel).window();
    const QRegion region = boundingShape(window);
    ASSERT_FALSE(region.isEmpty());
    EXPECT_EQ(region & QRect(0, 0, 200, 40), QRegion(25, 10, 15, 30)) << "the icon's opaque half";
    EXPECT_TRUE(region.contains(QRect(17, 42, 16, 3))) << "the mark";
    EXPECT_EQ((region - QRect(0, 0, 200, 40)).boundingRect(), QRect(14, 41, 22, 5)) << "the mark and its edge";

    // Each move lands clear of the icon's last place, which must be left blank.
    for (double to : {100.0, 20.0, 150.0}) {
        const double from = content->record.iconFrame.x;
        content->record.iconFrame.x = to;
        content->invalidate();
        EXPECT_TRUE(x.waitUntil([&] { return shown(to) && blank(from); })) << from << " to " << to;
    }
    // Covered and uncovered, it shows its frame again, with no repaint from the process.
    {
        const xcb_window_t cover = xcb_generate_id(c);
        const std::uint32_t values[] = {0x00ff00u, 1};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, cover, testing::qtRoot(), 280, 280, 260, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(c, cover);
        xcb_flush(c);
        EXPECT_TRUE(x.waitUntil([&] { return !shown(150) && screenPixels(300 + 170, 320, 1, 1) == std::vector{0x00ff00u}; }));
        xcb_destroy_window(c, cover);
        xcb_flush(c);
        EXPECT_TRUE(x.waitUntil([&] { return shown(150); })) << "uncovered";
    }
    // At rest, drawing nothing, the overlay stays shown for the strip but leaves the screen.
    auto mapped = [&] {
        x11::Reply<xcb_get_window_attributes_reply_t> a(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
        return a && a->map_state != XCB_MAP_STATE_UNMAPPED;
    };
    EXPECT_TRUE(mapped());
    // A fade's last frames, below one step of opacity, already show nothing; the frame that
    // settles at zero paints the same and must not leave the window behind either.
    for (double opacity : {0.001, 0.0}) {
        content->record.iconOpacity = opacity;
        content->record.mark.opacity = opacity;
        content->invalidate();
        EXPECT_TRUE(x.waitUntil([&] { return !mapped() && blank(150); })) << "faded to " << opacity;
    }
    EXPECT_TRUE(panel->isVisible());
    content->record.iconOpacity = 1;
    content->invalidate();
    EXPECT_TRUE(x.waitUntil([&] { return mapped() && shown(150); }));

    panel->orderOut();
    EXPECT_TRUE(x.waitUntil([&] { return !mapped() && blank(150); })) << "hidden";
}

TEST_F(OverlayDrawing, ShowsTheFocusRingAroundTheMagnifiedIconAndClearsItWhenItMoves) {
    auto& x = backendtest::XSession::get();
    QtMainQueue clock;
    x11::OwnConnection own;
    X11OverlayFactory factory(clock, icons, qt, own);
    auto panel = factory.makeOverlayPanel({0, 0, 1, 1});
    auto content = std::make_shared<MovingIcon>();
    // At 1.5 times the ring's left side runs from x = 16.25 to 19.25, outside the icon's clear half.
    content->record = slot({20, 8, 30, 30}, 44, false);
    content->record.scale = 1.5;
    content->record.focused = true;
    panel->setContent(content);
    panel->setFrame({300, 450, 200, 50}, true);  // the window is at (300, 300)
    panel->orderFrontRegardless();
    ASSERT_TRUE(x.waitUntil([&] { return panel->isVisible(); }));

    const std::uint32_t highlight = focusRingColour().rgb() & 0xffffff;
    const std::uint32_t background = screenPixels(300 + 190, 300 + 45, 1, 1).at(0);
    ASSERT_NE(highlight, background);
    auto ringAt = [&](int left) {
        auto side = screenPixels(300 + left - 3, 300 + 14, 2, 18);
        return !side.empty() && std::all_of(side.begin(), side.end(), [&](std::uint32_t p) { return p == highlight; });
    };
    EXPECT_TRUE(x.waitUntil([&] { return ringAt(20); })) << "the ring's left side in the highlight colour";

    const QRegion region = boundingShape(static_cast<X11Overlay&>(*panel).window());
    ASSERT_FALSE(region.isEmpty());
    EXPECT_TRUE(region.contains(QRect(17, 12, 2, 26))) << "the ring's left side is in the shape";
    EXPECT_FALSE(region.contains(QRect(21, 20, 1, 1))) << "the icon's clear half is not";

    content->record.iconFrame.x = 100;
    content->invalidate();
    EXPECT_TRUE(x.waitUntil([&] {
        auto old = screenPixels(300 + 16, 300 + 4, 6, 38);
        return ringAt(100) && !old.empty() && std::all_of(old.begin(), old.end(), [&](std::uint32_t p) { return p == background; });
    })) << "the ring moved with its icon and left nothing behind";
    panel->orderOut();
}

// A frame asked for when nothing visible changed (a spring's tail: an icon off by a hundredth of a
// pixel, still in the same whole pixels, a mark by a thousandth) sends the server nothing; one
// that moves a pixel or changes an opacity is drawn.
TEST_F(OverlayDrawing, SendsNothingForAFrameThatLooksLikeTheLastOne) {
    auto& x = backendtest::XSession::get();
    SlotRecord record = slot({20.25, 8, 30, 30}, 44, false);
    record.mark = CapsuleRecord{{25, 40, 20, 3}, 0.5, 0};
    ShownOverlay overlay(icons, record);
    auto& content = overlay.content;

    xcb_connection_t* c = overlay.own.get();
    auto sequence = [c] {
        const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(c);
        std::free(xcb_get_input_focus_reply(c, cookie, nullptr));
        return cookie.sequence;
    };
    auto requestsFor = [&](const std::function<void()>& change) {
        x.sync();
        const unsigned int before = sequence();
        const int frames = content->frames;
        change();
        content->invalidate();
        EXPECT_TRUE(x.waitUntil([&] { return content->frames > frames; }));
        return sequence() - before - 1;
    };
    EXPECT_EQ(requestsFor([&] { content->record.iconFrame.x += 0.01; }), 0u) << "the icon moved by a hundredth";
    EXPECT_EQ(requestsFor([&] { content->record.mark.frame.width += 0.001; }), 0u) << "the mark grew by a thousandth";
    EXPECT_GT(requestsFor([&] { content->record.iconFrame.x += 1; }), 0u) << "the icon moved by a pixel";
    EXPECT_GT(requestsFor([&] { content->record.mark.opacity = 0.6; }), 0u) << "the mark darkened";
}

// Without a compositor every new shape makes the server work out again what each window below
// shows: the overlay reshapes only when the pixels it keeps change. They are those drawn at least
// half opaque (a fading icon leaves the shape below half) and the marks however faint.
TEST_F(OverlayDrawing, ReshapesOnlyWhenTheKeptPixelsChange) {
    SlotRecord record = slot({20, 8, 30, 30}, 30, true);
    record.mark = CapsuleRecord{{25, 40, 20, 3}, 0.5, 0};
    ShownOverlay overlay(icons, record);
    auto& content = overlay.content;
    const xcb_window_t window = overlay.window();

    ShapeWatcher watcher(window);
    auto reshapes = [&](const std::function<void()>& change) { return watcher.reshapes(overlay.own, *content, change); };
    const QRect opaqueHalf(35, 8, 15, 30);
    EXPECT_EQ(reshapes([&] { content->record.mark.opacity = 0.8; }), 0) << "the mark darkened";
    EXPECT_EQ(reshapes([&] { content->record.iconOpacity = 0.6; }), 0) << "the icon faded, still over half opaque";
    EXPECT_TRUE(boundingShape(window).contains(opaqueHalf));
    EXPECT_EQ(reshapes([&] { content->record.iconOpacity = 0.4; }), 1) << "the icon faded below half";
    EXPECT_TRUE((boundingShape(window) & opaqueHalf).isEmpty());
    EXPECT_TRUE(boundingShape(window).contains(QRect(26, 40, 18, 3))) << "the mark stays";
    EXPECT_EQ(reshapes([&] { content->record.iconFrame.x += 1; }), 0) << "the faint icon moved";
    EXPECT_EQ(reshapes([&] { content->record.iconOpacity = 1; }), 1) << "the icon came back";
    EXPECT_EQ(reshapes([&] { content->record.iconFrame.x += 1; }), 1) << "the icon moved by a pixel";
}

// Over the bar the overlay draws the bar's own pixels under its icons and keeps that part of the
// window whole: icons moving there change no shape, and what shows around them is the bar as it
// is now. Below the bar, and once the bar is gone, the shape follows the icons again.
TEST_F(OverlayDrawing, OverTheBarDrawsTheBarsPixelsAndKeepsThatPartWhole) {
    auto& x = backendtest::XSession::get();
    QImage barPixels(200, 30, QImage::Format_ARGB32_Premultiplied);
    barPixels.fill(QColor(0x33, 0x66, 0x99));
    // The bar's top 30 pixels lie under the window's.
    std::optional<ShownPixels> bar = ShownPixels{QRect(300, 300, 200, 30), &barPixels, 1};
    SlotRecord record = slot({20, 8, 30, 30}, 30, true);  // its lower 8 pixels hang below the bar
    record.mark = CapsuleRecord{{25, 40, 20, 3}, 0.5, 0};
    ShownOverlay overlay(icons, record, [&] { return bar; });
    auto& content = overlay.content;
    const xcb_window_t window = overlay.window();

    const std::uint32_t background = screenPixels(300 + 190, 300 + 45, 1, 1).at(0);
    auto all = [](const std::vector<std::uint32_t>& pixels, std::uint32_t colour) {
        return !pixels.empty() && std::all_of(pixels.begin(), pixels.end(), [&](std::uint32_t p) { return p == colour; });
    };
    // The icon's clear half: the bar's colour over the bar, what is below the window under it.
    auto clearHalfShows = [&](std::uint32_t overBar) {
        return all(screenPixels(300 + 22, 300 + 10, 12, 18), overBar) && all(screenPixels(300 + 22, 300 + 31, 12, 6), background);
    };
    EXPECT_TRUE(x.waitUntil([&] { return clearHalfShows(0x336699); }));
    EXPECT_EQ(boundingShape(window) & QRect(0, 0, 200, 30), QRegion(0, 0, 200, 30)) << "whole over the bar";
    EXPECT_EQ(boundingShape(window) & QRect(0, 30, 200, 8), QRegion(35, 30, 15, 8)) << "the icon's opaque half below it";

    ShapeWatcher watcher(window);
    auto reshapes = [&](const std::function<void()>& change) { return watcher.reshapes(overlay.own, *content, change); };
    EXPECT_EQ(reshapes([&] { content->record.iconFrame.y -= 8; }), 1) << "up onto the bar, whole";
    EXPECT_EQ(reshapes([&] { content->record.iconFrame.x += 40; }), 0) << "moved along the bar";
    EXPECT_EQ(reshapes([&] { content->record.iconFrame.width -= 4; content->record.iconFrame.height -= 4; }), 0)
        << "shrank on the bar";

    // The bar painted anew: the overlay follows.
    barPixels.fill(QColor(0x99, 0x33, 0x33));
    bar->version = 2;
    overlay.factory.underlayChanged();
    EXPECT_TRUE(x.waitUntil([&] { return all(screenPixels(300 + 5, 300 + 5, 40, 20), 0x993333); })) << "the bar's new pixels";

    // A bar that ends under the icon: past its end the shape follows the icon again.
    bar = ShownPixels{QRect(300, 300, 80, 30), &barPixels, 3};
    overlay.factory.underlayChanged();
    EXPECT_TRUE(x.waitUntil([&] {
        return (boundingShape(window) & QRect(0, 0, 200, 30)) == QRegion(0, 0, 80, 30) + QRegion(80, 0, 6, 26);
    })) << "the bar, and the icon's opaque half beyond it";

    // No bar: the shape follows the icon again, everywhere.
    bar.reset();
    overlay.factory.underlayChanged();
    EXPECT_TRUE(x.waitUntil([&] { return all(screenPixels(300 + 5, 300 + 5, 40, 20), background); }));
    EXPECT_EQ(boundingShape(window) & QRect(0, 0, 200, 30), QRegion(73, 0, 13, 26)) << "the icon's opaque half";
}

}  // namespace
}  // namespace orrinet
