#pragma once
// What icon a path shows, as an icon-theme name or an absolute image path.

#include <filesystem>
#include <string>
#include <vector>

namespace orrinet::x11 {

inline const std::string genericProgramIcon = "application-x-executable";

// A .desktop file: its Icon key. A program: a theme icon named after it (or after one of
// `programNames`, e.g. its window class). Anything else: its content type's icon.
std::string iconSourceForFile(const std::filesystem::path& path, const std::vector<std::string>& programNames = {});

}  // namespace orrinet::x11
