#include "settings/Formatting.h"

#include <cmath>
#include <cstdio>

namespace orrinet {

namespace {

// Printing the double itself keeps huge or non-finite values defined; + 0.0 turns -0 into 0.
std::string whole(double integral, const char* suffix) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f%s", integral + 0.0, suffix);
    return buffer;
}

}  // namespace

std::string formatPoints(double value) { return whole(std::trunc(value), " pt"); }

std::string formatPercent(double value) {
    if (value < 0.01) return "Off";
    return whole(std::round(value * 100), "%");
}

}  // namespace orrinet
