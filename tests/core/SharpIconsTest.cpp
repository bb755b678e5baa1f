#include "strip/SharpIcons.h"

#include <gtest/gtest.h>

#include <vector>

namespace orrinet {
namespace {

struct CountingRasterizer : IconRasterizer {
    std::vector<std::pair<std::string, int>> made;
    bool fail = false;
    std::optional<Raster> rasterize(const Image& image, int pixels) override {
        made.emplace_back(image.source(), pixels);
        if (fail) return std::nullopt;
        return Raster{std::make_shared<RasterData>(), pixels};
    }
};

TEST(SharpIcons, RasterisesEachIconOncePerPixelSize) {
    CountingRasterizer rasterizer;
    SharpIcons icons(rasterizer);
    Image safari("safari");
    auto first = icons.image(safari, 22, 2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->pixels, 44);
    auto again = icons.image(Image(safari), 22, 2);  // a copy shares the identity
    ASSERT_TRUE(again);
    EXPECT_EQ(again->data, first->data);
    EXPECT_EQ(rasterizer.made.size(), 1u);

    // A second scale and a second size are entries beside the first; the old ones stay.
    EXPECT_EQ(icons.image(safari, 22, 1)->pixels, 22);
    EXPECT_EQ(icons.image(safari, 14.25, 2)->pixels, 29);  // 28.5 rounds away from zero
    icons.image(safari, 22, 2);
    EXPECT_EQ(rasterizer.made.size(), 3u);
    EXPECT_EQ(icons.count(), 3u);
    EXPECT_EQ(icons.bytes(), (44u * 44 + 22 * 22 + 29 * 29) * 4);

    // Equal contents in another image object is another identity.
    icons.image(Image("safari"), 22, 2);
    EXPECT_EQ(rasterizer.made.size(), 4u);
}

// The sizes a sweep magnifies an icon to are many and brief: drawn each time asked, kept by no one.
TEST(SharpIcons, AFreshRasterIsNeitherKeptNorTakenFromTheCache) {
    CountingRasterizer rasterizer;
    SharpIcons icons(rasterizer);
    Image safari("safari");
    icons.image(safari, 20, 1);
    EXPECT_EQ(icons.fresh(safari, 20)->pixels, 20);
    EXPECT_EQ(icons.fresh(safari, 27)->pixels, 27);
    EXPECT_EQ(rasterizer.made.size(), 3u);
    EXPECT_EQ(icons.count(), 1u);
    EXPECT_FALSE(icons.fresh(safari, 0));
    EXPECT_FALSE(icons.fresh(Image(), 20));
}

TEST(SharpIcons, NoPixelsOrAFailedRasterGivesNoneAndCachesNothing) {
    CountingRasterizer rasterizer;
    SharpIcons icons(rasterizer);
    Image icon("x");
    EXPECT_FALSE(icons.image(icon, 0, 2));
    EXPECT_FALSE(icons.image(icon, 22, 0));
    EXPECT_FALSE(icons.image(icon, 0.2, 1));  // rounds to 0 pixels
    EXPECT_FALSE(icons.image(Image(), 22, 1));
    EXPECT_TRUE(rasterizer.made.empty());
    rasterizer.fail = true;
    EXPECT_FALSE(icons.image(icon, 22, 1));
    EXPECT_FALSE(icons.image(icon, 22, 1));  // failures are not cached: asked again
    EXPECT_EQ(rasterizer.made.size(), 2u);
    EXPECT_EQ(icons.count(), 0u);
}

TEST(SharpIcons, ADeadImageLosesItsEntries) {
    CountingRasterizer rasterizer;
    SharpIcons icons(rasterizer);
    {
        Image gone("gone");
        icons.image(gone, 20, 1);
    }
    Image kept("kept");
    icons.image(kept, 20, 1);
    EXPECT_EQ(icons.count(), 1u);
}

}  // namespace
}  // namespace orrinet
