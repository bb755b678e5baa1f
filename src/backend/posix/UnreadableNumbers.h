#pragma once
// A JSON parser refuses a whole document for one number beyond a double's range (1e999) or for
// the NaN and Infinity that some tools write. The settings file keeps the rest of what it holds:
// such a value becomes null before parsing, and its key reads as absent.

#include <string>
#include <string_view>

namespace orrinet::posix {

// `json` with every number that overflows a double, and every bare NaN or [+-]Infinity outside
// a string, replaced by null. Everything else is left exactly as it was, syntax errors too.
std::string nullUnreadableNumbers(std::string_view json);

}  // namespace orrinet::posix
