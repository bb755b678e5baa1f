#pragma once
// The strip under the keyboard: which slot has the focus and what each key does there. One pure
// step function, so that the controller only carries the result out (open, menu, give the
// keyboard back) and a table test pins every key down.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NavigationKey.h"

namespace orrinet {

struct FocusStep {
    enum class Command { none, press, menu, leave };
    std::optional<std::size_t> focused;  // none: the strip no longer has the keyboard
    Command command = Command::none;
    friend bool operator==(const FocusStep&, const FocusStep&) = default;
};

// The strip takes the keyboard with the focus on its first slot (none when it has no slot).
std::optional<std::size_t> initialFocus(std::size_t slotCount);

// `key` pressed with the focus on `focused` among `slotCount` slots. Left and Right stop at the
// ends; a focus past the end (a slot went away) is brought back to the last slot first.
FocusStep stepFocus(std::optional<std::size_t> focused, NavigationKey key, std::size_t slotCount);

// Typing moves the focus to the next slot after `focused` whose name starts with the typed
// character, ignoring case, going round past the end as a list does; none when no name does.
std::optional<std::size_t> slotStartingWith(const std::vector<std::string>& names, std::optional<std::size_t> focused,
                                            std::string_view typed);

}  // namespace orrinet
