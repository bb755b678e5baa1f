#pragma once

#include <optional>

#include "model/DockApp.h"

namespace orrinet {

// One hit-testable slot of the strip: an application, or the Downloads slot.
struct StripEntry {
    enum class Kind { app, downloads };
    Kind kind = Kind::downloads;
    std::optional<DockApp> app;  // set exactly for Kind::app

    static StripEntry forApp(DockApp a) { return {Kind::app, std::move(a)}; }
    static StripEntry downloads() { return {Kind::downloads, std::nullopt}; }
    friend bool operator==(const StripEntry&, const StripEntry&) = default;
};

}  // namespace orrinet
