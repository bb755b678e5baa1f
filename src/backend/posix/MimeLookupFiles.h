#pragma once
// What GIO opens by name, blocking, when it looks up the default application for a content type
// or a URI scheme: the mimeapps.list files (the desktop's own "<desktop>-mimeapps.list" too),
// defaults.list and mimeinfo.cache in the configuration and applications folders, the
// shared-mime-info database, and the entry of every application those lists name. A pipe in any
// of those places would hang the lookup, so it is checked first, by stat and our own reader.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orrinet::posix {

using Path = std::filesystem::path;

struct MimeLookupFolders {
    std::vector<Path> config;        // $XDG_CONFIG_HOME, then $XDG_CONFIG_DIRS
    std::vector<Path> applications;  // the XDG data folders' "applications"
    std::vector<Path> mime;          // the XDG data folders' "mime"
    std::vector<std::string> desktops;  // $XDG_CURRENT_DESKTOP, lower case
};
MimeLookupFolders mimeLookupFolders();

// The first MIME list that is neither missing nor a small regular file, or none. GIO reads every
// list before it makes any application object, even from bytes already read.
std::optional<Path> unsafeMimeListFile(const MimeLookupFolders& folders);

// The first file a default-application lookup would open that is neither missing nor a small
// regular file (a pipe, a device, a folder where a list should be, a file too big to read), or
// none when the lookup is safe to hand to GIO.
std::optional<Path> unsafeMimeLookupFile(const MimeLookupFolders& folders);

}  // namespace orrinet::posix
