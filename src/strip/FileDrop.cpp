#include "strip/FileDrop.h"

#include <algorithm>

namespace orrinet {

namespace {

bool matches(const std::string& appType, const std::string& fileType,
             const std::function<bool(const std::string&, const std::string&)>& isA) {
    if (appType.size() > 2 && appType.ends_with("/*"))
        return fileType.starts_with(std::string_view(appType).substr(0, appType.size() - 1));
    return appType == fileType || isA(fileType, appType);
}

}  // namespace

bool opensAll(const std::vector<std::string>& appTypes, const std::vector<std::string>& fileTypes,
              const std::function<bool(const std::string&, const std::string&)>& isA) {
    if (appTypes.empty() || fileTypes.empty()) return false;
    return std::all_of(fileTypes.begin(), fileTypes.end(), [&](const std::string& file) {
        return std::any_of(appTypes.begin(), appTypes.end(),
                           [&](const std::string& app) { return matches(app, file, isA); });
    });
}

}  // namespace orrinet
