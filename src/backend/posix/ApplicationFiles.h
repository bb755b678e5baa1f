#pragma once
// The desktop entries installed for the user, found the way the desktop finds them: by listing the
// "applications" folder of each XDG data folder (never by opening an entry). An entry's
// desktop-file ID is its path below that folder with "/" as "-" ("kde/konsole.desktop" is
// "kde-konsole.desktop"); the first folder that has an ID hides it in the later ones, whatever is
// found there: a pipe or a folder in an entry's place is still that ID's entry, and unreadable.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orrinet::posix {

using Path = std::filesystem::path;

// $XDG_DATA_HOME (else ~/.local/share), then each of $XDG_DATA_DIRS (else /usr/local/share and
// /usr/share), each with "applications" appended; relative entries are ignored.
std::vector<Path> applicationFolders(const std::optional<std::string>& dataHome,
                                     const std::optional<std::string>& dataDirs, const Path& home);
// The same, from the process's environment.
std::vector<Path> applicationFolders();

struct ApplicationFile {
    std::string id;  // with ".desktop"
    Path path;
};
// Every desktop-file ID in `folders`, once, with the file that gives it, in the folders' order.
std::vector<ApplicationFile> applicationFiles(const std::vector<Path>& folders);
// The file that gives one desktop-file ID, or none.
std::optional<Path> applicationFile(const std::string& id, const std::vector<Path>& folders);

}  // namespace orrinet::posix
