#pragma once
// A JSON parser refuses a whole document for one number beyond a double's range (1e999) or for
// the NaN and Infinity that some tools write. The settings file keeps the rest of what it holds,
// and such a value too: it is held as a marked string while loaded, reads as absent, and is
// written back exactly as it was.

#include <string>
#include <string_view>

namespace orrinet::posix {

// `json` with every number that overflows a double, and every bare NaN or [+-]Infinity outside
// a string, turned into a marked string. Everything else is left exactly as it was, syntax
// errors too.
std::string markUnreadableNumbers(std::string_view json);

// Whether a parsed string is one that markUnreadableNumbers made.
bool isMarkedNumber(std::string_view value);

// `json`, as a JSON writer dumped it, with every marked string back to the number it was.
std::string restoreUnreadableNumbers(std::string_view json);

}  // namespace orrinet::posix
