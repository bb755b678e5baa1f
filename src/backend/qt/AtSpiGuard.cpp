#include "backend/qt/AtSpiGuard.h"

#include <QAccessibleValueInterface>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QKeySequence>
#include <QTimer>
#include <QXmlStreamReader>
#include <cmath>
#include <optional>

#include "backend/qt/AtSpiProperties.h"

namespace orrinet {

namespace {

// Where Qt's bridge serves every accessible object, and the connection it serves them on.
const QString bridgePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString busName = QStringLiteral("a11y");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");

QString signatureOf(const QDBusMessage& message) { return message.signature(); }

void replyError(const QDBusMessage& message, const QDBusConnection& connection, const QString& text) {
    connection.send(message.createErrorReply(QDBusError::InvalidArgs, text));
}

// Each method's input signature, read from the bridge's introspection (a run of interface
// elements), under "interface.member"; each interface read also goes in under its own name.
void readSignatures(const QString& xml, QHash<QString, QString>& into) {
    QXmlStreamReader reader(QStringLiteral("<node>") + xml + QStringLiteral("</node>"));
    QString interface, method, signature;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            const auto attributes = reader.attributes();
            if (name == QLatin1String("interface")) {
                interface = attributes.value(QLatin1String("name")).toString();
                into.insert(interface, QString());
            } else if (name == QLatin1String("method")) {
                method = attributes.value(QLatin1String("name")).toString();
                signature = QLatin1String("");  // empty, not null: a method that takes nothing
            } else if (name == QLatin1String("arg") && !method.isEmpty() &&
                       attributes.value(QLatin1String("direction")) != QLatin1String("out")) {
                signature += attributes.value(QLatin1String("type")).toString();
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("method")) {
            into.insert(interface + QLatin1Char('.') + method, signature);
            method.clear();
        }
    }
}

// Whether a Table call's row, column or cell index names a cell of the table: the bridge
// dereferences the cell it looks up without checking that there is one.
bool inTable(const QString& member, const QList<QVariant>& arguments, const QString& path) {
    QAccessibleInterface* object = accessibleAtPath(path);
    QAccessibleTableInterface* table = object ? object->tableInterface() : nullptr;
    if (!table) return false;
    auto within = [&arguments](qsizetype at, int count) {
        if (at >= arguments.size()) return false;
        const int value = arguments.at(at).toInt();
        return value >= 0 && value < count;
    };
    if (member.endsWith(QLatin1String("AtIndex"))) return within(0, object->childCount());
    if (arguments.size() == 2) return within(0, table->rowCount()) && within(1, table->columnCount());
    if (member.contains(QLatin1String("Row"))) return within(0, table->rowCount());
    if (member.contains(QLatin1String("Column"))) return within(0, table->columnCount());
    return true;
}

// A number, and a finite one: what the bridge's toDouble() would read as 0 or carry on as NaN
// is refused.
std::optional<double> finiteNumber(const QVariant& value) {
    switch (value.metaType().id()) {
        case QMetaType::Double: case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
        case QMetaType::ULongLong: case QMetaType::Short: case QMetaType::UShort: case QMetaType::UChar:
            break;
        default: return std::nullopt;
    }
    const double number = value.toDouble();
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

// Whether GetRangeExtents's (start, end) lie within the text, end -1 standing for its end.
bool rangeWithinText(const QList<QVariant>& arguments, const QString& path) {
    QAccessibleInterface* object = accessibleAtPath(path);
    QAccessibleTextInterface* text = object ? object->textInterface() : nullptr;
    if (!text || arguments.size() < 2) return false;
    const int count = text->characterCount();
    const int start = arguments.at(0).toInt();
    int end = arguments.at(1).toInt();
    if (end == -1) end = count;
    return start >= 0 && start <= end && end <= count;
}

}  // namespace

AtSpiBridgeFaults atSpiBridgeFaults(const QVersionNumber& qt) {
    const bool before68 = qt < QVersionNumber(6, 8);
    // Still so in the newest bridge read (qtbase 6.8 and later).
    return {before68, before68, true, true, true, true, before68, true};
}

AtSpiGuard::AtSpiGuard() : AtSpiGuard(atSpiBridgeFaults(QVersionNumber::fromString(QString::fromLatin1(qVersion())))) {}

AtSpiGuard::AtSpiGuard(AtSpiBridgeFaults faults) : faults_(faults) {
    if (!faults_.any()) return;
    qDBusRegisterMetaType<QMap<QString, QString>>();  // a{ss}, the attributes' type
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive()) accessibilityActiveChanged(true);
}

