#include "model/Collation.h"

#include <stdexcept>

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

// Decodes UTF-8 leniently: a byte that starts no valid sequence stands for itself (U+FFFD would
// make distinct names compare equal).
std::wstring decode(std::string_view s) {
    std::wstring out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xe ? 2 : (b >> 3) == 0x1e ? 3 : -1;
        char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1f) : extra == 2 ? (b & 0x0f) : (b & 0x07);
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            ok = (c & 0xc0) == 0x80;
            cp = (cp << 6) | (c & 0x3f);
        }
        if (!ok) {
            out.push_back(static_cast<wchar_t>(b));
            ++i;
        } else {
            out.push_back(static_cast<wchar_t>(cp));
            i += 1 + static_cast<std::size_t>(extra);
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
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

Collator::Key Collator::key(std::string_view utf8) const {
    std::wstring f = folded(utf8);
    return std::use_facet<std::collate<wchar_t>>(locale_).transform(f.data(), f.data() + f.size());
}

}  // namespace orrinet
