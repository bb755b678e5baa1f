#include <gtest/gtest.h>

#include "StripFixture.h"
#include "strip/DownloadsMenu.h"
#include "strip/ReadableName.h"

namespace orrinet {
namespace {

using namespace std::chrono_literals;
using test::StripWorld;

const Path folder = "/home/tester/Downloads";
const Date base = Date{} + 20000 * 24h;

DirectoryEntry entry(const std::string& name, std::optional<Date> added, std::optional<Date> created = std::nullopt,
                     bool readable = true) {
    return DirectoryEntry{folder / name, readable, added, created};
}

std::vector<std::string> names(const std::vector<DirectoryEntry>& listing, const std::vector<std::size_t>& chosen) {
    std::vector<std::string> out;
    for (auto i : chosen) out.push_back(listing[i].path.filename().native());
    return out;
}

TEST(NewestDownloads, AddedDateThenCreationDateThenTheDistantPast) {
    const std::vector<DirectoryEntry> listing = {
        entry("unreadable", base + 9h, base + 9h, false),  // dates that cannot be read count for nothing
        entry("created", std::nullopt, base + 2h),
        entry("undated", std::nullopt),
        entry("added", base + 3h, base - 100h),
        entry("addedOverCreated", base + 1h, base + 50h),
    };
    EXPECT_EQ(names(listing, newestDownloads(listing)),
              (std::vector<std::string>{"added", "created", "addedOverCreated", "unreadable", "undated"}));
    EXPECT_EQ(downloadDate(listing[2]), Date::min());
}

TEST(NewestDownloads, TwelveNewestWithTiesInListingOrder) {
    std::vector<DirectoryEntry> listing;
    for (int i = 0; i < 30; ++i) listing.push_back(entry("f" + std::to_string(i), base + (i % 10) * 1h));
    // Dates 9h: f9, f19, f29; 8h: f8, f18, f28; ... in listing order within each date.
    EXPECT_EQ(names(listing, newestDownloads(listing)),
              (std::vector<std::string>{"f9", "f19", "f29", "f8", "f18", "f28", "f7", "f17", "f27", "f6", "f16", "f26"}));
    EXPECT_TRUE(newestDownloads({}).empty());
    EXPECT_EQ(newestDownloads(listing, 3).size(), 3u);
}

Image iconFor(const Path& p) { return Image("icon:" + p.native()); }

TEST(DownloadsMenuValue, ThirtyEntriesGiveTwelveItemsASeparatorAndOpenDownloads) {
    std::vector<DirectoryEntry> listing;
    for (int i = 0; i < 30; ++i) listing.push_back(entry("file" + std::to_string(i) + ".zip", base + i * 1min));
    const Menu menu = downloadsMenu(listing, folder, iconFor);
    ASSERT_EQ(menu.items.size(), 14u);
    for (int i = 0; i < 12; ++i) {
        const auto& item = menu.items[static_cast<std::size_t>(i)];
        const Path expected = folder / ("file" + std::to_string(29 - i) + ".zip");
        EXPECT_EQ(item.title, expected.filename().native());
        EXPECT_EQ(item.action, MenuAction::openURL);
        EXPECT_TRUE(item.keyEquivalent.empty());
        EXPECT_TRUE(item.enabled);
        EXPECT_EQ(item.image.source(), "icon:" + expected.native());
        EXPECT_EQ(item.image.size(), (Size{16, 16}));
        EXPECT_EQ(item.imageSize, (Size{16, 16}));
        EXPECT_EQ(std::any_cast<Path>(item.representedObject), expected);
    }
    EXPECT_TRUE(menu.items[12].separator);
    EXPECT_EQ(menu.items[13].title, "Open Downloads");
    EXPECT_EQ(menu.items[13].action, MenuAction::openURL);
    EXPECT_EQ(std::any_cast<Path>(menu.items[13].representedObject), folder);
}

TEST(DownloadsMenuValue, EmptyListingSaysSo) {
    const Menu menu = downloadsMenu({}, folder, iconFor);
    ASSERT_EQ(menu.items.size(), 3u);
    EXPECT_EQ(menu.items[0].title, "No recent downloads");
    EXPECT_FALSE(menu.items[0].enabled);
    EXPECT_EQ(menu.items[0].action, MenuAction::none);
    EXPECT_TRUE(menu.items[0].image.isNull());
    EXPECT_TRUE(menu.items[1].separator);
    EXPECT_EQ(menu.items[2].title, "Open Downloads");
}

TEST(DownloadsMenuValue, OddNamesAreShownEscapedButKeptExactForOpening) {
    const std::string raw = "caf\xE9\n\xE2\x80\xAEtxt.exe";  // Latin-1 byte, newline, right-to-left override
    const Menu menu = downloadsMenu({entry(raw, base)}, folder, iconFor);
    EXPECT_EQ(menu.items[0].title, "caf\\xE9\\n\\u{202E}txt.exe");
    EXPECT_EQ(std::any_cast<Path>(menu.items[0].representedObject).native(), folder.native() + "/" + raw);
}

struct NameCase {
    std::string name;
    std::string shown;
};

TEST(ReadableFileName, ShowsEverythingThatCouldHideOrDisguiseTheName) {
    const NameCase cases[] = {
        {"report.pdf", "report.pdf"},
        {"Tom & Jerry.mkv", "Tom & Jerry.mkv"},  // no mnemonic escaping here
        {".profile", ".profile"},
        {"Résumé ☃ 🎉.txt", "Résumé ☃ 🎉.txt"},
        {"שלום.txt", "שלום.txt"},
        {"line\nbreak\ttab\rreturn", "line\\nbreak\\ttab\\rreturn"},
        {std::string("nul\0bell\a\x7F", 10), "nul\\x00bell\\x07\\x7F"},
        {"back\\slash\\n", "back\\\\slash\\\\n"},  // a literal "\n" cannot pass for a newline
        {"invoice\xE2\x80\xAEgpj.exe", "invoice\\u{202E}gpj.exe"},                       // RLO
        {"a\xE2\x80\x8F" "b\xE2\x81\xA7" "c\xD8\x9C", "a\\u{200F}b\\u{2067}c\\u{061C}"},  // RLM, RLI, ALM
        {"next\xC2\x85line\xE2\x80\xA8sep", "next\\u{0085}line\\u{2028}sep"},
        {"caf\xE9.txt", "caf\\xE9.txt"},                      // Latin-1, not UTF-8
        {"\xC0\xAF", "\\xC0\\xAF"},                           // overlong '/'
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},                  // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},         // past U+10FFFF
        {"end\xE2\x82", "end\\xE2\\x82"},                     // cut short
        {"\xFF\xFE", "\\xFF\\xFE"},
    };
    for (const auto& c : cases) EXPECT_EQ(readableFileName(c.name), c.shown) << c.shown;
}

std::size_t characters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

TEST(ReadableFileName, LongNamesKeepTheirStartAndExtension) {
    const std::string longest = std::string(251, 'x') + ".txt";  // 255 bytes, the longest name
    const std::string shown = readableFileName(longest);
    EXPECT_EQ(characters(shown), 80u);
    EXPECT_EQ(shown, std::string(40, 'x') + "…" + std::string(35, 'x') + ".txt");
    EXPECT_EQ(readableFileName(std::string(80, 'y')), std::string(80, 'y'));

    // Escapes are never cut in half.
    const auto repeat = [](const std::string& piece, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += piece;
        return out;
    };
    EXPECT_EQ(readableFileName(std::string(100, '\n') + ".sh"), repeat("\\n", 20) + "…" + repeat("\\n", 18) + ".sh");
}

TEST(DownloadsMenuOnTheStrip, PopsUpWhereTheClickEndedAndOpensTheChosenPath) {
    StripWorld world;  // the add button at 18, Downloads at 47
    auto& fp = world.fp;
    fp.files.folders[folder] = {entry("old.iso", base), entry("new.pdf", base + 1h)};
    const auto click = [&](PointerEvent::Kind kind, Point at) {
        PointerEvent e;
        e.kind = kind;
        e.location = at;
        world.strip->activation().pointerOverStrip(e);
    };
    click(PointerEvent::Kind::leftDown, {44, 10});
    click(PointerEvent::Kind::leftUp, {50, 12});
    EXPECT_TRUE(fp.menus.shown.empty()) << "the folder is listed off the main thread first";
    fp.queue.runUntilIdle();

    ASSERT_EQ(fp.menus.shown.size(), 1u);
    const auto& [menu, placement] = fp.menus.shown.front();
    EXPECT_EQ(placement.relative, MenuPlacement::Relative::statusButton);
    EXPECT_EQ(placement.location, (Point{50, 12}));
    EXPECT_EQ(menu.items.size(), 4u);
    fp.menus.choose(0);
    fp.queue.runUntilIdle();
    EXPECT_EQ(fp.workspace.openedURLs, std::vector<Path>{folder / "new.pdf"});

    world.strip->menus().showDownloadsMenu({47, 10});
    fp.queue.runUntilIdle();
    fp.menus.choose(fp.menus.shown.back().menu.items.size() - 1);
    fp.queue.runUntilIdle();
    EXPECT_EQ(fp.workspace.openedURLs.back(), folder);
}

TEST(DownloadsMenuOnTheStrip, UnlistableFolderShowsNoRecentDownloadsAndStillOpensTheFolder) {
    StripWorld world;
    auto& fp = world.fp;  // no folder registered: the listing fails
    world.strip->menus().showDownloadsMenu({47, 10});
    fp.queue.runUntilIdle();
    ASSERT_EQ(fp.menus.shown.size(), 1u);
    EXPECT_EQ(fp.menus.shown.front().menu.items.front().title, "No recent downloads");
    fp.menus.choose(2);
    fp.queue.runUntilIdle();
    EXPECT_EQ(fp.workspace.openedURLs, std::vector<Path>{folder});
}

TEST(DownloadsMenuOnTheStrip, ShowsTheSameMenuAsTheWholeListingWouldGive) {
    StripWorld world;
    auto& fp = world.fp;
    std::vector<DirectoryEntry> listing;
    for (int i = 0; i < 100; ++i)  // ties, undated and unreadable entries among them
        listing.push_back(entry("file-" + std::to_string(i), i % 7 == 0 ? std::nullopt : std::optional(base + (i % 9) * 1h),
                                std::nullopt, i % 11 != 0));
    fp.files.folders[folder] = listing;
    world.strip->menus().showDownloadsMenu({47, 10});
    fp.queue.runUntilIdle();
    ASSERT_EQ(fp.menus.shown.size(), 1u);
    const Menu expected = downloadsMenu(listing, folder, [&](const Path& p) { return fp.workspace.iconForFile(p); });
    const Menu& shown = fp.menus.shown.front().menu;
    ASSERT_EQ(shown.items.size(), expected.items.size());
    for (std::size_t i = 0; i < shown.items.size(); ++i) {
        EXPECT_EQ(shown.items[i].title, expected.items[i].title) << i;
        ASSERT_EQ(shown.items[i].representedObject.has_value(), expected.items[i].representedObject.has_value()) << i;
        if (expected.items[i].representedObject.has_value()) {
            EXPECT_EQ(std::any_cast<Path>(shown.items[i].representedObject),
                      std::any_cast<Path>(expected.items[i].representedObject)) << i;
        }
        EXPECT_EQ(shown.items[i].image.source(), expected.items[i].image.source()) << i;
    }
}

TEST(DownloadsMenuOnTheStrip, OnlyTheLastMenuAskedForPopsUp) {
    StripWorld world;
    auto& fp = world.fp;
    fp.files.folders[folder] = {entry("a.txt", base)};
    // Two clicks before the first listing is in: one menu, at the second click.
    world.strip->menus().showDownloadsMenu({40, 10});
    world.strip->menus().showDownloadsMenu({47, 10});
    fp.queue.runUntilIdle();
    ASSERT_EQ(fp.menus.shown.size(), 1u);
    EXPECT_EQ(fp.menus.shown.front().placement.location, (Point{47, 10}));

    // The context menu asked for meanwhile wins: the listing that comes back later is dropped.
    fp.menus.shown.clear();
    world.strip->menus().showDownloadsMenu({47, 10});
    world.strip->menus().showContextMenu({47, 10});
    fp.queue.runUntilIdle();
    ASSERT_EQ(fp.menus.shown.size(), 1u);
    EXPECT_NE(fp.menus.shown.front().menu.items.front().title, "a.txt");

    // A strip that is gone shows nothing.
    world.strip->menus().showDownloadsMenu({47, 10});
    world.strip.reset();
    fp.queue.runUntilIdle();
    EXPECT_EQ(fp.menus.shown.size(), 1u);
}

TEST(DownloadsMenuOnTheStrip, OpenURLIgnoresItemsWithoutAPath) {
    StripWorld world;
    MenuItem item;
    item.action = MenuAction::openURL;
    world.strip->menus().perform(item);
    item.representedObject = std::string("/etc/passwd");
    world.strip->menus().perform(item);
    EXPECT_TRUE(world.fp.workspace.openedURLs.empty());
}

}  // namespace
}  // namespace orrinet