AtSpiGuard::~AtSpiGuard() {
    QAccessible::removeActivationObserver(this);
    if (!bridge_) return;
    // The bridge gets its place back for whatever it still has to say on the way out.
    QDBusConnection bus(busName);
    bus.unregisterObject(bridgePath);
    bus.registerVirtualObject(bridgePath, bridge_, QDBusConnection::SubPath);
}

// The bridge registers its object right after announcing that accessibility is on.
void AtSpiGuard::accessibilityActiveChanged(bool active) {
    if (active) QTimer::singleShot(0, this, [this] { standInFront(); });
}

void AtSpiGuard::standInFront() {
    QDBusConnection bus(busName);
    if (!bus.isConnected()) return;
    QObject* registered = bus.objectRegisteredAt(bridgePath);
    if (!registered || registered == this) return;
    auto* bridge = qobject_cast<QDBusVirtualObject*>(registered);
    if (!bridge) return;
    bus.unregisterObject(bridgePath);
    if (bus.registerVirtualObject(bridgePath, this, QDBusConnection::SubPath)) {
        bridge_ = bridge;
        signatures_.clear();
    } else {
        bus.registerVirtualObject(bridgePath, bridge, QDBusConnection::SubPath);
    }
}

bool AtSpiGuard::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (!bridge_) return false;
    const QString interface = message.interface();
    const QString member = message.member();
    if (interface == properties) {
        const QString signature = signatureOf(message);
        if (!faults_.getAllCrashes) return bridge_->handleMessage(message, connection);
        if (member == QLatin1String("GetAll") && signature == QLatin1String("s")) {
            QAccessibleInterface* object = accessibleAtPath(message.path());
            const QString asked = message.arguments().constFirst().toString();
            auto values = object ? atSpiProperties(*object, asked, connection, applicationId_) : std::nullopt;
            if (!values) {
                replyError(message, connection, QStringLiteral("No such interface: ") + asked);
            } else {
                connection.send(message.createReply(QVariant::fromValue(*values)));
            }
            return true;
        }
        const bool wellFormed = (member == QLatin1String("Get") && signature == QLatin1String("ss")) ||
                                (member == QLatin1String("Set") && signature == QLatin1String("ssv"));
        if (!wellFormed) {
            replyError(message, connection, QStringLiteral("Unexpected arguments to ") + member);
            return true;
        }
        // The registry names the application when it joins; GetAll answers with that name too.
        const QList<QVariant> arguments = message.arguments();
        if (member == QLatin1String("Set") && arguments.at(0).toString() == QLatin1String("org.a11y.atspi.Value") &&
            !finiteNumber(qvariant_cast<QDBusVariant>(arguments.at(2)).variant())) {
            replyError(message, connection, QStringLiteral("A value must be a finite number"));
            return true;
        }
        if (member == QLatin1String("Set") && arguments.at(0).toString() == QLatin1String("org.a11y.atspi.Application") &&
            arguments.at(1).toString() == QLatin1String("Id"))
            applicationId_ = qvariant_cast<QDBusVariant>(arguments.at(2)).variant().toInt();
        return bridge_->handleMessage(message, connection);
    }
    // The bridge reads arguments by position without checking that they are there.
    const QString expected = faults_.argumentsUnchecked || faults_.tableCellsUnchecked
                                 ? expectedSignature(message.path(), interface, member)
                                 : QString();
    if (faults_.argumentsUnchecked && !expected.isNull() && expected != signatureOf(message)) {
        replyError(message, connection, QStringLiteral("%1 takes (%2)").arg(member, expected));
        return true;
    }
    // The bridge's answer, an empty list of ranges, is of a type it never registered with QtDBus:
    // the reply is dropped and the caller waits for its timeout. Text fields (the chooser's
    // search field) have this interface.
    if (faults_.boundedRangesDropped && interface == QLatin1String("org.a11y.atspi.Text") &&
        member == QLatin1String("GetBoundedRanges")) {
        connection.send(message.createErrorReply(QDBusError::NotSupported, QStringLiteral("No bounded ranges")));
        return true;
    }
    if (faults_.setCurrentValueCrashes && interface == QLatin1String("org.a11y.atspi.Value") &&
        member == QLatin1String("SetCurrentValue")) {
        setCurrentValue(message, connection);
        return true;
    }
    if (faults_.valueTextMissing && interface == QLatin1String("org.a11y.atspi.Accessible") &&
        member == QLatin1String("GetAttributes") && valueAttributes(message, connection))
        return true;
    if (faults_.keyBindingsPortable && interface == QLatin1String("org.a11y.atspi.Action") &&
        member == QLatin1String("GetKeyBinding") && nativeKeyBinding(message, connection))
        return true;
    if (faults_.rangeExtentsUnbounded && interface == QLatin1String("org.a11y.atspi.Text") &&
        member == QLatin1String("GetRangeExtents") && !rangeWithinText(message.arguments(), message.path())) {
        replyError(message, connection, QStringLiteral("Offsets beyond the text"));
        return true;
    }
    if (faults_.tableCellsUnchecked && interface == QLatin1String("org.a11y.atspi.Table") && !expected.isEmpty() &&
        !inTable(member, message.arguments(), message.path())) {
        replyError(message, connection, QStringLiteral("No such cell"));
        return true;
    }
    return bridge_->handleMessage(message, connection);
}

