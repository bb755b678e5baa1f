#include "backend/posix/XdgPaths.h"

#include <cstdlib>
#include <string_view>

namespace orrinet::posix {

Path xdgConfigHome(const std::optional<std::string>& environmentValue, const Path& home) {
    if (environmentValue && !environmentValue->empty() && Path(*environmentValue).is_absolute())
        return Path(*environmentValue);
    return home / ".config";
}

std::vector<Path> xdgConfigDirs(const std::optional<std::string>& environmentValue) {
    std::vector<Path> folders;
    std::string_view rest = environmentValue ? std::string_view(*environmentValue) : std::string_view{};
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const Path folder(rest.substr(0, colon));
        if (folder.is_absolute()) folders.push_back(folder);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    }
    if (folders.empty()) folders.emplace_back("/etc/xdg");
    return folders;
}

std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

}  // namespace orrinet::posix
