#include <gio/gdesktopappinfo.h>

#include "backend/desktop/DesktopApps.h"
#include "backend/desktop/DesktopBundle.h"
#include "backend/desktop/WindowClassApps.h"

#include <QStandardPaths>
#include <algorithm>
#include <cctype>

namespace orrinet {

std::optional<DefaultsValue> DesktopBundle::infoValue(const std::string& key) {
    std::string version = ORRINET_VERSION_STRING;
    if (key == "CFBundleShortVersionString" && !version.empty()) return DefaultsValue{version};
    return std::nullopt;
}

namespace {

// The ID a desktop file has under an XDG data dir's applications folder: its relative path
// with '/' as '-'; elsewhere its file name.
std::string desktopFileID(const Path& location) {
    Path file = location.lexically_normal();
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        Path apps = Path(data.toStdString()) / "applications";
        Path relative = file.lexically_relative(apps.lexically_normal());
        if (!relative.empty() && *relative.begin() != "..") {
            std::string id = relative.string();
            std::replace(id.begin(), id.end(), '/', '-');
            return id;
        }
    }
    return file.filename().string();
}

// A program chosen by its file is pinned as the apps known only from their windows are. Its class
// is a guess (toolkits capitalise the program's name); the windows of a launch from the slot
// belong to it by their process whatever their class.
std::optional<std::string> programIdentifier(const Path& location) {
    std::error_code error;
    Path program = std::filesystem::canonical(location, error);
    if (error || !desktop::isExecutableFile(program)) return std::nullopt;
    std::string wmClass = location.filename().string();
    if (wmClass.empty()) return std::nullopt;
    wmClass[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(wmClass[0])));
    return desktop::windowClassIdentifier(wmClass, program);
}

}  // namespace

std::optional<std::string> DesktopBundle::bundleIdentifierAt(const Path& location) {
    if (location.extension() != ".desktop") return programIdentifier(location);
    // Unreadable, not an application, or without Exec.
    if (!desktop::desktopEntryAt(location)) return std::nullopt;
    std::string id = desktopFileID(location);
    return id.substr(0, id.size() - std::string(".desktop").size());
}

}  // namespace orrinet
