#pragma once
// The "Appearance" card: three sliders and the Downloads switch over the settings store.

#include <functional>
#include <memory>
#include <string>

#include "model/StripSettings.h"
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
};

AppearanceSection makeAppearanceSection(const std::shared_ptr<StripSettings>& settings);

}  // namespace orrinet
