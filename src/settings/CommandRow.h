#pragma once
// One row of the system dock card: a command the user copies and pastes into a terminal. The
// button reads "Copied" for 1.5 s after each press; every press schedules its own reset.

#include <functional>
#include <memory>
#include <string>

#include "platform/MainQueue.h"
#include "platform/Published.h"
#include "platform/System.h"
#include "platform/Translate.h"

namespace orrinet {

class CommandRow : public std::enable_shared_from_this<CommandRow> {
public:
    static std::string copyTitle() { return translate("Settings", "Copy & Open Terminal"); }
    static std::string copiedTitle() { return translate("Settings", "Copied"); }
    // For text that goes elsewhere than a terminal.
    static std::string copyOnlyTitle() { return translate("Settings", "Copy"); }
    static constexpr double copiedSeconds = 1.5;

    static std::shared_ptr<CommandRow> create(std::string title, std::string caption, std::string command,
                                              std::function<void()> onCopy, MainQueue& queue, Pasteboard& pasteboard);

    const std::string title;
    const std::string caption;
    const std::string command;  // also the button's tooltip
    Published<bool> copied{false};

    std::string buttonTitle() const { return *copied ? copiedTitle() : onCopy_ ? copyTitle() : copyOnlyTitle(); }
    // Puts the command alone on the pasteboard, runs onCopy (none: the button reads "Copy"), shows
    // "Copied" for 1.5 s.
    void copyCommand();

private:
    CommandRow(std::string rowTitle, std::string rowCaption, std::string rowCommand, std::function<void()> onCopy,
               MainQueue& queue, Pasteboard& pasteboard);

    std::function<void()> onCopy_;
    MainQueue& queue_;
    Pasteboard& pasteboard_;
};

}  // namespace orrinet
