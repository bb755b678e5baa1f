#pragma once
// The "Appearance" card: three sliders and the Downloads switch over the settings store, and the
// "Start at login" switch over the desktop's login item.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/StripSettings.h"
#include "platform/LoginItem.h"
#include "platform/Translate.h"
#include "settings/SliderRow.h"

namespace orrinet {

struct SwitchRow {
    std::string title;
    bool value = false;
    std::function<void(bool)> write;
};

struct AppearanceSection {
    std::string title = translate("Settings", "Appearance");
    SliderRow iconSize;
    SliderRow spacing;
    SliderRow magnification;
    SwitchRow showDownloads;
    // None where the platform cannot start Orrinet at login.
    std::optional<SwitchRow> startAtLogin;
};

// `loginItem` is read now, so the switch shows the entry as it is; `written` runs after every
// write of it, done or failed, so that the content is read again.
AppearanceSection makeAppearanceSection(const std::shared_ptr<StripSettings>& settings, LoginItem* loginItem,
                                        std::function<void()> written);

}  // namespace orrinet
