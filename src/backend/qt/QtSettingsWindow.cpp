#include "backend/qt/QtSettingsWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "backend/qt/SettingsAccessibility.h"
#include "backend/qt/SettingsCards.h"
#include "platform/Menu.h"

namespace orrinet {

std::uint32_t coreModifierFlags(Qt::KeyboardModifiers modifiers) {
    std::uint32_t flags = 0;
    if (modifiers & Qt::ControlModifier) flags |= modifier::command;
    if (modifiers & Qt::ShiftModifier) flags |= modifier::shift;
    if (modifiers & Qt::AltModifier) flags |= modifier::option;
    if (modifiers & Qt::MetaModifier) flags |= modifier::control;
    return flags;
}

std::string charactersIgnoringModifiers(int key) {
    if (key == Qt::Key_Escape) return "\x1b";
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return std::string(1, char('a' + (key - Qt::Key_A)));
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return std::string(1, char(key));
    return {};
}

namespace {

// Innermost layouts first: activating one hands its widget's new size hint to the layout above,
// so the column's height is known now rather than after the posted layout requests, one edit late.
void activateLayoutsInsideOut(QWidget* widget) {
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) activateLayoutsInsideOut(child);
    if (QLayout* layout = widget->layout()) layout->activate();
}

// Rows built after the window (the Dock card's) would otherwise come last in the Tab chain, after
// the footer: Tab goes top to bottom, left to right, as the controls are shown. A list moves
// among its own rows.
void orderTabsAsShown(QWidget* window) {
    std::vector<QWidget*> stops;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window)) continue;
        bool inList = false;
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            inList = inList || qobject_cast<QAbstractItemView*>(p) != nullptr;
        if (!inList) stops.push_back(w);
    }
    auto place = [window](const QWidget* w) {
        const QPoint at = w->mapTo(window, QPoint(0, 0));
        return std::pair(at.y(), at.x());
    };
    std::stable_sort(stops.begin(), stops.end(), [&](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
    for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

}  // namespace

SettingsWindowWidget::SettingsWindowWidget(const SettingsWindowStyle& style, std::shared_ptr<PreferencesView> content)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      content_(std::move(content)) {
    installSettingsAccessibility();
    setWindowTitle(QString::fromStdString(style.title));
    QFont f = font();
    f.setPixelSize(14);
    setFont(f);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);
    appearance_ = new AppearanceCard(this);
    apps_ = new AppsCard(new QToolButton, this);
    dock_ = new DockCard(this);
    column->addWidget(appearance_);
    column->addWidget(apps_);
    column->addWidget(dock_);

    notSaved_ = new QLabel(this);
    notSaved_->setObjectName(QStringLiteral("notSaved"));
    notSaved_->setTextFormat(Qt::PlainText);
    notSaved_->setWordWrap(true);
    notSaved_->setContentsMargins(2, 0, 2, 0);
    QPalette warning = notSaved_->palette();
    warning.setColor(QPalette::WindowText, QColor(0xc0, 0x1c, 0x28));
    notSaved_->setPalette(warning);
    notSaved_->hide();
    column->addWidget(notSaved_);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(2, 0, 2, 0);
    footer->setSpacing(8);
    const SettingsFooter texts = content_->footer();
    restore_ = new QPushButton(literalTitle(texts.restoreTitle), this);
    quit_ = new QPushButton(literalTitle(texts.quitTitle), this);
    setSmallControl(restore_);
    setSmallControl(quit_);
    version_ = new QLabel(this);
    version_->setTextFormat(Qt::PlainText);
    version_->setText(QString::fromStdString(texts.versionText));
    QFont small = version_->font();
    small.setPixelSize(11);
    version_->setFont(small);
    footer->addWidget(restore_);
    footer->addStretch(1);
    footer->addWidget(version_);
    footer->addStretch(1);
    footer->addWidget(quit_);
    column->addLayout(footer);

    std::weak_ptr<PreferencesView> weak = content_;
    connect(restore_, &QPushButton::clicked, this, [weak] {
        if (auto c = weak.lock()) c->restoreDefaults();
    });
    connect(quit_, &QPushButton::clicked, this, [weak] {
        if (auto c = weak.lock()) c->quit();
    });
    apps_->onMove() = [weak](const std::set<std::size_t>& offsets, std::size_t destination) {
        if (auto c = weak.lock()) c->moveApps(offsets, destination);
    };

    refresh();
    changes_ = content_->observe([this] { refresh(); });
}

