#include "backend/posix/SafeFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "backend/posix/UniqueFd.h"

namespace orrinet::posix {
namespace {

bool isFolder(const Path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; some file systems cannot sync a folder, which is no failure.
void syncFolder(const Path& folder) {
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) ::fsync(fd.get());
}

enum class MoveResult { moved, taken, failed };

MoveResult moveWithoutReplacing(const Path& from, const Path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return MoveResult::moved;
    if (errno == EEXIST) return MoveResult::taken;
    if (errno != EINVAL && errno != ENOSYS) return MoveResult::failed;
    // The file system cannot rename without replacing: a hard link refuses a taken name too.
    if (::link(from.c_str(), to.c_str()) != 0) return errno == EEXIST ? MoveResult::taken : MoveResult::failed;
    ::unlink(from.c_str());
    return MoveResult::moved;
}

}  // namespace

bool createFolders(const Path& folder) {
    Path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (isFolder(partial)) continue;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return isFolder(folder);
}

std::string temporaryPrefix(const Path& file) { return file.filename().string() + ".tmp-"; }

bool writeFileAtomically(const Path& file, std::string_view contents) {
    Path folder = file.has_parent_path() ? file.parent_path() : Path(".");
    std::string temp = (folder / (temporaryPrefix(file) + "XXXXXX")).string();
    UniqueFd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (!fd) return false;
    bool ok = writeAll(fd.get(), contents) && ::fsync(fd.get()) == 0;
    ok = fd.close() && ok;
    ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

ReadResult readSmallFile(const Path& file, std::size_t maxSize) {
    // Non-blocking so that a pipe in the file's place cannot hang the caller.
    UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd) return {errno == ENOENT || errno == ENOTDIR ? ReadStatus::missing : ReadStatus::unreadable, {}};
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return {ReadStatus::unreadable, {}};
    if (static_cast<std::uintmax_t>(st.st_size) > maxSize) return {ReadStatus::tooBig, {}};

    std::string contents;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return {ReadStatus::unreadable, {}};
        }
        if (n == 0) break;
        // The file may have grown since fstat.
        if (contents.size() + static_cast<std::size_t>(n) > maxSize) return {ReadStatus::tooBig, {}};
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    return {ReadStatus::ok, std::move(contents)};
}

bool isSmallRegularFile(const Path& file, std::size_t maxSize) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) <= maxSize;
}

std::optional<Path> moveAside(const Path& file, const std::string& suffix) {
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        std::string name = file.filename().string() + suffix;
        if (attempt > 1) name += "-" + std::to_string(attempt);
        Path target = file.parent_path() / name;
        switch (moveWithoutReplacing(file, target)) {
            case MoveResult::moved:
                syncFolder(file.has_parent_path() ? file.parent_path() : Path("."));
                return target;
            case MoveResult::taken:
                continue;
            case MoveResult::failed:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace orrinet::posix
