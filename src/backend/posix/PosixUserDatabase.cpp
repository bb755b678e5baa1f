#include "backend/posix/PosixUserDatabase.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "backend/posix/SafeFiles.h"
#include "backend/posix/UserDirs.h"
#include "backend/posix/XdgPaths.h"

namespace orrinet::posix {

PosixUserDatabase::PosixUserDatabase()
    : PosixUserDatabase(Environment{environmentValue("HOME"), environmentValue("XDG_CONFIG_HOME")}) {}

std::optional<Path> PosixUserDatabase::realUserHome() {
    long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    for (;;) {
        struct passwd entry {};
        struct passwd* found = nullptr;
        int error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (std::size_t{1} << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || !found || !found->pw_dir || found->pw_dir[0] == '\0') return std::nullopt;
        return Path(found->pw_dir);
    }
}

Path PosixUserDatabase::homeDirectory() {
    if (environment_.home && !environment_.home->empty()) return Path(*environment_.home);
    return Path("/");
}

std::optional<Path> PosixUserDatabase::configuredDownloadsDirectory() {
    Path home = homeDirectory();
    ReadResult file = readSmallFile(xdgConfigHome(environment_.xdgConfigHome, home) / "user-dirs.dirs", 1 << 20);
    if (file.status != ReadStatus::ok) return std::nullopt;
    return userDirectory(file.contents, "XDG_DOWNLOAD_DIR", home);
}

}  // namespace orrinet::posix
