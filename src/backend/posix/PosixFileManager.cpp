#include "backend/posix/PosixFileManager.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>

namespace orrinet::posix {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

Date toDate(const struct statx_timestamp& t) {
    return Date{} + std::chrono::duration_cast<Date::duration>(std::chrono::seconds(t.tv_sec) +
                                                               std::chrono::nanoseconds(t.tv_nsec));
}

}  // namespace

std::string PosixFileManager::displayNameAtPath(const Path& path) {
    const Path name = path.filename();
    const auto extension = name.extension().native();
    if (extension == ".desktop" || extension == ".app") return name.stem().native();
    return name.native();
}

std::optional<std::vector<DirectoryEntry>> PosixFileManager::contentsOfDirectory(const Path& folder) {
    DirHandle dir(opendir(folder.c_str()));
    if (!dir) return std::nullopt;
    const int fd = dirfd(dir.get());

    std::vector<DirectoryEntry> entries;
    for (;;) {
        errno = 0;
        const dirent* item = readdir(dir.get());
        if (!item) {
            if (errno != 0) return std::nullopt;
            break;
        }
        const char* name = item->d_name;
        if (name[0] == '.') continue;  // hidden, and "." and ".."

        DirectoryEntry entry;
        entry.path = folder / name;
        struct statx status;
        // The entry itself, never a link's target: a dangling or looping link cannot fail or hang.
        if (statx(fd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | AT_STATX_SYNC_AS_STAT, STATX_BTIME, &status) != 0) {
            entry.resourceValuesReadable = false;
        } else if (status.stx_mask & STATX_BTIME) {
            entry.creationDate = toDate(status.stx_btime);
            entry.addedToDirectoryDate = entry.creationDate;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace orrinet::posix
