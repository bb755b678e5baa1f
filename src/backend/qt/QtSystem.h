#pragma once
// Small system services on Qt: the clipboard, the open panel over the applications folders, the
// application object. (The program's own information is DesktopBundle's.)

#include <functional>

#include "platform/System.h"

namespace orrinet {

class QtPasteboard : public Pasteboard {
public:
    void clearContents() override;
    void setString(const std::string& text) override;
};

// Chooses applications from the list `installed` gives, or any .desktop file through "Other…";
// without that list, or for other files, a file dialog. Built only when asked for, shown without
// a nested event loop, and gone once it has answered.
class QtOpenPanel : public OpenPanel {
public:
    explicit QtOpenPanel(std::function<std::vector<InstalledApplication>()> installed = {})
        : installed_(std::move(installed)) {}
    void begin(const OpenPanelOptions& options, OpenPanelChosen onChosen) override;

private:
    std::function<std::vector<InstalledApplication>()> installed_;
};

class QtApplication : public Application {
public:
    void activate() override;
    void terminate() override;
};

}  // namespace orrinet
