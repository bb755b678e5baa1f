#pragma once
// "Choose from Applications…": the installed applications by name and icon, a search field that
// narrows them as one types, several chosen at once (Ctrl, Shift, keyboard), and "Other…" for a
// file that is not listed.

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "platform/System.h"

class QLineEdit;
class QListView;
class QPushButton;

namespace orrinet {

class AppChooserModel;

class AppChooserDialog : public QDialog {
    Q_OBJECT

public:
    // `other` opens the file dialog over the chooser and returns at once; the files it later hands
    // to its answer are the chooser's answer, none (cancelled) leaves the chooser open.
    using Other = std::function<void(QWidget* parent, OpenPanelChosen answer)>;
    AppChooserDialog(std::vector<InstalledApplication> apps, const std::vector<std::string>& alreadyAdded, Other other,
                     QWidget* parent = nullptr);

    // Once accepted: the chosen files, in the listed order.
    const std::vector<Path>& chosen() const { return chosen_; }

    AppChooserModel* model() const { return model_; }
    QLineEdit* searchField() const { return search_; }
    QListView* list() const { return list_; }
    QPushButton* addButton() const { return add_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void filter(const QString& text);
    void addSelected();
    void chooseOther();
    void updateAddButton();
    QModelIndex firstChoosable() const;

    AppChooserModel* model_;
    QLineEdit* search_;
    QListView* list_;
    QPushButton* add_;
    Other other_;
    std::vector<Path> chosen_;
};

}  // namespace orrinet
