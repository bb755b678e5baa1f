#include "app/StatusStrip.h"
#include "settings/SettingsWindowFactory.h"

namespace orrinet {

void StatusStrip::openSettings() {
    if (!settingsWindow) {
        auto content = PreferencesView::create(dock, settings, SettingsServices::from(platform_));
        settingsWindow = platform_.settingsWindows.makeSettingsWindow(SettingsWindowStyle{}, std::move(content));
        if (!settingsWindow) return;
        // Centred once: a window closed and opened again comes back where the user left it.
        settingsWindow->center();
    }
    platform_.application.activate();
    settingsWindow->makeKeyAndOrderFront();
}

}  // namespace orrinet
