#include "backend/qt/AccessibleParts.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/qt/QtMenuPresenter.h"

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

// Assistive technologies click where the screen's own pixels say, while Qt places widgets in its
// scaled, device-independent ones: the same point on the screen the widget is on, in the
// screen's pixels (Qt keeps each screen's top-left corner the same in both).
QRect inScreenPixels(const QWidget& widget, QRect logical) {
    const QScreen* screen = widget.screen();
    if (!screen) return logical;
    const qreal ratio = screen->devicePixelRatio();
    const QPointF origin = screen->geometry().topLeft();
    const QPointF topLeft = origin + (QPointF(logical.topLeft()) - origin) * ratio;
    return QRectF(topLeft, QSizeF(logical.size()) * ratio).toAlignedRect();
}

QRect onScreen(const QWidget& widget, const Rect& frame) {
    const QPoint topLeft = widget.mapToGlobal(QPoint(int(std::lround(frame.x)), int(std::lround(frame.y))));
    return inScreenPixels(widget, {topLeft, QSize(int(std::lround(frame.width)), int(std::lround(frame.height)))});
}

std::optional<AccessiblePart> partWithId(const QWidget* widget, const std::string& id) {
    auto parts = partsOf(widget);
    for (auto& part : parts)
        if (part.id == id) return std::move(part);
    return std::nullopt;
}

// One part, addressed by its identity: what it says is read from the core on each question.
class PartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PartAccessible(QWidget& widget, std::string id) : widget_(&widget), id_(std::move(id)) {}

    // Still valid while its going is announced, so that the announcement can say whose parent lost it.
    bool isValid() const override { return widget_ && (leaving_ || partWithId(widget_, id_).has_value()); }
    void leave() { leaving_ = true; }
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
        const auto part = partWithId(widget_, id_);
        if (!part) return {};
        if (kind == QAccessible::Name) return QString::fromStdString(part->name);
        if (kind == QAccessible::Description) return QString::fromStdString(part->description);
        return {};
    }

    QRect rect() const override {
        const auto part = partWithId(widget_, id_);
        return part && widget_ ? onScreen(*widget_, part->frame) : QRect();
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const auto part = partWithId(widget_, id_);
        state.invisible = !part || !widget_ || !widget_->isVisible();
        // The frontmost app's slot is the pressed one, as in a window list; Qt's bridge passes a
        // change of "active" on for windows only.
        state.active = part && part->active;
        state.checked = part && part->active;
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
    QStringList keyBindingsForAction(const QString& name) const override {
        const auto part = partWithId(widget_, id_);
        if (name != pressName || !part || part->keyEquivalent.empty()) return {};
        MenuItem item;
        item.keyEquivalent = part->keyEquivalent;
        item.modifierMask = part->keyModifiers;
        return {QtMenuPresenter::shortcutText(item)};
    }

    // Later, on the event loop: a menu runs its own loop, and the caller waits for its answer.
    void doAction(const QString& name) override {
        PartsHolder* holder = PartsHolder::of(widget_);
        if (!holder || !holder->parts) return;
        const bool press = name == pressName;
        if (!press && name != menuName) return;
        QTimer::singleShot(0, widget_, [weak = std::weak_ptr<AccessibleParts>(holder->parts), widget = widget_, id = id_, press] {
            auto parts = weak.lock();
            if (!parts || !widget) return;
            const auto all = parts->parts();
            const auto at = std::find_if(all.begin(), all.end(), [&](const AccessiblePart& p) { return p.id == id; });
            if (at == all.end()) return;
            const auto index = std::size_t(at - all.begin());
            if (press) {
                parts->press(index);
            } else {
                parts->showMenu(index);
            }
        });
    }

private:
    QPointer<QWidget> widget_;
    std::string id_;
    bool leaving_ = false;
};

void announce(QAccessibleInterface* part, QAccessible::Event type) {
    QAccessibleEvent event(part, type);
    QAccessible::updateAccessibility(&event);
}

// The widget itself, with its parts as children. Each part's interface is registered with Qt's
// cache, which owns it, and keeps its place in the tree while the part exists.
class WidgetAccessible : public QAccessibleWidget {
public:
    explicit WidgetAccessible(QWidget& widget) : QAccessibleWidget(&widget, QAccessible::ToolBar) {
        if (PartsHolder* holder = PartsHolder::of(&widget)) holder->accessible = this;
        announced_ = partsOf(&widget);
    }
    ~WidgetAccessible() override {
        if (PartsHolder* holder = PartsHolder::of(widget()); holder && holder->accessible == this)
            holder->accessible = nullptr;
    }

