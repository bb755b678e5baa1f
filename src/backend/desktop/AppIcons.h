#pragma once
// What icon a path shows, as an icon-theme name or an absolute image path.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orrinet::desktop {

inline const std::string genericProgramIcon = "application-x-executable";

// A .desktop file: its Icon key. A program: a theme icon named after it (or after one of
// `programNames`, e.g. its window class). Anything else: its content type's icon. Where there
// are several names to choose from, the first one `themeHas` (by default QIcon::hasThemeIcon).
std::string iconSourceForFile(const std::filesystem::path& path, const std::vector<std::string>& programNames = {},
                              const std::function<bool(const std::string&)>& themeHas = {});

}  // namespace orrinet::desktop