// Answered here, as the bridge would answer Properties.Set of CurrentValue.
void AtSpiGuard::setCurrentValue(const QDBusMessage& message, const QDBusConnection& connection) {
    QAccessibleInterface* object = accessibleAtPath(message.path());
    QAccessibleValueInterface* value = object ? object->valueInterface() : nullptr;
    const QList<QVariant> arguments = message.arguments();
    const auto number = arguments.size() == 1 ? finiteNumber(arguments.constFirst()) : std::nullopt;
    if (!value) {
        connection.send(message.createErrorReply(QDBusError::UnknownObject, QStringLiteral("No value here")));
    } else if (!number) {
        replyError(message, connection, QStringLiteral("A value must be a finite number"));
    } else {
        value->setCurrentValue(*number);
        connection.send(message.createReply());
    }
}

bool AtSpiGuard::valueAttributes(const QDBusMessage& message, const QDBusConnection& connection) {
    QAccessibleInterface* object = accessibleAtPath(message.path());
    if (!object || !object->valueInterface()) return false;
    const QString text = object->text(QAccessible::Value);
    if (text.isEmpty()) return false;
    QMap<QString, QString> attributes;
    attributes.insert(QStringLiteral("valuetext"), text);
    connection.send(message.createReply(QVariant::fromValue(attributes)));
    return true;
}

// The bridge's answer, with each key sequence named as Qt's menus draw it. Left to the bridge where
// that changes nothing or the action is not there.
bool AtSpiGuard::nativeKeyBinding(const QDBusMessage& message, const QDBusConnection& connection) {
    QAccessibleInterface* object = accessibleAtPath(message.path());
    QAccessibleActionInterface* actions = object ? object->actionInterface() : nullptr;
    const QList<QVariant> arguments = message.arguments();
    if (!actions || arguments.size() != 1) return false;
    const QStringList names = actions->actionNames();
    const int index = arguments.constFirst().toInt();
    if (index < 0 || index >= names.size()) return false;
    // As the bridge does: a menu item's keys are its accelerator.
    QStringList bindings = actions->keyBindingsForAction(names.at(index));
    if (bindings.isEmpty() && !object->text(QAccessible::Accelerator).isEmpty())
        bindings.append(object->text(QAccessible::Accelerator));
    bool changed = false;
    for (QString& binding : bindings) {
        const QKeySequence keys = QKeySequence::fromString(binding, QKeySequence::PortableText);
        const QString native = keys.toString(QKeySequence::NativeText);
        if (keys.isEmpty() || native.isEmpty() || native == binding) continue;
        binding = native;
        changed = true;
    }
    if (!changed) return false;
    connection.send(message.createReply(bindings.join(QLatin1Char(';'))));
    return true;
}

QString AtSpiGuard::introspect(const QString& path) const { return bridge_ ? bridge_->introspect(path) : QString(); }

QString AtSpiGuard::expectedSignature(const QString& path, const QString& interface, const QString& member) {
    if (!signatures_.contains(interface)) readSignatures(introspect(path), signatures_);
    const auto found = signatures_.constFind(interface + QLatin1Char('.') + member);
    return found != signatures_.constEnd() ? *found : QString();
}

}  // namespace orrinet
