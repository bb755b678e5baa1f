#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/Workspace.h"

namespace orrinet {

using Date = std::chrono::system_clock::time_point;

struct DirectoryEntry {
    Path path;  // exact bytes as listed
    bool resourceValuesReadable = true;
    std::optional<Date> addedToDirectoryDate;
    std::optional<Date> creationDate;
};

class FileManager {
public:
    virtual ~FileManager() = default;
    virtual std::string displayNameAtPath(const Path& path) = 0;
    // The folder's direct entries with their dates, hidden entries skipped; none when the folder
    // cannot be listed. Called on the worker's thread too (a large folder takes a while), so it
    // touches nothing the main thread changes.
    virtual std::optional<std::vector<DirectoryEntry>> contentsOfDirectory(const Path& folder) = 0;
};

}  // namespace orrinet
