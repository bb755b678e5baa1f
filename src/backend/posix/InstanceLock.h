#pragma once
// One Orrinet per user where there is no session bus to hold its name: an exclusive lock on a file
// in the user's runtime folder. The kernel drops the lock when its holder ends, so a crashed
// Orrinet leaves none behind. It says only that one runs: a request cannot travel through it.

#include <filesystem>

#include "backend/posix/UniqueFd.h"

namespace orrinet::posix {

class InstanceLock {
public:
    // Takes the lock unless another process holds it. A file that cannot be opened counts as
    // free: nothing else could hold it either.
    explicit InstanceLock(const std::filesystem::path& file);

    bool taken() const { return taken_; }

private:
    UniqueFd fd_;
    bool taken_ = false;
};

}  // namespace orrinet::posix
