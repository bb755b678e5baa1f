#pragma once
// Icon rasters for the strip on Linux: an Image's source is an icon-theme name (a .desktop file's
// Icon key, looked up in Qt's themes by posix/IconThemeFiles, which opens no icon, and then read
// as an image file is) or an absolute image path (read only from a regular
// file of at most maxSourceBytes, then decoded with QImageReader, scaled while decoding where the
// format allows). Anything that cannot be drawn (missing, empty,
// larger than maxSourceSide on a side, corrupt, an SVG that does not parse) gives the theme's
// generic application icon, and failing that a plain drawn tile: never nothing, never a crash.

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/Raster.h"

namespace orrinet {

namespace posix {
class IconThemeFiles;
struct IconThemeSetup;
}
class IconDiskCache;

struct QtRaster : RasterData {
    explicit QtRaster(QImage i) : image(std::move(i)) {}
    QImage image;  // ARGB32 premultiplied, square
};

class QtIconRasterizer : public IconRasterizer {
public:
    static constexpr int maxSourceSide = 4096;
    // An image file is read only when it is a regular file no larger than this.
    static constexpr std::size_t maxSourceBytes = 16 << 20;
    static inline const QString genericIconName = QStringLiteral("application-x-executable");

    // Without a desktop session the theme is bare hicolor and common icons are missing: this
    // sets Adwaita as the fallback theme unless the platform already chose one. With a
    // `cacheFolder`, rasters are also kept there for the next run (see IconDiskCache).
    explicit QtIconRasterizer(std::optional<std::filesystem::path> cacheFolder = std::nullopt);
    ~QtIconRasterizer() override;
    QtIconRasterizer(const QtIconRasterizer&) = delete;
    QtIconRasterizer& operator=(const QtIconRasterizer&) = delete;

    std::optional<Raster> rasterize(const Image& image, int pixels) override;
    // Not kept in the disk cache: a magnified size is shown for a moment, at one of many sizes.
    std::optional<Raster> rasterizeOnce(const Image& image, int pixels) override;

    // An image file, or a folder's icon, read with the limits above, for the other places that
    // show a file's icon: menus and settings rows, whose icons are at most 20 points (drawn from
    // 64 pixels, 20 points at scale 3). Null when it cannot be drawn.
    static QIcon fileIcon(const QString& path);
    static QIcon fileIcon(const QString& path, posix::IconThemeFiles& themes);
    // A theme's icon by name (a file extension taken off), read the same way; null when the
    // themes have none. For every icon Orrinet shows by name, instead of QIcon::fromTheme.
    static QIcon themeIcon(const QString& name);
    // The same with themes already read, for many icons at once.
    static QIcon themeIcon(const QString& name, posix::IconThemeFiles& themes);
    // Qt's current themes, as IconThemeFiles takes them.
    static posix::IconThemeSetup currentThemes();

    // The image behind a raster this rasterizer made, or null.
    static const QImage* imageOf(const Raster& raster);

    // Whether the themes have an icon of exactly that name, answered from the cache when it knows.
    bool hasThemeIcon(const std::string& name);

    // The first lookup's costs, for start-up to pay ahead in turns of their own: the themes'
    // stamp (reading the theme folders), then the themes' indexes, which are read only when the
    // cache knows nothing of these themes (a warm start never reads them).
    void stampThemes();
    void loadThemeUnlessCached();

private:
    QStringList themePaths() const;
    posix::IconThemeFiles& themes();  // for Qt's current themes
    QByteArray cacheKey(const std::string& source, int pixels);
    std::optional<Raster> make(const Image& image, int pixels, bool keep);

    std::unique_ptr<IconDiskCache> cache_;
    std::unique_ptr<posix::IconThemeFiles> themes_;  // for the current themes, kept while they are
    QStringList stampedPaths_;  // the theme state cache_'s generation was stamped from
};

}  // namespace orrinet
