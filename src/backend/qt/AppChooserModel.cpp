#include "backend/qt/AppChooserModel.h"

#include <QCoreApplication>
#include <algorithm>

#include "backend/posix/IconThemeFiles.h"
#include "backend/qt/QtIconRasterizer.h"
#include "model/Collation.h"

namespace orrinet {
namespace {

// Read as the strip reads icons: a path or a theme's file, never opened blocking.
QIcon iconOf(const std::string& source, posix::IconThemeFiles& themes) {
    const QString name = QString::fromStdString(source);
    QIcon icon = name.startsWith(QLatin1Char('/')) ? QtIconRasterizer::fileIcon(name, themes)
                                                   : QtIconRasterizer::themeIcon(name, themes);
    return icon.isNull() ? QtIconRasterizer::themeIcon(QtIconRasterizer::genericIconName, themes) : icon;
}

}  // namespace

AppChooserModel::AppChooserModel(std::vector<InstalledApplication> apps, const std::vector<std::string>& alreadyAdded,
                                 QObject* parent)
    : QAbstractListModel(parent) {
    const std::set<std::string> added(alreadyAdded.begin(), alreadyAdded.end());
    Collator collator;
    std::vector<std::pair<Collator::Key, Entry>> keyed;
    for (auto& app : apps) {
        Entry entry;
        QStringList words{QString::fromStdString(app.name), QString::fromStdString(app.genericName)};
        for (const auto& keyword : app.keywords) words << QString::fromStdString(keyword);
        entry.searchText = words.join(QLatin1Char('\n')).toCaseFolded();
        entry.added = added.contains(app.id);
        entry.app = std::move(app);
        keyed.emplace_back(collator.key(entry.app.name), std::move(entry));
    }
    // Equal names keep an order of their own, by identifier, so that the list is the same each time.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        int r = Collator::compareKeys(a.first, b.first);
        return r != 0 ? r < 0 : a.second.app.id < b.second.app.id;
    });
    for (auto& [key, entry] : keyed) entries_.push_back(std::move(entry));
    setFilter({});
}

void AppChooserModel::setFilter(const QString& text) {
    const QString folded = text.trimmed().toCaseFolded();
    beginResetModel();
    shown_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].searchText.contains(folded)) shown_.push_back(i);
    endResetModel();
}

const InstalledApplication& AppChooserModel::app(const QModelIndex& index) const {
    return entries_[shown_.at(std::size_t(index.row()))].app;
}

bool AppChooserModel::isAdded(const QModelIndex& index) const {
    return entries_[shown_.at(std::size_t(index.row()))].added;
}

std::vector<InstalledApplication> AppChooserModel::chosen(const QModelIndexList& selected) const {
    std::vector<int> rows;
    for (const QModelIndex& index : selected)
        if (index.isValid() && index.model() == this && index.row() < rowCount() && !isAdded(index))
            rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<InstalledApplication> apps;
    for (int row : rows) apps.push_back(app(this->index(row)));
    return apps;
}

int AppChooserModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(shown_.size());
}

QVariant AppChooserModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Entry& entry = entries_[shown_[std::size_t(index.row())]];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return QString::fromStdString(entry.app.name);
    case Qt::DecorationRole:
        if (entry.icon.isNull()) {
            // The themes are read with the first icon a row shows, and kept for the others.
            if (!themes_) themes_ = std::make_unique<posix::IconThemeFiles>(QtIconRasterizer::currentThemes());
            entry.icon = iconOf(entry.app.icon, *themes_);
        }
        return entry.icon;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        if (entry.added) return QCoreApplication::translate("AppChooser", "Already in the list");
        return entry.app.genericName.empty() ? QVariant() : QString::fromStdString(entry.app.genericName);
    default:
        return {};
    }
}

Qt::ItemFlags AppChooserModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // An added application is listed, so that nobody looks for it in vain, but cannot be chosen.
    return isAdded(index) ? Qt::ItemFlags(Qt::NoItemFlags) : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace orrinet
