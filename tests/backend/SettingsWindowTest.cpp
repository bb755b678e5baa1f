// The settings window's widgets against a real X server: built from the core content on the fake
// platform, driven through its controls and keys, checked through what the widgets show.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <filesystem>

#include "FakePlatform.h"
#include "XvfbFixture.h"
#include "backend/qt/QtIconRasterizer.h"
#include "backend/qt/QtSettingsWindow.h"
#include "backend/qt/SettingsCards.h"

namespace orrinet {
namespace {

using namespace std::chrono_literals;

class SettingsWindowWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        x = &backendtest::XSession::get();
        for (const char* name : {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta"})
            fp.workspace.install(std::string("org.example.") + name, std::string("/apps/") + name + ".desktop");
        pin({"org.example.Alpha", "org.example.Beta"});
    }
    void TearDown() override {
        window.reset();
        x->sync();
    }
    void pin(StringList ids) {
        fp.defaults.values[DockModel::pinnedAppsKey] = std::move(ids);
        dock = DockModel::create(fp.modelServices());
        settings = std::make_shared<StripSettings>(fp.defaults, StripMetrics::forMenuBarHeight(24));
        content = PreferencesView::create(dock, settings, SettingsServices::from(fp.platform()));
        window = std::make_unique<QtSettingsWindow>(SettingsWindowStyle{}, content);
        window->center();
        window->makeKeyAndOrderFront();
        ASSERT_TRUE(x->waitUntil([&] { return widget()->isVisible(); }));
    }
    SettingsWindowWidget* widget() const { return window->widget(); }
    // What the core delivers one turn later, then Qt's own events.
    void turn() {
        fp.queue.runUntilIdle();
        QCoreApplication::processEvents();
    }
    void key(int qtKey, Qt::KeyboardModifiers modifiers) {
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
        QApplication::sendEvent(widget(), &press);
    }

    backendtest::XSession* x = nullptr;
    fake::FakePlatform fp;
    std::shared_ptr<DockModel> dock;
    std::shared_ptr<StripSettings> settings;
    std::shared_ptr<PreferencesView> content;
    std::unique_ptr<QtSettingsWindow> window;
};

TEST_F(SettingsWindowWidgets, ShowsTheColumnItsSectionsAndTheFooter) {
    EXPECT_EQ(widget()->windowTitle(), "Orrinet Settings");
    EXPECT_EQ(widget()->width(), 380);
    EXPECT_EQ(widget()->appearanceCard()->titleLabel()->text(), "Appearance");
    EXPECT_EQ(widget()->appsCard()->titleLabel()->text(), "Apps");
    EXPECT_EQ(widget()->dockCard()->titleLabel()->text(), "macOS Dock");
    EXPECT_EQ(widget()->restoreButton()->text(), "Restore Defaults");
    EXPECT_EQ(widget()->quitButton()->text(), "Quit Orrinet");
    EXPECT_EQ(widget()->versionLabel()->text(), "Orrinet 1.0");
    EXPECT_EQ(widget()->appsCard()->list()->height(), 68);

    // Centred on the screen.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_NEAR(widget()->geometry().center().x(), area.center().x(), 10);

    // The window follows the list's height.
    const int before = widget()->height();
    for (const char* id : {"org.example.Gamma", "org.example.Delta", "org.example.Epsilon", "org.example.Zeta",
                           "org.example.Eta"})
        dock->pin(id);
    turn();
    EXPECT_EQ(widget()->appsCard()->list()->height(), 180);
    // A shown window's new size arrives from the window manager.
    EXPECT_TRUE(x->waitUntil([&] { return widget()->height() == before + 180 - 68; })) << widget()->height();
    EXPECT_EQ(widget()->width(), 380);

    const char* artifacts = std::getenv("ORRINET_ARTIFACTS");
    const std::string folder = artifacts ? artifacts : "/tmp";
    std::filesystem::create_directories(folder);
    widget()->grab().save(QString::fromStdString(folder + "/settings-window-widgets.png"));
}

TEST_F(SettingsWindowWidgets, SlidersWriteSnappedValuesAndFollowChangesMadeElsewhere) {
    auto* row = widget()->appearanceCard()->iconSize();
    EXPECT_EQ(row->readout()->text(), "22 pt");
    EXPECT_EQ(row->slider()->value(), SliderRowWidget::ticks);
    row->slider()->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(*settings->iconSize(), 14);
    row->slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(*settings->iconSize(), 15);
    turn();
    EXPECT_EQ(row->readout()->text(), "15 pt");
    EXPECT_EQ(fp.defaults.values.at("iconSize"), DefaultsValue{15.0});

    auto* magnification = widget()->appearanceCard()->magnification();
    magnification->slider()->setValue(333);  // 0.333 snaps to 0.35
    EXPECT_DOUBLE_EQ(*settings->magnification(), 0.35);
    magnification->slider()->setValue(0);
    turn();
    EXPECT_EQ(magnification->readout()->text(), "Off");

    widget()->appearanceCard()->downloadsSwitch()->click();
    EXPECT_FALSE(*settings->showDownloads());

    widget()->restoreButton()->click();
    turn();
    EXPECT_EQ(row->readout()->text(), "22 pt");
    EXPECT_EQ(row->slider()->value(), SliderRowWidget::ticks);
    EXPECT_EQ(magnification->readout()->text(), "60%");
    EXPECT_EQ(magnification->slider()->value(), 600);
    EXPECT_TRUE(widget()->appearanceCard()->downloadsSwitch()->isChecked());
    EXPECT_EQ(dock->apps->size(), 2u) << "Restore Defaults leaves the pinned apps alone";
}

TEST_F(SettingsWindowWidgets, RowsRemoveTheirAppAndTheRemoveButtonTurnsRedUnderThePointer) {
    auto* apps = widget()->appsCard();
    QToolButton* remove = apps->removeButton(1);
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->toolTip(), "Remove Beta");
    auto redness = [&] {
        QImage image = remove->icon().pixmap(QSize(15, 15), 1.0).toImage();
        QColor c = image.pixelColor(7, 2);
        return c.red() - c.green();
    };
    EXPECT_LT(redness(), 50);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(remove, &enter);
    EXPECT_GT(redness(), 150);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(remove, &leave);
    EXPECT_LT(redness(), 50);

