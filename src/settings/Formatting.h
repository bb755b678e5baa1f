#pragma once
// Read-outs of the appearance sliders.

#include <string>

namespace orrinet {

// Whole points, the fraction dropped: 21.7 gives "21 pt".
std::string formatPoints(double value);
// "Off" below 0.01, else whole percent with halves away from zero: 0.6 gives "60%".
std::string formatPercent(double value);

}  // namespace orrinet
