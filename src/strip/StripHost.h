#pragma once
// What the strip's views read from the controller that hosts them, besides the catalogue and
// the settings: the hover, the launch marks, the press, the Downloads and overflow icons, the
// room the strip has, the keyboard focus and
// the apps' badges. Read only: the views draw; the controller feeds
// every piece.

#include <cstddef>
#include <optional>

#include "platform/Image.h"
#include "strip/AppBadges.h"
#include "platform/Published.h"
#include "strip/FileDrop.h"
#include "strip/HoverState.h"
#include "strip/LaunchMarks.h"
#include "strip/PressState.h"
#include "strip/SlotDrag.h"

namespace orrinet {

class StripHost {
public:
    virtual ~StripHost() = default;
    virtual const HoverState& hover() const = 0;
    virtual const LaunchMarks& launches() const = 0;
    virtual const PressState& press() const = 0;
    virtual const DragState& drag() const = 0;
    // Files dragged over the strip from another program; none otherwise.
    virtual const Published<std::optional<DropHover>>& dropHover() const = 0;
    virtual const Image& downloadsIcon() const = 0;
    virtual const Image& overflowIcon() const = 0;
    // The room the strip may take on its screen (see StatusItem::maximumLength).
    virtual double maximumLength() const = 0;
    // The slot with the keyboard focus, by its place in the strip; none without the keyboard.
    virtual const Published<std::optional<std::size_t>>& keyboardFocus() const = 0;
    // What apps ask to show on their icons.
    virtual const AppBadges& badges() const = 0;
};

}  // namespace orrinet
