// Icon rasters and theme answers kept on disk between runs: what is stored comes back exactly,
// and anything it was drawn or answered from changing makes the next run ask afresh.

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "backend/qt/IconDiskCache.h"
#include "OffscreenApplication.h"
#include "backend/qt/QtIconRasterizer.h"

namespace orrinet {
namespace {

namespace fs = std::filesystem;

using backendtest::ensureApplication;

// At 32 bits a pixel the rows carry no padding, so the image takes pixels * pixels * 4 bytes: 1024
// for 16. The rasterizer test at the end relies on this when it overwrites stored pixels.
QImage filled(int pixels, QColor colour) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// A file that can't be opened reads as an empty string, not as an error.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stream is a temporary, closed at the end of the statement, so the text is on file when this
// returns. It doesn't create missing folders.
void writeAll(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Throws if `root` doesn't exist. The order of the result is unspecified, so callers index into it
// only after checking that there is exactly one file.
std::vector<fs::path> filesUnder(const fs::path& root) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out.push_back(e.path());
    return out;
}

// Every test gets a fresh temporary folder, removed with the fixture, so file counts and cache
// contents never carry over from one test to the next.
class IconCache : public ::testing::Test {
protected:
    void SetUp() override {
        ensureApplication();
        ASSERT_TRUE(dir.isValid());
    }
    fs::path at(const char* name) const { return fs::path(dir.path().toStdString()) / name; }
    // Writes a 16 by 16 image over whatever is at `path`, creating the folders on the way. A
    // failed ASSERT leaves only this helper, not the test.
    void savePng(const fs::path& path, QColor colour) {
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(filled(16, colour).save(QString::fromStdString(path.string()), "PNG"));
    }

