#include "backend/qt/QtAlerts.h"

#include <QMessageBox>

namespace orrinet {

void QtAlerts::show(const std::string& message) {
    // Owned by Qt: deleted as it closes.
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Orrinet"), QString::fromStdString(message),
                                QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::NonModal);
    box->show();
    box->raise();
    box->activateWindow();
}

}  // namespace orrinet
