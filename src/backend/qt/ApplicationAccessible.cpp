#include "backend/qt/ApplicationAccessible.h"

#include <QAccessibleObject>
#include <QCoreApplication>

namespace orrinet {

namespace {

class NamedApplication : public QAccessibleApplication {
public:
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return QStringLiteral("Orrinet");
        if (kind == QAccessible::Description)
            return QCoreApplication::translate("Application", "Pinned and running applications in a strip at the top of the screen");
        return QAccessibleApplication::text(kind);
    }
};

QAccessibleInterface* applicationInterface(const QString&, QObject* object) {
    return object && object == QCoreApplication::instance() ? new NamedApplication : nullptr;
}

}  // namespace

void installApplicationAccessibility() {
    // Qt keeps one list of factories for the process.
    static const bool installed = [] {
        QAccessible::installFactory(applicationInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace orrinet
