// Icon files found by name and size in a small theme on disk, without opening an icon: a pipe in
// an icon's place is passed over.
#include "backend/posix/IconThemeFiles.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace orrinet::posix {
namespace {

using test::TempFolder;

void writeFile(const Path& file, const std::string& contents) {
    std::filesystem::create_directories(file.parent_path());
    test::writeFile(file, contents);
}

class IconThemeFilesTest : public ::testing::Test {
protected:
    TempFolder dir;
    Path icons = dir.path() / "icons", pixmaps = dir.path() / "pixmaps";

    void SetUp() override {
        writeFile(icons / "Test/index.theme",
                  "[Icon Theme]\nName=Test\nInherits=Base\nDirectories=16x16/apps,48x48/apps,scalable/apps,missing/apps\n"
                  "ScaledDirectories=16x16@2/apps\n\n"
                  "[16x16/apps]\nSize=16\nType=Fixed\n[16x16@2/apps]\nSize=16\nScale=2\nType=Fixed\n"
                  "[48x48/apps]\nSize=48\nType=Threshold\n"
                  "[scalable/apps]\nSize=48\nMinSize=8\nMaxSize=512\nType=Scalable\n[missing/apps]\nSize=32\n");
        writeFile(icons / "Base/index.theme", "[Icon Theme]\nDirectories=32x32/apps\n[32x32/apps]\nSize=32\nType=Fixed\n");
        for (const char* file : {"16x16/apps/editor.png", "48x48/apps/editor.png", "16x16@2/apps/editor.png",
                                 "scalable/apps/vector.svg", "scalable/apps/piped.svg", "16x16/apps/network.png"})
            writeFile(icons / "Test" / file, "icon");
        writeFile(icons / "Base/32x32/apps/inherited.png", "icon");
        writeFile(pixmaps / "loose.xpm", "icon");
        ASSERT_EQ(::mkfifo((icons / "Test/16x16/apps/piped.png").c_str(), 0600), 0);
        ASSERT_EQ(::mkfifo((icons / "Test/16x16/apps/onlypipe.png").c_str(), 0600), 0);
        std::filesystem::create_directories(icons / "Test/48x48/apps/folder.png");
    }
    IconThemeFiles files() { return IconThemeFiles({"Test", "", {dir.path() / "nothing", icons}, {pixmaps}}); }
};

TEST_F(IconThemeFilesTest, SizesMatchedElseTheClosestThroughInheritanceAndUnthemedFolders) {
    auto theme = files();
    struct Case {
        const char* name;
        int pixels;
        std::optional<Path> want;
    };
    const Path test = icons / "Test";
    for (const auto& c : std::vector<Case>{
             {"editor", 16, test / "16x16/apps/editor.png"},
             {"editor", 32, test / "16x16@2/apps/editor.png"},
             {"editor", 47, test / "48x48/apps/editor.png"},
             {"editor", 200, test / "48x48/apps/editor.png"},
             {"vector", 16, test / "scalable/apps/vector.svg"},
             {"inherited", 64, icons / "Base/32x32/apps/inherited.png"},
             {"loose", 16, pixmaps / "loose.xpm"},
             {"network-wired-symbolic", 16, test / "16x16/apps/network.png"},
             {"nothing-at-all", 16, std::nullopt},
             {"../Base/32x32/apps/inherited", 32, std::nullopt},
         }) {
        EXPECT_EQ(theme.find(c.name, c.pixels), c.want) << c.name << " at " << c.pixels;
    }
    // Whether a name is there at all: the name itself, in any folder, no shorter one.
    EXPECT_TRUE(theme.has("vector") && theme.has("inherited") && theme.has("loose"));
    EXPECT_FALSE(theme.has("network-wired") || theme.has("nothing"));
}

TEST_F(IconThemeFilesTest, WhatIsNoRegularFileIsPassedOver) {
    auto theme = files();
    EXPECT_EQ(theme.find("piped", 16), icons / "Test/scalable/apps/piped.svg");
    EXPECT_EQ(theme.find("onlypipe", 16), std::nullopt);
    EXPECT_FALSE(theme.has("onlypipe"));
    EXPECT_EQ(theme.find("folder", 48), std::nullopt);
    // An index that is a pipe makes no theme.
    std::filesystem::remove(icons / "Base/index.theme");
    ASSERT_EQ(::mkfifo((icons / "Base/index.theme").c_str(), 0600), 0);
    EXPECT_EQ(files().find("inherited", 32), std::nullopt);
}

}  // namespace
}  // namespace orrinet::posix
