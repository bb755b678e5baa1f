#include "backend/x11/XSettings.h"

namespace orrinet {

namespace {

// Reads the property front to back in the byte order its first byte names.
class Reader {
public:
    Reader(std::string_view bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}

    bool skip(std::size_t n) {
        if (n > bytes_.size() - at_) return false;
        at_ += n;
        return true;
    }
    std::optional<std::uint32_t> card(std::size_t width) {
        if (width > bytes_.size() - at_) return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const auto byte = static_cast<std::uint8_t>(bytes_[at_ + (bigEndian_ ? i : width - 1 - i)]);
            value = (value << 8) | byte;
        }
        at_ += width;
        return value;
    }
    // `length` bytes, then padding to a multiple of four.
    std::optional<std::string> text(std::uint32_t length) {
        const std::size_t padded = (std::size_t(length) + 3) & ~std::size_t(3);
        if (padded > bytes_.size() - at_) return std::nullopt;
        std::string out(bytes_.substr(at_, length));
        at_ += padded;
        return out;
    }

private:
    std::string_view bytes_;
    bool bigEndian_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<std::map<std::string, XSettingValue>> parseXSettings(std::string_view bytes) {
    if (bytes.empty() || static_cast<std::uint8_t>(bytes[0]) > 1) return std::nullopt;
    Reader in(bytes, bytes[0] == 1);
    in.skip(4);
    const auto serial = in.card(4);
    const auto count = in.card(4);
    if (!serial || !count) return std::nullopt;
    std::map<std::string, XSettingValue> settings;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto type = in.card(1);
        if (!type || !in.skip(1)) return std::nullopt;
        const auto nameLength = in.card(2);
        auto name = nameLength ? in.text(*nameLength) : std::nullopt;
        if (!name || !in.card(4)) return std::nullopt;  // the setting's own serial
        switch (*type) {
            case 0: {
                const auto value = in.card(4);
                if (!value) return std::nullopt;
                settings[std::move(*name)] = static_cast<std::int32_t>(*value);
                break;
            }
            case 1: {
                const auto length = in.card(4);
                auto value = length ? in.text(*length) : std::nullopt;
                if (!value) return std::nullopt;
                settings[std::move(*name)] = std::move(*value);
                break;
            }
            case 2: {
                XSettingsColour colour;
                for (std::uint16_t* channel : {&colour.red, &colour.green, &colour.blue, &colour.alpha}) {
                    const auto value = in.card(2);
                    if (!value) return std::nullopt;
                    *channel = static_cast<std::uint16_t>(*value);
                }
                settings[std::move(*name)] = colour;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return settings;
}

std::optional<std::string> xsettingString(const std::map<std::string, XSettingValue>& settings,
                                          const std::string& name) {
    const auto found = settings.find(name);
    if (found == settings.end()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
    return std::nullopt;
}

}  // namespace orrinet
