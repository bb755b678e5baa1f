#pragma once
// Names of applications as the desktop shows them: a .desktop file's display name is the
// application's localized Name. Everything else, listings included, is the wrapped file
// manager's.

#include "platform/FileManager.h"

namespace orrinet {

class DesktopFileManager final : public FileManager {
public:
    // `files` provides the listings and the names of plain files; it must outlive this object.
    explicit DesktopFileManager(FileManager& files) : files_(files) {}
    std::string displayNameAtPath(const Path& path) override;
    std::optional<std::vector<DirectoryEntry>> contentsOfDirectory(const Path& folder) override {
        return files_.contentsOfDirectory(folder);
    }

private:
    FileManager& files_;
};

}  // namespace orrinet
