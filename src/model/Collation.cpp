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

// A byte that starts no valid sequence stands for itself (U+FFFD would make distinct names
// compare equal).
std::wstring decode(std::string_view s) {
    std::wstring out;
    out.reserve(s.size());
    while (!s.empty()) {
        if (auto decoded = decodeUtf8(s)) {
            out.push_back(static_cast<wchar_t>(decoded->codePoint));
            s.remove_prefix(decoded->length);
        } else {
            out.push_back(static_cast<wchar_t>(static_cast<unsigned char>(s.front())));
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
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

Collator::Key Collator::key(std::string_view utf8) const {
    std::wstring f = folded(utf8);
    return std::use_facet<std::collate<wchar_t>>(locale_).transform(f.data(), f.data() + f.size());
}

}  // namespace orrinet
