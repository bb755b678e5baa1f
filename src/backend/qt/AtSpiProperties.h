#pragma once
// The properties of one accessible object on one AT-SPI interface, as Properties.GetAll answers
// them: read from the object's QAccessibleInterface, the source Qt's bridge answers Get from.

#include <QDBusConnection>
#include <QString>
#include <QVariantMap>
#include <optional>

class QAccessibleInterface;

namespace orrinet {

// The accessible object at an AT-SPI object path of this process, or null.
QAccessibleInterface* accessibleAtPath(const QString& path);

// The properties of `object` on `interface` (a name such as "org.a11y.atspi.Accessible"); none
// when the object does not implement that interface. `bus` names this process in references;
// `applicationId` is the id the registry gave the application object.
std::optional<QVariantMap> atSpiProperties(QAccessibleInterface& object, const QString& interface,
                                           const QDBusConnection& bus, int applicationId);

}  // namespace orrinet
