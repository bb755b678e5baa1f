#pragma once
// The applications the chooser lists: sorted by name as Orrinet sorts names, narrowed by what
// the user types, with the ones already in the user's list shown but not offered again.

#include <QAbstractListModel>
#include <QIcon>
#include <QModelIndexList>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backend/posix/IconThemeFiles.h"
#include "platform/System.h"

namespace orrinet {

class AppChooserModel : public QAbstractListModel {
    Q_OBJECT

public:
    AppChooserModel(std::vector<InstalledApplication> apps, const std::vector<std::string>& alreadyAdded,
                    QObject* parent = nullptr);

    // Shows only the applications whose name, generic name or a keyword holds `text`, ignoring
    // case; all of them for an empty text.
    void setFilter(const QString& text);
    const InstalledApplication& app(const QModelIndex& index) const;
    bool isAdded(const QModelIndex& index) const;
    // The chosen applications in the listed order, without the ones already added.
    std::vector<InstalledApplication> chosen(const QModelIndexList& selected) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Entry {
        InstalledApplication app;
        bool added = false;
        QString searchText;  // name, generic name and keywords, case-folded
        mutable QIcon icon;  // loaded when first shown
    };
    std::vector<Entry> entries_;
    mutable std::unique_ptr<posix::IconThemeFiles> themes_;  // read with the first icon shown
    std::vector<std::size_t> shown_;  // rows: indexes into entries_
};

}  // namespace orrinet
