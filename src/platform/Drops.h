#pragma once
// Files dragged over a hosted view from another program (a file manager, a browser's downloads),
// as the view reports them to the core. Only local files are reported: anything else dragged is
// no file to open. Whether a drop is taken is the core's answer; the backend only tells the drag's
// source, and never lets the source move or delete what it dragged.

#include <vector>

#include "platform/Geometry.h"
#include "platform/Workspace.h"

namespace orrinet {

class DropTarget {
public:
    virtual ~DropTarget() = default;
    // The drag entered or moved, at `location` in the view's own points. True when a drop there
    // would be taken.
    virtual bool dragMoved(const std::vector<Path>& files, Point location) = 0;
    // The drag left the view, or was cancelled.
    virtual void dragLeft() = 0;
    // The files were let go at `location`. True when they were taken.
    virtual bool dropped(const std::vector<Path>& files, Point location) = 0;
};

}  // namespace orrinet
