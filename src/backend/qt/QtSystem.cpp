#include <gio/gdesktopappinfo.h>

#include "backend/qt/QtSystem.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>

namespace orrinet {

void QtPasteboard::clearContents() { QGuiApplication::clipboard()->clear(); }

void QtPasteboard::setString(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::optional<std::vector<Path>> QtOpenPanel::runModal(const OpenPanelOptions& options) {
    QStringList folders;
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        if (QDir(data + QStringLiteral("/applications")).exists()) folders << data + QStringLiteral("/applications");
    QString start = QString::fromStdString(options.directory.string());
    if (start.isEmpty() || !QDir(start).exists()) start = folders.isEmpty() ? QDir::homePath() : folders.back();

    QFileDialog dialog(nullptr, QString(), start);
    dialog.setFileMode(options.allowsMultipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (options.canChooseDirectories && !options.applicationsOnly) dialog.setFileMode(QFileDialog::Directory);
    if (options.applicationsOnly) dialog.setNameFilter(QStringLiteral("Applications (*.desktop)"));
    // Qt's own dialog: a desktop's portal dialog would not show the folders below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QList<QUrl> sidebar;
    for (const QString& folder : folders) sidebar << QUrl::fromLocalFile(folder);
    sidebar << QUrl::fromLocalFile(QDir::homePath());
    dialog.setSidebarUrls(sidebar);
    if (!options.prompt.empty()) dialog.setLabelText(QFileDialog::Accept, QString::fromStdString(options.prompt));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    std::vector<Path> chosen;
    for (const QString& file : dialog.selectedFiles()) chosen.emplace_back(file.toStdString());
    return chosen;
}

std::optional<DefaultsValue> QtBundle::infoValue(const std::string& key) {
    std::string version = ORRINET_VERSION_STRING;
    if (key == "CFBundleShortVersionString" && !version.empty()) return DefaultsValue{version};
    return std::nullopt;
}

namespace {

// The ID a desktop file has under an XDG data dir's applications folder: its relative path
// with '/' as '-'; elsewhere its file name.
std::string desktopFileID(const Path& location) {
    Path file = location.lexically_normal();
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        Path apps = Path(data.toStdString()) / "applications";
        Path relative = file.lexically_relative(apps.lexically_normal());
        if (!relative.empty() && *relative.begin() != "..") {
            std::string id = relative.string();
            std::replace(id.begin(), id.end(), '/', '-');
            return id;
        }
    }
    return file.filename().string();
}

}  // namespace

std::optional<std::string> QtBundle::bundleIdentifierAt(const Path& location) {
    if (location.extension() != ".desktop") return std::nullopt;
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(location.c_str());
    if (!info) return std::nullopt;  // unreadable, not an application, or without Exec
    g_object_unref(info);
    std::string id = desktopFileID(location);
    return id.substr(0, id.size() - std::string(".desktop").size());
}

void QtApplication::activate() {}

void QtApplication::terminate() { QCoreApplication::quit(); }

}  // namespace orrinet
