// The application chooser over the desktop entries of a private XDG environment: what it lists
// and in which order, what the search keeps, and what choosing several gives.

// GIO before Qt: Qt's keyword macros break GIO's headers.
#include "backend/desktop/DesktopApps.h"
#include "backend/desktop/DesktopBundle.h"
#include "backend/desktop/ShownApplications.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "XvfbFixture.h"
#include "backend/qt/AppChooserDialog.h"
#include "backend/qt/AppChooserModel.h"
#include "model/Collation.h"

namespace orrinet {
namespace {

using backendtest::XSession;

std::string entry(const std::string& body) { return "[Desktop Entry]\nType=Application\nExec=xlogo\n" + body; }

// The fixture's applications, shown or not; visible to GIO once this returns.
std::vector<InstalledApplication> chooserFixture() {
    auto& x = XSession::get();
    std::filesystem::create_directories(x.dataHome() / "applications" / "chooser-sub");
    x.writeDesktopFile("chooser-zeta.desktop", entry("Name=zeta Chooser\nIcon=xclock\n"));
    x.writeDesktopFile("chooser-alpha.desktop", entry("Name=Alpha Chooser\nGenericName=Image Viewer\n"));
    x.writeDesktopFile("chooser-beta.desktop", entry("Name=beta Chooser\nKeywords=photo;picture;\n"));
    x.writeDesktopFile("chooser-sub/delta.desktop", entry("Name=Delta Chooser\n"));
    x.writeDesktopFile("chooser-kde.desktop", entry("Name=KDE Chooser\nOnlyShowIn=KDE;\n"));
    x.writeDesktopFile("chooser-nodisplay.desktop", entry("Name=Unshown Chooser\nNoDisplay=true\n"));
    x.writeDesktopFile("chooser-hidden.desktop", entry("Name=Hidden Chooser\nHidden=true\n"));
    x.writeDesktopFile("chooser-noexec.desktop", "[Desktop Entry]\nType=Application\nName=Idle Chooser\n");
    x.writeDesktopFile("chooser-last.desktop", entry("Name=Last Chooser\nNoDisplay=true\n"));
    EXPECT_TRUE(x.waitUntil([] { return desktop::installedAppPath("chooser-last").has_value(); }));
    std::vector<InstalledApplication> apps;
    for (auto& app : desktop::shownApplications())
        if (app.id.starts_with("chooser-")) apps.push_back(std::move(app));
    return apps;
}

QStringList names(const AppChooserModel& model) {
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row) shown << model.index(row).data(Qt::DisplayRole).toString();
    return shown;
}

std::vector<std::string> ids(const std::vector<InstalledApplication>& apps) {
    std::vector<std::string> out;
    for (const auto& app : apps) out.push_back(app.id);
    return out;
}

TEST(AppChooser, ListsTheShownApplicationsByNameWithTheIdentifiersTheyArePinnedBy) {
    auto apps = chooserFixture();
    AppChooserModel model(apps, {});
    // Case does not order them; NoDisplay, Hidden, other desktops' and unrunnable entries are left out.
    EXPECT_EQ(names(model), (QStringList{"Alpha Chooser", "beta Chooser", "Delta Chooser", "zeta Chooser"}));
    DesktopBundle bundle;
    for (const auto& app : apps) EXPECT_EQ(bundle.bundleIdentifierAt(app.location), app.id) << app.location;
    // Other… also takes a program file, pinned by its guessed class and its real path; a file
    // that does not run is refused.
    const Path program = std::filesystem::canonical("/usr/bin/xlogo");
    EXPECT_EQ(bundle.bundleIdentifierAt("/usr/bin/xlogo"), "wmclass:Xlogo@" + program.string());
    const Path text = Path(::testing::TempDir()) / "not-a-program.txt";
    std::ofstream(text) << "text\n";
    std::filesystem::permissions(text, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(bundle.bundleIdentifierAt(text), std::nullopt);
    EXPECT_EQ(ids(model.chosen({model.index(2)})), (std::vector<std::string>{"chooser-sub-delta"}));

    // Everything installed here, in Orrinet's collation.
    AppChooserModel all(desktop::shownApplications(), {});
    ASSERT_GT(all.rowCount(), 4);
    Collator collator;
    QStringList listed = names(all);
    for (int i = 1; i < listed.size(); ++i)
        EXPECT_LE(collator.compare(listed[i - 1].toStdString(), listed[i].toStdString()), 0) << listed[i].toStdString();
    EXPECT_EQ(all.index(0).data(Qt::AccessibleTextRole), all.index(0).data(Qt::DisplayRole));
    EXPECT_FALSE(all.index(0).data(Qt::DecorationRole).value<QIcon>().isNull());
}

TEST(AppChooser, SearchMatchesNameGenericNameAndKeywordsIgnoringCase) {
    AppChooserModel model(chooserFixture(), {});
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"", {"Alpha Chooser", "beta Chooser", "Delta Chooser", "zeta Chooser"}},
        {"BETA", {"beta Chooser"}},
        {" alpha ", {"Alpha Chooser"}},
        {"viewer", {"Alpha Chooser"}},
        {"Pict", {"beta Chooser"}},
        {"ta cho", {"beta Chooser", "Delta Chooser", "zeta Chooser"}},
        {"chooser-", {}},  // identifiers are not searched
        {"nothing like it", {}},
    };
    for (const auto& [text, expected] : cases) {
        model.setFilter(text);
        EXPECT_EQ(names(model), expected) << text.toStdString();
    }
}

