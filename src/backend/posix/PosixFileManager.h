#pragma once
// Folder listings and display names from the POSIX file system (Linux: statx).
// Provides: the shallow listing of a folder with birth times, hidden (dot) entries skipped;
// names from the file name. Does not provide: a separate date added to the folder (Linux keeps
// none, so it is the birth time too), localized names (the backend may ask GIO for those).

#include "platform/FileManager.h"

namespace orrinet::posix {

class PosixFileManager : public FileManager {
public:
    // The last path component without a ".desktop" or ".app" extension.
    std::string displayNameAtPath(const Path& path) override;
    // One pass over the folder and one statx per entry, never following symbolic links, so
    // dangling and looping links are listed like files. None when the folder cannot be opened
    // or read (missing, not a folder, no permission).
    std::optional<std::vector<DirectoryEntry>> contentsOfDirectory(const Path& folder) override;
};

}  // namespace orrinet::posix
