#pragma once
// What an assistive technology (a screen reader, a switch device) finds inside a custom-drawn
// view: its parts in order, each named and placed, and the two things each can do. The core
// describes the parts; the backend shows them to the platform's accessibility system.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace orrinet {

struct AccessiblePart {
    std::string id;           // the part's identity: it keeps it while others come, go or move
    std::string name;         // what is read out: the application's name
    std::string description;  // its state in words, empty when there is nothing to say
    bool active = false;      // the frontmost application
    bool focused = false;     // has the keyboard focus
    Rect frame;               // in the view's own coordinates
    // The global key that does what pressing the part does, as a menu item shows it (Menu.h's
    // modifier flags); empty when there is none.
    std::string keyEquivalent;
    std::uint32_t keyModifiers = 0;

    friend bool operator==(const AccessiblePart&, const AccessiblePart&) = default;
};

class AccessibleParts {
public:
    virtual ~AccessibleParts() = default;
    // Left to right.
    virtual std::vector<AccessiblePart> parts() const = 0;
    // What a click on part `index` does; nothing for an index past the end.
    virtual void press(std::size_t index) = 0;
    // The part's context menu.
    virtual void showMenu(std::size_t index) = 0;
    // Set by the backend: the parts changed (added, removed, renamed or in a new state), and
    // parts() already answers with the new ones. Moves are not announced: the backend reads
    // frames when it is asked for them.
    virtual void setChanged(std::function<void()> changed) = 0;
};

}  // namespace orrinet
