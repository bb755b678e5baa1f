#include "backend/qt/SettingsCards.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QDropEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "backend/qt/AppsListAccessible.h"
#include "backend/qt/QtIconRasterizer.h"

namespace orrinet {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QColor secondaryColor(const QWidget* w) {
    QColor c = w->palette().color(QPalette::WindowText);
    c.setAlphaF(0.55f);
    return c;
}

QLabel* plainLabel(const QString& text, int pixelSize, QWidget* parent, bool secondary = false) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    label->setFont(f);
    if (secondary) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, secondaryColor(label));
        label->setPalette(p);
    }
    return label;
}

// A one-line label that elides on the right instead of widening the column.
class ElidedLabel : public QLabel {
public:
    ElidedLabel(const QString& text, QWidget* parent) : QLabel(parent), full_(text) {
        setTextFormat(Qt::PlainText);
        setText(text);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setMinimumWidth(0);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QString shown = fontMetrics().elidedText(full_, Qt::ElideRight, width());
        painter.drawText(rect(), int(Qt::AlignVCenter) | int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft)),
                         shown);
    }

private:
    QString full_;
};

QPixmap minusCircle(const QColor& color, qreal dpr) {
    const int side = 15;
    QPixmap pixmap(QSize(side, side) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawRect(QRectF(3.5, side / 2.0 - 1, side - 7, 2));
    return pixmap;
}

QPixmap dot(const QColor& color, qreal dpr) {
    QPixmap pixmap(QSize(5, 5) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(0, 0, 5, 5));
    return pixmap;
}

QIcon appIcon(const Image& image) {
    const QString source = qs(image.source());
    QIcon icon = source.startsWith(QLatin1Char('/')) ? QtIconRasterizer::fileIcon(source) : QtIconRasterizer::themeIcon(source);
    return icon.isNull() ? QtIconRasterizer::themeIcon(QtIconRasterizer::genericIconName) : icon;
}

// The remove button: dimmed, red while the pointer is over it. Every row shares the two icons:
// Qt's pixmap cache keeps what the style draws of an icon under that icon's pixmaps, so icons
// made anew each time the rows are built (an app of the list starts or ends) would fill it, up to
// its 10 MB, with copies.
class RemoveButton : public QToolButton {
public:
    RemoveButton(const RemoveIcons& icons, QWidget* parent) : QToolButton(parent), icons_(icons) {
        setAutoRaise(true);
        setCursor(Qt::ArrowCursor);
        // Not a Tab stop: the list moves among its rows, and Delete removes the selected one.
        setFocusPolicy(Qt::NoFocus);
        setIconSize(QSize(15, 15));
        setHovering(false);
    }
    bool hovering() const { return hovering_; }

protected:
    void enterEvent(QEnterEvent* e) override {
        setHovering(true);
        QToolButton::enterEvent(e);
    }
    void leaveEvent(QEvent* e) override {
        setHovering(false);
        QToolButton::leaveEvent(e);
    }

private:
    void setHovering(bool on) {
        hovering_ = on;
        setIcon(on ? icons_.hovered : icons_.normal);
    }
    RemoveIcons icons_;
    bool hovering_ = false;
};

}  // namespace

void setSmallControl(QPushButton* button) {
    QFont f = button->font();
    f.setPixelSize(12);
    button->setFont(f);
    button->setStyleSheet(QStringLiteral("QPushButton { padding: 2px 8px; }"));
}

QString literalTitle(const std::string& text) { return qs(text).replace(QLatin1Char('&'), QStringLiteral("&&")); }

QString literalToolTip(const std::string& text) {
    const QString t = qs(text);
    if (!Qt::mightBeRichText(t)) return t;
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(t.toHtmlEscaped());
}

