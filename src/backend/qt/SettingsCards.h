#pragma once
// The cards of the settings window on Qt Widgets, each built once and then kept in step with its
// core section record by refresh(). Texts are shown literally: no mnemonics, no rich text.

#include <QColor>
#include <QFrame>
#include <QIcon>
#include <QListWidget>
#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "settings/AppearanceSection.h"
#include "settings/AppsSection.h"
#include "settings/DockSection.h"

class QBoxLayout;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QToolButton;
class QVBoxLayout;

namespace orrinet {

// '&' shown as itself in buttons, actions and menus.
QString literalTitle(const std::string& text);
// A tooltip that shows markup-looking text as it is.
QString literalToolTip(const std::string& text);
// The small control size: a smaller font and tighter padding.
void setSmallControl(QPushButton* button);

// A titled card: the title line (title, spacer, optional accessory) over a rounded box.
class SettingsSectionWidget : public QWidget {
public:
    SettingsSectionWidget(const QString& title, QWidget* trailing, QWidget* parent);
    QVBoxLayout* cardLayout() const { return cardLayout_; }
    QLabel* titleLabel() const { return title_; }
    static QFrame* divider(QWidget* parent);

private:
    QLabel* title_;
    QVBoxLayout* cardLayout_;
};

class SliderRowWidget : public QWidget {
public:
    static constexpr int ticks = 1000;
    explicit SliderRowWidget(QWidget* parent);
    void refresh(const SliderRow& row);
    // The width the readout needs for the readings at either end of the row's range.
    int readoutWidthFor(const SliderRow& row) const;
    const SliderRow& row() const { return row_; }
    QSlider* slider() const { return slider_; }
    QLabel* readout() const { return readout_; }

private:
    SliderRow row_;
    QLabel* title_;
    QSlider* slider_;
    QLabel* readout_;
};

class AppearanceCard : public SettingsSectionWidget {
public:
    explicit AppearanceCard(QWidget* parent);
    void refresh(const AppearanceSection& section);
    SliderRowWidget* iconSize() const { return iconSize_; }
    SliderRowWidget* spacing() const { return spacing_; }
    SliderRowWidget* magnification() const { return magnification_; }
    QCheckBox* downloadsSwitch() const { return switch_; }
    QCheckBox* loginSwitch() const { return loginSwitch_; }

private:
    SliderRowWidget* iconSize_;
    SliderRowWidget* spacing_;
    SliderRowWidget* magnification_;
    QCheckBox* switch_;
    std::function<void(bool)> writeSwitch_;
    QWidget* login_;
    QWidget* loginDivider_;
    QLabel* loginLabel_;
    QCheckBox* loginSwitch_;
    std::function<void(bool)> writeLogin_;
};

// Rows reorder by dragging, or from the keyboard with Alt+Up and Alt+Down on the selected row; a
// move reports the moved rows and the destination row instead of moving items itself, and the
// list is rebuilt from the catalogue afterwards. Delete removes the selected row.
class AppsListWidget : public QListWidget {
public:
    explicit AppsListWidget(QWidget* parent);
    std::function<void(const std::set<std::size_t>&, std::size_t)> onMove;
    std::function<void(std::size_t)> onRemove;
    // The row a drop at `position` (viewport coordinates) goes before.
    std::size_t destinationRow(QPoint position) const;
    // The remove button of a row, in list order.
    QToolButton* removeButton(int row) const;

protected:
    // The rows are drawn by their widgets, not by the item delegate: the dragged image is the
    // row's widget as shown.
    void startDrag(Qt::DropActions supportedActions) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A row's remove button, shown normally and while the pointer is over it, made for one scale
// and text colour.
struct RemoveIcons {
    QIcon normal;
    QIcon hovered;
    qreal dpr = 0;
    QColor dimmed;
};

class AppsCard : public SettingsSectionWidget {
public:
    AppsCard(QToolButton* addButton, QWidget* parent);
    void refresh(const AppsSection& section);
    AppsListWidget* list() const { return list_; }
    QLabel* emptyNote() const { return empty_; }
    QToolButton* addButton() const { return add_; }
    // The remove button of a row, in list order.
    QToolButton* removeButton(int row) const;
    // The next refresh builds the rows again, icons and all.
    void forgetRows() { shownIDs_.clear(); }
    std::function<void(const std::set<std::size_t>&, std::size_t)>& onMove() { return list_->onMove; }

private:
    void rebuildRows(const AppsSection& section);

    QToolButton* add_;
    QMenu* menu_;
    AppsListWidget* list_;
    QLabel* empty_;
    std::vector<std::function<void()>> removes_;
    // The row just removed: its neighbour takes the selection and the focus once the list is rebuilt.
    std::optional<std::size_t> removedRow_;
    std::vector<std::string> shownIDs_;
    std::vector<bool> shownRunning_;
    std::vector<std::string> shownNames_;
    std::vector<std::string> shownIcons_;  // each row's icon source: an edited entry may change it
    RemoveIcons removeIcons_;
};

class DockCard : public SettingsSectionWidget {
public:
    explicit DockCard(QWidget* parent);
    void refresh(const DockSection& section);
    QPushButton* copyButton(int row) const;
    QLabel* note() const { return note_; }

private:
    std::vector<std::shared_ptr<CommandRow>> rows_;
    std::vector<QPointer<QPushButton>> buttons_;
    QWidget* rowsBox_;
    QLabel* note_;
};

}  // namespace orrinet
