#include "backend/posix/IconThemeFiles.h"

#include <sys/stat.h>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <set>
#include <string_view>

#include "backend/posix/IconThemeCache.h"
#include "backend/posix/SafeFiles.h"

namespace orrinet::posix {
namespace {

constexpr const char* extensions[] = {".png", ".svg", ".xpm"};

bool isRegularIcon(const Path& file) { return isSmallRegularFile(file, IconThemeFiles::maxIconBytes); }

bool isFolder(const Path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::vector<std::string> list(std::string_view value) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= value.size()) {
        const std::size_t end = std::min(value.find(',', start), value.size());
        if (auto item = trimmed(value.substr(start, end - start)); !item.empty()) items.emplace_back(item);
        start = end + 1;
    }
    return items;
}

int number(const std::map<std::string, std::string>& keys, const char* key, int otherwise) {
    const auto found = keys.find(key);
    if (found == keys.end()) return otherwise;
    int value = otherwise;
    const auto [end, ec] = std::from_chars(found->second.data(), found->second.data() + found->second.size(), value);
    return ec == std::errc() ? value : otherwise;
}

// An index.theme as its sections' keys (the untranslated ones).
using Sections = std::map<std::string, std::map<std::string, std::string>>;
Sections parseIndex(std::string_view text) {
    Sections sections;
    std::map<std::string, std::string>* current = nullptr;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            current = &sections[std::string(line.substr(1, line.size() - 2))];
        } else if (const std::size_t equals = line.find('='); current && equals != std::string_view::npos) {
            current->emplace(std::string(trimmed(line.substr(0, equals))), std::string(trimmed(line.substr(equals + 1))));
        }
    }
    return sections;
}

}  // namespace

const IconThemeFiles::Theme* IconThemeFiles::theme(const std::string& name) {
    if (const auto known = themes_.find(name); known != themes_.end()) return known->second ? &*known->second : nullptr;
    auto& slot = themes_[name];
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return nullptr;
    std::vector<Path> copies;
    for (const auto& base : setup_.searchPaths)
        if (isFolder(base / name)) copies.push_back(base / name);
    std::optional<Sections> index;
    for (const auto& copy : copies) {
        const ReadResult read = readSmallFile(copy / "index.theme", maxIndexBytes);
        if (read.status == ReadStatus::ok) {
            index = parseIndex(read.contents);
            break;
        }
    }
    if (!index) return nullptr;
    Theme theme;
    const auto& head = (*index)["Icon Theme"];
    if (const auto inherits = head.find("Inherits"); inherits != head.end()) theme.inherits = list(inherits->second);
    std::vector<std::string> folders;
    for (const char* key : {"Directories", "ScaledDirectories"})
        if (const auto found = head.find(key); found != head.end())
            for (auto& folder : list(found->second)) folders.push_back(std::move(folder));
    std::set<std::string> seen;
    for (const auto& folder : folders) {
        if (!seen.insert(folder).second || folder.find("..") != std::string::npos) continue;
        const auto section = index->find(folder);
        if (section == index->end()) continue;
        const auto& keys = section->second;
        const int scale = std::max(1, number(keys, "Scale", 1));
        Folder f;
        f.name = folder;
        f.size = number(keys, "Size", 0) * scale;
        if (f.size <= 0) continue;
        f.minSize = number(keys, "MinSize", f.size / scale) * scale;
        f.maxSize = number(keys, "MaxSize", f.size / scale) * scale;
        f.threshold = number(keys, "Threshold", 2) * scale;
        const auto type = keys.find("Type");
        if (type != keys.end() && type->second == "Fixed") f.type = Folder::Type::fixed;
        else if (type != keys.end() && type->second == "Scalable") f.type = Folder::Type::scalable;
        theme.byName.emplace(f.name, theme.folders.size());
        theme.folders.push_back(std::move(f));
    }
    for (const auto& path : copies) {
        Copy copy{path, IconThemeCache::open(path), {}};
        // Without an index each lookup looks in every folder: only those that exist.
        if (!copy.cache)
            for (std::size_t i = 0; i < theme.folders.size(); ++i)
                if (isFolder(path / theme.folders[i].name)) copy.existing.push_back(i);
        theme.copies.push_back(std::move(copy));
    }
    slot = std::move(theme);
    return &*slot;
}

