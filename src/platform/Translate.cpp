#include "platform/Translate.h"

#include <utility>

namespace orrinet {

namespace {

// The one translator of the process: the user has one language for all of Orrinet.
Translator& installed() {
    static Translator translator;
    return translator;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void installTranslator(Translator translator) { installed() = std::move(translator); }

std::string translate(const char* context, const char* sourceText) { return translate(context, sourceText, nullptr, -1); }

std::string translate(const char* context, const char* sourceText, const char*, int count) {
    const Translator& translator = installed();
    if (!translator) return sourceText;
    std::string text = translator(context, sourceText, count);
    return text.empty() ? std::string(sourceText) : text;
}

std::string formatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c != '%' || i + 1 >= pattern.size() || !isDigit(pattern[i + 1])) {
            out += c;
            ++i;
            continue;
        }
        std::size_t number = static_cast<std::size_t>(pattern[i + 1] - '0');
        std::size_t length = 2;
        if (i + 2 < pattern.size() && isDigit(pattern[i + 2])) {
            number = number * 10 + static_cast<std::size_t>(pattern[i + 2] - '0');
            length = 3;
        }
        if (number >= 1 && number <= args.size())
            out += *(args.begin() + (number - 1));
        else
            out += pattern.substr(i, length);
        i += length;
    }
    return out;
}

}  // namespace orrinet
