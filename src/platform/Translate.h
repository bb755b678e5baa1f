#pragma once
// Every text the user reads goes through `translate`, as a whole sentence with %1, %2 placeholders
// that `formatText` fills in afterwards: formatText(translate("ContextMenu", "Open %1"), {name}).
// The backend installs the process's one translator at start-up; without one, as in the core's
// tests, texts stay as written.
//
// lupdate finds the texts by the name `translate`, as it finds QCoreApplication::translate: the
// context and the text must be string literals at the call, and nothing may follow them.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace orrinet {

// `count` picks the catalogue's plural form; it is negative for a text that shows no count.
using Translator = std::function<std::string(const char* context, const char* sourceText, int count)>;

// Replaces the process's translator; an empty one brings back the source texts.
void installTranslator(Translator translator);

std::string translate(const char* context, const char* sourceText);

// A text that shows a count, in the language's plural form for `count` ("1 nouveau", "3 nouveaux");
// formatText fills in %1 as before, so the number shown may be "99+". lupdate reads a fourth
// argument as the count: call it as translate("Strip", "%1 new", nullptr, count).
std::string translate(const char* context, const char* sourceText, const char* disambiguation, int count);

// Fills %1 to %99 from `args` in one pass, as QString::arg with several arguments does: a
// placeholder that an argument brings along stays as it is. A placeholder without an argument,
// and a % not followed by a digit, stay too.
std::string formatText(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace orrinet
