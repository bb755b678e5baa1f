#include "platform/UserDefaults.h"

#include <cmath>

namespace orrinet {

std::optional<double> UserDefaults::doubleForKey(const std::string& key) const {
    auto value = objectForKey(key);
    if (!value) return std::nullopt;
    auto* number = std::get_if<double>(&*value);
    // A NaN or an infinity would survive every clamp; it reads as a missing number.
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return *number;
}

}  // namespace orrinet
