#include "app/AppDelegate.h"

#include <gtest/gtest.h>

#include "FakePlatform.h"

namespace orrinet {
namespace {

TEST(StatusStrip, ConstructionLeavesEveryFieldAtItsInitialValue) {
    fake::FakePlatform fp;
    fp.screens.list = {{Rect{0, 0, 1440, 900}, Rect{0, 0, 1440, 863}, 2}};  // a 37-point bar
    AppDelegate delegate(fp.platform());
    EXPECT_EQ(delegate.strip(), nullptr);
    delegate.applicationDidFinishLaunching();
    const auto& strip = delegate.strip();
    ASSERT_NE(strip, nullptr);
    EXPECT_NE(strip->dock(), nullptr);
    EXPECT_NE(strip->settings(), nullptr);
    EXPECT_NE(fp.statusBar.last, nullptr);
    EXPECT_FALSE(strip->downloadsIcon().isNull());
    EXPECT_EQ(strip->downloadsIcon().size(), (Size{64, 64}));
    EXPECT_EQ(strip->downloadsIcon().source(), "/home/tester/Downloads");
    EXPECT_EQ(*strip->hover().barHeightOnScreen(), 37);
    EXPECT_EQ(*strip->hover().mouseX(), std::nullopt);
    EXPECT_TRUE(strip->launches().ids()->empty());
    EXPECT_EQ(*strip->press().current(), std::nullopt);
    EXPECT_EQ(fp.settingsWindows.made, 0);
    EXPECT_FALSE(strip->hover().isHovering());
    EXPECT_FALSE(strip->hover().hoveringEdge());
    EXPECT_EQ(fp.statusBar.last->autosaveName, "OrrinetStrip");
}

TEST(DownloadsFolder, ComesFromTheDesktopSettingThenTheRealHomeThenTheProcessHome) {
    fake::FakeUserDatabase users;
    EXPECT_EQ(downloadsFolderURL(users), Path("/home/tester/Downloads"));
    users.realHome.reset();
    EXPECT_EQ(downloadsFolderURL(users), Path("/sandbox/home/Downloads"));
    users.configuredDownloads = Path("/data/Incoming");
    EXPECT_EQ(downloadsFolderURL(users), Path("/data/Incoming"));
}

}  // namespace
}  // namespace orrinet
