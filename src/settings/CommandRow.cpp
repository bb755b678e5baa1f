#include "settings/CommandRow.h"

#include "platform/Time.h"

namespace orrinet {

CommandRow::CommandRow(std::string rowTitle, std::string rowCaption, std::string rowCommand,
                       std::function<void()> onCopy, MainQueue& queue, Pasteboard& pasteboard)
    : title(std::move(rowTitle)),
      caption(std::move(rowCaption)),
      command(std::move(rowCommand)),
      onCopy_(std::move(onCopy)),
      queue_(queue),
      pasteboard_(pasteboard) {}

std::shared_ptr<CommandRow> CommandRow::create(std::string title, std::string caption, std::string command,
                                               std::function<void()> onCopy, MainQueue& queue,
                                               Pasteboard& pasteboard) {
    return std::shared_ptr<CommandRow>(new CommandRow(std::move(title), std::move(caption), std::move(command),
                                                      std::move(onCopy), queue, pasteboard));
}

void CommandRow::copyCommand() {
    pasteboard_.clearContents();
    pasteboard_.setString(command);
    if (onCopy_) onCopy_();
    copied = true;
    queue_.postAfter(seconds(copiedSeconds), [weak = weak_from_this()] {
        if (auto row = weak.lock()) row->copied = false;
    });
}

}  // namespace orrinet
