// A default-application lookup is handed to GIO only when nothing it would open is a pipe: the MIME
// lists (the desktop's own too), the MIME database, and the entries the lists name; a pipe no list
// names, and a missing list, stop nothing.
#include "backend/posix/MimeLookupFiles.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace orrinet::posix {
namespace {

using test::TempFolder;
using test::writeFile;

struct Case {
    const char* pipe;  // below the fixture's root
    bool blocksLists;
    bool blocksLookup;
};

TEST(MimeLookupFiles, PipesWhereGioWouldOpenThemAreFoundAndOthersIgnored) {
    const Case cases[] = {
        {"config/mimeapps.list", true, true},
        {"config/xfce-mimeapps.list", true, true},
        {"data/applications/mimeinfo.cache", true, true},
        {"sys/applications/defaults.list", true, true},
        {"sys/mime/mime.cache", false, true},
        {"data/applications/viewer.desktop", false, true},  // the list names it
        {"data/applications/other.desktop", false, false},  // no list names it
        {"config/gnome-mimeapps.list", false, false},       // not the current desktop's
    };
    for (const auto& c : cases) {
        TempFolder dir;
        const Path root = dir.path();
        for (const char* sub : {"config", "data/applications", "sys/applications", "sys/mime"})
            std::filesystem::create_directories(root / sub);
        writeFile(root / "sys/applications/mimeapps.list", "[Default Applications]\ntext/plain=viewer.desktop\n");
        writeFile(root / "sys/mime/globs2", "50:text/plain:*.txt\n");
        const MimeLookupFolders folders{{root / "config", root / "etc"},
                                        {root / "data/applications", root / "sys/applications"},
                                        {root / "data/mime", root / "sys/mime"},
                                        {"xfce"}};
        EXPECT_EQ(unsafeMimeLookupFile(folders), std::nullopt) << c.pipe;

        ASSERT_EQ(::mkfifo((root / c.pipe).c_str(), 0600), 0) << c.pipe;
        const auto expected = [&](bool blocks) { return blocks ? std::optional<Path>(root / c.pipe) : std::nullopt; };
        EXPECT_EQ(unsafeMimeListFile(folders), expected(c.blocksLists)) << c.pipe;
        EXPECT_EQ(unsafeMimeLookupFile(folders), expected(c.blocksLookup)) << c.pipe;
    }
}

}  // namespace
}  // namespace orrinet::posix
