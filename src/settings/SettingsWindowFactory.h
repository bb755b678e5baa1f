#pragma once

#include <memory>
#include <string>

#include "platform/Window.h"
#include "settings/PreferencesView.h"
#include "settings/SettingsWindow.h"

namespace orrinet {

// The fixed properties of the settings window.
struct SettingsWindowStyle {
    std::string title = settingsWindowTitle();
    bool closable = true;
    bool miniaturizable = false;
    bool resizable = false;
    bool releasedWhenClosed = false;  // closing only hides it; the content survives
};

// Builds the one settings window around its content. The window takes its size from the content
// (fixed width, the height the content needs).
class SettingsWindowFactory {
public:
    virtual ~SettingsWindowFactory() = default;
    virtual std::unique_ptr<Window> makeSettingsWindow(const SettingsWindowStyle& style,
                                                       std::shared_ptr<PreferencesView> content) = 0;
};

}  // namespace orrinet
