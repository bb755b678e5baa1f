#pragma once
// Small system services on Qt: the clipboard, the open panel over the applications folders, the
// application object. (The program's own information is DesktopBundle's.)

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

class QtApplication : public Application {
public:
    void activate() override;
    void terminate() override;
};

}  // namespace orrinet
