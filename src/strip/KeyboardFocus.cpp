#include "strip/KeyboardFocus.h"

#include <algorithm>

namespace orrinet {

std::optional<std::size_t> initialFocus(std::size_t slotCount) {
    if (slotCount == 0) return std::nullopt;
    return 0;
}

FocusStep stepFocus(std::optional<std::size_t> focused, NavigationKey key, std::size_t slotCount) {
    using Command = FocusStep::Command;
    if (!focused || slotCount == 0 || key == NavigationKey::escape) return {std::nullopt, Command::leave};
    const std::size_t at = std::min(*focused, slotCount - 1);
    switch (key) {
        case NavigationKey::left: return {at == 0 ? 0 : at - 1, Command::none};
        case NavigationKey::right: return {std::min(at + 1, slotCount - 1), Command::none};
        case NavigationKey::home: return {0, Command::none};
        case NavigationKey::end: return {slotCount - 1, Command::none};
        case NavigationKey::activate: return {at, Command::press};
        case NavigationKey::menu: return {at, Command::menu};
        case NavigationKey::escape:
        case NavigationKey::other: break;
    }
    return {at, Command::none};
}

}  // namespace orrinet
