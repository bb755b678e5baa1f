#include "strip/KeyboardFocus.h"

#include <algorithm>

#include "platform/Utf8.h"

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

namespace orrinet {

namespace {

// The first character of `text`, folded to lower case where it has a simple case (Latin, Greek,
// Cyrillic: enough for names typed on a keyboard); none for text that starts with no character.
std::optional<char32_t> firstFolded(std::string_view text) {
    const auto first = decodeUtf8(text);
    if (!first) return std::nullopt;
    char32_t c = first->codePoint;
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        c += 32;
    else if (c >= 0x400 && c <= 0x40F)
        c += 80;
    return c;
}

}  // namespace

std::optional<std::size_t> slotStartingWith(const std::vector<std::string>& names, std::optional<std::size_t> focused,
                                            std::string_view typed) {
    const auto wanted = firstFolded(typed);
    if (!wanted || names.empty()) return std::nullopt;
    const std::size_t start = focused ? *focused + 1 : 0;
    for (std::size_t step = 0; step < names.size(); ++step) {
        const std::size_t i = (start + step) % names.size();
        if (firstFolded(names[i]) == wanted) return i;
    }
    return std::nullopt;
}

}  // namespace orrinet