int IconThemeFiles::Folder::distance(int pixels) const {
    switch (type) {
        case Type::fixed: return std::abs(size - pixels);
        case Type::scalable: return pixels < minSize ? minSize - pixels : pixels > maxSize ? pixels - maxSize : 0;
        case Type::threshold:
            return pixels < size - threshold ? size - threshold - pixels : pixels > size + threshold ? pixels - size - threshold : 0;
    }
    return 0;
}

std::vector<const IconThemeFiles::Theme*> IconThemeFiles::chain() {
    std::vector<const Theme*> themes;
    std::set<std::string> visited;
    // Depth first, as the rules ask: a theme, then everything it inherits, in order.
    auto visit = [&](auto& self, const std::string& name, int depth) -> void {
        if (depth > 16 || !visited.insert(name).second) return;
        const Theme* found = theme(name);
        if (!found) return;
        themes.push_back(found);
        for (const auto& parent : found->inherits) self(self, parent, depth + 1);
    };
    visit(visit, setup_.theme, 0);
    visit(visit, setup_.fallbackTheme, 0);
    visit(visit, "hicolor", 0);
    return themes;
}

std::optional<Path> IconThemeFiles::inTheme(const Theme& theme, const std::string& name, int pixels) const {
    std::optional<Path> closest;
    int closestDistance = INT_MAX;
    // The first file that is really there, of the folders in the theme's order, at the least distance.
    auto consider = [&](const Path& copy, const Folder& folder, const std::vector<const char*>& extensions) {
        const int distance = folder.distance(pixels);
        if (distance >= closestDistance) return;
        for (const char* extension : extensions) {
            Path file = copy / folder.name / (name + extension);
            if (!isRegularIcon(file)) continue;
            closest = std::move(file);
            closestDistance = distance;
            return;
        }
    };
    static const std::vector<const char*> all(std::begin(extensions), std::end(extensions));
    for (const auto& copy : theme.copies) {
        if (copy.cache) {
            for (const auto& found : copy.cache->lookup(name))
                if (const auto folder = theme.byName.find(found.folder); folder != theme.byName.end())
                    consider(copy.path, theme.folders[folder->second], found.extensions);
        } else {
            for (std::size_t i : copy.existing) consider(copy.path, theme.folders[i], all);
        }
        if (closestDistance == 0) break;
    }
    return closest;
}

std::optional<Path> IconThemeFiles::unthemed(const std::string& name) const {
    for (const auto& folder : setup_.unthemedPaths)
        for (const char* extension : extensions)
            if (Path file = folder / (name + extension); isRegularIcon(file)) return file;
    return std::nullopt;
}

std::optional<Path> IconThemeFiles::find(const std::string& name, int pixels) {
    if (name.empty() || name.find('/') != std::string::npos || pixels <= 0) return std::nullopt;
    const auto themes = chain();
    std::string shorter = name;
    for (bool whole = true;; whole = false) {
        for (const Theme* theme : themes)
            if (auto file = inTheme(*theme, shorter, pixels)) return file;
        if (whole)
            if (auto file = unthemed(shorter)) return file;
        const std::size_t dash = shorter.rfind('-');
        if (dash == std::string::npos || dash == 0) return std::nullopt;
        shorter.resize(dash);
    }
}

bool IconThemeFiles::has(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos) return false;
    for (const Theme* theme : chain())
        if (inTheme(*theme, name, 48)) return true;
    return unthemed(name).has_value();
}

}  // namespace orrinet::posix
