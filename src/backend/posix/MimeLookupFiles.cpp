#include "backend/posix/MimeLookupFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "backend/posix/ApplicationFiles.h"
#include "backend/posix/SafeFiles.h"
#include "backend/posix/XdgPaths.h"

namespace orrinet::posix {
namespace {

// Far above any real list or database file; a bigger one is not read.
constexpr std::size_t maxListSize = 16 << 20;

bool missing(const Path& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) != 0;
}

std::vector<std::string> lists(const std::vector<std::string>& desktops) {
    std::vector<std::string> names{"mimeapps.list", "defaults.list", "mimeinfo.cache"};
    for (const auto& desktop : desktops) names.push_back(desktop + "-mimeapps.list");
    return names;
}

}  // namespace

MimeLookupFolders mimeLookupFolders() {
    const Path home(environmentValue("HOME").value_or("/"));
    MimeLookupFolders folders;
    folders.config.push_back(xdgConfigHome(environmentValue("XDG_CONFIG_HOME"), home));
    for (auto& dir : xdgConfigDirs(environmentValue("XDG_CONFIG_DIRS"))) folders.config.push_back(std::move(dir));
    folders.applications = applicationFolders();
    for (const auto& apps : folders.applications) folders.mime.push_back(apps.parent_path() / "mime");
    const std::string current = environmentValue("XDG_CURRENT_DESKTOP").value_or("");
    std::size_t start = 0;
    while (start < current.size()) {
        const std::size_t end = std::min(current.find(':', start), current.size());
        std::string name = current.substr(start, end - start);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (!name.empty() && name.find('/') == std::string::npos) folders.desktops.push_back(std::move(name));
        start = end + 1;
    }
    return folders;
}

namespace {

// The lists' text, or the first list that cannot be read safely.
std::optional<Path> readLists(const MimeLookupFolders& folders, std::vector<std::string>& contents) {
    std::vector<Path> listFolders = folders.config;
    listFolders.insert(listFolders.end(), folders.applications.begin(), folders.applications.end());
    for (const auto& dir : listFolders)
        for (const auto& name : lists(folders.desktops)) {
            const Path file = dir / name;
            ReadResult read = readSmallFile(file, maxListSize);
            if (read.status == ReadStatus::missing) continue;
            if (read.status != ReadStatus::ok) return file;
            contents.push_back(std::move(read.contents));
        }
    return std::nullopt;
}

}  // namespace

std::optional<Path> unsafeMimeListFile(const MimeLookupFolders& folders) {
    std::vector<std::string> contents;
    return readLists(folders, contents);
}

std::optional<Path> unsafeMimeLookupFile(const MimeLookupFolders& folders) {
    for (const auto& dir : folders.mime)
        for (const char* name : {"mime.cache", "globs2", "globs", "magic", "aliases", "subclasses", "icons",
                                 "generic-icons", "XMLnamespaces", "treemagic"}) {
            const Path file = dir / name;
            if (!missing(file) && !isSmallRegularFile(file, maxListSize)) return file;
        }
    // The lists name the entries GIO may open: only those must be regular files.
    std::vector<std::string> contents;
    if (auto unsafe = readLists(folders, contents)) return unsafe;
    for (const auto& [id, file] : applicationFiles(folders.applications)) {
        struct stat st {};
        // What cannot be opened, or is a folder, fails in GIO at once; anything else but a file blocks it.
        if (::stat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) continue;
        if (std::any_of(contents.begin(), contents.end(),
                        [&](const std::string& text) { return text.find(id) != std::string::npos; }))
            return file;
    }
    return std::nullopt;
}

}  // namespace orrinet::posix
