#pragma once
// The desktop's named user folders, as xdg-user-dirs writes them to `user-dirs.dirs`:
// shell assignments such as XDG_DOWNLOAD_DIR="$HOME/Downloads".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orrinet::posix {

using Path = std::filesystem::path;

// The folder assigned to `key` (e.g. "XDG_DOWNLOAD_DIR") in the file's text, with a leading
// $HOME replaced by `home`. None when the key is absent, its value is neither absolute nor under
// $HOME, or it names the home itself (the desktop's way of saying the folder is not set).
// The last assignment wins, as in the shell.
std::optional<Path> userDirectory(std::string_view fileText, std::string_view key, const Path& home);

}  // namespace orrinet::posix
