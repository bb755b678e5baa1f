#pragma once
// The four appearance settings of the strip, kept in the user-defaults store, and the values
// measured once from the screen at start-up.

#include <functional>

#include "platform/Published.h"
#include "platform/System.h"
#include "platform/UserDefaults.h"

namespace orrinet {

struct ClosedRange {
    double lower = 0;
    double upper = 0;
    double clamp(double v) const { return v < lower ? lower : v > upper ? upper : v; }
    friend bool operator==(const ClosedRange&, const ClosedRange&) = default;
};

// Measured once per process, from the screen that carries the menu bar.
struct StripMetrics {
    double menuBarHeight = 24;
    ClosedRange iconSizeRange{14, 22};
    double defaultIconSize = 22;

    static StripMetrics forMenuBarHeight(double menuBarHeight);
    static StripMetrics measure(Screens& screens);
};

class StripSettings {
public:
    static inline const std::string iconSizeKey = "iconSize";
    static inline const std::string spacingKey = "spacing";
    static inline const std::string magnificationKey = "magnification";
    static inline const std::string showDownloadsKey = "showDownloads";
    static constexpr double defaultSpacing = 12;
    static constexpr double defaultMagnification = 0.6;
    static constexpr ClosedRange spacingRange{4, 24};
    static constexpr ClosedRange magnificationRange{0, 1};

    StripSettings(UserDefaults& defaults, const StripMetrics& metrics);
    StripSettings(const StripSettings&) = delete;
    StripSettings& operator=(const StripSettings&) = delete;

    // Read and observe through these; write only through the setters.
    const Published<double>& iconSize() const { return iconSize_; }
    const Published<double>& spacing() const { return spacing_; }
    const Published<double>& magnification() const { return magnification_; }
    const Published<bool>& showDownloads() const { return showDownloads_; }

    // Notify and store, write to the store, then call onChange (not for magnification).
    // A value is clamped to its range first, as at load: a screen reader or a hand-written
    // caller can pass anything. A value that is not a number (NaN, infinite) changes nothing.
    void setIconSize(double value);
    void setSpacing(double value);
    void setMagnification(double value);
    void setShowDownloads(bool value);
    void restoreDefaults();

    double menuBarHeight() const { return metrics_.menuBarHeight; }
    ClosedRange iconSizeRange() const { return metrics_.iconSizeRange; }
    double defaultIconSize() const { return metrics_.defaultIconSize; }

    std::function<void()> onChange;

private:
    void changed();

    UserDefaults& defaults_;
    StripMetrics metrics_;
    Published<double> iconSize_;
    Published<double> spacing_;
    Published<double> magnification_;
    Published<bool> showDownloads_;
};

}  // namespace orrinet
