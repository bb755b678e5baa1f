#pragma once

#include <string>
#include <string_view>

namespace orrinet {

// A file name as a one-line menu title that shows what the name really is. The bytes are kept
// where they are printable UTF-8; everything that could hide or disguise part of the name is
// written out visibly instead:
//   - backslash as \\, so the escapes below cannot be faked by a name;
//   - newline, tab and carriage return as \n, \t, \r; other control bytes and DEL as \xHH;
//   - C1 controls, line and paragraph separators and the bidirectional marks, embeddings,
//     overrides and isolates (U+061C, U+200E/F, U+202A..E, U+2066..9) as \u{HHHH}, so a
//     right-to-left override cannot turn "txt.exe" into something that reads like "exe.txt";
//   - each byte that is not part of valid UTF-8 as \xHH.
// A title longer than `maxLength` characters keeps its start and its end (with the extension)
// around a "…". The title is for showing only: items are opened by their exact path.
std::string readableFileName(std::string_view name, std::size_t maxLength = 80);

}  // namespace orrinet
