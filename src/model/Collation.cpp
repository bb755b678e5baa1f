#include "model/Collation.h"

#include <stdexcept>

#include "platform/Utf8.h"

namespace orrinet {
namespace {

std::locale userLocale() {
    for (const char* name : {"", "C.UTF-8"}) {
        try {
            return std::locale(name);
        } catch (const std::runtime_error&) {
        }
    }
    return std::locale::classic();
}

// A byte that starts no valid sequence becomes a lone surrogate of its own, U+DC80 to U+DCFF,
// which no valid UTF-8 decodes to: as U+FFFD, or as the Latin-1 letter it would be, it would make
// distinct names compare equal ("caf\xE9" and "café").
constexpr wchar_t invalidByteBase = 0xDC00;

std::wstring decode(std::string_view s) {
    std::wstring out;
    out.reserve(s.size());
    while (!s.empty()) {
        if (auto decoded = decodeUtf8(s)) {
            out.push_back(static_cast<wchar_t>(decoded->codePoint));
            s.remove_prefix(decoded->length);
        } else {
            out.push_back(static_cast<wchar_t>(invalidByteBase + static_cast<unsigned char>(s.front())));
            s.remove_prefix(1);
        }
    }
    return out;
}

}  // namespace

Collator::Collator() : locale_(userLocale()) {}

std::wstring Collator::folded(std::string_view utf8) const {
    std::wstring w = decode(utf8);
    std::use_facet<std::ctype<wchar_t>>(locale_).tolower(w.data(), w.data() + w.size());
    return w;
}

int Collator::compare(std::string_view a, std::string_view b) const {
    std::wstring fa = folded(a);
    std::wstring fb = folded(b);
    int r = std::use_facet<std::collate<wchar_t>>(locale_).compare(fa.data(), fa.data() + fa.size(), fb.data(),
                                                                    fb.data() + fb.size());
    // A locale may weigh nothing for a character it does not know (a lone surrogate among them):
    // names it cannot tell apart are ordered by their characters, so only the same name, in
    // any case, compares equal.
    if (r == 0) r = fa.compare(fb);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

Collator::Key Collator::key(std::string_view utf8) const {
    std::wstring f = folded(utf8);
    // The locale's key, then the characters for compare's tie-break. A key holds no NUL, so
    // the one between them keeps a shorter key's order.
    Key key = std::use_facet<std::collate<wchar_t>>(locale_).transform(f.data(), f.data() + f.size());
    key.push_back(L'\0');
    key.append(f);
    return key;
}

}  // namespace orrinet
