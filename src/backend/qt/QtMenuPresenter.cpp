#include "backend/qt/QtMenuPresenter.h"

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMetaObject>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "backend/posix/IconThemeFiles.h"
#include "backend/qt/CoreCoordinates.h"
#include "backend/qt/QtIconRasterizer.h"

namespace orrinet {

QString QtMenuPresenter::literalTitle(const std::string& title) {
    return QString::fromStdString(title).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString QtMenuPresenter::shortcutText(const MenuItem& item) {
    if (item.keyEquivalent.empty()) return {};
    QString key = QString::fromStdString(item.keyEquivalent);
    if (key.size() == 1 && key[0].isLetter()) key = key.toUpper();
    QString text;
    std::uint32_t m = item.modifierMask;
    // Command becomes Ctrl on Linux; Control stays Ctrl.
    if (m & (modifier::control | modifier::command)) text += QStringLiteral("Ctrl+");
    if (m & modifier::option) text += QStringLiteral("Alt+");
    if (m & modifier::shift) text += QStringLiteral("Shift+");
    return text + key;
}

namespace {

// The icons of one menu: the themes read once for all its items, and each icon drawn once
// however many items show it (an overflow menu of hundreds of apps from one entry).
class MenuIcons {
public:
    QIcon operator()(const Image& image) {
        if (image.isNull() || image.source().empty()) return {};
        const QString source = QString::fromStdString(image.source());
        if (const auto known = icons_.constFind(source); known != icons_.constEnd()) return *known;
        QIcon icon = source.startsWith(QLatin1Char('/')) ? QtIconRasterizer::fileIcon(source, themes_)
                                                         : QtIconRasterizer::themeIcon(source, themes_);
        icons_.insert(source, icon);
        return icon;
    }

private:
    posix::IconThemeFiles themes_{QtIconRasterizer::currentThemes()};
    QHash<QString, QIcon> icons_;
};

// The item an open menu chose, however it was chosen, reported once the menu has closed. An open
// menu grabs the keyboard, so the shortcuts it shows reach nothing else (Qt matches a popup's
// action shortcuts to no window): it answers them itself. An item triggered without the pointer
// or the menu's keys (a screen reader's "press") does not close a menu: it is chosen here, and
// the menu closed, as a click would. A child of its menu.
class MenuChoice : public QObject {
public:
    MenuChoice(QMenu& menu, std::vector<QAction*> actions, MenuChosen onChosen)
        : QObject(&menu), menu_(menu), actions_(std::move(actions)), onChosen_(std::move(onChosen)) {
        menu.installEventFilter(this);
        connect(&menu, &QMenu::triggered, this, &MenuChoice::choose);
        // A click hides the menu before its action triggers: the answer waits for a later turn.
        connect(&menu, &QMenu::aboutToHide, this, [this] {
            QMetaObject::invokeMethod(this, &MenuChoice::finish, Qt::QueuedConnection);
        });
    }
    void choose(QAction* action) {
        if (finishing_) return;  // reported already
        chosen_ = action;
        if (menu_.isVisible()) menu_.close();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &menu_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
        for (QAction* action : menu_.actions()) {
            if (!action->isEnabled() || action->shortcut().isEmpty() || action->shortcut() != pressed) continue;
            choose(action);
            return true;
        }
        return false;
    }

private:
    void finish() {
        if (finishing_) return;
        finishing_ = true;
        std::optional<std::size_t> index;
        if (auto it = std::find(actions_.begin(), actions_.end(), chosen_); chosen_ && it != actions_.end())
            index = static_cast<std::size_t>(it - actions_.begin());
        menu_.deleteLater();
        // Moved out first: the core may show another menu from here.
        if (MenuChosen chosen = std::move(onChosen_)) chosen(index);
    }

    QMenu& menu_;
    std::vector<QAction*> actions_;
    MenuChosen onChosen_;
    QAction* chosen_ = nullptr;
    bool finishing_ = false;
};

}  // namespace

QtMenuPresenter::~QtMenuPresenter() {
    if (open_) open_->deleteLater();
}

void QtMenuPresenter::show(const Menu& menu, MenuPlacement placement, MenuChosen onChosen) {
    // One at a time: the open menu closes and reports no choice.
    if (open_) open_->close();
    // Owned by Qt: deleted once it has closed and reported (MenuChoice::finish).
    auto* qmenu = new QMenu;
    qmenu->setToolTipsVisible(false);
    qmenu->setAccessibleName(QString::fromStdString(menu.title));
    std::vector<QAction*> actions(menu.items.size(), nullptr);
    MenuIcons iconFor;
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        if (item.separator) {
            qmenu->addSeparator();
            continue;
        }
        if (item.header) {
            qmenu->addSection(literalTitle(item.title));
            continue;
        }
        QAction* action = qmenu->addAction(literalTitle(item.title));
        action->setEnabled(item.enabled);
        if (QIcon icon = iconFor(item.image); !icon.isNull()) action->setIcon(icon);
        // Set as the action's shortcut, not after a tab in its text: it shows in the same column,
        // and assistive technology reads it as the key binding instead of as part of the name.
        if (QString shortcut = shortcutText(item); !shortcut.isEmpty())
            action->setShortcut(QKeySequence::fromString(shortcut, QKeySequence::PortableText));
        actions[i] = action;
    }
    new MenuChoice(*qmenu, std::move(actions), std::move(onChosen));

    QPoint at;
    QWidget* button = statusButton_ ? statusButton_() : nullptr;
    QPointF inBar;
    if (placement.relative == MenuPlacement::Relative::statusButton) {
        inBar = QPointF(placement.location.x, placement.location.y);
        at = button ? button->mapToGlobal(inBar).toPoint() : x11::fromCore(placement.location).toPoint();
    } else {
        at = x11::fromCore(placement.location).toPoint();
        if (button) inBar = QPointF(at - button->geometry().topLeft());
    }
    open_ = qmenu;
    if (role_.prepare) role_.prepare(*qmenu);
    qmenu->popup(at);
    if (role_.shown) role_.shown(*qmenu, inBar);
}

}  // namespace orrinet
