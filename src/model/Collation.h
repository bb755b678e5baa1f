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

    // A name's sort key: keys compare (plainly, by compareKeys) as their names compare. Sorting
    // by keys made once per name avoids the locale's slow comparison in every step of a sort.
    using Key = std::wstring;
    Key key(std::string_view utf8) const;
    static int compareKeys(const Key& a, const Key& b) {
        int r = a.compare(b);
        return r < 0 ? -1 : r > 0 ? 1 : 0;
    }

private:
    std::wstring folded(std::string_view utf8) const;
    std::locale locale_;
};

}  // namespace orrinet
