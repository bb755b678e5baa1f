#include "backend/posix/UnreadableNumbers.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace orrinet::posix {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isWordChar(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-' || c == '.';
}

// The power of ten of a JSON number's leading digit, roughly: enough to tell a number too large
// for a double from one too small, which reads as 0.
long decimalMagnitude(std::string_view number) {
    std::size_t i = number.starts_with('-') ? 1 : 0;
    long magnitude = 0;
    bool seenNonZero = false;
    for (; i < number.size() && isDigit(number[i]); ++i) {
        seenNonZero = seenNonZero || number[i] != '0';
        if (seenNonZero) ++magnitude;
    }
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && isDigit(number[i]); ++i) {
            if (seenNonZero) break;
            if (number[i] != '0') seenNonZero = true;
            else --magnitude;
        }
        while (i < number.size() && isDigit(number[i])) ++i;
    }
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        long exponent = 0;
        const char* first = number.data() + i + 1;
        if (first < number.data() + number.size() && *first == '+') ++first;
        const auto [end, ec] = std::from_chars(first, number.data() + number.size(), exponent);
        // An exponent past a long's range is far past a double's either way.
        if (ec == std::errc::result_out_of_range) return number[i + 1] == '-' ? -1'000'000 : 1'000'000;
        magnitude += exponent;
    }
    return magnitude;
}

bool isUnreadable(std::string_view word) {
    for (std::string_view bad : {"NaN", "-NaN", "+NaN", "Infinity", "-Infinity", "+Infinity"})
        if (word == bad) return true;
    if (word.empty() || !(isDigit(word[0]) || word[0] == '-')) return false;
    double value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc::result_out_of_range && decimalMagnitude(word) > 0;
}

// A NUL opens no string a person or another program writes into a settings file.
constexpr std::string_view marker{"\0orrinet-number:", 16};
// The marker as JSON text, after the string's opening quote.
constexpr std::string_view dumpedMarker = "\"\\u0000orrinet-number:";

}  // namespace

bool isMarkedNumber(std::string_view value) { return value.starts_with(marker); }

std::string restoreUnreadableNumbers(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    std::size_t i = 0;
    while (i < json.size()) {
        const std::size_t found = json.find(dumpedMarker, i);
        if (found == std::string_view::npos) break;
        const std::size_t first = found + dumpedMarker.size();
        std::size_t end = first;
        while (end < json.size() && isWordChar(json[end])) ++end;
        // Only a whole value that was marked goes back; anything else stays a string. A quote
        // inside a string is escaped, so a value's opening quote follows one of these.
        const std::size_t before = json.find_last_not_of(" \n", found == 0 ? 0 : found - 1);
        const bool opensValue = found > 0 && before != std::string_view::npos &&
                                std::string_view(":[,").find(json[before]) != std::string_view::npos;
        const std::string_view word = json.substr(first, end - first);
        // A key is a string too, after "{" or ",": the ":" after it tells it from a value.
        const std::size_t after = end + 1 < json.size() ? json.find_first_not_of(" \n", end + 1) : std::string_view::npos;
        const bool isKey = after != std::string_view::npos && json[after] == ':';
        const bool marked = opensValue && !isKey && end < json.size() && json[end] == '"' && isUnreadable(word);
        out.append(json.substr(i, found - i));
        if (marked) {
            out.append(word);
            i = end + 1;
        } else {
            out.append(dumpedMarker);
            i = first;
        }
    }
    out.append(json.substr(std::min(i, json.size())));
    return out;
}

std::string markUnreadableNumbers(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    std::size_t i = 0;
    while (i < json.size()) {
        const char c = json[i];
        if (c == '"') {
            // A string, escapes and all, is copied as it is.
            std::size_t end = i + 1;
            while (end < json.size() && json[end] != '"') end += json[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, json.size());
            out.append(json.substr(i, end - i));
            i = end;
        } else if (isWordChar(c)) {
            std::size_t end = i;
            while (end < json.size() && isWordChar(json[end])) ++end;
            const std::string_view word = json.substr(i, end - i);
            if (isUnreadable(word)) {
                out.append(dumpedMarker).append(word).push_back('"');
            } else {
                out.append(word);
            }
            i = end;
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

}  // namespace orrinet::posix