    remove->click();
    EXPECT_EQ(std::get<StringList>(fp.defaults.values.at("pinnedApps")), StringList{"org.example.Alpha"});
    turn();
    EXPECT_EQ(apps->list()->count(), 1);
    EXPECT_EQ(apps->list()->height(), 38);
    apps->removeButton(0)->click();
    turn();
    EXPECT_FALSE(apps->list()->isVisible());
    EXPECT_TRUE(apps->emptyNote()->isVisible());
    EXPECT_EQ(apps->emptyNote()->text(), "No apps yet. Click Add to choose some.");
    EXPECT_GE(apps->emptyNote()->height(), 60);
}

// A row's icon file is read with the strip's limits: a picture too large to draw, or a pipe in a
// file's place, shows the generic icon; a small picture is itself.
TEST_F(SettingsWindowWidgets, RowIconsReadFilesWithTheStripsLimits) {
    const std::string folder = testing::TempDir() + "/orrinet-row-icons";
    std::filesystem::create_directories(folder);
    QImage huge(8192, 8192, QImage::Format_Mono);
    huge.fill(1);
    ASSERT_TRUE(huge.save(QString::fromStdString(folder + "/huge.png")));
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(folder + "/red.png")));
    ::unlink((folder + "/pipe.png").c_str());
    ASSERT_EQ(::mkfifo((folder + "/pipe.png").c_str(), 0600), 0);
    fp.workspace.icons["/apps/Alpha.desktop"] = folder + "/huge.png";
    fp.workspace.icons["/apps/Beta.desktop"] = folder + "/red.png";
    fp.workspace.icons["/apps/Gamma.desktop"] = folder + "/pipe.png";
    pin({"org.example.Alpha", "org.example.Beta", "org.example.Gamma"});

    const auto shown = [&](int row) {
        auto* icon = widget()->appsCard()->removeButton(row)->parentWidget()->findChild<QLabel*>();
        return icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage generic = QtIconRasterizer::themeIcon(QtIconRasterizer::genericIconName)
                               .pixmap(QSize(20, 20), widget()->devicePixelRatio())
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shown(0), generic) << "too large";
    EXPECT_EQ(shown(2), generic) << "a pipe";
    const QImage small = shown(1);
    EXPECT_EQ(small.pixelColor(small.width() / 2, small.height() / 2), QColor(Qt::red));
}

TEST_F(SettingsWindowWidgets, DropsReportTheDraggedRowAndWhereItGoes) {
    pin({"org.example.Alpha", "org.example.Beta", "org.example.Gamma"});
    auto* list = widget()->appsCard()->list();
    const QRect first = list->visualRect(list->model()->index(0, 0));
    const QRect last = list->visualRect(list->model()->index(2, 0));
    EXPECT_EQ(list->destinationRow(first.topLeft() + QPoint(4, 2)), 0u);
    EXPECT_EQ(list->destinationRow(first.bottomLeft() + QPoint(4, -2)), 1u);
    EXPECT_EQ(list->destinationRow(last.bottomLeft() + QPoint(4, -2)), 3u);
    EXPECT_EQ(list->destinationRow(QPoint(4, list->viewport()->height() - 1)), 3u);

    widget()->appsCard()->onMove()({0}, 3);
    turn();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->data(Qt::AccessibleTextRole).toString(), "Beta");
    EXPECT_EQ(list->item(2)->data(Qt::AccessibleTextRole).toString(), "Alpha");
}

