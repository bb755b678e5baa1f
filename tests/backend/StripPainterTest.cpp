// The strip painter and the icon rasterizer, painting into QImages on Qt's offscreen platform
// (or on whatever platform an earlier test of this binary already started), measured pixel by
// pixel.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>

#include "OffscreenApplication.h"
#include "backend/qt/QtIconRasterizer.h"
#include "backend/qt/StripPainter.h"

namespace orrinet {
namespace {

using backendtest::ensureApplication;

// Icons made here: a 64 x 64 picture whose every pixel differs from its neighbours, so any
// resampling shows, and files that cannot be drawn.
class Icons : public ::testing::Test {
protected:
    // gtest builds the fixture anew for each test, members first, so the rasterizer and `icons`
    // may exist before ensureApplication has run. Each test starts with a fresh directory and a
    // count of zero.
    void SetUp() override {
        ensureApplication();
        ASSERT_TRUE(dir.isValid());
        QImage pattern(64, 64, QImage::Format_ARGB32);
        // Red and green climb by 4 a pixel up to 252, and blue flips between 0 and 255 like a
        // chessboard, so blending two neighbours gives a blue that no source pixel has. Alpha is
        // 255 throughout, which lets the tests take a transparent pixel as lying outside an icon.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) pattern.setPixel(x, y, qRgba(x * 4, y * 4, (x ^ y) & 1 ? 255 : 0, 255));
        ASSERT_TRUE(pattern.save(QString::fromStdString(path("pattern.png"))));
    }
    std::string path(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }
    void write(const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    QtIconRasterizer rasterizer;
    // Built from `rasterizer`, so it has to stay declared after it.
    SharpIcons icons{rasterizer};
};

// Sizes are in points; the image holds points times dpr, rounded, and its device pixel ratio lets
// a painter on it work in points. At 1.25 a 36 x 24 canvas has 45 x 30 pixels.
QImage canvas(double width, double height, qreal dpr) {
    QImage image(int(std::lround(width * dpr)), int(std::lround(height * dpr)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

void paint(QImage& image, const DisplayList& list, qreal dpr, SharpIcons& icons) {
    QPainter painter(&image);
    paintDisplayList(painter, list, dpr, icons, Qt::black);
}

// The smallest pixel rectangle holding every pixel with alpha above `threshold`.
QRect opaqueBounds(const QImage& image, int threshold = 0) {
    // A null rectangle united with another gives that other one, so the first hit sets the bounds;
    // with no hit the result stays null, which callers test with isNull().
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > threshold) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

SlotRecord slot(const Image& icon, Rect frame, double rasterPoints, bool sharp) {
    SlotRecord r;
    r.id = "app";
    r.icon = icon;
    r.iconFrame = frame;
    r.rasterPoints = rasterPoints;
    r.sharp = sharp;
    return r;
}

TEST_F(Icons, FlatIconsAreTheirRasterCopiedPixelForPixelAtEveryScale) {
    const Image icon(path("pattern.png"));
    for (double dpr : {1.0, 1.25, 2.0, 3.0}) {
        SCOPED_TRACE(dpr);
        DisplayList list;
        list.records.push_back(slot(icon, {8, 2, 20, 20}, 20, true));
        QImage image = canvas(36, 24, dpr);
        paint(image, list, dpr, icons);

        const int pixels = int(std::lround(20 * dpr));  // 20, 25, 40, 60
        // At 1.25 the icon's corner (8, 2) falls on 10 and 2.5, and lround takes the half up to 3,
        // so the painter has to put a sharp icon on the same whole pixels.
        const QRect expected(int(std::lround(8 * dpr)), int(std::lround(2 * dpr)), pixels, pixels);
        EXPECT_EQ(opaqueBounds(image), expected);
        // Asks again for the raster that the paint has used; the count of 4 at the end, one for
        // each scale, holds only if this adds none.
        auto raster = icons.image(icon, 20, dpr);
        ASSERT_TRUE(raster);
        ASSERT_EQ(raster->pixels, pixels);
        const QImage painted = image.copy(expected).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage reference = QtIconRasterizer::imageOf(*raster)->convertToFormat(QImage::Format_ARGB32_Premultiplied);
        reference.setDevicePixelRatio(painted.devicePixelRatio());
        EXPECT_TRUE(painted == reference) << "resampled instead of copied";
    }
    EXPECT_EQ(icons.count(), 4u);
}

TEST_F(Icons, ARowAtTheSizeExtremesKeepsEveryIconWholeAndEvenlySpaced) {
    struct Row {
        double size, spacing, dpr;
    };
    // Before rounding the icons are 17.5, 66 and 28.5 pixels wide, so 18, 66 and 29 after it; the
    // pitches are 22.5, 138 and 36.5.
    for (Row row : {Row{14, 4, 1.25}, Row{22, 24, 3}, Row{14.25, 4, 2}}) {
        SCOPED_TRACE(row.dpr);
        DisplayList list;
        std::vector<Image> images;
        for (int k = 0; k < 6; ++k) {
            const double centre = 8 + k * (row.size + row.spacing) + row.size / 2;
            images.emplace_back(path("pattern.png"));
            list.records.push_back(slot(images.back(), {centre - row.size / 2, 1, row.size, row.size}, row.size, true));
        }
        QImage image = canvas(8 + 6 * (row.size + row.spacing) + 8, row.size + 2, row.dpr);
        paint(image, list, row.dpr, icons);

        // Scan one row of pixels through the icons: runs of opaque pixels, each one whole raster.
        const int pixels = int(std::lround(row.size * row.dpr));
        const double pitch = (row.size + row.spacing) * row.dpr;
        std::vector<std::pair<int, int>> runs;  // start, length
        const int y = int(std::lround((1 + row.size / 2) * row.dpr));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0) continue;
            // A pixel that touches the end of the last run lengthens it, and a gap of even one
            // transparent pixel opens a new one. Two icons that touch would merge and a hole would
            // split a run; either alone changes the count of six.
            if (!runs.empty() && runs.back().first + runs.back().second == x) ++runs.back().second;
            else runs.emplace_back(x, 1);
        }
        ASSERT_EQ(runs.size(), 6u);
        for (std::size_t k = 0; k < runs.size(); ++k) {
            EXPECT_EQ(runs[k].second, pixels) << k;
            if (k > 0) {
                // Starts are whole pixels while the pitch may end in a half, so steps of 22 and 23
                // both fit a pitch of 22.5. The width above gets no such leeway.
                EXPECT_NEAR(runs[k].first - runs[k - 1].first, pitch, 1) << k;
            }
        }
    }
}

TEST_F(Icons, MarksAreDarkCapsulesOfTheirWidthWithALightEdgeUnderTheIcon) {
    for (double dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        DisplayList list;
        SlotRecord running = slot(Image(path("pattern.png")), {8, 0, 20, 20}, 20, true);
        running.mark = {{16.5, 21, 3, 3}, 0.5, 0};
        SlotRecord active = slot(Image(path("pattern.png")), {40, 0, 20, 20}, 20, true);
        active.mark = {{46, 21, 8, 3}, 0.9, 0};
        list.records = {running, active};
        QImage image = canvas(70, 24, dpr);
        paint(image, list, dpr, icons);

        // Below the icons only the marks are drawn, each with a one-pixel edge on either side.
        const QImage below = image.copy(0, int(21 * dpr), image.width(), int(3 * dpr));
        const QRect left = opaqueBounds(below.copy(0, 0, int(35 * dpr), below.height()), 8);
        // The cut at 35 points separates the two marks, and copy() starts its result at x = 0, so
        // positions measured in `right` need 35 * dpr added back.
        const QRect right = opaqueBounds(below.copy(int(35 * dpr), 0, int(35 * dpr), below.height()), 8);
        EXPECT_NEAR(left.width(), 3 * dpr + 2, 1);
        EXPECT_NEAR(left.center().x() + 0.5, 18 * dpr, 1);
        EXPECT_NEAR(right.width(), 8 * dpr + 2, 1);
        EXPECT_NEAR(right.center().x() + 0.5 + 35 * dpr, 50 * dpr, 1);
        // Black ink in the middle, a white edge around it: one shows on any desktop.
        const int row = int(22.5 * dpr);
        // pixel() hands back premultiplied values for this format: white at alpha 64 is stored as
        // 64, 64, 64 and would pass for dark grey if the alpha were not divided out first.
        const auto grey = [&](int x) { return qGray(qUnpremultiply(image.pixel(x, row))); };
        EXPECT_LT(grey(int(18 * dpr)), 128);
        EXPECT_LT(grey(int(50 * dpr)), 64);
        EXPECT_GT(grey(left.left()), 200);
        EXPECT_GT(grey(right.right() + int(35 * dpr)), 200);
        EXPECT_GT(qAlpha(image.pixel(left.left(), row)), 64) << "the edge is no faint fringe";
    }
}

TEST_F(Icons, AnUnmagnifiedFloatingCopyPaintsNothingAndAMagnifiedOneGrows) {
    const Image icon(path("pattern.png"));
    DisplayList hidden;
    SlotRecord still = slot(icon, {28, 2, 20, 20}, 40, false);
    still.iconOpacity = 0;
    still.mark = {{36.5, 20.5, 3, 3}, 0, 0};
    // All three lie inside the 100 x 60 canvas, so a blank result comes from their zeros and not
    // from their places.
    hidden.records = {AddButtonRecord{{22, 4, 16, 16}, 0, 0}, SeparatorRecord{{{60, 5, 1, 14}, 0, 0}}, still};
    QImage image = canvas(100, 60, 2);
    paint(image, hidden, 2, icons);
    EXPECT_TRUE(opaqueBounds(image).isNull());
    EXPECT_EQ(icons.count(), 0u) << "nothing invisible is rasterised";

    DisplayList shown;
    shown.records = {slot(icon, {46, 0.8, 32, 32}, 40, false)};
    paint(image, shown, 2, icons);
    // This icon is not sharp, so its frame may sit on fractions such as 0.8 * 2 = 1.6 and its
    // border pixels may be partly covered; the threshold of 128 leaves out the fainter ones.
    const QRect bounds = opaqueBounds(image, 128);
    EXPECT_NEAR(bounds.left(), 92, 1);
    EXPECT_NEAR(bounds.top(), 1.6, 1);
    EXPECT_NEAR(bounds.width(), 64, 1);
    EXPECT_NEAR(bounds.height(), 64, 1);
}

TEST_F(Icons, PressedIconsAreSmallerAndDarker) {
    const Image icon(path("pattern.png"));
    DisplayList list;
    SlotRecord pressed = slot(icon, {11, 3.5, 17, 17}, 20, true);  // 0.85 of 20 about (19.5, 12)
    pressed.brightness = -0.25;
    list.records = {pressed};
    QImage image = canvas(40, 24, 2);
    paint(image, list, 2, icons);
    const QRect bounds = opaqueBounds(image, 128);
    EXPECT_NEAR(bounds.width(), 34, 1);
    // The pattern's brightest corner (bottom right, near white in red and green) is darker.
    const QColor corner = image.pixelColor(bounds.right() - 1, bounds.bottom() - 1);
    // The pattern's red reaches 252 at the right, so a value under 205 cannot come from an
    // unchanged corner. The sample is taken one pixel in, away from the blended border.
    EXPECT_LT(corner.red(), 255 - 50);
}

TEST_F(Icons, BadIconsGiveTheGenericIconAtTheAskedSize) {
    write("empty.png", {});
    // The eight bytes of the PNG signature and 21 of text, 29 in all: it starts as a PNG and then
    // has no image data.
    write("corrupt.png", QByteArray("\x89PNG\r\n\x1a\nthis is not a picture", 29));
    write("broken.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><g><rect");
    {
        // One bit a pixel keeps this picture at 8 MiB; at 32 bits a pixel it would take 256 MiB.
        // It is well formed and must still give the generic icon.
        QImage huge(8192, 8192, QImage::Format_Mono);
        huge.fill(1);
        ASSERT_TRUE(huge.save(QString::fromStdString(path("huge.png"))));
    }
    write("ok.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                    "<rect width='16' height='16' fill='#00ff00'/></svg>");
    {
        // One colour in a 1-bit palette, as image tools save a flat icon.
        QImage flat(64, 64, QImage::Format_Mono);
        flat.setColorTable({qRgb(0x30, 0x60, 0xc0), qRgb(0, 0, 0)});
        flat.fill(0);
        ASSERT_TRUE(flat.save(QString::fromStdString(path("flat.png"))));
    }

    const QImage generic = *QtIconRasterizer::imageOf(*rasterizer.rasterize(Image("application-x-executable"), 44));
    ASSERT_FALSE(opaqueBounds(generic).isNull()) << "the generic icon itself is drawn";
    for (const std::string& source :
         {path("missing.png"), path("empty.png"), path("corrupt.png"), path("broken.svg"), path("huge.png"),
          std::string("no-such-icon-anywhere"), std::string()}) {
        SCOPED_TRACE(source);
        auto raster = rasterizer.rasterize(Image(source), 44);
        ASSERT_TRUE(raster);
        EXPECT_EQ(raster->pixels, 44);
        EXPECT_TRUE(*QtIconRasterizer::imageOf(*raster) == generic);
    }

    // Good sources are themselves: an SVG file, a palette PNG, a theme name, a theme name with an
    // extension.
    const QImage flat = *QtIconRasterizer::imageOf(*rasterizer.rasterize(Image(path("flat.png")), 20));
    for (QPoint at : {QPoint(10, 10), QPoint(3, 14)}) EXPECT_EQ(flat.pixelColor(at), QColor(0x30, 0x60, 0xc0)) << at.x();
    const QImage svg = *QtIconRasterizer::imageOf(*rasterizer.rasterize(Image(path("ok.svg")), 44));
    EXPECT_EQ(svg.pixelColor(22, 22), QColor(0, 255, 0));
    EXPECT_EQ(svg.size(), QSize(44, 44));
    const QImage folder = *QtIconRasterizer::imageOf(*rasterizer.rasterize(Image("folder"), 44));
    // Needs an icon theme with a folder icon on the machine, as a name that is not found comes
    // back as the generic picture.
    EXPECT_FALSE(folder == generic);
    EXPECT_TRUE(*QtIconRasterizer::imageOf(*rasterizer.rasterize(Image("folder.png"), 44)) == folder);
    // A size of zero gives no raster at all, not even the generic one.
    EXPECT_FALSE(rasterizer.rasterize(Image("folder"), 0));
}

}  // namespace
}  // namespace orrinet
