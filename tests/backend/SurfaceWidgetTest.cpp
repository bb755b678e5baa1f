// A surface repaints only what its last frame and its next one paint; the screen must still show
// exactly the latest frame.

#include <gtest/gtest.h>

#include <algorithm>

#include "XvfbFixture.h"
#include "backend/qt/QtIconRasterizer.h"
#include "backend/qt/QtMainQueue.h"
#include "backend/qt/SurfaceWidget.h"
#include "backend/x11/X11Support.h"
#include "strip/SharpIcons.h"
#include "QtDisplay.h"

namespace orrinet {
namespace {

class MovingSquare : public SurfaceContent {
public:
    double x = 10;
    std::function<void()> invalidate;

    void setInvalidate(std::function<void()> f) override { invalidate = std::move(f); }
    DisplayList displayList(TimePoint) override {
        DisplayList list;
        SlotRecord slot;
        slot.id = "a";
        slot.icon = Image("xlogo");
        slot.iconFrame = Rect{x, 10, 30, 30};
        slot.rasterPoints = 30;
        list.records.push_back(slot);
        return list;
    }
    bool isAnimating(TimePoint) const override { return false; }
};

// The screen's pixels in a square of the given size and corner, as the X server shows them.
std::vector<std::uint32_t> screenPixels(int x, int y, int side) {
    xcb_connection_t* c = testing::qtConnection();
    x11::Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, testing::qtRoot(), std::int16_t(x), std::int16_t(y),
                      std::uint16_t(side), std::uint16_t(side), ~0u),
        nullptr));
    if (!image) return {};
    auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
    std::vector<std::uint32_t> pixels(data, data + xcb_get_image_data_length(image.get()) / 4);
    for (auto& p : pixels) p &= 0xffffff;
    return pixels;
}

// A widget at (300, 300), 200 x 50, with a moving square, not yet shown.
class SurfaceWidgetShown : public ::testing::Test {
protected:
    void SetUp() override {
        widget.setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
        widget.setIcons(&icons);
        widget.setContent(square);
        widget.setGeometry(300, 300, 200, 50);
    }

    backendtest::XSession& x = backendtest::XSession::get();
    QtMainQueue clock;
    QtIconRasterizer rasterizer;
    SharpIcons icons{rasterizer};
    SurfaceWidget widget{clock};
    std::shared_ptr<MovingSquare> square = std::make_shared<MovingSquare>();
};

TEST_F(SurfaceWidgetShown, ShowsExactlyTheLatestFrameWhenItsContentMoves) {
    widget.show();
    ASSERT_TRUE(x.waitUntil([&] { return widget.isVisible(); }));
    x.sync();
    const std::uint32_t background = screenPixels(300 + 190, 300 + 45, 1).at(0);
    auto painted = [&](double left) {
        auto pixels = screenPixels(300 + static_cast<int>(left), 310, 30);
        return std::any_of(pixels.begin(), pixels.end(), [&](std::uint32_t p) { return p != background; });
    };
    auto blank = [&](double left) {
        auto pixels = screenPixels(300 + static_cast<int>(left), 310, 30);
        return !pixels.empty() &&
               std::all_of(pixels.begin(), pixels.end(), [&](std::uint32_t p) { return p == background; });
    };
    ASSERT_TRUE(x.waitUntil([&] { return painted(10); })) << "the first frame";

    // Each move lands clear of the square's last place, which must be left blank.
    for (double to : {100.0, 20.0, 150.0}) {
        const double from = square->x;
        square->x = to;
        square->invalidate();
        EXPECT_TRUE(x.waitUntil([&] { return painted(to) && blank(from); })) << from << " to " << to;
    }
}

// Kept for the overlay that covers the widget: the pixels it keeps are those on the screen, its
// background included, after every partial repaint.
TEST_F(SurfaceWidgetShown, KeepsExactlyThePixelsItShows) {
    widget.setAutoFillBackground(true);
    int paints = 0;
    widget.setPainted([&] { ++paints; });
    widget.show();
    auto keptIsShown = [&] {
        const auto kept = widget.shownPixels();
        if (!kept || kept->rect != QRect(300, 300, 200, 50)) return false;
        const auto shown = screenPixels(300, 300, 200);  // rows of 200, the widget's in the first 50
        const QImage image = kept->image->convertToFormat(QImage::Format_RGB32);
        for (int row = 0; row < 50; ++row)
            for (int column = 0; column < 200; ++column)
                if ((image.pixel(column, row) & 0xffffff) != shown.at(std::size_t(row) * 200 + std::size_t(column)))
                    return false;
        return true;
    };
    ASSERT_TRUE(x.waitUntil([&] { return paints > 0 && keptIsShown(); })) << "the first frame";
    for (double to : {100.0, 20.0}) {
        const std::uint64_t version = widget.shownPixels()->version;
        square->x = to;
        square->invalidate();
        EXPECT_TRUE(x.waitUntil([&] { return widget.shownPixels()->version > version && keptIsShown(); })) << "at " << to;
    }
    widget.hide();
    EXPECT_FALSE(widget.shownPixels()) << "hidden";
}

}  // namespace
}  // namespace orrinet
