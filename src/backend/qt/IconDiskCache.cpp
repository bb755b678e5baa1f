#include "backend/qt/IconDiskCache.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/posix/SafeFiles.h"

namespace orrinet {
namespace {

// Raw premultiplied pixels: exact, and read back without an image decoder.
struct Header {
    char magic[4];
    std::uint32_t byteOrder;  // written as 0x01020304: a file from another architecture is a miss
    std::int32_t width;
    std::int32_t height;
};
constexpr char magicBytes[4] = {'O', 'R', 'I', '1'};
constexpr std::uint32_t byteOrderMark = 0x01020304;

void addStat(QCryptographicHash& hash, const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return;
    hash.addData(QByteArrayView(path));
    const std::int64_t times[] = {st.st_mtim.tv_sec, st.st_mtim.tv_nsec, static_cast<std::int64_t>(st.st_ino)};
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(times), sizeof times));
}

// Folders one and two levels down (e.g. 48x48/apps), sorted so the stamp does not depend on
// the order the file system lists them in. Read with readdir: every start pays for some three
// hundred of them, and std::filesystem makes several strings of each.
void addSubfolders(const std::string& dir, int depth, std::vector<std::string>& out) {
    DIR* listing = ::opendir(dir.c_str());
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        std::string path = dir + '/' + entry->d_name;
        bool folder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat st {};
            folder = ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        if (!folder) continue;
        if (depth > 1) addSubfolders(path, depth - 1, out);
        out.push_back(std::move(path));
    }
    ::closedir(listing);
}

std::vector<std::string> subfolders(const std::filesystem::path& dir, int depth) {
    std::vector<std::string> out;
    addSubfolders(dir.native(), depth, out);
    std::sort(out.begin(), out.end());
    return out;
}

// Never a blocking open: a pipe planted in the cache, or an index.theme that is one, reads as nothing.
QByteArray readAll(const std::filesystem::path& path, std::size_t maxSize) {
    posix::ReadResult read = posix::readSmallFile(path, maxSize);
    return read.status == posix::ReadStatus::ok ? QByteArray::fromStdString(read.contents) : QByteArray();
}

// The themes named on the Inherits line of a theme's index.theme.
QStringList inherited(const std::filesystem::path& indexFile) {
    const QByteArray index = readAll(indexFile, 1 << 20);
    constexpr QByteArrayView key = "Inherits=";
    for (qsizetype at = 0; at < index.size();) {
        qsizetype end = index.indexOf('\n', at);
        if (end < 0) end = index.size();
        if (QByteArrayView(index).sliced(at, end - at).startsWith(key)) {
            QStringList out;
            const QString names = QString::fromUtf8(index.sliced(at + key.size(), end - at - key.size()));
            for (const QString& name : names.split(QLatin1Char(',')))
                if (!name.trimmed().isEmpty()) out << name.trimmed();
            return out;
        }
        at = end + 1;
    }
    return {};
}

}  // namespace

QImage IconDiskCache::find(const QByteArray& key, int pixels) const {
    const std::size_t row = std::size_t(pixels) * 4;
    const posix::ReadResult read = posix::readSmallFile(fileFor(key), sizeof(Header) + row * std::size_t(pixels));
    if (read.status != posix::ReadStatus::ok || read.contents.size() != sizeof(Header) + row * std::size_t(pixels))
        return {};
    Header header{};
    std::memcpy(&header, read.contents.data(), sizeof header);
    if (std::memcmp(header.magic, magicBytes, sizeof magicBytes) != 0 || header.byteOrder != byteOrderMark ||
        header.width != pixels || header.height != pixels)
        return {};
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels; ++y)
        std::memcpy(image.scanLine(y), read.contents.data() + sizeof header + row * std::size_t(y), row);
    return image;
}

void IconDiskCache::setGeneration(const QByteArray& stamp) {
    if (stamp == generation_) return;
    generation_ = stamp;
    othersRemoved_ = false;
    namesLoaded_ = false;
    names_.clear();
}

// On the writer's thread: the other generations go before the first entry of this one.
bool IconDiskCache::prepareFolder(const std::filesystem::path& root, const std::filesystem::path& folder,
                                  bool removeOthers) {
    std::error_code ec;
    if (removeOthers) {
        std::vector<std::filesystem::path> others;
        for (std::filesystem::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
            if (it->path() != folder) others.push_back(it->path());
        for (const auto& other : others) std::filesystem::remove_all(other, ec);
    }
    std::filesystem::create_directories(folder, ec);
    return !ec;
}

void IconDiskCache::write(std::function<void(const std::filesystem::path&)> job) {
    const bool removeOthers = !std::exchange(othersRemoved_, true);
    writer_.start([root = root_, folder = folder(), removeOthers, job = std::move(job)] {
        if (prepareFolder(root, folder, removeOthers)) job(folder);
    });
}

void IconDiskCache::flush() { writer_.waitForDone(); }

// One answer a line: "1 name" or "0 name". Names come from desktop entries and window classes,
// which hold no line breaks; one that does is answered but not recorded. A last line without
// its line break was cut short while written and is not an answer.
void IconDiskCache::loadNames() {
    if (namesLoaded_) return;
    namesLoaded_ = true;
    const QByteArray bytes = readAll(folder() / "names", 16 << 20);
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
        const std::string_view line(text.data() + start, end - start);
        if (line.size() > 2 && (line[0] == '0' || line[0] == '1') && line[1] == ' ')
            names_[std::string(line.substr(2))] = line[0] == '1';
    }
}

