#include "settings/Formatting.h"

#include <cmath>
#include <cstdio>

#include "platform/Translate.h"

namespace orrinet {

namespace {

// Printing the double itself keeps huge or non-finite values defined; + 0.0 turns -0 into 0.
std::string whole(double integral) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", integral + 0.0);
    return buffer;
}

}  // namespace

std::string formatPoints(double value) {
    return formatText(translate("Settings", "%1 pt"), {whole(std::trunc(value))});
}

std::string formatPercent(double value) {
    if (value < 0.01) return translate("Settings", "Off");
    return formatText(translate("Settings", "%1%"), {whole(std::round(value * 100))});
}

}  // namespace orrinet
