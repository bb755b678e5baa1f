// The texts of a small catalogue that check_translations must find faults in; never compiled.
#include <QCoreApplication>

void texts(int count) {
    QCoreApplication::translate("Sample", "Open %1");
    QCoreApplication::translate("Sample", "%1 of %2");
    QCoreApplication::translate("Sample", "%n windows", nullptr, count);
    QCoreApplication::translate("Sample", "Added later");
}
