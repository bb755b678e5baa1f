#include "strip/ReadableName.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/Utf8.h"

namespace orrinet {

namespace {

bool hiddenFormatting(char32_t cp) {
    return (cp >= 0x80 && cp <= 0x9F) || cp == 0x061C || cp == 0x200E || cp == 0x200F || cp == 0x2028 ||
           cp == 0x2029 || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

std::string hexEscape(const char* format, unsigned value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// One shown piece per character or escape, so elision never cuts an escape in half.
struct Piece {
    std::string text;
    std::size_t width;  // characters shown
};

std::vector<Piece> pieces(std::string_view name) {
    std::vector<Piece> out;
    out.reserve(name.size());
    while (!name.empty()) {
        auto decoded = decodeUtf8(name);
        if (!decoded) {
            auto escape = hexEscape("\\x%02X", static_cast<std::uint8_t>(name.front()));
            out.push_back({escape, escape.size()});
            name.remove_prefix(1);
            continue;
        }
        const char32_t cp = decoded->codePoint;
        std::string text;
        if (cp == '\\') {
            text = "\\\\";
        } else if (cp == '\n') {
            text = "\\n";
        } else if (cp == '\t') {
            text = "\\t";
        } else if (cp == '\r') {
            text = "\\r";
        } else if (cp < 0x20 || cp == 0x7F) {
            text = hexEscape("\\x%02X", static_cast<unsigned>(cp));
        } else if (hiddenFormatting(cp)) {
            text = hexEscape("\\u{%04X}", static_cast<unsigned>(cp));
        } else {
            out.push_back({std::string(name.substr(0, decoded->length)), 1});
            name.remove_prefix(decoded->length);
            continue;
        }
        out.push_back({text, text.size()});
        name.remove_prefix(decoded->length);
    }
    return out;
}

}  // namespace

std::string readableFileName(std::string_view name, std::size_t maxLength) {
    const auto shown = pieces(name);
    std::size_t total = 0;
    for (const auto& p : shown) total += p.width;

    std::string title;
    if (total <= maxLength || maxLength < 3) {
        for (const auto& p : shown) title += p.text;
        return title;
    }
    // Keep the start and the end; the end is one shorter so the ellipsis fits.
    const std::size_t headBudget = (maxLength - 1) / 2 + (maxLength - 1) % 2;
    const std::size_t tailBudget = maxLength - 1 - headBudget;
    std::size_t head = 0, headWidth = 0;
    while (head < shown.size() && headWidth + shown[head].width <= headBudget) headWidth += shown[head++].width;
    std::size_t tail = shown.size(), tailWidth = 0;
    while (tail > head && tailWidth + shown[tail - 1].width <= tailBudget) tailWidth += shown[--tail].width;
    for (std::size_t i = 0; i < head; ++i) title += shown[i].text;
    title += "…";
    for (std::size_t i = tail; i < shown.size(); ++i) title += shown[i].text;
    return title;
}

}  // namespace orrinet
