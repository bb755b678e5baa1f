#include "backend/qt/SettingsAccessibility.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QSlider>
#include <QToolButton>

#include "backend/qt/AppsListAccessible.h"
#include "backend/qt/QtSettingsWindow.h"
#include "backend/qt/SettingsCards.h"

namespace orrinet {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

class RowSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    RowSliderAccessible(QSlider* slider, const SliderRowWidget& row)
        : QAccessibleWidget(slider, QAccessible::Slider), row_(row) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        const SliderRow& row = row_.row();
        switch (t) {
            case QAccessible::Name:
                return qs(row.title);
            case QAccessible::Value:
            case QAccessible::Description:
                return row.read ? qs(row.readout()) : QString();
            default:
                return QAccessibleWidget::text(t);
        }
    }

    QVariant currentValue() const override { return row_.row().read ? row_.row().value() : 0.0; }
    void setCurrentValue(const QVariant& value) override {
        if (row_.row().write) row_.row().propose(value.toDouble());
    }
    QVariant maximumValue() const override { return row_.row().range.upper; }
    QVariant minimumValue() const override { return row_.row().range.lower; }
    QVariant minimumStepSize() const override { return row_.row().step; }

private:
    const SliderRowWidget& row_;
};

QAccessibleInterface* settingsInterface(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<SettingsWindowWidget*>(object))
        return new QAccessibleWidget(window, QAccessible::Dialog);
    if (auto* slider = dynamic_cast<QSlider*>(object))
        if (auto* row = dynamic_cast<SliderRowWidget*>(slider->parentWidget()))
            return new RowSliderAccessible(slider, *row);
    if (auto* list = dynamic_cast<AppsListWidget*>(object)) return appsListAccessible(list);
    if (auto* button = dynamic_cast<QToolButton*>(object); button && button->objectName() == QLatin1String("removeButton"))
        for (QWidget* above = button->parentWidget(); above; above = above->parentWidget())
            if (auto* list = dynamic_cast<AppsListWidget*>(above)) return removeButtonAccessible(button, list);
    return nullptr;
}

}  // namespace

void installSettingsAccessibility() {
    // Qt keeps one list of factories for the process.
    static const bool installed = [] {
        QAccessible::installFactory(settingsInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace orrinet