    int childCount() const override { return int(partsOf(widget()).size()); }

    QAccessibleInterface* child(int index) const override {
        const auto parts = partsOf(widget());
        if (index < 0 || std::size_t(index) >= parts.size()) return nullptr;
        return interfaceFor(parts[std::size_t(index)].id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto parts = partsOf(widget());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto known = ids_.find(parts[i].id);
            if (known != ids_.end() && QAccessible::accessibleInterface(known->second) == child) return int(i);
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const auto parts = partsOf(widget());
        for (const auto& part : parts) {
            if (onScreen(*widget(), part.frame).contains(x, y)) return interfaceFor(part.id);
        }
        return nullptr;
    }

    QRect rect() const override { return inScreenPixels(*widget(), QAccessibleWidget::rect()); }

    // Only what changed is announced: parts that came or went, a new name, state or description,
    // a new order, and the focus where it moved to.
    void partsChanged() {
        const auto parts = partsOf(widget());
        auto find = [](const std::vector<AccessiblePart>& in, const std::string& id) {
            const auto at = std::find_if(in.begin(), in.end(), [&](const AccessiblePart& p) { return p.id == id; });
            return at == in.end() ? nullptr : &*at;
        };
        for (auto it = ids_.begin(); it != ids_.end();) {
            if (find(parts, it->first)) {
                ++it;
                continue;
            }
            if (QAccessibleInterface* gone = QAccessible::accessibleInterface(it->second)) {
                if (auto* part = dynamic_cast<PartAccessible*>(gone)) part->leave();
                announce(gone, QAccessible::ObjectDestroyed);
                QAccessible::deleteAccessibleInterface(it->second);
            }
            it = ids_.erase(it);
        }
        std::vector<std::string> keptBefore, keptNow;
        for (const auto& old : announced_)
            if (find(parts, old.id)) keptBefore.push_back(old.id);
        for (const auto& part : parts) {
            QAccessibleInterface* iface = interfaceFor(part.id);
            const AccessiblePart* old = find(announced_, part.id);
            if (!old) {
                announce(iface, QAccessible::ObjectCreated);
                continue;
            }
            keptNow.push_back(part.id);
            if (old->name != part.name) announce(iface, QAccessible::NameChanged);
            if (old->description != part.description) announce(iface, QAccessible::DescriptionChanged);
            if (old->active != part.active) {
                QAccessible::State changed;
                changed.checked = true;
                QAccessibleStateChangeEvent stateChange(iface, changed);
                QAccessible::updateAccessibility(&stateChange);
            }
        }
        if (keptBefore != keptNow) announce(this, QAccessible::ObjectReorder);

        const AccessiblePart* focused = nullptr;
        for (const auto& part : parts)
            if (part.focused) focused = &part;
        if (focused && focused->id != focused_) {
            announce(interfaceFor(focused->id), QAccessible::Focus);
        } else if (!focused && !focused_.empty()) {
            // The strip let go: the slot is no longer focused, and nothing new is.
            if (find(parts, focused_)) {
                QAccessible::State changed;
                changed.focused = true;
                QAccessibleStateChangeEvent stateChange(interfaceFor(focused_), changed);
                QAccessible::updateAccessibility(&stateChange);
            }
        }
        focused_ = focused ? focused->id : std::string();
        announced_ = parts;
    }

    QAccessibleInterface* focusChild() const override {
        return !focused_.empty() && ids_.contains(focused_) ? interfaceFor(focused_) : QAccessibleWidget::focusChild();
    }

private:
    QAccessibleInterface* interfaceFor(const std::string& id) const {
        auto* self = const_cast<WidgetAccessible*>(this);
        auto [at, made] = self->ids_.try_emplace(id, 0);
        if (made) at->second = QAccessible::registerAccessibleInterface(new PartAccessible(*widget(), id));
        return QAccessible::accessibleInterface(at->second);
    }

    std::map<std::string, QAccessible::Id> ids_;
    std::vector<AccessiblePart> announced_;  // the parts as last announced
    std::string focused_;                    // the id of the part last announced as focused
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