TEST(AppChooser, ChoosingSeveralGivesThemInListedOrderWithoutTheOnesAlreadyAdded) {
    AppChooserModel model(chooserFixture(), {"chooser-beta", "somewhere-else"});
    ASSERT_EQ(names(model).size(), 4);
    const QModelIndex alpha = model.index(0), beta = model.index(1), zeta = model.index(3);
    EXPECT_TRUE(model.isAdded(beta));
    EXPECT_FALSE(model.flags(beta) & Qt::ItemIsSelectable);
    EXPECT_TRUE(model.flags(alpha) & Qt::ItemIsSelectable);
    EXPECT_EQ(beta.data(Qt::AccessibleDescriptionRole).toString(), "Already in the list");
    EXPECT_EQ(ids(model.chosen({zeta, beta, alpha, zeta})), (std::vector<std::string>{"chooser-alpha", "chooser-zeta"}));
    EXPECT_TRUE(model.chosen({beta}).empty());
    model.setFilter("delta");
    EXPECT_EQ(ids(model.chosen({model.index(0)})), (std::vector<std::string>{"chooser-sub-delta"}));
}

class AppChooserKeys : public ::testing::Test {
protected:
    void key(QWidget* to, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
        QApplication::sendEvent(to, &release);
    }
    void type(QWidget* to, const QString& text) {
        for (QChar c : text) key(to, 0, Qt::NoModifier, QString(c));
    }
    AppChooserDialog dialog{chooserFixture(), {"chooser-beta"}, [this](QWidget*, OpenPanelChosen answer) {
                                ++otherRuns;
                                answer(otherAnswer);
                            }};
    int otherRuns = 0;
    std::optional<std::vector<Path>> otherAnswer;
};

TEST_F(AppChooserKeys, TypingNarrowsTheListAndShiftDownChoosesSeveral) {
    dialog.show();
    ASSERT_TRUE(XSession::get().waitUntil([&] { return dialog.isVisible(); }));
    EXPECT_FALSE(dialog.addButton()->isEnabled());
    type(dialog.searchField(), "ta ch");
    EXPECT_EQ(dialog.model()->rowCount(), 3);  // beta (added), Delta, zeta
    // Down goes from the search field into the list; the added app is passed over.
    key(dialog.searchField(), Qt::Key_Down);
    key(dialog.list(), Qt::Key_End, Qt::ShiftModifier);
    EXPECT_TRUE(dialog.addButton()->isEnabled());
    // Narrowing further keeps what is still listed chosen.
    type(dialog.searchField(), "o");  // "ta cho"
    ASSERT_EQ(dialog.model()->rowCount(), 3);
    dialog.addButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(dialog.chosen().size(), 2u);
    EXPECT_EQ(dialog.chosen()[0].filename(), "delta.desktop");
    EXPECT_EQ(dialog.chosen()[1].filename(), "chooser-zeta.desktop");
}

TEST_F(AppChooserKeys, EscapeChoosesNothingAndOtherAnswersWithItsFiles) {
    dialog.show();
    key(dialog.searchField(), Qt::Key_Down);
    key(dialog.list(), Qt::Key_A, Qt::ControlModifier);
    key(dialog.list(), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.chosen().empty());

    dialog.show();
    auto* other = dialog.findChild<QPushButton*>(QStringLiteral("otherButton"));
    ASSERT_NE(other, nullptr);
    other->click();  // cancelled: the chooser stays
    EXPECT_TRUE(dialog.isVisible());
    otherAnswer = std::vector<Path>{"/elsewhere/tool.desktop"};
    other->click();
    EXPECT_EQ(otherRuns, 2);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosen(), std::vector<Path>{"/elsewhere/tool.desktop"});
}

}  // namespace
}  // namespace orrinet
