#pragma once
// What a desktop entry offers besides starting its program, read with GIO: its own actions
// (Actions=, names in the user's language) and the content types it opens (MimeType=); and the
// content types of files, with the shared MIME database's "is also a" relations.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/AppEntries.h"

namespace orrinet::desktop {

// None for anything but a usable .desktop file.
std::vector<AppEntryAction> entryActions(const std::filesystem::path& desktopFile);
std::vector<std::string> entryContentTypes(const std::filesystem::path& desktopFile);

// From the file's name and kind, never its content; a folder is "inode/directory".
std::string contentTypeOfFile(const std::filesystem::path& file);
bool contentTypeIsA(const std::string& type, const std::string& super);

}  // namespace orrinet::desktop
