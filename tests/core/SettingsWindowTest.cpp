#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "app/StatusStrip.h"
#include "settings/SettingsWindow.h"

namespace orrinet {
namespace {

TEST(OpenSettings, BuildsOneWindowOnFirstUseAndBringsItForwardEveryTime) {
    fake::FakePlatform fp;
    auto strip = StatusStrip::create(fp.platform(), "/home/tester/Downloads");
    strip->openSettings();
    ASSERT_EQ(fp.settingsWindows.made, 1);
    fake::FakeWindow* window = fp.settingsWindows.last;
    EXPECT_EQ(fp.settingsWindows.style.title, "Orrinet Settings");
    EXPECT_TRUE(fp.settingsWindows.style.closable);
    EXPECT_FALSE(fp.settingsWindows.style.resizable);
    EXPECT_FALSE(fp.settingsWindows.style.miniaturizable);
    EXPECT_FALSE(fp.settingsWindows.style.releasedWhenClosed);
    ASSERT_NE(fp.settingsWindows.content, nullptr);
    EXPECT_EQ(fp.settingsWindows.content->dock, strip->dock());
    EXPECT_EQ(fp.settingsWindows.content->settings, strip->settings());
    EXPECT_TRUE(window->centered);
    EXPECT_EQ(fp.application.activations, 1);
    EXPECT_EQ(window->fronted, 1);

    // Closed, then opened again: the same window, where the user left it.
    window->performClose();
    window->centered = false;
    strip->openSettings();
    strip->openSettings();
    EXPECT_EQ(fp.settingsWindows.made, 1);
    EXPECT_FALSE(window->centered);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(fp.application.activations, 3);
    EXPECT_EQ(window->fronted, 3);
}

TEST(SettingsWindowKeys, OnlyCommandAloneWithWOrQAndEscapeAreTheWindows) {
    using enum SettingsKeyAction;
    const std::uint32_t cmd = modifier::command, shift = modifier::shift, option = modifier::option,
                        control = modifier::control, capsLock = 1u << 16;
    struct Case {
        std::uint32_t flags;
        const char* characters;
        SettingsKeyAction expected;
    } cases[] = {
        {cmd, "w", close},
        {cmd, "q", quit},
        {cmd | 0x100, "w", close},  // device-dependent bits do not count
        {cmd | shift, "w", passOn},
        {cmd | option, "q", passOn},
        {cmd | capsLock, "w", passOn},
        {control, "w", passOn},
        {0, "w", passOn},
        {cmd, "", passOn},
        {cmd, "e", passOn},
        {cmd, "W", passOn},
        {0, "\x1b", cancel},
        {cmd, ".", cancel},
        {shift, "\x1b", passOn},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settingsKeyAction(c.flags, c.characters), c.expected) << std::hex << c.flags << " " << c.characters;
}

}  // namespace
}  // namespace orrinet