SettingsSectionWidget::SettingsSectionWidget(const QString& title, QWidget* trailing, QWidget* parent)
    : QWidget(parent) {
    // Named as its title: a screen reader tells which section a control is in.
    setAccessibleName(title);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(5);
    auto* titleLine = new QHBoxLayout;
    titleLine->setContentsMargins(4, 0, 4, 0);
    title_ = plainLabel(title, 12, this, true);
    QFont f = title_->font();
    f.setWeight(QFont::DemiBold);
    title_->setFont(f);
    titleLine->addWidget(title_);
    titleLine->addStretch(1);
    if (trailing) titleLine->addWidget(trailing);
    outer->addLayout(titleLine);

    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("card"));
    QColor border = palette().color(QPalette::Mid);
    border.setAlphaF(0.6f);
    card->setStyleSheet(QStringLiteral("QFrame#card { background: palette(base); border: 1px solid %1; "
                                       "border-radius: 8px; }")
                            .arg(border.name(QColor::HexArgb)));
    cardLayout_ = new QVBoxLayout(card);
    cardLayout_->setContentsMargins(1, 1, 1, 1);
    cardLayout_->setSpacing(0);
    outer->addWidget(card);
}

QFrame* SettingsSectionWidget::divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    line->setContentsMargins(10, 0, 0, 0);
    QPalette p = line->palette();
    QColor c = p.color(QPalette::Mid);
    c.setAlphaF(0.5f);
    p.setColor(QPalette::WindowText, c);
    line->setPalette(p);
    return line;
}

SliderRowWidget::SliderRowWidget(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    row->setSpacing(8);
    title_ = plainLabel(QString(), 14, this);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setFixedWidth(150);
    slider_->setRange(0, ticks);
    readout_ = plainLabel(QString(), 14, this, true);
    readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    title_->setBuddy(slider_);  // read as the slider's label
    row->addWidget(title_);
    row->addStretch(1);
    row->addWidget(slider_);
    row->addWidget(readout_);
    QObject::connect(slider_, &QSlider::valueChanged, this, [this](int position) {
        if (!row_.write) return;
        const ClosedRange r = row_.range;
        row_.propose(r.lower + (r.upper - r.lower) * position / double(ticks));
    });
}

void SliderRowWidget::refresh(const SliderRow& row) {
    row_ = row;
    title_->setText(qs(row.title));
    const QString readout = qs(row.readout());
    const bool changed = readout != readout_->text();
    readout_->setText(readout);
    // The value a screen reader reads, with its unit, is the slider's description too.
    if (changed && QAccessible::isActive()) {
        QAccessibleValueChangeEvent value(slider_, row.value());
        QAccessible::updateAccessibility(&value);
        QAccessibleEvent description(slider_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&description);
    }
    const double span = row.range.upper - row.range.lower;
    const int singleStep = span > 0 ? std::max(1, int(std::lround(row.step / span * ticks))) : 1;
    slider_->setSingleStep(singleStep);
    slider_->setPageStep(singleStep * 4);
    // While the user drags, the knob stays under the pointer; it snaps when released.
    if (slider_->isSliderDown()) return;
    const double v = row.value();
    int position = span > 0 && std::isfinite(v) ? int(std::lround((v - row.range.lower) / span * ticks)) : 0;
    const QSignalBlocker blocker(slider_);
    slider_->setValue(std::clamp(position, 0, ticks));
}

namespace {

// A click on a switch's label works the switch, as a click on a check box's own text does.
class LabelClicksSwitch : public QObject {
public:
    LabelClicksSwitch(QLabel* label, QCheckBox* target) : QObject(label), target_(target) {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        const auto* release = static_cast<QMouseEvent*>(event);
        const auto* label = static_cast<QWidget*>(watched);
        if (release->button() != Qt::LeftButton || !label->rect().contains(release->position().toPoint()) ||
            !target_->isEnabled())
            return false;
        target_->click();
        return true;
    }

private:
    QCheckBox* target_;
};

}  // namespace

