#include "backend/qt/AppsListAccessible.h"

#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QToolButton>
#include <QWindow>

#include "backend/qt/SettingsCards.h"

namespace orrinet {

namespace {

class RowAccessible : public QAccessibleInterface {
public:
    RowAccessible(AppsListWidget* list, const QPersistentModelIndex& index) : list_(list), index_(index) {}

    bool isValid() const override { return list_ && index_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    int childCount() const override { return button() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && button() ? QAccessible::queryAccessibleInterface(button()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && button() && child->object() == button() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* only = child(0);
        return only && only->rect().contains(x, y) ? only : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return index_.data(Qt::AccessibleTextRole).toString();
        if (t == QAccessible::Description) return index_.data(Qt::AccessibleDescriptionRole).toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = list_->visualRect(index_);
        return QRect(list_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = list_->selectionModel()->isSelected(index_);
        s.focused = list_->hasFocus() && list_->currentIndex() == index_;
        s.invisible = !list_->isVisible();
        s.offscreen = !list_->viewport()->rect().intersects(list_->visualRect(index_));
        return s;
    }

    int row() const { return index_.row(); }

private:
    QToolButton* button() const { return isValid() ? list_->removeButton(index_.row()) : nullptr; }

    QPointer<AppsListWidget> list_;
    QPersistentModelIndex index_;
};

class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(AppsListWidget* list) : QAccessibleWidget(list, QAccessible::List) {}
    ~ListAccessible() override {
        for (QAccessible::Id id : std::as_const(rows_)) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->count(); }
    // The view announces focus and selection by row number: row i is child i.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= list()->count()) return nullptr;
        forgetRemovedRows();
        const QPersistentModelIndex at(list()->model()->index(index, 0));
        if (const auto found = rows_.constFind(at); found != rows_.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* row = new RowAccessible(list(), at);
        rows_.insert(at, QAccessible::registerAccessibleInterface(row));
        return row;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        auto* row = dynamic_cast<const RowAccessible*>(child);
        return row && row->isValid() && row->parent() == this ? row->row() : -1;
    }
    QAccessibleInterface* focusChild() const override {
        return list()->hasFocus() && list()->currentRow() >= 0 ? child(list()->currentRow()) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex at = list()->indexAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? child(at.row()) : nullptr;
    }

private:
    AppsListWidget* list() const { return static_cast<AppsListWidget*>(widget()); }

    // A rebuilt list has new rows; the interfaces of the old ones go.
    void forgetRemovedRows() const {
        for (auto it = rows_.begin(); it != rows_.end();) {
            if (it.key().isValid()) {
                ++it;
                continue;
            }
            QAccessible::deleteAccessibleInterface(*it);
            it = rows_.erase(it);
        }
    }

    mutable QHash<QPersistentModelIndex, QAccessible::Id> rows_;
};

class RemoveButtonAccessible : public QAccessibleWidget {
public:
    RemoveButtonAccessible(QToolButton* button, AppsListWidget* list)
        : QAccessibleWidget(button, QAccessible::Button), list_(list) {}

    QAccessibleInterface* parent() const override {
        QAccessibleInterface* rows = list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
        if (!rows) return nullptr;
        for (int i = 0; i < list_->count(); ++i)
            if (list_->removeButton(i) == widget()) return rows->child(i);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // Queued like a click: the press removes the row, and this interface with it.
    void doAction(const QString& name) override {
        if (name == pressAction())
            QMetaObject::invokeMethod(static_cast<QToolButton*>(widget()), &QToolButton::click, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<AppsListWidget> list_;
};

}  // namespace

QAccessibleInterface* appsListAccessible(AppsListWidget* list) { return new ListAccessible(list); }

QAccessibleInterface* removeButtonAccessible(QToolButton* button, AppsListWidget* list) {
    return new RemoveButtonAccessible(button, list);
}

void renewAccessibleInterface(QObject* object) {
    if (!QAccessible::isActive()) return;
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace orrinet
