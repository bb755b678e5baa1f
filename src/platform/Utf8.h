#pragma once
// The core's one UTF-8 decoder: what a file name shows (strip/ReadableName) and how names sort
// (model/Collation) read the same characters out of the same bytes.

#include <cstddef>
#include <optional>
#include <string_view>

namespace orrinet {

struct Utf8Sequence {
    char32_t codePoint;
    std::size_t length;  // bytes, 1 to 4
};

// The UTF-8 sequence at the start of `s`; none for an empty, invalid, overlong or truncated one,
// a surrogate or a code point past U+10FFFF. Callers decide what an undecodable byte stands for.
std::optional<Utf8Sequence> decodeUtf8(std::string_view s);

}  // namespace orrinet
