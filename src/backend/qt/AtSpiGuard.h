#pragma once
// Stands in front of Qt's AT-SPI bridge on the accessibility bus and keeps a screen reader's
// ordinary questions from crashing Orrinet.
//
// Qt 6.4's bridge reads every Properties call as (interface, property): GetAll, which carries the
// interface alone, makes it read past the end of the call's argument list, and the process dies
// in QVariant::toString. The guard takes the bridge's place at its object path, answers GetAll
// itself from the same accessible interfaces the bridge reads, turns away calls whose arguments
// do not match what the bridge declares for them, answers the one call whose reply the bridge
// cannot send (Text.GetBoundedRanges), and hands every other call to the bridge.
//
// The bridge registers itself when an assistive technology turns accessibility on, possibly
// long after start-up: the guard moves in front of it each time accessibility becomes active.

#include <QAccessible>
#include <QDBusVirtualObject>
#include <QHash>
#include <QPointer>
#include <QString>

namespace orrinet {

class AtSpiGuard : public QDBusVirtualObject, public QAccessible::ActivationObserver {
public:
    AtSpiGuard();
    ~AtSpiGuard() override;

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    QString introspect(const QString& path) const override;
    void accessibilityActiveChanged(bool active) override;

    // Whether the guard stands in front of the bridge now.
    bool guarding() const { return !bridge_.isNull(); }

private:
    void standInFront();
    // The D-Bus signature each method of the bridge's interfaces takes, from its introspection.
    QString expectedSignature(const QString& path, const QString& interface, const QString& member);

    QPointer<QDBusVirtualObject> bridge_;
    QHash<QString, QString> signatures_;  // "interface.member" -> input signature
    int applicationId_ = 0;               // as the registry last set it
};

}  // namespace orrinet