    QTemporaryDir dir;
};

TEST_F(IconCache, GivesBackExactlyWhatWasStoredUnderItsKeyAndSize) {
    IconDiskCache cache(at("cache"));
    cache.setGeneration("one");
    // Alpha 77 turns the stored red from 200 into about 60 (200 * 77 / 255). An entry that went
    // through unpremultiplied colours could come back slightly different, which the exact
    // comparison would show.
    QImage translucent = filled(24, QColor(200, 100, 50, 77));
    cache.store("key", translucent);
    cache.flush();

    EXPECT_TRUE(IconDiskCache(at("cache")).find("key", 24).isNull()) << "another generation";
    EXPECT_TRUE(cache.find("key", 24) == translucent);
    // Sizes match exactly: the stored 24-pixel image is not scaled to answer for 25.
    EXPECT_TRUE(cache.find("key", 25).isNull());
    EXPECT_TRUE(cache.find("other key", 24).isNull());
}

TEST_F(IconCache, DamagedEntriesAndUnwritableFoldersAreMisses) {
    struct Damage {
        const char* name;
        void (*apply)(QFile&);
    };
    // Three kinds of harm: one byte missing at the end, the first eight bytes overwritten with the
    // length unchanged, and no contents at all. Opening as ReadWrite keeps the contents and starts
    // at offset 0, which is why the write hits the header.
    for (Damage damage : {Damage{"truncated", [](QFile& f) { ASSERT_TRUE(f.resize(f.size() - 1)); }},
                          Damage{"bad header", [](QFile& f) { f.write("garbage!"); }},
                          Damage{"empty", [](QFile& f) { ASSERT_TRUE(f.resize(0)); }}}) {
        SCOPED_TRACE(damage.name);
        // A folder for each case, so the single file found below is the entry just stored.
        const fs::path root = at("cache") / damage.name;
        IconDiskCache cache(root);
        cache.store("key", filled(8, Qt::red));
        cache.flush();
        auto files = filesUnder(root);
        ASSERT_EQ(files.size(), 1u);
        QFile f(QString::fromStdString(files[0].string()));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        damage.apply(f);
        f.close();
        // Asked of the same cache object that stored the image, so a lookup has to read and check
        // the file, not answer from memory.
        EXPECT_TRUE(cache.find("key", 8).isNull());
    }

    // A plain file where the cache folder should be: nothing stored, nothing found, no crash.
    QFile blocker(QString::fromStdString(at("blocked").string()));
    // Opening for writing creates the empty file that stands in the folder's place.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    IconDiskCache blocked(at("blocked"));
    blocked.store("key", filled(8, Qt::red));
    blocked.flush();
    EXPECT_TRUE(blocked.find("key", 8).isNull());
}

TEST_F(IconCache, StoringInANewGenerationRemovesTheOldOnes) {
    IconDiskCache cache(at("cache"));
    cache.setGeneration("old");
    cache.store("a", filled(8, Qt::red));
    cache.setGeneration("new");
    cache.store("b", filled(8, Qt::blue));
    cache.flush();
    // Two images were stored, and the one file left is "b" of the new generation.
    EXPECT_EQ(filesUnder(at("cache")).size(), 1u);
    cache.setGeneration("old");
    EXPECT_TRUE(cache.find("a", 8).isNull());
}

TEST_F(IconCache, RecordedThemeAnswersLastOnlyWithinTheirGeneration) {
    {
        IconDiskCache cache(at("cache"));
        cache.setGeneration("one");
        // The answer is optional: EXPECT_FALSE here means that nothing is known, while comparing
        // with false, as done for xclock below, means a recorded "no". The two must not be mixed
        // up.
        EXPECT_FALSE(cache.themeHas("firefox"));
        cache.recordThemeHas("firefox", true);
        cache.recordThemeHas("xclock", false);
        // A name with a line break is remembered by this object but not written, because the file
        // holds one answer per line.
        cache.recordThemeHas("two\nlines", true);
        EXPECT_EQ(cache.themeHas("two\nlines"), true);
    }
    IconDiskCache next(at("cache"));
    next.setGeneration("one");
    EXPECT_EQ(next.themeHas("firefox"), true);
    EXPECT_EQ(next.themeHas("xclock"), false);
    EXPECT_FALSE(next.themeHas("two\nlines")) << "not recorded: it would read back as two answers";
    EXPECT_FALSE(next.themeHas("two"));

    // A line cut short while written is no answer.
    const fs::path names = at("cache") / "one" / "names";
    // An answer is a digit, a space, the name and a line end. "1 fire" without its line end could
    // be the start of "1 firefox", so it must be dropped while the complete lines before it still
    // count.
    writeAll(names, readAll(names) + "1 fire");
    IconDiskCache cut(at("cache"));
    cut.setGeneration("one");
    EXPECT_FALSE(cut.themeHas("fire"));
    EXPECT_EQ(cut.themeHas("firefox"), true);

    // Changing the generation also drops the answers this object has already read.
    cut.setGeneration("two");
    EXPECT_FALSE(cut.themeHas("firefox"));
}

TEST_F(IconCache, ARasterizerAnswersThemeQuestionsFromTheCacheUntilTheThemeChanges) {
    // QIcon's theme settings belong to the whole process, so they are kept here and put back at
    // the end for the tests that follow.
    const QStringList savedPaths = QIcon::themeSearchPaths();
    const QString savedTheme = QIcon::themeName(), savedFallback = QIcon::fallbackThemeName();
    // Comes before index.theme because it creates the theme folders that writeAll needs.
    savePng(at("icons/mine/48x48/apps/present.png"), Qt::red);
    writeAll(at("icons/mine/index.theme"),
             "[Icon Theme]\nName=Mine\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
    QIcon::setThemeSearchPaths({QString::fromStdString(at("icons").string())});
    QIcon::setThemeName(QStringLiteral("mine"));

    {
        QtIconRasterizer first(at("cache"));
        EXPECT_TRUE(first.hasThemeIcon("present"));
        EXPECT_FALSE(first.hasThemeIcon("absent"));
    }
    // The next run believes the cache (its answer turned round here to tell it apart)...
    auto files = filesUnder(at("cache"));
    ASSERT_EQ(files.size(), 1u);
    // The theme still has this icon, so a "no" from the next rasterizer can have come only from
    // the file.
    writeAll(files[0], "0 present\n");
    {
        QtIconRasterizer second(at("cache"));
        EXPECT_FALSE(second.hasThemeIcon("present"));
    }
    // ...until an icon comes into the theme.
    savePng(at("icons/mine/48x48/apps/new.png"), Qt::red);
    QtIconRasterizer third(at("cache"));
    EXPECT_TRUE(third.hasThemeIcon("present"));

    QIcon::setThemeSearchPaths(savedPaths);
    QIcon::setThemeName(savedTheme);
    QIcon::setFallbackThemeName(savedFallback);
}

TEST_F(IconCache, ThemeStampFollowsTheFoldersAThemeLookupReads) {
    savePng(at("icons/mine/48x48/apps/app.png"), Qt::red);
    savePng(at("icons/parent/48x48/apps/other.png"), Qt::red);
    {
        // Kept in its own scope so that the file is closed, and its text written out, before the
        // first stamp is taken.
        QFile index(QString::fromStdString(at("icons/mine/index.theme").string()));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Mine\nInherits=parent\nDirectories=48x48/apps\n");
    }
    const QStringList paths{QString::fromStdString(at("icons").string())};
    const QStringList pixmaps{QString::fromStdString(at("pixmaps").string())};
    auto stamp = [&] { return iconThemeStamp(QStringLiteral("mine"), QString(), paths, pixmaps); };

    const QByteArray first = stamp();
    // With nothing changed the stamp must repeat exactly, or no run could use what an earlier one
    // stored.
    EXPECT_EQ(stamp(), first);
    EXPECT_NE(iconThemeStamp(QStringLiteral("parent"), QString(), paths, pixmaps), first);

    // A new icon in the theme, in a theme it inherits, a replaced icon, a new pixmap folder.
    savePng(at("icons/mine/48x48/apps/new.png"), Qt::red);
    // Each stamp is compared with the one just before it, so every change has to show by itself.
    const QByteArray added = stamp();
    EXPECT_NE(added, first);
    savePng(at("icons/parent/48x48/apps/new.png"), Qt::red);
    const QByteArray inherited = stamp();
    EXPECT_NE(inherited, added);
    // Drawn outside the theme and then renamed over the old icon. The rename changes the folder's
    // own modification time, which rewriting the icon in place would not.
    savePng(at("replacement.png"), Qt::blue);
    fs::rename(at("replacement.png"), at("icons/mine/48x48/apps/app.png"));
    const QByteArray replaced = stamp();
    EXPECT_NE(replaced, inherited);
    // The folder was missing for all the stamps above: a missing folder is accepted, and its
    // appearance counts as a change.
    fs::create_directories(at("pixmaps"));
    EXPECT_NE(stamp(), replaced);
}

TEST_F(IconCache, FileStampFollowsAFilesVersionButNotWhatAFolderHolds) {
    savePng(at("folder/icon.png"), Qt::red);
    const QByteArray file = fileStamp(at("folder/icon.png")), folder = fileStamp(at("folder"));
    // A missing file still gets a stamp, one that differs from that of the file that exists.
    EXPECT_NE(fileStamp(at("missing.png")), file);
    savePng(at("folder/icon.png"), Qt::blue);
    // Adding a file alters the folder's modification time, yet the folder's stamp must stay the
    // same below.
    savePng(at("folder/other.png"), Qt::blue);
    EXPECT_NE(fileStamp(at("folder/icon.png")), file);
    EXPECT_EQ(fileStamp(at("folder")), folder);
}

TEST_F(IconCache, ARasterizerDrawsAChangedFileAfreshAndKeepsTheRest) {
    const fs::path icon = at("icon.png");
    savePng(icon, Qt::red);
    // Samples the middle of the 16-pixel raster. Without a raster it gives an invalid colour,
    // which fails the comparison instead of dereferencing nothing.
    auto colourOf = [&](QtIconRasterizer& rasterizer) {
        auto raster = rasterizer.rasterize(Image(icon.string()), 16);
        return raster ? QtIconRasterizer::imageOf(*raster)->pixelColor(8, 8) : QColor();
    };
    {
        QtIconRasterizer first(at("cache"));
        EXPECT_EQ(colourOf(first), QColor(Qt::red));
    }
    auto files = filesUnder(at("cache"));
    ASSERT_EQ(files.size(), 1u);

    // The next run takes the raster from the cache (painted over here to tell it apart from a
    // fresh drawing); a rewritten file is drawn again.
    {
        QFile entry(QString::fromStdString(files[0].string()));
        ASSERT_TRUE(entry.open(QIODevice::ReadWrite));
        const QImage green = filled(16, Qt::green);
        // The pixels are the last 1024 bytes of the entry (16 * 16 * 4). Only they are replaced,
        // so whatever precedes them stays intact and the entry is still accepted.
        entry.seek(entry.size() - green.sizeInBytes());
        entry.write(reinterpret_cast<const char*>(green.constBits()), green.sizeInBytes());
    }
    QtIconRasterizer second(at("cache"));
    // Green was never in the icon file, so it proves that the stored raster was used.
    EXPECT_EQ(colourOf(second), QColor(Qt::green));
    savePng(icon, Qt::blue);
    QtIconRasterizer third(at("cache"));
    EXPECT_EQ(colourOf(third), QColor(Qt::blue));
}

}  // namespace
}  // namespace orrinet
