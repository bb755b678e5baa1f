#include "backend/qt/AccessibleParts.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace orrinet {

namespace {

const QString pressName = QStringLiteral("press");
const QString menuName = QStringLiteral("menu");

class WidgetAccessible;

// Kept as a child of the widget: the parts, and the widget's accessible object once Qt made it.
class PartsHolder : public QObject {
public:
    explicit PartsHolder(QWidget& widget) : QObject(&widget) {}

    std::shared_ptr<AccessibleParts> parts;
    WidgetAccessible* accessible = nullptr;

    static PartsHolder* of(const QObject* widget) {
        if (!widget) return nullptr;
        for (QObject* child : widget->children()) {
            if (auto* holder = dynamic_cast<PartsHolder*>(child)) return holder;
        }
        return nullptr;
    }
};

std::vector<AccessiblePart> partsOf(const QWidget* widget) {
    PartsHolder* holder = PartsHolder::of(widget);
    return holder && holder->parts ? holder->parts->parts() : std::vector<AccessiblePart>{};
}

QRect onScreen(const QWidget& widget, const Rect& frame) {
    const QPoint topLeft = widget.mapToGlobal(QPoint(int(std::lround(frame.x)), int(std::lround(frame.y))));
    return {topLeft, QSize(int(std::lround(frame.width)), int(std::lround(frame.height)))};
}

// One part, addressed by its place: what it says is read from the core on each question.
class PartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PartAccessible(QWidget& widget, std::size_t index) : widget_(&widget), index_(index) {}

    bool isValid() const override { return widget_ && index_ < partsOf(widget_).size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(widget_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        const auto part = current();
        if (!part) return {};
        if (kind == QAccessible::Name) return QString::fromStdString(part->name);
        if (kind == QAccessible::Description) return QString::fromStdString(part->description);
        return {};
    }

    QRect rect() const override {
        const auto part = current();
        return part && widget_ ? onScreen(*widget_, part->frame) : QRect();
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const auto part = current();
        state.invisible = !part || !widget_ || !widget_->isVisible();
        state.active = part && part->active;
        state.focusable = true;
        state.focused = part && part->focused;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressName, menuName}; }
    QString localizedActionName(const QString& name) const override {
        if (name == pressName) return QCoreApplication::translate("Strip", "Open");
        if (name == menuName) return QCoreApplication::translate("Strip", "Show Menu");
        return {};
    }
    QString localizedActionDescription(const QString& name) const override { return localizedActionName(name); }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Later, on the event loop: a menu runs its own loop, and the caller waits for its answer.
    void doAction(const QString& name) override {
        PartsHolder* holder = PartsHolder::of(widget_);
        if (!holder || !holder->parts) return;
        std::weak_ptr<AccessibleParts> weak = holder->parts;
        const std::size_t index = index_;
        const bool press = name == pressName;
        if (!press && name != menuName) return;
        QTimer::singleShot(0, widget_, [weak, index, press] {
            auto parts = weak.lock();
            if (!parts) return;
            if (press) {
                parts->press(index);
            } else {
                parts->showMenu(index);
            }
        });
    }

private:
    std::optional<AccessiblePart> current() const {
        auto parts = partsOf(widget_);
        if (index_ >= parts.size()) return std::nullopt;
        return std::move(parts[index_]);
    }

    QPointer<QWidget> widget_;
    std::size_t index_;
};

// The widget itself, with its parts as children. The children are registered with Qt's cache,
// which owns them; those past the end go when the parts shrink.
class WidgetAccessible : public QAccessibleWidget {
public:
    explicit WidgetAccessible(QWidget& widget) : QAccessibleWidget(&widget, QAccessible::ToolBar) {
        if (PartsHolder* holder = PartsHolder::of(&widget)) holder->accessible = this;
    }
    ~WidgetAccessible() override {
        if (PartsHolder* holder = PartsHolder::of(widget()); holder && holder->accessible == this)
            holder->accessible = nullptr;
    }

    int childCount() const override { return int(partsOf(widget()).size()); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        auto* self = const_cast<WidgetAccessible*>(this);
        while (int(self->children_.size()) <= index) {
            auto* part = new PartAccessible(*widget(), self->children_.size());
            self->children_.push_back(QAccessible::registerAccessibleInterface(part));
        }
        return QAccessible::accessibleInterface(children_[std::size_t(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < children_.size(); ++i) {
            if (QAccessible::accessibleInterface(children_[i]) == child) return int(i) < childCount() ? int(i) : -1;
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const auto parts = partsOf(widget());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (onScreen(*widget(), parts[i].frame).contains(x, y)) return child(int(i));
        }
        return nullptr;
    }

    // The parts changed: new ones are announced, those past the end go, the others may have a
    // new name or state.
    void partsChanged() {
        const std::size_t count = partsOf(widget()).size();
        while (children_.size() > count) {
            const QAccessible::Id id = children_.back();
            children_.pop_back();
            if (QAccessibleInterface* gone = QAccessible::accessibleInterface(id)) {
                QAccessibleEvent destroyed(gone, QAccessible::ObjectDestroyed);
                QAccessible::updateAccessibility(&destroyed);
                QAccessible::deleteAccessibleInterface(id);
            }
        }
        const std::size_t known = children_.size();
        for (std::size_t i = 0; i < count; ++i) {
            QAccessibleInterface* part = child(int(i));
            if (!part) continue;
            if (i >= known) {
                QAccessibleEvent created(part, QAccessible::ObjectCreated);
                QAccessible::updateAccessibility(&created);
                continue;
            }
            for (auto type : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
                QAccessibleEvent event(part, type);
                QAccessible::updateAccessibility(&event);
            }
            QAccessible::State changed;
            changed.active = true;
            changed.focused = true;
            QAccessibleStateChangeEvent stateChange(part, changed);
            QAccessible::updateAccessibility(&stateChange);
        }
        const auto parts = partsOf(widget());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (!parts[i].focused || focused_ == i) continue;
            focused_ = i;
            QAccessibleEvent focus(child(int(i)), QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
            return;
        }
        if (std::none_of(parts.begin(), parts.end(), [](const AccessiblePart& p) { return p.focused; }))
            focused_.reset();
    }

    QAccessibleInterface* focusChild() const override {
        return focused_ ? child(int(*focused_)) : QAccessibleWidget::focusChild();
    }

private:
    std::vector<QAccessible::Id> children_;
    std::optional<std::size_t> focused_;  // the part last announced as focused
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !PartsHolder::of(widget)) return nullptr;
    return new WidgetAccessible(*widget);
}

}  // namespace

void prepareAccessibleParts(QWidget& widget) {
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
    if (!PartsHolder::of(&widget)) new PartsHolder(widget);  // owned by the widget
}

void setAccessibleParts(QWidget& widget, std::shared_ptr<AccessibleParts> parts) {
    prepareAccessibleParts(widget);
    PartsHolder* holder = PartsHolder::of(&widget);
    holder->parts = std::move(parts);
    if (!holder->parts) return;
    QPointer<PartsHolder> guarded(holder);
    holder->parts->setChanged([guarded] {
        if (guarded && guarded->accessible && QAccessible::isActive()) guarded->accessible->partsChanged();
    });
    if (holder->accessible && QAccessible::isActive()) holder->accessible->partsChanged();
}

}  // namespace orrinet
