#pragma once
// The XSETTINGS wire format: what an XSETTINGS manager (the desktop's settings daemon) keeps in
// the _XSETTINGS_SETTINGS property of its selection window. Qt 6.4's xcb plugin reads it for
// the screen's DPI only, so the icon theme is read here. Bytes in, values out: no X requests.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace orrinet {

struct XSettingsColour {
    std::uint16_t red = 0, green = 0, blue = 0, alpha = 0;
    friend bool operator==(const XSettingsColour&, const XSettingsColour&) = default;
};

using XSettingValue = std::variant<std::int32_t, std::string, XSettingsColour>;

// Every setting of a property's contents by name, or none when the contents are cut short or
// malformed (an unknown type, a length past the end).
std::optional<std::map<std::string, XSettingValue>> parseXSettings(std::string_view bytes);

// The string setting `name`, or none when it is missing or not a string.
std::optional<std::string> xsettingString(const std::map<std::string, XSettingValue>& settings,
                                          const std::string& name);

}  // namespace orrinet
