#pragma once
// Icon rasters kept on disk between runs. A start-up then reads back the icons it drew last
// time instead of parsing their SVGs, and never loads the SVG renderer or, for an icon with text
// in it, the font machinery (a few megabytes resident for the life of the process). Whether the
// themes have an icon of a given name is kept too, so a start-up that finds everything here
// does not load the themes at all.
//
// An entry is found only under the key it was stored with; the key names everything the
// raster was drawn from (see iconThemeStamp and fileStamp), so a changed source is a miss, never
// a stale picture. A cache that cannot be read or written is a miss: the icon is drawn as usual.
//
// Writes go to a thread of their own, in order: each raster is written durably (fsync, rename),
// which takes far longer than drawing it, and the main thread never waits for the disk. An entry
// is found once it is written; until then a lookup misses and the icon is drawn again.

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <QThreadPool>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

namespace orrinet {

class IconDiskCache {
public:
    // `root` belongs to the cache: it holds one folder per generation and nothing else.
    explicit IconDiskCache(std::filesystem::path root) : root_(std::move(root)) { writer_.setMaxThreadCount(1); }
    // Finishes the writes given.
    ~IconDiskCache() { flush(); }
    IconDiskCache(const IconDiskCache&) = delete;
    IconDiskCache& operator=(const IconDiskCache&) = delete;

    // Entries drawn from one state of the icon themes (an iconThemeStamp) live together; the
    // first entry stored in a generation removes every other one, so the cache holds only what
    // the current themes would draw.
    void setGeneration(const QByteArray& stamp);
    const QByteArray& generation() const { return generation_; }

    // The square raster of `pixels` stored under `key` in this generation, or a null image.
    QImage find(const QByteArray& key, int pixels) const;
    void store(const QByteArray& key, const QImage& image);
    // Returns once every write given so far is done.
    void flush();

    // Whether this generation's themes have an icon called `name`, if that was ever recorded.
    std::optional<bool> themeHas(const std::string& name);
    void recordThemeHas(const std::string& name, bool has);
    // Whether this generation recorded any answer: a start-up that finds none will load the themes.
    bool knowsNames();

private:
    std::filesystem::path folder() const { return root_ / generation_.toStdString(); }
    std::filesystem::path fileFor(const QByteArray& key) const;
    static bool prepareFolder(const std::filesystem::path& root, const std::filesystem::path& folder, bool removeOthers);
    // Runs `job` on the writer's thread with this generation's folder, once it exists.
    void write(std::function<void(const std::filesystem::path& folder)> job);
    void loadNames();

    std::filesystem::path root_;
    QByteArray generation_ = "none";
    bool othersRemoved_ = false;
    bool namesLoaded_ = false;
    std::unordered_map<std::string, bool> names_;
    QThreadPool writer_;  // last: emptied first
};

// What a theme lookup depends on: the theme names, the search paths, and the modification times
// of every theme folder in the inheritance chain down to its size and context folders (adding,
// removing or replacing an icon changes its folder's time) and of the unthemed pixmap folders.
// An icon file rewritten in place, its folder untouched, goes unnoticed until the folder
// changes; packages, icon-cache updates and editors that save by renaming all touch it.
QByteArray iconThemeStamp(const QString& theme, const QString& fallbackTheme, const QStringList& searchPaths,
                          const QStringList& fallbackPaths);

// A file's identity and version: path, inode, size and modification time; a folder's path only.
QByteArray fileStamp(const std::filesystem::path& path);

}  // namespace orrinet
