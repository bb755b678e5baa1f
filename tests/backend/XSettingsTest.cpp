/*
 * Checks how the raw bytes of an XSETTINGS property become a map of named settings, without
 * needing an X server. One little-endian block serves both tests: the first reads it whole, beside
 * a big-endian block written by hand, and the second cuts or alters copies of it. Contents that
 * break the format must give an empty result, not a map of the settings read so far.
 */
#include <gtest/gtest.h>

#include "backend/x11/XSettings.h"

namespace orrinet {
namespace {

// Appends byte by byte, so the zeros that fill these blocks are kept; a string built from a plain
// C literal would end at the first.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// As xsettingsd 1.0.2 wrote it for: Net/IconThemeName "Orrinet Blue", Xft/DPI 98304,
// Net/DoubleClickTime 400 (little-endian, serial 1).
const std::string fromXsettingsd = bytes({
    0x0, 0x0, 0x0, 0x0, 0x1, 0x0, 0x0, 0x0, 0x3, 0x0, 0x0, 0x0,
    0x0, 0x0, 0x13, 0x0, 'N', 'e', 't', '/', 'D', 'o', 'u', 'b', 'l', 'e', 'C', 'l', 'i', 'c', 'k', 'T', 'i', 'm', 'e', 0x0,
    0x1, 0x0, 0x0, 0x0, 0x90, 0x1, 0x0, 0x0,
    0x1, 0x0, 0x11, 0x0, 'N', 'e', 't', '/', 'I', 'c', 'o', 'n', 'T', 'h', 'e', 'm', 'e', 'N', 'a', 'm', 'e', 0x0, 0x0, 0x0,
    0x1, 0x0, 0x0, 0x0, 0xc, 0x0, 0x0, 0x0, 'O', 'r', 'r', 'i', 'n', 'e', 't', ' ', 'B', 'l', 'u', 'e',
    0x0, 0x0, 0x7, 0x0, 'X', 'f', 't', '/', 'D', 'P', 'I', 0x0, 0x1, 0x0, 0x0, 0x0, 0x0, 0x80, 0x1, 0x0,
});

TEST(XSettingsTest, ReadsEveryTypeInEitherByteOrder) {
    auto little = parseXSettings(fromXsettingsd);
    ASSERT_TRUE(little);
    EXPECT_EQ(little->size(), 3u);
    EXPECT_EQ(xsettingString(*little, "Net/IconThemeName"), "Orrinet Blue");
    // The bytes 00 80 01 00, lowest first, make 0x18000, which is 98304.
    EXPECT_EQ(std::get<std::int32_t>(little->at("Xft/DPI")), 98304);
    EXPECT_EQ(std::get<std::int32_t>(little->at("Net/DoubleClickTime")), 400);
    // An integer setting and a missing name both give no string.
    EXPECT_EQ(xsettingString(*little, "Xft/DPI"), std::nullopt);
    EXPECT_EQ(xsettingString(*little, "Gtk/FontName"), std::nullopt);

    // Big-endian, a colour and an empty string.
    auto big = parseXSettings(bytes({
        0x1, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x9, 0x0, 0x0, 0x0, 0x2,
        0x2, 0x0, 0x0, 0x3, 'f', 'g', '/', 0x0, 0x0, 0x0, 0x0, 0x4, 0x12, 0x34, 0x0, 0x1, 0xff, 0xff, 0x80, 0x0,
        0x1, 0x0, 0x0, 0x4, 'N', 'a', 'm', 'e', 0x0, 0x0, 0x0, 0x1, 0x0, 0x0, 0x0, 0x0,
    }));
    ASSERT_TRUE(big);
    EXPECT_EQ(std::get<XSettingsColour>(big->at("fg/")), (XSettingsColour{0x1234, 0x0001, 0xffff, 0x8000}));
    // A string of length 0 is present and empty, unlike a missing one.
    EXPECT_EQ(xsettingString(*big, "Name"), "");
}

TEST(XSettingsTest, RefusesContentsCutShortOrMalformed) {
    // Stops one short of the full length, which is the only one that must parse.
    for (std::size_t length = 0; length < fromXsettingsd.size(); ++length)
        EXPECT_FALSE(parseXSettings(fromXsettingsd.substr(0, length))) << "cut at " << length;
    std::string unknownType = fromXsettingsd;
    // Byte 12 follows the 12-byte header and is the first setting's type.
    unknownType[12] = 3;
    EXPECT_FALSE(parseXSettings(unknownType));
    std::string unknownOrder = fromXsettingsd;
    unknownOrder[0] = 2;
    EXPECT_FALSE(parseXSettings(unknownOrder));
    std::string longString = fromXsettingsd;
    longString[72] = 0x7f;  // the theme name's length, past the end
    EXPECT_FALSE(parseXSettings(longString));
}

}  // namespace
}  // namespace orrinet
