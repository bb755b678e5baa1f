#pragma once
// Localized, case-insensitive ordering of names, as people expect in a sorted menu.

#include <locale>
#include <string>
#include <string_view>

namespace orrinet {

class Collator {
public:
    // The user's collation locale (from the environment), else C.UTF-8, else the classic one.
    Collator();
    explicit Collator(const std::locale& locale) : locale_(locale) {}
    // Negative, zero or positive, like strcmp; names differing only in case compare equal.
    int compare(std::string_view a, std::string_view b) const;

private:
    std::wstring folded(std::string_view utf8) const;
    std::locale locale_;
};

}  // namespace orrinet