std::optional<bool> IconDiskCache::themeHas(const std::string& name) {
    loadNames();
    auto found = names_.find(name);
    if (found == names_.end()) return std::nullopt;
    return found->second;
}

bool IconDiskCache::knowsNames() {
    loadNames();
    return !names_.empty();
}

void IconDiskCache::recordThemeHas(const std::string& name, bool has) {
    loadNames();
    names_[name] = has;
    if (name.empty() || name.find('\n') != std::string::npos) return;
    write([line = QByteArray(has ? "1 " : "0 ") + QByteArray::fromStdString(name) + '\n'](const std::filesystem::path& folder) {
        const auto names = folder / "names";
        // Opening a pipe to write would wait for a reader.
        std::error_code ec;
        if (std::filesystem::exists(names, ec) && !std::filesystem::is_regular_file(names, ec)) return;
        QFile out(QString::fromStdString(names.string()));
        if (out.open(QIODevice::WriteOnly | QIODevice::Append)) out.write(line);
    });
}

void IconDiskCache::store(const QByteArray& key, const QImage& image) {
    if (image.isNull() || image.width() != image.height()) return;
    write([file = fileFor(key).filename(), image](const std::filesystem::path& folder) {
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QSaveFile out(QString::fromStdString((folder / file).string()));
        if (!out.open(QIODevice::WriteOnly)) return;
        Header header{};
        std::memcpy(header.magic, magicBytes, sizeof magicBytes);
        header.byteOrder = byteOrderMark;
        header.width = pixels.width();
        header.height = pixels.height();
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        for (int y = 0; y < pixels.height(); ++y)
            out.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), qint64(pixels.width()) * 4);
        out.commit();  // all or nothing: a reader never sees half a raster
    });
}

std::filesystem::path IconDiskCache::fileFor(const QByteArray& key) const {
    const QByteArray name = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex();
    return folder() / (name.toStdString() + ".raster");
}

QByteArray iconThemeStamp(const QString& theme, const QString& fallbackTheme, const QStringList& searchPaths,
                          const QStringList& fallbackPaths) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QStringList{theme, fallbackTheme}.join(QLatin1Char('\n')).toUtf8());
    hash.addData(searchPaths.join(QLatin1Char('\n')).toUtf8());
    hash.addData(fallbackPaths.join(QLatin1Char('\n')).toUtf8());

    // Qt's resource paths (":/icons") cannot change while the program runs; only folders count.
    std::vector<std::filesystem::path> bases;
    for (const QString& p : searchPaths)
        if (!p.startsWith(QLatin1Char(':'))) bases.emplace_back(p.toStdString());

    // Each theme once: the theme is often hicolor itself, which every theme falls back on.
    QStringList themes;
    for (const QString& name : {theme, fallbackTheme, QStringLiteral("hicolor")})
        if (!name.isEmpty() && !themes.contains(name)) themes << name;
    for (qsizetype i = 0; i < themes.size(); ++i) {
        const std::string name = themes[i].toStdString();
        bool inheritsRead = false;
        for (const auto& base : bases) {
            const auto dir = base / name;
            addStat(hash, dir.native());
            addStat(hash, (dir / "index.theme").native());
            addStat(hash, (dir / "icon-theme.cache").native());
            for (const auto& sub : subfolders(dir, 2)) addStat(hash, sub);
            if (!inheritsRead && std::filesystem::exists(dir / "index.theme")) {
                inheritsRead = true;
                for (const QString& parent : inherited(dir / "index.theme"))
                    if (!themes.contains(parent)) themes << parent;
            }
        }
    }
    for (const QString& p : fallbackPaths)
        if (!p.startsWith(QLatin1Char(':'))) addStat(hash, p.toStdString());
    return hash.result().toHex();
}

QByteArray fileStamp(const std::filesystem::path& path) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(path.native()));
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return hash.result().toHex();
    // A folder is drawn as a folder whatever it holds: new files in it make no new entry.
    if (S_ISDIR(st.st_mode)) {
        hash.addData("folder");
        return hash.result().toHex();
    }
    const std::int64_t facts[] = {st.st_mtim.tv_sec, st.st_mtim.tv_nsec, static_cast<std::int64_t>(st.st_ino),
                                  static_cast<std::int64_t>(st.st_size)};
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(facts), sizeof facts));
    return hash.result().toHex();
}

}  // namespace orrinet
