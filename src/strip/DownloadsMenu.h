#pragma once
// The Downloads menu as a value, built from a folder listing.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/FileManager.h"
#include "platform/Menu.h"

namespace orrinet {

constexpr std::size_t downloadsMenuLimit = 12;

// When an entry arrived: its added date, else its creation date, else the distant past.
Date downloadDate(const DirectoryEntry& entry);

// Indexes of the `limit` newest entries, newest first; equal dates keep the listing's order.
// Only the chosen few are ordered, not the whole folder.
std::vector<std::size_t> newestDownloads(const std::vector<DirectoryEntry>& listing, std::size_t limit = downloadsMenuLimit);

// The `limit` newest entries of a listing, newest first, as `newestDownloads` orders them: a menu
// built from these is the menu built from the whole listing.
std::vector<DirectoryEntry> newestEntries(std::vector<DirectoryEntry> listing, std::size_t limit = downloadsMenuLimit);

// The newest items (each carrying its exact path), or a disabled "No recent downloads", then a
// separator and "Open Downloads" (carrying the folder).
Menu downloadsMenu(const std::vector<DirectoryEntry>& listing, const Path& folder,
                   const std::function<Image(const Path&)>& iconFor);

}  // namespace orrinet
