#include "backend/posix/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace orrinet::posix {

InstanceLock::InstanceLock(const std::filesystem::path& file)
    // Not inherited: an application Orrinet launches must not keep the lock after it ends.
    : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
    if (!fd_) {
        taken_ = true;
        return;
    }
    int result;
    do {
        result = ::flock(fd_.get(), LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    taken_ = result == 0 || errno != EWOULDBLOCK;
}

}  // namespace orrinet::posix
