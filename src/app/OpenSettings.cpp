#include "app/StatusStrip.h"
#include "settings/SettingsWindowFactory.h"

namespace orrinet {

void StatusStrip::openSettings() {
    if (!settingsWindow_) {
        auto content = PreferencesView::create(dock_, settings_, SettingsServices::from(platform_));
        settingsWindow_ = platform_.settingsWindows.makeSettingsWindow(SettingsWindowStyle{}, std::move(content));
        if (!settingsWindow_) return;
        // Centred once: a window closed and opened again comes back where the user left it.
        settingsWindow_->center();
    }
    platform_.application.activate();
    settingsWindow_->makeKeyAndOrderFront();
}

}  // namespace orrinet
