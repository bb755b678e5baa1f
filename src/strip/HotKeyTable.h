#pragma once
// The nine global hot keys Control+Option+1..9: ANSI virtual key codes of the digit keys, in
// digit order (the codes are not in numeric order on that layout).

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/HotKeys.h"

namespace orrinet {

// A four-character code, its first character in the most significant byte.
constexpr std::uint32_t fourCharCode(std::string_view code) {
    std::uint32_t value = 0;
    for (char c : code.substr(0, 4)) value = (value << 8) | static_cast<unsigned char>(c);
    return value;
}

constexpr std::uint32_t hotKeySignature = fourCharCode("ORN1");
constexpr std::uint32_t hotKeyModifiers = hotKeyModifier::control | hotKeyModifier::option;
// hotKeyCodes[id - 1] is the key of digit id, for the hot-key ids 1 to 9.
constexpr std::array<std::uint32_t, 9> hotKeyCodes = {18, 19, 20, 21, 23, 22, 26, 28, 25};
// Control+Option+0 gives the strip the keyboard; its id follows the digits'.
constexpr std::uint32_t focusHotKeyCode = 29;
constexpr std::uint32_t focusHotKeyID = 10;

}  // namespace orrinet
