#include "backend/qt/QtSystem.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QUrl>

#include "backend/qt/AppChooserDialog.h"

namespace orrinet {

void QtPasteboard::clearContents() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    if (clipboard->supportsSelection()) clipboard->clear(QClipboard::Selection);
}

void QtPasteboard::setString(const std::string& text) {
    // The primary selection too: xterm and its kin paste only that (Shift+Insert, middle click).
    // Orrinet owns both until another client takes them; Qt answers every paste meanwhile.
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString value = QString::fromStdString(text);
    clipboard->setText(value, QClipboard::Clipboard);
    if (clipboard->supportsSelection()) clipboard->setText(value, QClipboard::Selection);
}

namespace {

// Opens the file dialog over `parent` (modal to it, or to the application without one); it
// answers once and is deleted when it closes.
void openFileDialog(const OpenPanelOptions& options, QWidget* parent, OpenPanelChosen onChosen) {
    QStringList folders;
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        if (QDir(data + QStringLiteral("/applications")).exists()) folders << data + QStringLiteral("/applications");
    QString start = QString::fromStdString(options.directory.string());
    if (start.isEmpty() || !QDir(start).exists()) start = folders.isEmpty() ? QDir::homePath() : folders.back();

    auto* dialog = new QFileDialog(parent, QString(), start);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(options.allowsMultipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (options.canChooseDirectories && !options.applicationsOnly) dialog->setFileMode(QFileDialog::Directory);
    if (options.applicationsOnly)
        dialog->setNameFilters({QCoreApplication::translate("Settings", "Applications (*.desktop)"),
                                QCoreApplication::translate("Settings", "Programs (*)")});
    // Qt's own dialog: a desktop's portal dialog would not show the folders below.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    QList<QUrl> sidebar;
    for (const QString& folder : folders) sidebar << QUrl::fromLocalFile(folder);
    sidebar << QUrl::fromLocalFile(QDir::homePath());
    dialog->setSidebarUrls(sidebar);
    if (!options.prompt.empty()) dialog->setLabelText(QFileDialog::Accept, QString::fromStdString(options.prompt));
    dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, onChosen = std::move(onChosen)](int result) {
        if (result != QDialog::Accepted) return onChosen(std::nullopt);
        std::vector<Path> chosen;
        for (const QString& file : dialog->selectedFiles()) chosen.emplace_back(file.toStdString());
        onChosen(std::move(chosen));
    });
    dialog->show();
}

}  // namespace

void QtOpenPanel::begin(const OpenPanelOptions& options, OpenPanelChosen onChosen) {
    // Modal to the window that asked (the settings window) only: the strip stays usable.
    QWidget* parent = QApplication::activeWindow();
    if (!options.applicationsOnly || !installed_) return openFileDialog(options, parent, std::move(onChosen));
    auto* chooser = new AppChooserDialog(
        installed_(), options.alreadyAdded,
        [options](QWidget* over, OpenPanelChosen answer) { openFileDialog(options, over, std::move(answer)); }, parent);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    QObject::connect(chooser, &QDialog::finished, chooser, [chooser, onChosen = std::move(onChosen)](int result) {
        if (result != QDialog::Accepted) return onChosen(std::nullopt);
        onChosen(chooser->chosen());
    });
    chooser->show();
}

void QtApplication::activate() {}

void QtApplication::terminate() {
    // exit(), not quit(): quit() first asks every window to close, and the settings window
    // answers a close by hiding and refusing, which cancelled the quit.
    QCoreApplication::exit(0);
}

}  // namespace orrinet
