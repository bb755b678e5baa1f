#include "backend/posix/PosixFileManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>

#include "strip/DownloadsMenu.h"

namespace orrinet {
namespace {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "orrinet-files-XXXXXX").native();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, ignored);
        fs::remove_all(path_, ignored);
    }
    const Path& path() const { return path_; }
    Path file(const std::string& name) const {
        std::ofstream(path_ / name) << "x";
        return path_ / name;
    }

private:
    Path path_;
};

const std::string newline = "line\nbreak.txt";
const std::string tab = "tab\there.txt";
const std::string ampersand = "Tom & Jerry.mkv";
const std::string rtl = "invoice\xE2\x80\xAEgpj.exe";
const std::string latin1 = "caf\xE9.txt";
const std::string longest = std::string(251, 'n') + ".txt";  // 255 bytes

// A Downloads folder with every awkward kind of entry.
struct AwkwardDownloads : TempFolder {
    AwkwardDownloads() {
        for (const auto& name : {newline, tab, ampersand, rtl, latin1, longest, std::string(".hidden")}) file(name);
        fs::create_directory(path() / "sub");
        std::ofstream(path() / "sub" / "inner.txt") << "x";
        fs::create_directory(path() / ".cache");
        fs::create_symlink(path() / "nowhere", path() / "dangling");
        fs::create_symlink(path() / "loop", path() / "loop");
    }
};

std::map<std::string, DirectoryEntry> byName(const std::vector<DirectoryEntry>& entries) {
    std::map<std::string, DirectoryEntry> out;
    for (const auto& e : entries) out.emplace(e.path.filename().native(), e);
    return out;
}

TEST(PosixFileManager, ListsEveryVisibleEntryOnceByItsExactName) {
    AwkwardDownloads folder;
    posix::PosixFileManager files;
    auto listing = files.contentsOfDirectory(folder.path());
    ASSERT_TRUE(listing);
    const auto entries = byName(*listing);
    std::set<std::string> names;
    for (const auto& [name, e] : entries) names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{newline, tab, ampersand, rtl, latin1, longest, "sub", "dangling", "loop"}));
    EXPECT_EQ(listing->size(), names.size());

    const auto now = std::chrono::system_clock::now();
    for (const auto& [name, e] : entries) {
        EXPECT_EQ(e.path, folder.path() / name);
        EXPECT_TRUE(e.resourceValuesReadable) << name;
        // Linux keeps no separate added date: both are the birth time, where the file system has one.
        EXPECT_EQ(e.addedToDirectoryDate, e.creationDate) << name;
        if (e.creationDate) {
            EXPECT_LT(std::chrono::abs(now - *e.creationDate), std::chrono::minutes(5)) << name;
        }
    }
}

TEST(PosixFileManager, FoldersThatCannotBeListedGiveNothing) {
    TempFolder folder;
    posix::PosixFileManager files;
    EXPECT_FALSE(files.contentsOfDirectory(folder.path() / "missing"));
    EXPECT_FALSE(files.contentsOfDirectory(folder.file("plain.txt")));
    fs::create_symlink(folder.path() / "missing", folder.path() / "link");
    EXPECT_FALSE(files.contentsOfDirectory(folder.path() / "link"));
    EXPECT_EQ(files.contentsOfDirectory(folder.path())->size(), 2u);  // plain.txt, link
}

TEST(PosixFileManager, UnreadableFolderGivesNothing) {
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_exec);
    const Path locked = folder.path() / "locked";
    fs::create_directory(locked);
    std::ofstream(locked / "secret.txt") << "x";
    fs::permissions(locked, fs::perms::none);
    // Root reads any folder, so the listing runs as nobody in a child process.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (geteuid() == 0 && setresuid(65534, 65534, 65534) != 0) _exit(2);
        posix::PosixFileManager files;
        _exit(files.contentsOfDirectory(locked) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(PosixFileManager, AwkwardNamesBecomeReadableTitlesThatOpenTheExactPath) {
    AwkwardDownloads folder;
    posix::PosixFileManager files;
    const Menu menu = downloadsMenu(*files.contentsOfDirectory(folder.path()), folder.path(),
                                    [](const Path& p) { return Image(p.native()); });
    ASSERT_EQ(menu.items.size(), 9u + 2);
    std::map<std::string, Path> titles;
    for (std::size_t i = 0; i < 9; ++i) titles.emplace(menu.items[i].title, std::any_cast<Path>(menu.items[i].representedObject));
    EXPECT_EQ(titles.at("line\\nbreak.txt"), folder.path() / newline);
    EXPECT_EQ(titles.at("tab\\there.txt"), folder.path() / tab);
    EXPECT_EQ(titles.at("Tom & Jerry.mkv"), folder.path() / ampersand);
    EXPECT_EQ(titles.at("invoice\\u{202E}gpj.exe"), folder.path() / rtl);
    EXPECT_EQ(titles.at("caf\\xE9.txt"), folder.path() / latin1);
    EXPECT_EQ(titles.at(std::string(40, 'n') + "…" + std::string(35, 'n') + ".txt"), folder.path() / longest);
    EXPECT_EQ(titles.at("sub"), folder.path() / "sub");
    for (const auto& [title, path] : titles) EXPECT_TRUE(fs::exists(fs::symlink_status(path))) << title;
}

TEST(PosixFileManager, DisplayNameIsTheFileNameWithoutALauncherExtension) {
    posix::PosixFileManager files;
    EXPECT_EQ(files.displayNameAtPath("/usr/share/applications/org.gnome.Nautilus.desktop"), "org.gnome.Nautilus");
    EXPECT_EQ(files.displayNameAtPath("/Applications/Safari.app"), "Safari");
    EXPECT_EQ(files.displayNameAtPath("/home/u/Downloads/report.pdf"), "report.pdf");
}

}  // namespace
}  // namespace orrinet
