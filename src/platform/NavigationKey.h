#pragma once
// The keys a keyboard user moves through a custom-drawn view with; everything else is `other`.

namespace orrinet {

enum class NavigationKey { left, right, home, end, activate, menu, escape, other };

}  // namespace orrinet
