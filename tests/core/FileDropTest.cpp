#include "strip/FileDrop.h"

#include <gtest/gtest.h>

#include "StripFixture.h"
#include "strip/StatusStripView.h"

namespace orrinet {
namespace {

using test::appPath;
using test::StripLayout;
using test::StripWorld;

struct OpensCase {
    const char* name;
    std::vector<std::string> appTypes, fileTypes;
    bool expected;
};

class OpensTable : public ::testing::TestWithParam<OpensCase> {};

TEST_P(OpensTable, EveryFileMustBeOfATypeTheAppNames) {
    const auto isA = [](const std::string& type, const std::string& super) {
        return super == "text/plain" && (type == "text/x-csrc" || type == "application/x-shellscript");
    };
    EXPECT_EQ(opensAll(GetParam().appTypes, GetParam().fileTypes, isA), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Types, OpensTable,
    ::testing::Values(OpensCase{"Named", {"image/png", "text/plain"}, {"text/plain"}, true},
                      OpensCase{"AlsoOfANamedType", {"text/plain"}, {"text/x-csrc", "application/x-shellscript"}, true},
                      OpensCase{"Wildcard", {"image/*"}, {"image/png", "image/jpeg"}, true},
                      OpensCase{"WildcardIsNoPrefixOfAnotherMajorType", {"image/*"}, {"imagery/x"}, false},
                      OpensCase{"OneFileItCannotOpen", {"text/plain"}, {"text/plain", "image/png"}, false},
                      OpensCase{"AnAppThatNamesNoTypes", {}, {"text/plain"}, false},
                      OpensCase{"NoFiles", {"text/plain"}, {}, false}),
    [](const auto& testInfo) { return testInfo.param.name; });

// Pinned files, web, mail (web running), then the running chat, then Downloads. s = 20, g = 4:
// centres files 18, web 42, mail 66, chat 95, Downloads 124. web opens text, chat images, files
// folders; mail names no types.
struct DropWorld : StripWorld {
    DropWorld() : StripWorld(StripLayout{{"files", "web", "mail"}, {"web", "chat"}}) {
        fp.appEntries.types[appPath("web")] = {"text/plain"};
        fp.appEntries.types[appPath("chat")] = {"image/*"};
        fp.appEntries.types[appPath("files")] = {"inode/directory"};
    }
    DropTarget& target() { return *fp.statusBar.last->fakeButton.dropTarget; }
    const std::optional<DropHover>& shown() const { return *strip->dropHover(); }
};

const std::vector<Path> notes{"/home/tester/notes.txt", "/home/tester/main.c"};

TEST(FileDrops, SlotsThatOpenTheFilesStandOutAndTheOneUnderThePointerTakesThem) {
    DropWorld world;
    EXPECT_FALSE(world.target().dragMoved(notes, {66, 12}));  // mail names no types
    ASSERT_TRUE(world.shown());
    EXPECT_EQ(world.shown()->accepting, std::set<std::string>{"web"});
    EXPECT_EQ(world.shown()->target, std::nullopt);
    EXPECT_EQ(*world.strip->hover().mouseX(), 66);  // magnified as a hover would be

    EXPECT_TRUE(world.target().dragMoved(notes, {44, 20}));
    EXPECT_EQ(world.shown()->target, "web");
    EXPECT_TRUE(world.target().dropped(notes, {44, 20}));
    ASSERT_EQ(world.fp.appEntries.opened.size(), 1u);
    EXPECT_EQ(world.fp.appEntries.opened[0], (fake::FakeAppEntries::Opened{appPath("web"), notes}));
    EXPECT_TRUE(world.fp.workspace.opened.empty());
    EXPECT_TRUE(world.strip->launches().ids()->empty());  // web runs already
    EXPECT_EQ(world.shown(), std::nullopt);
    EXPECT_EQ(*world.strip->hover().mouseX(), std::nullopt);
}

TEST(FileDrops, DropsNowhereThatWouldNotTakeThemOpenNothing) {
    DropWorld world;
    const std::vector<Path> picture{"/home/tester/cat.png"};
    // Downloads, the separator band, mail, and files (which opens folders) refuse a picture.
    for (double x : {124.0, 80.0, 66.0, 18.0, 500.0}) {
        EXPECT_FALSE(world.target().dragMoved(picture, {x, 12})) << x;
        EXPECT_FALSE(world.target().dropped(picture, {x, 12})) << x;
    }
    EXPECT_TRUE(world.fp.appEntries.opened.empty());
    EXPECT_EQ(world.shown(), std::nullopt);

    // Left without a drop: the strip is as before.
    world.target().dragMoved(picture, {95, 12});
    world.target().dragLeft();
    EXPECT_EQ(world.shown(), std::nullopt);
    EXPECT_EQ(*world.strip->hover().mouseX(), std::nullopt);
    EXPECT_TRUE(world.fp.appEntries.opened.empty());
}

TEST(FileDrops, ADroppedProgramOrEntryIsADocumentAndAnAppThatStartsGetsItsLaunchMark) {
    DropWorld world;
    world.fp.appEntries.types[appPath("mail")] = {"text/plain"};
    const std::vector<Path> programs{"/home/tester/evil.desktop", "/home/tester/run.sh"};
    EXPECT_TRUE(world.target().dropped(programs, {66, 12}));  // both are text to mail's entry
    ASSERT_EQ(world.fp.appEntries.opened.size(), 1u);
    EXPECT_EQ(world.fp.appEntries.opened[0].app, appPath("mail"));
    EXPECT_EQ(world.fp.appEntries.opened[0].files, programs);
    EXPECT_TRUE(world.fp.workspace.opened.empty());  // nothing started as a program
    EXPECT_EQ(*world.strip->launches().ids(), std::set<std::string>{"mail"});
}

TEST(FileDrops, TheStripShowsWhichSlotsWouldTakeTheFiles) {
    DropWorld world;
    auto view = std::make_shared<StatusStripView>(world.strip, world.strip->dock(), world.strip->settings(), false);
    const auto now = [&] { return world.fp.queue.now(); };
    view->displayList(now());
    world.target().dragMoved(notes, {42, 12});
    view->displayList(now());
    world.fp.queue.advance(seconds(2));
    std::map<std::string, SlotRecord> shown;
    for (const auto& record : view->displayList(now()).records)
        if (auto slot = std::get_if<SlotRecord>(&record)) shown[slot->id] = *slot;
    EXPECT_EQ(shown.at("web").iconOpacity, 1);
    EXPECT_TRUE(shown.at("web").pressed);
    for (const char* id : {"files", "mail", "chat", "downloads"}) {
        EXPECT_DOUBLE_EQ(shown.at(id).iconOpacity, StatusStripView::refusingOpacity) << id;
        EXPECT_FALSE(shown.at(id).pressed) << id;
    }

    world.target().dragLeft();
    view->displayList(now());
    world.fp.queue.advance(seconds(2));
    for (const auto& record : view->displayList(now()).records)
        if (auto slot = std::get_if<SlotRecord>(&record)) {
            EXPECT_EQ(slot->iconOpacity, 1) << slot->id;
        }
    EXPECT_FALSE(view->isAnimating(now()));
}

}  // namespace
}  // namespace orrinet
