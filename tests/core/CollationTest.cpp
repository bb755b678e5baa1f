#include "model/Collation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace orrinet {
namespace {

const std::vector<std::string> names = {
    "Files", "files", "FILES", "Écrire", "ecrire", "Zebra", "zèbre", "Éa", "eb", "App 10", "App 9", "app 1",
    "", " ", "Ω mega", "日本語", "a\xff", "a\xfe", "Ä", "b", "caf\xE9", "café", "CAF\xC9", "caf\xC3"};

int sign(int v) { return (v > 0) - (v < 0); }

void expectKeysOrderAsCompare(const Collator& collator) {
    for (const auto& a : names)
        for (const auto& b : names)
            EXPECT_EQ(Collator::compareKeys(collator.key(a), collator.key(b)), sign(collator.compare(a, b)))
                << '"' << a << "\" vs \"" << b << '"';
}

TEST(Collator, SortKeysOrderNamesAsComparisonDoes) {
    expectKeysOrderAsCompare(Collator(std::locale("C.UTF-8")));
    try {
        expectKeysOrderAsCompare(Collator(std::locale("en_US.UTF-8")));
    } catch (const std::runtime_error&) {
        // Not generated on this machine; C.UTF-8 above is always there.
    }
}

TEST(Collator, CaseAloneMakesNoDifference) {
    Collator collator(std::locale("C.UTF-8"));
    EXPECT_EQ(collator.compare("Files", "fILES"), 0);
    EXPECT_EQ(collator.key("Écrire"), collator.key("éCRIRE"));
    EXPECT_LT(collator.compare("apple", "Banana"), 0);
}

// A lone byte that is no UTF-8 stands for no letter: it never makes two names the same.
TEST(Collator, ALoneInvalidByteIsNoLetter) {
    Collator collator(std::locale("C.UTF-8"));
    for (const auto& [invalid, valid] : std::vector<std::pair<std::string, std::string>>{
             {"caf\xE9", "café"}, {"caf\xC9", "CAFÉ"}, {"\xE9t\xE9", "été"}, {"a\xff", "aÿ"}, {"caf\xC3", "caf"}}) {
        EXPECT_NE(collator.compare(invalid, valid), 0) << invalid;
        EXPECT_NE(collator.key(invalid), collator.key(valid)) << invalid;
    }
    EXPECT_EQ(collator.compare("caf\xE9", "CAF\xE9"), 0);
}

}  // namespace
}  // namespace orrinet
