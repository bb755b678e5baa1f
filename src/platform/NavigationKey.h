#pragma once
// The keys a keyboard user moves through a custom-drawn view with; everything else is `other`,
// with the text it types, if any (a letter moves to the next part whose name starts with it).

#include <string>
#include <utility>

namespace orrinet {

enum class NavigationKey { left, right, home, end, activate, menu, escape, other };

struct KeyPress {
    NavigationKey key = NavigationKey::other;
    std::string text;  // UTF-8; empty for a key that types nothing

    KeyPress(NavigationKey k = NavigationKey::other, std::string typed = {}) : key(k), text(std::move(typed)) {}
};

}  // namespace orrinet
