#pragma once
// Which slots take files dragged over the strip, and what the strip shows meanwhile. An
// application takes files when its entry says it opens every one of their content types (a type
// it names, one that type is also, or a wildcard such as "image/*"); an application that names no
// types takes none, and neither do the Downloads, add and overflow slots. Nothing is ever run
// because it was dropped: the files are handed to the application as documents.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orrinet {

// Whether files of `fileTypes` all open in an application whose entry names `appTypes`.
// `isA(type, super)` tells the content types' "is also a" relation.
bool opensAll(const std::vector<std::string>& appTypes, const std::vector<std::string>& fileTypes,
              const std::function<bool(const std::string&, const std::string&)>& isA);

// Files over the strip: the slots that would take them, and the one under the pointer if it would.
struct DropHover {
    std::set<std::string> accepting;  // application identifiers
    std::optional<std::string> target;
    friend bool operator==(const DropHover&, const DropHover&) = default;
};

}  // namespace orrinet
