#include "strip/BarLook.h"

#include <gtest/gtest.h>

#include "strip/StatusIcon.h"

namespace orrinet {
namespace {

TEST(BarLook, ThePanelAboveDecidesThenTheDesktopsRequestThenItsThemeThenTheToolkit) {
    const Rgb black{0x20, 0x20, 0x20}, white{0xf0, 0xf0, 0xf0};
    struct Case {
        const char* name;
        LookClues clues;
        Tone tone;
    };
    for (const Case& c : {
             Case{"nothing known", {}, Tone::light},
             Case{"a dark theme", {.themeName = "Adwaita-dark"}, Tone::dark},
             Case{"a dark theme by another name", {.themeName = "Arc-Dark-solid"}, Tone::dark},
             Case{"a light theme", {.themeName = "Adwaita"}, Tone::light},
             Case{"dark asked for with a light theme", {.preferDark = true, .themeName = "Adwaita"}, Tone::dark},
             Case{"under a dark panel, light theme", {.panel = black, .themeName = "Adwaita"}, Tone::dark},
             Case{"under a light panel, dark theme", {.panel = white, .themeName = "Adwaita-dark"}, Tone::light},
             Case{"a mid grey panel", {.panel = Rgb{0x80, 0x80, 0x80}}, Tone::light},
             Case{"only a dark toolkit palette", {.window = black}, Tone::dark},
             Case{"the theme before the palette", {.themeName = "Breeze", .window = black}, Tone::light},
         })
        EXPECT_EQ(barTone(c.clues), c.tone) << c.name;
}

// The marks, drawn as the painters draw them (the ink at the running mark's opacity), stand out from
// the bar on both tones; the frontmost app's accent stands out too, and from a running mark.
TEST(BarLook, MarksStandOutOnBothTones) {
    for (Tone tone : {Tone::light, Tone::dark}) {
        const BarColours c = barColours(tone);
        const Rgb running = blend(c.ink, StatusIcon::runningMarkOpacity, c.background);
        const Rgb frontmost = blend(c.accent, StatusIcon::activeMarkOpacity, c.background);
        EXPECT_GE(contrast(running, c.background), 7.0) << static_cast<int>(tone);
        EXPECT_GE(contrast(frontmost, c.background), 4.5) << static_cast<int>(tone);
        EXPECT_NE(running, frontmost);
    }
    EXPECT_GT(StatusIcon::activeMarkWidth, 2 * StatusIcon::runningMarkWidth);
    EXPECT_NEAR(contrast({0, 0, 0}, {255, 255, 255}), 21, 1e-9);
}

}  // namespace
}  // namespace orrinet