SettingsWindowWidget::~SettingsWindowWidget() = default;

void SettingsWindowWidget::refresh() {
    appearance_->refresh(content_->appearance());
    apps_->refresh(content_->apps());
    dock_->refresh(content_->dockSection());
    const SettingsFooter footer = content_->footer();
    version_->setText(QString::fromStdString(footer.versionText));
    notSaved_->setText(QString::fromStdString(footer.notSaved));
    notSaved_->setVisible(!footer.notSaved.empty());
    // The column takes its ideal height: the window grows and shrinks with the list.
    activateLayoutsInsideOut(this);
    // The column's width, or more where a language's texts need more: none is cut off.
    setFixedWidth(std::max(int(PreferencesView::width), layout()->totalMinimumSize().width()));
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalSizeHint().height();
    setFixedHeight(height);
    orderTabsAsShown(this);
}

void SettingsWindowWidget::keyPressEvent(QKeyEvent* event) {
    const auto action =
        settingsKeyAction(coreModifierFlags(event->modifiers()), charactersIgnoringModifiers(event->key()));
    switch (action) {
        case SettingsKeyAction::close:
        case SettingsKeyAction::cancel:
            close();
            event->accept();
            return;
        case SettingsKeyAction::quit:
            event->accept();
            content_->quit();
            return;
        case SettingsKeyAction::passOn:
            QWidget::keyPressEvent(event);
            return;
    }
}

void SettingsWindowWidget::closeEvent(QCloseEvent* event) {
    // Only hidden: an accepted close would make Qt destroy the X window, and the one that came
    // back would be another window, placed anew.
    event->ignore();
    focusWhenHidden_ = focusWidget();
    hide();
}

// Qt gives a window shown again no focused control: the one that had the keyboard when the
// window closed takes it back, so the keyboard goes on where it left off.
void SettingsWindowWidget::restoreFocus() {
    const QWidget* focused = QApplication::focusWidget();
    if (focused && isAncestorOf(focused)) return;
    if (focusWhenHidden_ && focusWhenHidden_->isVisible() && focusWhenHidden_->isEnabled())
        focusWhenHidden_->setFocus(Qt::ActiveWindowFocusReason);
}

void SettingsWindowWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The dock and the autostart entry may have changed since the last look; asked only now,
    // never on a timer.
    content_->refreshSystemDock();
    refresh();
}

// A new icon theme or palette: the rows' icons are drawn again.
void SettingsWindowWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) restoreFocus();
    if (event->type() == QEvent::ThemeChange) {
        apps_->forgetRows();
        refresh();
    }
}

QtSettingsWindow::QtSettingsWindow(const SettingsWindowStyle& style, std::shared_ptr<PreferencesView> content)
    : widget_(std::make_unique<SettingsWindowWidget>(style, std::move(content))) {}

void QtSettingsWindow::center() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    widget_->ensurePolished();
    const QRect area = screen->availableGeometry();
    const QSize size = widget_->size();
    widget_->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void QtSettingsWindow::makeKeyAndOrderFront() {
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
    // Shown again, the window gets the X focus from the window manager, but Qt does not always
    // take that for activation and leaves the keyboard with no control: it is told here.
    QApplication::setActiveWindow(widget_.get());
}

void QtSettingsWindow::performClose() { widget_->close(); }

bool QtSettingsWindow::isVisible() const { return widget_->isVisible(); }

std::unique_ptr<Window> QtSettingsWindowFactory::makeSettingsWindow(const SettingsWindowStyle& style,
                                                                    std::shared_ptr<PreferencesView> content) {
    return std::make_unique<QtSettingsWindow>(style, std::move(content));
}

}  // namespace orrinet
