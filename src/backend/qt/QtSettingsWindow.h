#pragma once
// The settings window on Qt Widgets: a fixed-width column built from the core's PreferencesView
// (cards from SettingsCards), rebuilt in place after every change the content reports. Closing
// only hides it. Ctrl counts as Command: Ctrl+W and Escape close, Ctrl+Q quits, as the core's
// key table decides. Nothing is built before the first open (the factory makes the window).

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Subscription.h"
#include "platform/Window.h"
#include "settings/SettingsWindowFactory.h"

class QLabel;
class QPushButton;

namespace orrinet {

class AppearanceCard;
class AppsCard;
class DockCard;

// Qt key events as the core's modifier flags and characters.
std::uint32_t coreModifierFlags(Qt::KeyboardModifiers modifiers);
std::string charactersIgnoringModifiers(int qtKey);

class SettingsWindowWidget : public QWidget {
public:
    SettingsWindowWidget(const SettingsWindowStyle& style, std::shared_ptr<PreferencesView> content);
    ~SettingsWindowWidget() override;

    // Brings every card in step with the content now.
    void refresh();

    AppearanceCard* appearanceCard() const { return appearance_; }
    AppsCard* appsCard() const { return apps_; }
    DockCard* dockCard() const { return dock_; }
    QPushButton* restoreButton() const { return restore_; }
    QPushButton* quitButton() const { return quit_; }
    QLabel* versionLabel() const { return version_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void restoreFocus();

    std::shared_ptr<PreferencesView> content_;
    AppearanceCard* appearance_;
    AppsCard* apps_;
    DockCard* dock_;
    QPushButton* restore_;
    QLabel* notSaved_ = nullptr;  // while the settings cannot be saved
    QLabel* version_;
    QPushButton* quit_;
    Subscription changes_;
    QPointer<QWidget> focusWhenHidden_;  // the control that had the keyboard when the window closed
};

class QtSettingsWindow : public Window {
public:
    QtSettingsWindow(const SettingsWindowStyle& style, std::shared_ptr<PreferencesView> content);
    void center() override;
    void makeKeyAndOrderFront() override;
    void performClose() override;
    bool isVisible() const override;
    SettingsWindowWidget* widget() const { return widget_.get(); }

private:
    std::unique_ptr<SettingsWindowWidget> widget_;  // a top-level window: no Qt parent owns it
};

// Builds the window on first use only. Constructed by main with no arguments.
class QtSettingsWindowFactory : public SettingsWindowFactory {
public:
    QtSettingsWindowFactory() = default;
    std::unique_ptr<Window> makeSettingsWindow(const SettingsWindowStyle& style,
                                               std::shared_ptr<PreferencesView> content) override;
};

}  // namespace orrinet