TEST_F(SettingsWindowWidgets, AddMenuShowsNamesLiterallyAndPinsTheChosenApp) {
    fp.workspace.launch("org.example.Gamma", 0, "Salt & Pepper");
    fp.workspace.launch("org.example.Delta", 0, "Delta");
    dock->refreshRunning();
    turn();
    QMenu* menu = widget()->appsCard()->addButton()->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(widget()->appsCard()->addButton()->text(), "Add");
    QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 5);
    EXPECT_EQ(actions[0]->text(), QString::fromUtf8("Choose from Applications\u2026"));
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), "Open Now");
    EXPECT_TRUE(actions[2]->isSeparator()) << "a heading, not a choice";
    EXPECT_EQ(actions[3]->text(), "Delta");
    EXPECT_EQ(actions[4]->text(), "Salt && Pepper");

    actions[4]->trigger();
    x->sync();
    EXPECT_EQ(dock->apps->back().id, "org.example.Gamma");

    // A long right-to-left name stays inside its row, and the column keeps its width.
    const std::string longName = "\u05e2\u05d1\u05e8\u05d9\u05ea and a name far too long to fit in the row of this window";
    fp.workspace.install("org.example.Long", "/apps/" + longName + ".desktop");
    dock->pin("org.example.Long");
    turn();
    auto* list = widget()->appsCard()->list();
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(3)->data(Qt::AccessibleTextRole).toString().toStdString(), longName);
    EXPECT_EQ(widget()->width(), 380);
    QWidget* row = list->itemWidget(list->item(3));
    ASSERT_NE(row, nullptr);
    EXPECT_LE(row->width(), list->viewport()->width());
    QToolButton* remove = widget()->appsCard()->removeButton(3);
    EXPECT_TRUE(remove->isVisible());
    EXPECT_LE(remove->mapTo(list->viewport(), QPoint(remove->width(), 0)).x(), list->viewport()->width());
    EXPECT_EQ(remove->toolTip().toStdString(), "Remove " + longName);
}

TEST_F(SettingsWindowWidgets, CtrlWAndEscapeCloseCtrlQQuitsOtherKeysPassOn) {
    key(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(widget()->isVisible());
    const WId native = widget()->winId();
    key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(widget()->isVisible());
    x->sync();
    window->makeKeyAndOrderFront();
    x->sync();
    EXPECT_EQ(widget()->winId(), native) << "the same X window comes back";
    key(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(widget()->isVisible());
    window->makeKeyAndOrderFront();
    key(Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(fp.application.terminations, 0);
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(fp.application.terminations, 1);

    EXPECT_EQ(coreModifierFlags(Qt::ControlModifier), modifier::command);
    EXPECT_EQ(coreModifierFlags(Qt::MetaModifier | Qt::AltModifier), modifier::control | modifier::option);
    EXPECT_EQ(charactersIgnoringModifiers(Qt::Key_Period), ".");
}

TEST_F(SettingsWindowWidgets, DockCardTextsShowWhole) {
    // Captions are longer than the room beside the button: they wrap instead of being cut.
    const auto labels = widget()->dockCard()->findChildren<QLabel*>();
    int checked = 0;
    for (QLabel* label : labels) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        ++checked;
        if (label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        } else {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << label->text().toStdString() << " is cut";
        }
    }
    EXPECT_GE(checked, 5) << "titles, captions and the note";
}

TEST_F(SettingsWindowWidgets, CopyButtonsCopyTheCommandAndReadCopiedForOneAndAHalfSeconds) {
    QPushButton* hide = widget()->dockCard()->copyButton(0);
    ASSERT_NE(hide, nullptr);
    EXPECT_EQ(hide->text(), "Copy && Open Terminal");
    EXPECT_EQ(hide->toolTip().toStdString(), macOSDockCommands().hideCommand);
    EXPECT_EQ(widget()->dockCard()->note()->text(),
              QString::fromUtf8("Terminal opens with the command copied: press \u2318V, then Return."));
    hide->click();
    EXPECT_EQ(fp.pasteboard.contents, macOSDockCommands().hideCommand);
    turn();
    EXPECT_EQ(hide->text(), "Copied");
    fp.queue.advance(1500ms);
    turn();
    EXPECT_EQ(hide->text(), "Copy && Open Terminal");

    // A desktop without a recognised dock: said plainly, no buttons.
    fp.systemDock.commands.reset();
    window->performClose();
    window->makeKeyAndOrderFront();
    turn();
    EXPECT_EQ(widget()->dockCard()->copyButton(0), nullptr);
    EXPECT_EQ(widget()->dockCard()->note()->text().toStdString(), DockSection::noDockNote());
}

}  // namespace
}  // namespace orrinet
