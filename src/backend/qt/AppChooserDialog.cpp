#include "backend/qt/AppChooserDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <set>

#include "backend/qt/AppChooserModel.h"

namespace orrinet {

AppChooserDialog::AppChooserDialog(std::vector<InstalledApplication> apps, const std::vector<std::string>& alreadyAdded,
                                   Other other, QWidget* parent)
    : QDialog(parent), other_(std::move(other)) {
    setWindowTitle(QCoreApplication::translate("AppChooser", "Choose Applications"));
    setObjectName(QStringLiteral("appChooser"));
    model_ = new AppChooserModel(std::move(apps), alreadyAdded, this);

    search_ = new QLineEdit(this);
    search_->setPlaceholderText(QCoreApplication::translate("AppChooser", "Search"));
    search_->setAccessibleName(QCoreApplication::translate("AppChooser", "Search applications"));
    search_->installEventFilter(this);

    list_ = new QListView(this);
    list_->setModel(model_);
    list_->setAccessibleName(QCoreApplication::translate("AppChooser", "Applications"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setUniformItemSizes(true);
    list_->setIconSize(QSize(24, 24));
    list_->setMinimumSize(320, 360);

    auto* otherButton = new QPushButton(QCoreApplication::translate("AppChooser", "Other\u2026"), this);
    otherButton->setObjectName(QStringLiteral("otherButton"));
    otherButton->setAutoDefault(false);
    auto* cancel = new QPushButton(QCoreApplication::translate("AppChooser", "Cancel"), this);
    cancel->setAutoDefault(false);
    add_ = new QPushButton(QCoreApplication::translate("AppChooser", "Add"), this);
    add_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(otherButton);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(add_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search_);
    layout->addWidget(list_);
    layout->addLayout(buttons);

    connect(search_, &QLineEdit::textChanged, this, &AppChooserDialog::filter);
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &AppChooserDialog::updateAddButton);
    connect(model_, &QAbstractItemModel::modelReset, this, &AppChooserDialog::updateAddButton);
    connect(list_, &QListView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid() && !model_->isAdded(index)) addSelected();
    });
    connect(add_, &QPushButton::clicked, this, &AppChooserDialog::addSelected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(otherButton, &QPushButton::clicked, this, &AppChooserDialog::chooseOther);
    updateAddButton();
    search_->setFocus();
}

void AppChooserDialog::filter(const QString& text) {
    // What is selected and still listed stays selected: a search narrows the list, not the choice.
    std::set<std::string> selected;
    for (const QModelIndex& index : list_->selectionModel()->selectedIndexes()) selected.insert(model_->app(index).id);
    model_->setFilter(text);
    QItemSelection keep;
    for (int row = 0; row < model_->rowCount(); ++row) {
        QModelIndex index = model_->index(row);
        if (selected.contains(model_->app(index).id)) keep.select(index, index);
    }
    list_->selectionModel()->select(keep, QItemSelectionModel::ClearAndSelect);
    const QModelIndex current = keep.isEmpty() ? firstChoosable() : keep.indexes().front();
    if (current.isValid()) list_->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

QModelIndex AppChooserDialog::firstChoosable() const {
    for (int row = 0; row < model_->rowCount(); ++row)
        if (!model_->isAdded(model_->index(row))) return model_->index(row);
    return {};
}

void AppChooserDialog::addSelected() {
    auto apps = model_->chosen(list_->selectionModel()->selectedIndexes());
    if (apps.empty()) return;
    chosen_.clear();
    for (const auto& app : apps) chosen_.push_back(app.location);
    accept();
}

void AppChooserDialog::chooseOther() {
    if (!other_) return;
    other_(this, [self = QPointer<AppChooserDialog>(this)](std::optional<std::vector<Path>> files) {
        if (!self || !files) return;  // back to the list
        self->chosen_ = std::move(*files);
        self->accept();
    });
}

void AppChooserDialog::updateAddButton() {
    add_->setEnabled(!model_->chosen(list_->selectionModel()->selectedIndexes()).empty());
}

bool AppChooserDialog::eventFilter(QObject* watched, QEvent* event) {
    // From the search field, the arrow keys go on into the list.
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown) {
            QModelIndex current = list_->currentIndex();
            if (!current.isValid() || model_->isAdded(current)) current = firstChoosable();
            if (!current.isValid()) return true;
            list_->setFocus(Qt::TabFocusReason);
            // The first Down chooses the row it lands on, as it would in the list itself.
            const bool none = !list_->selectionModel()->hasSelection();
            list_->selectionModel()->setCurrentIndex(
                current, none ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace orrinet
