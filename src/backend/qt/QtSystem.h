#pragma once
// Small system services on Qt: the clipboard, the open panel over the applications folders, the
// program's own information and desktop-file identities, the application object.

#include "platform/System.h"

namespace orrinet {

class QtPasteboard : public Pasteboard {
public:
    void clearContents() override;
    void setString(const std::string& text) override;
};

// Chooses application .desktop files; the dialog is built only when asked for.
class QtOpenPanel : public OpenPanel {
public:
    std::optional<std::vector<Path>> runModal(const OpenPanelOptions& options) override;
};

class QtBundle : public Bundle {
public:
    // "CFBundleShortVersionString" is the build's version; none when the build sets none.
    std::optional<DefaultsValue> infoValue(const std::string& key) override;
    // The desktop-file ID (without ".desktop") of a valid application .desktop file.
    std::optional<std::string> bundleIdentifierAt(const Path& location) override;
};

class QtApplication : public Application {
public:
    void activate() override;
    void terminate() override;
};

}  // namespace orrinet
