#include "backend/qt/QtIconRasterizer.h"

#include "backend/qt/IconDiskCache.h"

#include <QBuffer>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>
#include <cstring>

#include "backend/posix/IconThemeFiles.h"
#include "backend/posix/SafeFiles.h"

namespace orrinet {

namespace {

// `source` fitted into a transparent pixels x pixels square, keeping its aspect.
QImage squared(const QImage& source, int pixels) {
    QImage out(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    if (source.isNull()) return out;
    QSize fitted = source.size().scaled(pixels, pixels, Qt::KeepAspectRatio);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    QRect target(QPoint((pixels - fitted.width()) / 2, (pixels - fitted.height()) / 2), fitted);
    p.drawImage(target, source);
    return out;
}

QImage fromTheme(posix::IconThemeFiles& themes, const QString& name, int pixels);

QImage fromFile(posix::IconThemeFiles& themes, const QString& path, int pixels) {
    // A folder's own icon (the Downloads slot is given its folder).
    if (QFileInfo(path).isDir()) return fromTheme(themes, QStringLiteral("folder"), pixels);
    // Read here, not by the image reader: its open would block on a pipe in the file's place.
    posix::ReadResult read = posix::readSmallFile(path.toStdString(), QtIconRasterizer::maxSourceBytes);
    if (read.status != posix::ReadStatus::ok) return {};
    QByteArray bytes = QByteArray::fromStdString(read.contents);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLower().toLatin1());
    const QSize size = reader.size();  // from the header, nothing decoded yet
    if (!size.isValid() || size.isEmpty()) return {};
    if (size.width() > QtIconRasterizer::maxSourceSide || size.height() > QtIconRasterizer::maxSourceSide) return {};
    // Qt's PNG reader loses a 1-bit palette when it scales down as it decodes: such a file is
    // read whole and scaled below.
    const bool oneBit = reader.imageFormat() == QImage::Format_Mono || reader.imageFormat() == QImage::Format_MonoLSB;
    if (reader.supportsOption(QImageIOHandler::ScaledSize) && !oneBit) {
        reader.setScaledSize(size.scaled(pixels, pixels, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    QImage image = reader.read();
    if (image.isNull()) return {};
    return squared(image, pixels);
}

// The theme's file is found here and read as any image file is: Qt's own theme lookup would open
// it blocking, and hang on a pipe in its place.
QImage fromTheme(posix::IconThemeFiles& themes, const QString& name, int pixels) {
    const auto file = themes.find(name.toStdString(), pixels);
    if (!file) return {};
    return fromFile(themes, QString::fromStdString(file->string()), pixels);
}

std::vector<std::filesystem::path> paths(const QStringList& folders) {
    std::vector<std::filesystem::path> out;
    // Qt's resources (":/icons") hold no theme of the desktop's.
    for (const QString& folder : folders)
        if (!folder.startsWith(QLatin1Char(':'))) out.emplace_back(folder.toStdString());
    return out;
}



QString themeName(const std::string& source) {
    QString name = QString::fromStdString(source);
    // Icon keys sometimes carry a file extension, which theme lookups do not take.
    for (const char* ext : {".png", ".svg", ".svgz", ".xpm"}) {
        if (name.endsWith(QLatin1String(ext), Qt::CaseInsensitive)) return name.left(name.size() - int(strlen(ext)));
    }
    return name;
}

// The last resort when even the theme has no generic icon: a rounded grey tile.
QImage drawnTile(int pixels) {
    QImage out(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const qreal inset = pixels * 0.08;
    path.addRoundedRect(QRectF(inset, inset, pixels - 2 * inset, pixels - 2 * inset), pixels * 0.18, pixels * 0.18);
    p.fillPath(path, QColor(128, 128, 128));
    return out;
}

}  // namespace

posix::IconThemeSetup QtIconRasterizer::currentThemes() {
    return {QIcon::themeName().toStdString(), QIcon::fallbackThemeName().toStdString(), paths(QIcon::themeSearchPaths()),
            paths(QIcon::fallbackSearchPaths())};
}

QtIconRasterizer::QtIconRasterizer(std::optional<std::filesystem::path> cacheFolder)
    : cache_(cacheFolder ? std::make_unique<IconDiskCache>(std::move(*cacheFolder)) : nullptr) {
    // Platforms without a desktop theme (offscreen, a bare X session) search only Qt's resources.
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& dir : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                        QStandardPaths::LocateDirectory)) {
        if (!paths.contains(dir)) paths << dir;
    }
    QIcon::setThemeSearchPaths(paths);
    // Unthemed icons (Icon=name of a file in a pixmaps folder).
    QStringList pixmaps = QIcon::fallbackSearchPaths();
    for (const QString& dir : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("pixmaps"),
                                                        QStandardPaths::LocateDirectory)) {
        if (!pixmaps.contains(dir)) pixmaps << dir;
    }
    QIcon::setFallbackSearchPaths(pixmaps);
    if (QIcon::themeName().isEmpty()) QIcon::setThemeName(QStringLiteral("hicolor"));
    const QString fallback = QIcon::fallbackThemeName();
    if (fallback.isEmpty() || fallback == QLatin1String("hicolor")) QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
}

QtIconRasterizer::~QtIconRasterizer() = default;

// The themes are stamped again only when Qt would look them up afresh: when the theme or its
// search paths change, as Qt's own icon loader keeps what it found until then.
QStringList QtIconRasterizer::themePaths() const {
    return QStringList{QIcon::themeName(), QIcon::fallbackThemeName()} + QIcon::themeSearchPaths() +
           QStringList{QString()} + QIcon::fallbackSearchPaths();
}

void QtIconRasterizer::stampThemes() {
    if (!cache_) return;
    const QStringList paths = themePaths();
    if (paths == stampedPaths_) return;
    cache_->setGeneration(iconThemeStamp(QIcon::themeName(), QIcon::fallbackThemeName(), QIcon::themeSearchPaths(),
                                         QIcon::fallbackSearchPaths()));
    stampedPaths_ = paths;
}

posix::IconThemeFiles& QtIconRasterizer::themes() {
    if (!themes_ || themes_->setup() != currentThemes()) themes_ = std::make_unique<posix::IconThemeFiles>(currentThemes());
    return *themes_;
}

void QtIconRasterizer::loadThemeUnlessCached() {
    stampThemes();
    if (cache_ && cache_->knowsNames()) return;
    // Any name reads the themes' indexes; this one every strip may fall back to.
    (void)themes().has(genericIconName.toStdString());
}

bool QtIconRasterizer::hasThemeIcon(const std::string& name) {
    if (!cache_) return themes().has(name);
    stampThemes();
    if (auto known = cache_->themeHas(name)) return *known;
    const bool has = themes().has(name);
    cache_->recordThemeHas(name, has);
    return has;
}

QByteArray QtIconRasterizer::cacheKey(const std::string& source, int pixels) {
    stampThemes();
    QByteArray key = QByteArray::fromStdString(source) + '\n' + QByteArray::number(pixels);
    if (!source.empty() && source.front() == '/') key += '\n' + fileStamp(source);
    return key;
}

std::optional<Raster> QtIconRasterizer::rasterize(const Image& image, int pixels) { return make(image, pixels, true); }

std::optional<Raster> QtIconRasterizer::rasterizeOnce(const Image& image, int pixels) { return make(image, pixels, false); }

std::optional<Raster> QtIconRasterizer::make(const Image& image, int pixels, bool keep) {
    if (pixels <= 0) return std::nullopt;
    const std::string& source = image.source();
    QByteArray key;
    if (cache_ && keep) {
        key = cacheKey(source, pixels);
        QImage cached = cache_->find(key, pixels);
        if (!cached.isNull()) return Raster{std::make_shared<QtRaster>(std::move(cached)), pixels};
    }
    posix::IconThemeFiles& files = themes();
    QImage out;
    if (!source.empty()) {
        out = source.front() == '/' ? fromFile(files, QString::fromStdString(source), pixels)
                                     : fromTheme(files, themeName(source), pixels);
    }
    if (out.isNull()) out = fromTheme(files, genericIconName, pixels);
    if (out.isNull()) out = drawnTile(pixels);
    if (cache_ && keep) cache_->store(key, out);
    return Raster{std::make_shared<QtRaster>(std::move(out)), pixels};
}

QIcon QtIconRasterizer::fileIcon(const QString& path, posix::IconThemeFiles& themes) {
    const QImage drawn = fromFile(themes, path, 64);
    return drawn.isNull() ? QIcon() : QIcon(QPixmap::fromImage(drawn));
}

QIcon QtIconRasterizer::fileIcon(const QString& path) {
    posix::IconThemeFiles themes(currentThemes());
    return fileIcon(path, themes);
}

QIcon QtIconRasterizer::themeIcon(const QString& name, posix::IconThemeFiles& themes) {
    if (name.isEmpty()) return {};
    const QImage drawn = fromTheme(themes, themeName(name.toStdString()), 64);
    return drawn.isNull() ? QIcon() : QIcon(QPixmap::fromImage(drawn));
}

QIcon QtIconRasterizer::themeIcon(const QString& name) {
    posix::IconThemeFiles themes(currentThemes());
    return themeIcon(name, themes);
}

const QImage* QtIconRasterizer::imageOf(const Raster& raster) {
    auto qt = dynamic_cast<const QtRaster*>(raster.data.get());
    return qt ? &qt->image : nullptr;
}

}  // namespace orrinet
