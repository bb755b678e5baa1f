#pragma once
// Files dragged over the strip from another program: the slots whose application opens them are
// told apart from the rest, the icons magnify under the pointer as a hover does, and a drop on such
// a slot opens the files with that application (a launch mark while it starts). A drop anywhere
// else is refused, and the source keeps its files: the Downloads slot takes none (it lists a
// folder, it does not file things into it).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/DockModel.h"
#include "platform/Drops.h"
#include "platform/Platform.h"
#include "platform/Published.h"
#include "strip/FileDrop.h"
#include "strip/HoverState.h"
#include "strip/LaunchMarks.h"
#include "strip/SlotLayout.h"

namespace orrinet {

class StripDrops : public DropTarget {
public:
    StripDrops(const Platform& platform, DockModel& dock, HoverState& hover, LaunchMarks& launches,
               Published<std::optional<DropHover>>& shown, std::function<const SlotLayout&()> slots);

    bool dragMoved(const std::vector<Path>& files, Point location) override;
    void dragLeft() override;
    bool dropped(const std::vector<Path>& files, Point location) override;

private:
    // The slots that take `files`, worked out once for each drag.
    const std::set<std::string>& acceptingFor(const std::vector<Path>& files);
    const Slot* targetAt(Point location);
    void end(Point where);

    const Platform& platform_;
    DockModel& dock_;
    HoverState& hover_;
    LaunchMarks& launches_;
    Published<std::optional<DropHover>>& shown_;
    std::function<const SlotLayout&()> slots_;
    std::optional<std::vector<Path>> files_;  // of the drag now over the strip
    std::set<std::string> accepting_;
    Point last_;
};

}  // namespace orrinet
