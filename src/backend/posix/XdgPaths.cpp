#include "backend/posix/XdgPaths.h"

#include <cstdlib>

namespace orrinet::posix {

Path xdgConfigHome(const std::optional<std::string>& environmentValue, const Path& home) {
    if (environmentValue && !environmentValue->empty() && Path(*environmentValue).is_absolute())
        return Path(*environmentValue);
    return home / ".config";
}

std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

}  // namespace orrinet::posix
