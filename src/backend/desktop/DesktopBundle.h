#pragma once
// The program's own information, and the identity of an application's desktop file: its
// desktop-file ID without ".desktop", for a file GIO accepts as an application.

#include "platform/System.h"

namespace orrinet {

class DesktopBundle : public Bundle {
public:
    // "CFBundleShortVersionString" is the build's version; none when the build sets none.
    std::optional<DefaultsValue> infoValue(const std::string& key) override;
    // The desktop-file ID (without ".desktop") of a valid application .desktop file.
    std::optional<std::string> bundleIdentifierAt(const Path& location) override;
};

}  // namespace orrinet
