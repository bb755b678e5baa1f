#include "backend/posix/FailureLog.h"

#include <unistd.h>

#include <cerrno>
#include <string>

namespace orrinet::posix {

void logFailure(std::string_view what) {
    std::string line = "orrinet: ";
    line += what;
    line += '\n';
    std::string_view rest = line;
    while (!rest.empty()) {
        const ssize_t n = ::write(STDERR_FILENO, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // nowhere to write to: nothing more to do
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace orrinet::posix
