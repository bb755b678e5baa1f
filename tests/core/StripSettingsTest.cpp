#include "model/StripSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FakePlatform.h"

namespace orrinet {
namespace {

const StripMetrics bar24 = StripMetrics::forMenuBarHeight(24);

TEST(StripMetrics, FollowTheMenuBarMeasuredOnTheFirstScreen) {
    struct Case {
        std::vector<Screen> screens;
        double height, upper, defaultSize;
    };
    const Rect full{0, 0, 1440, 900};
    for (const auto& c : std::vector<Case>{
             {{{full, Rect{0, 0, 1440, 876}, 1}}, 24, 22, 22},
             {{{full, Rect{0, 0, 1440, 863}, 2}, {Rect{1440, 0, 800, 600}, Rect{1440, 0, 800, 500}, 1}}, 37, 35, 28},
             {{{full, full, 1}}, 24, 22, 22},                   // auto-hidden menu bar
             {{}, 24, 22, 22},                                  // no screen at all
             {{{full, Rect{0, 0, 1440, 890}, 1}}, 10, 14, 14},  // too thin for any icon: the range collapses
         }) {
        fake::FakeScreens screens;
        screens.list = c.screens;
        auto m = StripMetrics::measure(screens);
        EXPECT_EQ(m.menuBarHeight, c.height);
        EXPECT_EQ(m.iconSizeRange, (ClosedRange{14, c.upper}));
        EXPECT_EQ(m.defaultIconSize, c.defaultSize);
    }
}

TEST(StripSettings, AnEmptyStoreGivesTheDefaultsAndIsNotWritten) {
    fake::FakeUserDefaults store;
    StripSettings s(store, bar24);
    EXPECT_EQ(*s.iconSize(), 22);
    EXPECT_EQ(*s.spacing(), 12);
    EXPECT_EQ(*s.magnification(), 0.6);
    EXPECT_TRUE(*s.showDownloads());
    EXPECT_TRUE(store.writes.empty());
}

TEST(StripSettings, StoredValuesAreClampedInMemoryOnlyAndMistypedOnesGiveDefaults) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        DefaultsValue iconSize, spacing, magnification, showDownloads;
        double wantIcon, wantSpacing, wantMagnification;
        bool wantShow;
    };
    for (const auto& c : std::vector<Case>{
             {40.0, 2.0, -0.5, false, 22, 4, 0, false},
             {10.0, 30.0, 1.5, true, 14, 24, 1, true},
             {18.5, 7.25, 0.125, false, 18.5, 7.25, 0.125, false},
             {std::string("20"), std::string("5"), true, std::string("no"), 22, 12, 0.6, true},
             {nan, inf, -inf, 0.0, 22, 12, 0.6, true},
             {StringList{"1"}, OtherValue{}, std::string(""), 1.0, 22, 12, 0.6, true},
         }) {
        fake::FakeUserDefaults store;
        store.values = {{"iconSize", c.iconSize}, {"spacing", c.spacing}, {"magnification", c.magnification}, {"showDownloads", c.showDownloads}};
        StripSettings s(store, bar24);
        EXPECT_EQ(*s.iconSize(), c.wantIcon);
        EXPECT_EQ(*s.spacing(), c.wantSpacing);
        EXPECT_EQ(*s.magnification(), c.wantMagnification);
        EXPECT_EQ(*s.showDownloads(), c.wantShow);
        EXPECT_TRUE(store.writes.empty());
    }
}

