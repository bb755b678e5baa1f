#pragma once

#include <memory>

#include "model/DockModel.h"
#include "model/StripSettings.h"
#include "platform/Window.h"

namespace orrinet {

// Builds the one settings window around the catalogue and the settings store.
class SettingsWindowFactory {
public:
    virtual ~SettingsWindowFactory() = default;
    virtual std::unique_ptr<Window> makeSettingsWindow(std::shared_ptr<DockModel> dock,
                                                       std::shared_ptr<StripSettings> settings) = 0;
};

}  // namespace orrinet
