#include "model/StripSettings.h"

#include <algorithm>
#include <cmath>

namespace orrinet {

StripMetrics StripMetrics::forMenuBarHeight(double menuBarHeight) {
    StripMetrics m;
    m.menuBarHeight = menuBarHeight;
    // A bar under 16 points would leave no room for the smallest icon: the range collapses to 14.
    m.iconSizeRange = {14, std::max(14.0, menuBarHeight - 2)};
    m.defaultIconSize = std::min(28.0, m.iconSizeRange.upper);
    return m;
}

StripMetrics StripMetrics::measure(Screens& screens) {
    auto list = screens.screens();
    double height = 24;
    if (!list.empty()) {
        double difference = list.front().frame.maxY() - list.front().visibleFrame.maxY();
        if (difference > 0) height = difference;
    }
    return forMenuBarHeight(height);
}

StripSettings::StripSettings(UserDefaults& defaults, const StripMetrics& metrics)
    : defaults_(defaults), metrics_(metrics) {
    // The clamped values live in memory only; the store keeps what it had until a setter runs.
    iconSize_ = metrics_.iconSizeRange.clamp(defaults_.doubleForKey(iconSizeKey).value_or(metrics_.defaultIconSize));
    spacing_ = spacingRange.clamp(defaults_.doubleForKey(spacingKey).value_or(defaultSpacing));
    magnification_ = magnificationRange.clamp(defaults_.doubleForKey(magnificationKey).value_or(defaultMagnification));
    showDownloads_ = defaults_.boolForKey(showDownloadsKey).value_or(true);
}

void StripSettings::changed() {
    if (onChange) onChange();
}

void StripSettings::setIconSize(double value) {
    if (!std::isfinite(value)) return;
    value = metrics_.iconSizeRange.clamp(value);
    iconSize_ = value;
    defaults_.setDouble(iconSizeKey, value);
    changed();
}

void StripSettings::setSpacing(double value) {
    if (!std::isfinite(value)) return;
    value = spacingRange.clamp(value);
    spacing_ = value;
    defaults_.setDouble(spacingKey, value);
    changed();
}

void StripSettings::setMagnification(double value) {
    if (!std::isfinite(value)) return;
    value = magnificationRange.clamp(value);
    magnification_ = value;
    defaults_.setDouble(magnificationKey, value);
}

void StripSettings::setShowDownloads(bool value) {
    showDownloads_ = value;
    defaults_.setBool(showDownloadsKey, value);
    changed();
}

void StripSettings::restoreDefaults() {
    setIconSize(metrics_.defaultIconSize);
    setSpacing(defaultSpacing);
    setMagnification(defaultMagnification);
    setShowDownloads(true);
}

}  // namespace orrinet