TEST(StripSettings, SettersNotifyWriteAndThenReportExceptForMagnification) {
    fake::FakeUserDefaults store;
    StripSettings s(store, bar24);
    std::vector<std::string> log;
    s.onChange = [&] { log.push_back("change after " + std::to_string(store.writes.size()) + " writes"); };
    auto t1 = s.iconSize().subscribe([&](double v) { log.push_back("iconSize " + std::to_string(int(v))); });
    auto t2 = s.magnification().subscribe([&](double) { log.push_back("magnification"); });

    s.setIconSize(20);
    s.setMagnification(0.3);
    s.setSpacing(6);
    s.setShowDownloads(false);
    EXPECT_EQ(log, (std::vector<std::string>{"iconSize 20", "change after 1 writes", "magnification", "change after 3 writes",
                                             "change after 4 writes"}));
    EXPECT_EQ(store.values.at("iconSize"), DefaultsValue{20.0});
    EXPECT_EQ(store.values.at("magnification"), DefaultsValue{0.3});
    EXPECT_EQ(store.values.at("spacing"), DefaultsValue{6.0});
    EXPECT_EQ(store.values.at("showDownloads"), DefaultsValue{false});
}

// Any caller may set a value (a screen reader through a slider's accessible value): it is held
// to the same ranges as at load, and a value that is no number is refused before anything changes.
TEST(StripSettings, SettersClampToTheLoadRangesAndRefuseWhatIsNoNumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double given, wantIcon, wantSpacing, wantMagnification;
    };
    for (const auto& c : std::vector<Case>{
             {1000, 22, 24, 1},
             {-5, 14, 4, 0},
             {100000, 22, 24, 1},
             {0.5, 14, 4, 0.5},
             {nan, 18, 8, 0.25},
             {inf, 18, 8, 0.25},
             {-inf, 18, 8, 0.25},
         }) {
        fake::FakeUserDefaults store;
        store.values = {{"iconSize", 18.0}, {"spacing", 8.0}, {"magnification", 0.25}};
        StripSettings s(store, bar24);
        int notified = 0, changes = 0;
        auto t1 = s.iconSize().subscribe([&](double) { ++notified; });
        auto t2 = s.spacing().subscribe([&](double) { ++notified; });
        auto t3 = s.magnification().subscribe([&](double) { ++notified; });
        s.onChange = [&] { ++changes; };
        s.setIconSize(c.given);
        s.setSpacing(c.given);
        s.setMagnification(c.given);
        EXPECT_EQ(*s.iconSize(), c.wantIcon) << c.given;
        EXPECT_EQ(*s.spacing(), c.wantSpacing) << c.given;
        EXPECT_EQ(*s.magnification(), c.wantMagnification) << c.given;
        if (std::isfinite(c.given)) {
            EXPECT_EQ(store.values.at("iconSize"), DefaultsValue{c.wantIcon});
            EXPECT_EQ(store.values.at("spacing"), DefaultsValue{c.wantSpacing});
            EXPECT_EQ(store.values.at("magnification"), DefaultsValue{c.wantMagnification});
            EXPECT_EQ(changes, 2);
        } else {
            EXPECT_TRUE(store.writes.empty()) << c.given;
            EXPECT_EQ(notified + changes, 0) << c.given;
        }
    }
}

TEST(StripSettings, RestoreDefaultsWritesAllFourInOrderEvenWhenUnchanged) {
    fake::FakeUserDefaults store;
    StripSettings s(store, StripMetrics::forMenuBarHeight(37));
    int notified = 0, changes = 0;
    auto t1 = s.iconSize().subscribe([&](double) { ++notified; });
    auto t2 = s.spacing().subscribe([&](double) { ++notified; });
    auto t3 = s.magnification().subscribe([&](double) { ++notified; });
    auto t4 = s.showDownloads().subscribe([&](bool) { ++notified; });
    s.onChange = [&] { ++changes; };
    s.restoreDefaults();
    EXPECT_EQ(notified, 4);
    EXPECT_EQ(changes, 3);
    ASSERT_EQ(store.writes.size(), 4u);
    EXPECT_EQ(store.writes[0], (std::pair<std::string, DefaultsValue>{"iconSize", 28.0}));
    EXPECT_EQ(store.writes[1], (std::pair<std::string, DefaultsValue>{"spacing", 12.0}));
    EXPECT_EQ(store.writes[2], (std::pair<std::string, DefaultsValue>{"magnification", 0.6}));
    EXPECT_EQ(store.writes[3], (std::pair<std::string, DefaultsValue>{"showDownloads", true}));
}

}  // namespace
}  // namespace orrinet