AppearanceCard::AppearanceCard(QWidget* parent)
    : SettingsSectionWidget(QCoreApplication::translate("Settings", "Appearance"), nullptr, parent) {
    iconSize_ = new SliderRowWidget(this);
    spacing_ = new SliderRowWidget(this);
    magnification_ = new SliderRowWidget(this);
    iconSize_->slider()->setObjectName(QStringLiteral("iconSizeSlider"));
    spacing_->slider()->setObjectName(QStringLiteral("spacingSlider"));
    magnification_->slider()->setObjectName(QStringLiteral("magnificationSlider"));
    auto* downloads = new QWidget(this);
    auto* row = new QHBoxLayout(downloads);
    row->setContentsMargins(10, 6, 10, 6);
    auto* label = plainLabel(QCoreApplication::translate("Settings", "Downloads folder"), 14, downloads);
    switch_ = new QCheckBox(downloads);
    switch_->setObjectName(QStringLiteral("downloadsSwitch"));
    switch_->setAccessibleName(label->text());
    label->setBuddy(switch_);
    new LabelClicksSwitch(label, switch_);
    row->addWidget(label);
    row->addStretch(1);
    row->addWidget(switch_);
    // Heard through an object that is no widget: Qt reads a widget that hears a switch as the
    // thing the switch controls, and would point a screen reader at the card.
    auto* switches = new QObject(this);
    QObject::connect(switch_, &QCheckBox::toggled, switches, [this](bool on) {
        if (writeSwitch_) writeSwitch_(on);
    });
    login_ = new QWidget(this);
    auto* loginRow = new QHBoxLayout(login_);
    loginRow->setContentsMargins(10, 6, 10, 6);
    loginLabel_ = plainLabel(QString(), 14, login_);
    loginSwitch_ = new QCheckBox(login_);
    loginSwitch_->setObjectName(QStringLiteral("loginSwitch"));
    loginLabel_->setBuddy(loginSwitch_);
    new LabelClicksSwitch(loginLabel_, loginSwitch_);
    loginRow->addWidget(loginLabel_);
    loginRow->addStretch(1);
    loginRow->addWidget(loginSwitch_);
    QObject::connect(loginSwitch_, &QCheckBox::toggled, switches, [this](bool on) {
        if (writeLogin_) writeLogin_(on);
    });
    loginDivider_ = divider(this);
    auto* card = cardLayout();
    card->addWidget(iconSize_);
    card->addWidget(divider(this));
    card->addWidget(spacing_);
    card->addWidget(divider(this));
    card->addWidget(magnification_);
    card->addWidget(divider(this));
    card->addWidget(downloads);
    card->addWidget(loginDivider_);
    card->addWidget(login_);
}

int SliderRowWidget::readoutWidthFor(const SliderRow& row) const {
    const QFontMetrics fm = readout_->fontMetrics();
    return std::max(fm.horizontalAdvance(qs(row.format(row.range.lower))),
                    fm.horizontalAdvance(qs(row.format(row.range.upper))));
}

void AppearanceCard::refresh(const AppearanceSection& section) {
    titleLabel()->setText(qs(section.title));
    iconSize_->refresh(section.iconSize);
    spacing_->refresh(section.spacing);
    magnification_->refresh(section.magnification);
    // One width for every reading, the widest at either end of any slider in this language: the
    // sliders line up, stay put as values change, and no reading is cut.
    const int readout = std::max({42, iconSize_->readoutWidthFor(section.iconSize),
                                  spacing_->readoutWidthFor(section.spacing),
                                  magnification_->readoutWidthFor(section.magnification)});
    for (SliderRowWidget* row : {iconSize_, spacing_, magnification_}) row->readout()->setFixedWidth(readout);
    writeSwitch_ = section.showDownloads.write;
    const QSignalBlocker blocker(switch_);
    switch_->setChecked(section.showDownloads.value);
    login_->setVisible(section.startAtLogin.has_value());
    loginDivider_->setVisible(section.startAtLogin.has_value());
    writeLogin_ = section.startAtLogin ? section.startAtLogin->write : nullptr;
    if (section.startAtLogin) {
        loginLabel_->setText(qs(section.startAtLogin->title));
        loginSwitch_->setAccessibleName(loginLabel_->text());
        const QSignalBlocker loginBlocker(loginSwitch_);
        loginSwitch_->setChecked(section.startAtLogin->value);
    }
}

AppsListWidget::AppsListWidget(QWidget* parent) : QListWidget(parent) {
    setDragDropMode(QAbstractItemView::InternalMove);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDefaultDropAction(Qt::MoveAction);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    renewAccessibleInterface(this);
}

std::size_t AppsListWidget::destinationRow(QPoint position) const {
    const QModelIndex index = indexAt(position);
    if (!index.isValid()) return std::size_t(count());
    const QRect r = visualRect(index);
    return std::size_t(index.row() + (position.y() >= r.center().y() ? 1 : 0));
}

