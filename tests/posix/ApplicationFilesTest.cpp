// Installed desktop entries are found by listing folders: IDs from subfolders, the first folder
// hiding the later ones, and a pipe in an entry's place still that ID's entry, found without
// opening it.
#include "backend/posix/ApplicationFiles.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace orrinet::posix {
namespace {

using test::TempFolder;
using test::writeFile;

TEST(ApplicationFiles, IdsFromSubfoldersTheFirstFolderWinningAndPipesFoundUnopened) {
    TempFolder dir;
    const Path user = dir.path() / "user/applications", system = dir.path() / "system/applications";
    std::filesystem::create_directories(user / "kde");
    std::filesystem::create_directories(system / "kde");
    writeFile(user / "editor.desktop", "[Desktop Entry]\n");
    writeFile(user / "kde/konsole.desktop", "[Desktop Entry]\n");
    writeFile(user / "notes.txt", "not an entry");
    ASSERT_EQ(::mkfifo((user / "pipe.desktop").c_str(), 0600), 0);
    writeFile(system / "editor.desktop", "[Desktop Entry]\n");
    writeFile(system / "pipe.desktop", "[Desktop Entry]\n");
    writeFile(system / "kde-konsole.desktop", "[Desktop Entry]\n");
    writeFile(system / "kde/dolphin.desktop", "[Desktop Entry]\n");
    const std::vector<Path> folders{user, dir.path() / "missing/applications", system};

    std::map<std::string, Path> found;
    for (const auto& [id, path] : applicationFiles(folders)) EXPECT_TRUE(found.emplace(id, path).second) << id;
    EXPECT_EQ(found, (std::map<std::string, Path>{{"editor.desktop", user / "editor.desktop"},
                                                  {"kde-konsole.desktop", user / "kde/konsole.desktop"},
                                                  {"pipe.desktop", user / "pipe.desktop"},
                                                  {"kde-dolphin.desktop", system / "kde/dolphin.desktop"}}));
    for (const auto& [id, path] : found) EXPECT_EQ(applicationFile(id, folders), path) << id;
    EXPECT_EQ(applicationFile("nothing.desktop", folders), std::nullopt);
    EXPECT_EQ(applicationFile("kde.desktop", folders), std::nullopt);
    EXPECT_EQ(applicationFile("../editor.desktop", folders), std::nullopt);
}

TEST(ApplicationFiles, FoldersFollowTheXdgRules) {
    EXPECT_EQ(applicationFolders(std::nullopt, std::nullopt, "/home/a"),
              (std::vector<Path>{"/home/a/.local/share/applications", "/usr/local/share/applications",
                                 "/usr/share/applications"}));
    EXPECT_EQ(applicationFolders("relative", "/opt/x:relative::/usr/share", "/home/a"),
              (std::vector<Path>{"/home/a/.local/share/applications", "/opt/x/applications", "/usr/share/applications"}));
    EXPECT_EQ(applicationFolders("/data", "", "/home/a"),
              (std::vector<Path>{"/data/applications", "/usr/local/share/applications", "/usr/share/applications"}));
}

}  // namespace
}  // namespace orrinet::posix
