#pragma once
// Stands in front of Qt's AT-SPI bridge on the accessibility bus and keeps a screen reader's
// ordinary questions from crashing Orrinet.
//
// Qt 6.4's bridge reads every Properties call as (interface, property): GetAll, which carries the
// interface alone, makes it read past the end of the call's argument list, and the process dies
// in QVariant::toString. The guard takes the bridge's place at its object path, answers GetAll
// itself from the same accessible interfaces the bridge reads, turns away calls whose arguments
// do not match what the bridge declares for them, answers the one call whose reply the bridge
// cannot send (Text.GetBoundedRanges), tells a value's text with its unit as the "valuetext"
// attribute, which the bridge has no way to give, and hands every other call to the bridge.
//
// The bridge registers itself when an assistive technology turns accessibility on, possibly
// long after start-up: the guard moves in front of it each time accessibility becomes active.
//
// Each check runs only on a Qt whose bridge has the fault (asked at run time: the Qt libraries
// can be newer than the ones Orrinet was built with). The 6.8 bridge (the first with accessible
// attributes) checks that a Properties call has a second argument and that a table cell exists
// before using it; the 6.6 one does not. Every bridge read still reads other methods' arguments
// by position unchecked, answers GetBoundedRanges the same way, reads SetCurrentValue's argument
// where Properties.Set has it and walks GetRangeExtents's offsets unbounded, so the guard itself
// stays. A value set through the guard must be a number; offsets must lie within the text.

#include <QAccessible>
#include <QDBusVirtualObject>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QVersionNumber>

namespace orrinet {

// The faults of the AT-SPI bridge of a Qt version.
struct AtSpiBridgeFaults {
    bool getAllCrashes = false;        // GetAll, read as (interface, property), reads past its arguments
    bool tableCellsUnchecked = false;  // a Table call's row or column past the table is dereferenced
    bool argumentsUnchecked = false;   // other calls' arguments are read by position, unchecked
    bool boundedRangesDropped = false;  // Text.GetBoundedRanges's reply is of an unregistered type
    // Value.SetCurrentValue is read as Properties.Set: its one argument is looked for third
    bool setCurrentValueCrashes = false;
    // Text.GetRangeExtents asks for every character's rectangle up to the end offset given
    bool rangeExtentsUnbounded = false;
    // Accessible.GetAttributes answers nothing, so a screen reader speaks a value as its bare
    // number ("0.6") rather than as its text with its unit ("60%"), its "valuetext" attribute
    bool valueTextMissing = false;
    // Action.GetKeyBinding names the keys in Qt's portable English ("Ctrl+,"), not as the menu
    // shows them in the user's language ("Strg+,")
    bool keyBindingsPortable = false;
    bool any() const {
        return getAllCrashes || tableCellsUnchecked || argumentsUnchecked || boundedRangesDropped ||
               setCurrentValueCrashes || rangeExtentsUnbounded || valueTextMissing || keyBindingsPortable;
    }
};
AtSpiBridgeFaults atSpiBridgeFaults(const QVersionNumber& qt);

class AtSpiGuard : public QDBusVirtualObject, public QAccessible::ActivationObserver {
public:
    // For the Qt running.
    AtSpiGuard();
    explicit AtSpiGuard(AtSpiBridgeFaults faults);
    ~AtSpiGuard() override;

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    QString introspect(const QString& path) const override;
    void accessibilityActiveChanged(bool active) override;

    // Whether the guard stands in front of the bridge now.
    bool guarding() const { return !bridge_.isNull(); }

private:
    void standInFront();
    void setCurrentValue(const QDBusMessage& message, const QDBusConnection& connection);
    // A value's text as its attribute; false where the object has no value to tell.
    bool valueAttributes(const QDBusMessage& message, const QDBusConnection& connection);
    bool nativeKeyBinding(const QDBusMessage& message, const QDBusConnection& connection);
    // The D-Bus signature each method of the bridge's interfaces takes, from its introspection.
    QString expectedSignature(const QString& path, const QString& interface, const QString& member);

    AtSpiBridgeFaults faults_;
    QPointer<QDBusVirtualObject> bridge_;
    QHash<QString, QString> signatures_;  // "interface.member" -> input signature
    int applicationId_ = 0;               // as the registry last set it
};

}  // namespace orrinet