void AppsListWidget::startDrag(Qt::DropActions supportedActions) {
    const QModelIndexList indexes = selectionModel()->selectedRows();
    if (indexes.isEmpty()) return;
    QMimeData* rows = model()->mimeData(indexes);
    if (!rows) return;
    const QModelIndex first = indexes.front();
    QWidget* row = indexWidget(first);
    const QRect rect = visualRect(first);
    auto* drag = new QDrag(this);
    drag->setMimeData(rows);
    if (row) {
        QPixmap image(rect.size() * devicePixelRatioF());
        image.setDevicePixelRatio(devicePixelRatioF());
        // The card's colour: the list itself is transparent.
        image.fill(window()->palette().color(QPalette::Base));
        row->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        drag->setPixmap(image);
        drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - rect.topLeft());
    }
    drag->exec(supportedActions, Qt::MoveAction);
}

void AppsListWidget::dropEvent(QDropEvent* event) {
    if (event->source() != this) {
        event->ignore();
        return;
    }
    std::set<std::size_t> offsets;
    for (const QModelIndex& index : selectionModel()->selectedRows()) offsets.insert(std::size_t(index.row()));
    const std::size_t destination = destinationRow(event->position().toPoint());
    // Copy, not move: Qt would otherwise remove the dragged items itself; the list is rebuilt.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (onMove && !offsets.empty()) onMove(offsets, destination);
}

