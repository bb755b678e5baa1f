#include "backend/posix/ApplicationFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string_view>

#include "backend/posix/XdgPaths.h"

namespace orrinet::posix {
namespace {

constexpr std::string_view suffix = ".desktop";
// Deep enough for any menu layout; a loop of symbolic links ends here.
constexpr int maxDepth = 8;

bool isAbsolute(std::string_view value) { return !value.empty() && value.front() == '/'; }

bool isFolder(int at, const char* name, unsigned char type) {
    if (type == DT_DIR) return true;
    if (type != DT_UNKNOWN && type != DT_LNK) return false;
    struct stat st {};
    return ::fstatat(at, name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

// Lists `folder` (and its subfolders) into `found`, IDs already there keeping their file.
void list(const Path& folder, const std::string& prefix, int depth, std::vector<ApplicationFile>& found,
          std::set<std::string>& ids) {
    // O_DIRECTORY: a pipe in a folder's place fails here instead of blocking.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(fd), &::closedir);  // owns fd once made
    if (!dir) {
        ::close(fd);
        return;
    }
    std::vector<std::pair<std::string, bool>> entries;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        const bool sub = isFolder(::dirfd(dir.get()), entry->d_name, entry->d_type);
        if (sub || name.ends_with(suffix)) entries.emplace_back(std::string(name), sub);
    }
    dir.reset();  // before the subfolders: one open folder at a time
    for (const auto& [name, sub] : entries) {
        if (sub) {
            if (depth < maxDepth) list(folder / name, prefix + name + "-", depth + 1, found, ids);
        } else if (ids.insert(prefix + name).second) {
            found.push_back({prefix + name, folder / name});
        }
    }
}

}  // namespace

std::vector<Path> applicationFolders(const std::optional<std::string>& dataHome,
                                     const std::optional<std::string>& dataDirs, const Path& home) {
    std::vector<Path> folders{(dataHome && isAbsolute(*dataHome) ? Path(*dataHome) : home / ".local/share") /
                              "applications"};
    const std::string dirs = dataDirs && !dataDirs->empty() ? *dataDirs : "/usr/local/share:/usr/share";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string_view dir = std::string_view(dirs).substr(start, end - start);
        if (isAbsolute(dir)) folders.push_back(Path(dir) / "applications");
        start = end + 1;
    }
    return folders;
}

std::vector<Path> applicationFolders() {
    return applicationFolders(environmentValue("XDG_DATA_HOME"), environmentValue("XDG_DATA_DIRS"),
                              Path(environmentValue("HOME").value_or("/")));
}

std::vector<ApplicationFile> applicationFiles(const std::vector<Path>& folders) {
    std::vector<ApplicationFile> found;
    std::set<std::string> ids;
    for (const auto& folder : folders) list(folder, "", 0, found, ids);
    return found;
}

std::optional<Path> applicationFile(const std::string& id, const std::vector<Path>& folders) {
    if (!id.ends_with(suffix) || id.find('/') != std::string::npos) return std::nullopt;
    for (const auto& folder : folders) {
        // "a-b-c.desktop" may be a-b-c.desktop, a/b-c.desktop, a-b/c.desktop, a/b/c.desktop...:
        // each "-" a separator or not, the plain name first.
        std::vector<std::size_t> dashes;
        for (std::size_t i = 0; i < id.size(); ++i)
            if (id[i] == '-') dashes.push_back(i);
        if (dashes.size() > maxDepth) dashes.resize(maxDepth);
        for (unsigned mask = 0; mask < (1u << dashes.size()); ++mask) {
            std::string relative = id;
            for (std::size_t bit = 0; bit < dashes.size(); ++bit)
                if (mask & (1u << bit)) relative[dashes[bit]] = '/';
            const Path candidate = folder / relative;
            struct stat st {};
            if (::lstat(candidate.c_str(), &st) != 0) continue;
            // A folder by that name gives no entry; anything else does, readable or not.
            if (::stat(candidate.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace orrinet::posix
