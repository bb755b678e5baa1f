#include "backend/qt/QtMenuPresenter.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QWidget>
#include <algorithm>

#include "backend/qt/CoreCoordinates.h"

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

QIcon iconFor(const Image& image) {
    if (image.isNull() || image.source().empty()) return {};
    QString source = QString::fromStdString(image.source());
    if (source.startsWith(QLatin1Char('/'))) return QFileInfo(source).isFile() ? QIcon(source) : QIcon();
    return QIcon::fromTheme(source);
}

}  // namespace

std::optional<std::size_t> QtMenuPresenter::popUp(const Menu& menu, MenuPlacement placement) {
    QMenu qmenu;
    qmenu.setToolTipsVisible(false);
    std::vector<QAction*> actions(menu.items.size(), nullptr);
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        if (item.separator) {
            qmenu.addSeparator();
            continue;
        }
        if (item.header) {
            qmenu.addSection(literalTitle(item.title));
            continue;
        }
        QAction* action = qmenu.addAction(literalTitle(item.title));
        action->setEnabled(item.enabled);
        if (QIcon icon = iconFor(item.image); !icon.isNull()) action->setIcon(icon);
        // Shown, not bound: the core performs the chosen item.
        if (QString shortcut = shortcutText(item); !shortcut.isEmpty())
            action->setText(action->text() + QLatin1Char('\t') + shortcut);
        actions[i] = action;
    }

    QPoint at;
    if (placement.relative == MenuPlacement::Relative::statusButton) {
        QWidget* button = statusButton_ ? statusButton_() : nullptr;
        QPointF local(placement.location.x, placement.location.y);
        at = button ? button->mapToGlobal(local).toPoint() : x11::fromCore(placement.location).toPoint();
    } else {
        at = x11::fromCore(placement.location).toPoint();
    }
    QAction* chosen = qmenu.exec(at);
    if (!chosen) return std::nullopt;
    auto it = std::find(actions.begin(), actions.end(), chosen);
    if (it == actions.end()) return std::nullopt;
    return static_cast<std::size_t>(it - actions.begin());
}

}  // namespace orrinet
