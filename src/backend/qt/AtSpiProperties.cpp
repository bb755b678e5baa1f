#include "backend/qt/AtSpiProperties.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QLocale>

namespace orrinet {

namespace {

const QString prefix = QStringLiteral("org.a11y.atspi.");
const QString objectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString nullPath = QStringLiteral("/org/a11y/atspi/null");

// An AT-SPI object reference: the owner's bus name and the object's path, "(so)".
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ObjectReference& reference) {
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectReference& reference) {
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

}  // namespace

}  // namespace orrinet

Q_DECLARE_METATYPE(orrinet::ObjectReference)

namespace orrinet {

namespace {

// The bridge's own naming: the application object is the root, every other object its id.
QString pathOf(QAccessibleInterface* object) {
    if (!object || !object->isValid()) return nullPath;
    if (object->role() == QAccessible::Application) return rootPath;
    return objectPathPrefix + QString::number(QAccessible::uniqueId(object));
}

QVariant reference(const QDBusConnection& bus, QAccessibleInterface* object) {
    static const QMetaType registered = qDBusRegisterMetaType<ObjectReference>();
    Q_UNUSED(registered);
    return QVariant::fromValue(ObjectReference{bus.baseService(), QDBusObjectPath(pathOf(object))});
}

QVariantMap accessibleProperties(QAccessibleInterface& object, const QDBusConnection& bus) {
    return {
        {QStringLiteral("Name"), object.text(QAccessible::Name)},
        {QStringLiteral("Description"), object.text(QAccessible::Description)},
        {QStringLiteral("Parent"), reference(bus, object.parent())},
        {QStringLiteral("ChildCount"), object.childCount()},
        {QStringLiteral("Locale"), QLocale().name()},
    };
}

QVariantMap applicationProperties(int id) {
    return {
        {QStringLiteral("ToolkitName"), QStringLiteral("Qt")},
        {QStringLiteral("Version"), QString::fromLatin1(qVersion())},
        {QStringLiteral("AtspiVersion"), QStringLiteral("2.1")},
        {QStringLiteral("Id"), id},
    };
}

// The bridge offers a value's increase and decrease as actions of their own.
int actionCount(QAccessibleInterface& object) {
    QAccessibleActionInterface* actions = object.actionInterface();
    QStringList names = actions ? actions->actionNames() : QStringList();
    if (object.valueInterface()) {
        for (const QString& name : {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()})
            if (!names.contains(name)) names << name;
    }
    return int(names.size());
}

std::optional<QVariantMap> valueProperties(QAccessibleInterface& object) {
    QAccessibleValueInterface* value = object.valueInterface();
    if (!value) return std::nullopt;
    return QVariantMap{
        {QStringLiteral("MinimumValue"), value->minimumValue().toDouble()},
        {QStringLiteral("MaximumValue"), value->maximumValue().toDouble()},
        {QStringLiteral("MinimumIncrement"), value->minimumStepSize().toDouble()},
        {QStringLiteral("CurrentValue"), value->currentValue().toDouble()},
    };
}

std::optional<QVariantMap> textProperties(QAccessibleInterface& object) {
    QAccessibleTextInterface* text = object.textInterface();
    if (!text) return std::nullopt;
    return QVariantMap{
        {QStringLiteral("CharacterCount"), text->characterCount()},
        {QStringLiteral("CaretOffset"), text->cursorPosition()},
    };
}

std::optional<QVariantMap> tableProperties(QAccessibleInterface& object, const QDBusConnection& bus) {
    QAccessibleTableInterface* table = object.tableInterface();
    if (!table) return std::nullopt;
    return QVariantMap{
        {QStringLiteral("NRows"), table->rowCount()},
        {QStringLiteral("NColumns"), table->columnCount()},
        {QStringLiteral("Caption"), reference(bus, table->caption())},
        {QStringLiteral("Summary"), reference(bus, table->summary())},
        {QStringLiteral("NSelectedRows"), table->selectedRowCount()},
        {QStringLiteral("NSelectedColumns"), table->selectedColumnCount()},
    };
}

}  // namespace

QAccessibleInterface* accessibleAtPath(const QString& path) {
    if (path == rootPath) return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    if (!path.startsWith(objectPathPrefix)) return nullptr;
    bool number = false;
    const QAccessible::Id id = path.mid(objectPathPrefix.size()).toUInt(&number);
    QAccessibleInterface* object = number ? QAccessible::accessibleInterface(id) : nullptr;
    return object && object->isValid() ? object : nullptr;
}

std::optional<QVariantMap> atSpiProperties(QAccessibleInterface& object, const QString& interface,
                                           const QDBusConnection& bus, int applicationId) {
    if (!interface.startsWith(prefix)) return std::nullopt;
    const QString name = interface.mid(prefix.size());
    const bool application = object.role() == QAccessible::Application;
    if (name == QLatin1String("Accessible")) return accessibleProperties(object, bus);
    if (name == QLatin1String("Application")) {
        if (!application) return std::nullopt;
        return applicationProperties(applicationId);
    }
    if (name == QLatin1String("Component")) {
        if (application) return std::nullopt;
        return QVariantMap{};
    }
    if (name == QLatin1String("Action")) {
        if (!object.actionInterface() && !object.valueInterface()) return std::nullopt;
        return QVariantMap{{QStringLiteral("NActions"), actionCount(object)}};
    }
    if (name == QLatin1String("Value")) return valueProperties(object);
    if (name == QLatin1String("Text")) return textProperties(object);
    if (name == QLatin1String("Table")) return tableProperties(object, bus);
    if (name == QLatin1String("EditableText")) {
        if (!object.editableTextInterface()) return std::nullopt;
        return QVariantMap{};
    }
    if (name == QLatin1String("TableCell")) {
        if (!object.tableCellInterface()) return std::nullopt;
        return QVariantMap{};
    }
    return std::nullopt;
}

}  // namespace orrinet