void AppsListWidget::keyPressEvent(QKeyEvent* event) {
    const int row = currentRow();
    const bool alt = event->modifiers() == Qt::AltModifier;
    if (row >= 0 && alt && event->key() == Qt::Key_Up) {
        if (row > 0 && onMove) onMove({std::size_t(row)}, std::size_t(row - 1));
        event->accept();
        return;
    }
    if (row >= 0 && alt && event->key() == Qt::Key_Down) {
        if (row + 1 < count() && onMove) onMove({std::size_t(row)}, std::size_t(row + 2));
        event->accept();
        return;
    }
    if (row >= 0 && event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)) {
        if (onRemove) onRemove(std::size_t(row));
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

AppsCard::AppsCard(QToolButton* addButton, QWidget* parent)
    : SettingsSectionWidget(QCoreApplication::translate("Settings", "Apps"), addButton, parent), add_(addButton) {
    add_->setObjectName(QStringLiteral("addButton"));
    add_->setIcon(QtIconRasterizer::themeIcon(QStringLiteral("list-add")));
    add_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    add_->setAutoRaise(true);
    add_->setPopupMode(QToolButton::InstantPopup);
    QFont f = add_->font();
    f.setPixelSize(13);
    f.setWeight(QFont::Medium);
    add_->setFont(f);
    add_->setStyleSheet(QStringLiteral("QToolButton { color: palette(highlight); border: none; } "
                                       "QToolButton::menu-indicator { image: none; width: 0; }"));
    menu_ = new QMenu(add_);
    add_->setMenu(menu_);

    list_ = new AppsListWidget(this);
    list_->setAccessibleName(QCoreApplication::translate("Settings", "Apps"));
    list_->setObjectName(QStringLiteral("appsList"));
    empty_ = plainLabel(qs(AppsSection::emptyNote()), 14, this, true);
    empty_->setObjectName(QStringLiteral("emptyNote"));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setWordWrap(true);
    empty_->setMinimumHeight(int(AppsSection::emptyNoteMinHeight));
    cardLayout()->addWidget(list_);
    cardLayout()->addWidget(empty_);
    list_->onRemove = [this](std::size_t row) {
        if (row >= removes_.size() || !removes_[row]) return;
        removedRow_ = row;
        removes_[row]();
    };
}

QToolButton* AppsListWidget::removeButton(int row) const {
    QListWidgetItem* at = item(row);
    QWidget* w = at ? itemWidget(at) : nullptr;
    return w ? w->findChild<QToolButton*>(QStringLiteral("removeButton")) : nullptr;
}

QToolButton* AppsCard::removeButton(int row) const { return list_->removeButton(row); }

void AppsCard::refresh(const AppsSection& section) {
    titleLabel()->setText(qs(section.title));
    add_->setText(literalTitle(section.addTitle));

    menu_->clear();
    menu_->setAccessibleName(qs(section.addMenu.title));
    for (const auto& item : section.addMenu.items) {
        if (item.separator) {
            menu_->addSeparator();
            continue;
        }
        // A heading, read as one, not as a choice that cannot be made.
        if (item.header) {
            menu_->addSection(literalTitle(item.title));
            continue;
        }
        QAction* action = menu_->addAction(literalTitle(item.title));
        action->setEnabled(item.enabled);
        if (auto run = item.run) {
            // After the menu has closed: the chooser is a modal dialog of its own.
            QObject::connect(action, &QAction::triggered, this, [this, run] {
                QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
            });
        }
    }

    const bool empty = section.rows.empty();
    list_->setVisible(!empty);
    empty_->setVisible(empty);
    list_->setFixedHeight(int(section.listHeight));

    std::vector<std::string> ids, names, icons;
    std::vector<bool> running;
    for (const auto& row : section.rows) {
        ids.push_back(row.app.id);
        names.push_back(row.app.name);
        icons.push_back(row.app.icon.source());
        running.push_back(row.isRunning);
    }
    if (ids == shownIDs_ && names == shownNames_ && icons == shownIcons_ && running == shownRunning_ &&
        list_->count() == int(ids.size()))
        return;
    shownIDs_ = ids;
    shownNames_ = names;
    shownIcons_ = icons;
    shownRunning_ = running;

    // The selected app stays selected where it moved; after a removal its neighbour is selected
    // and the list keeps the focus, which the removed row's button would otherwise take with it.
    const QWidget* focus = QApplication::focusWidget();
    const bool focusInList = focus && (focus == list_ || list_->isAncestorOf(focus));
    const QListWidgetItem* current = list_->currentItem();
    const QString selectedId = current ? current->data(Qt::UserRole).toString() : QString();
    const std::optional<std::size_t> removed = std::exchange(removedRow_, std::nullopt);
    rebuildRows(section);
    int select = -1;
    if (removed) {
        select = std::min(int(*removed), list_->count() - 1);
    } else {
        for (int i = 0; i < list_->count(); ++i)
            if (!selectedId.isEmpty() && list_->item(i)->data(Qt::UserRole).toString() == selectedId) select = i;
    }
    if (select >= 0) list_->setCurrentRow(select);
    if (removed || focusInList) {
        if (list_->count() > 0)
            list_->setFocus(Qt::OtherFocusReason);
        else
            add_->setFocus(Qt::OtherFocusReason);
    }
}

void AppsCard::rebuildRows(const AppsSection& section) {
    list_->clear();
    removes_.clear();
    const qreal dpr = devicePixelRatioF();
    QColor dimmed = palette().color(QPalette::WindowText);
    dimmed.setAlphaF(0.55f * 0.6f);
    if (removeIcons_.dpr != dpr || removeIcons_.dimmed != dimmed)
        removeIcons_ = {QIcon(minusCircle(dimmed, dpr)), QIcon(minusCircle(QColor(0xff, 0x3b, 0x30), dpr)), dpr, dimmed};
    for (const auto& row : section.rows) {
        auto* item = new QListWidgetItem(list_);
        item->setSizeHint(QSize(0, int(AppsSection::rowHeight)));
        item->setData(Qt::UserRole, qs(row.app.id));
        item->setData(Qt::AccessibleTextRole, qs(row.app.name));
        // Read with the row, so that a move from the keyboard is heard as the new position, and
        // the keys that move and remove it are told where they apply.
        const char* description =
            row.isRunning ? QT_TRANSLATE_NOOP("Settings", "%1 of %2, running. Alt+Up and Alt+Down move the app; Delete removes it.")
                          : QT_TRANSLATE_NOOP("Settings", "%1 of %2. Alt+Up and Alt+Down move the app; Delete removes it.");
        item->setData(Qt::AccessibleDescriptionRole, QCoreApplication::translate("Settings", description)
                                                         .arg(list_->count())
                                                         .arg(section.rows.size()));
        auto* widget = new QWidget;
        auto* layout = new QHBoxLayout(widget);
        layout->setContentsMargins(8, 1, 8, 1);
        layout->setSpacing(10);
        auto* icon = new QLabel(widget);
        icon->setFixedSize(20, 20);
        icon->setPixmap(appIcon(row.app.icon).pixmap(QSize(20, 20), dpr));
        auto* name = new ElidedLabel(qs(row.app.name), widget);
        QFont f = name->font();
        f.setPixelSize(14);
        name->setFont(f);
        layout->addWidget(icon);
        layout->addWidget(name, 1);
        if (row.isRunning) {
            auto* runningDot = new QLabel(widget);
            runningDot->setObjectName(QStringLiteral("runningDot"));
            runningDot->setFixedSize(5, 5);
            runningDot->setPixmap(dot(secondaryColor(this), dpr));
            runningDot->setToolTip(qs(AppRow::runningTooltip()));
            layout->addWidget(runningDot);
        }
        auto* remove = new RemoveButton(removeIcons_, widget);
        remove->setObjectName(QStringLiteral("removeButton"));
        remove->setToolTip(literalToolTip(row.removeTooltip()));
        remove->setAccessibleName(qs(row.removeTooltip()));
        const std::size_t index = removes_.size();
        removes_.push_back(row.onRemove);
        QObject::connect(remove, &QToolButton::clicked, list_, [this, index] { list_->onRemove(index); });
        layout->addWidget(remove);
        list_->setItemWidget(item, widget);
        renewAccessibleInterface(remove);
    }
}

DockCard::DockCard(QWidget* parent) : SettingsSectionWidget(QString(), nullptr, parent) {
    rowsBox_ = new QWidget(this);
    auto* rows = new QVBoxLayout(rowsBox_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    note_ = plainLabel(QString(), 12, this, true);
    note_->setObjectName(QStringLiteral("dockNote"));
    note_->setWordWrap(true);
    note_->setContentsMargins(10, 6, 10, 6);
    cardLayout()->addWidget(rowsBox_);
    cardLayout()->addWidget(note_);
}

QPushButton* DockCard::copyButton(int row) const {
    return row >= 0 && row < int(buttons_.size()) ? buttons_[std::size_t(row)].data() : nullptr;
}

void DockCard::refresh(const DockSection& section) {
    titleLabel()->setText(qs(section.title));
    note_->setText(qs(section.note));
    if (section.rows != rows_) {
        rows_ = section.rows;
        buttons_.clear();
        qDeleteAll(rowsBox_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
        auto* layout = static_cast<QVBoxLayout*>(rowsBox_->layout());
        for (const auto& row : rows_) {
            auto* w = new QWidget(rowsBox_);
            auto* h = new QHBoxLayout(w);
            h->setContentsMargins(10, 6, 10, 6);
            auto* text = new QVBoxLayout;
            text->setSpacing(1);
            // Wrapped, never cut: beside the button a caption has about half the card's width.
            auto* title = plainLabel(qs(row->title), 14, w);
            title->setWordWrap(true);
            auto* caption = plainLabel(qs(row->caption), 11, w, true);
            caption->setWordWrap(true);
            text->addWidget(title);
            text->addWidget(caption);
            h->addLayout(text, 1);
            auto* button = new QPushButton(w);
            setSmallControl(button);
            button->setObjectName(QStringLiteral("copyButton"));
            button->setToolTip(literalToolTip(row->command));
            // Both buttons read "Copy": the command tells them apart.
            button->setAccessibleDescription(qs(row->command));
            const QFontMetrics fm(button->font());
            button->setFixedWidth(std::max(fm.horizontalAdvance(qs(CommandRow::copyTitle())),
                                           fm.horizontalAdvance(qs(CommandRow::copiedTitle()))) +
                                  20);
            std::weak_ptr<CommandRow> weak = row;
            QObject::connect(button, &QPushButton::clicked, button, [weak] {
                if (auto r = weak.lock()) r->copyCommand();
            });
            h->addWidget(button);
            layout->addWidget(w);
            layout->addWidget(divider(rowsBox_));
            buttons_.emplace_back(button);
        }
        rowsBox_->setVisible(!rows_.empty());
    }
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (buttons_[i]) buttons_[i]->setText(literalTitle(rows_[i]->buttonTitle()));
}

}  // namespace orrinet
