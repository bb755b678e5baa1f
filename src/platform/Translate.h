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

using Translator = std::function<std::string(const char* context, const char* sourceText)>;

// Replaces the process's translator; an empty one brings back the source texts.
void installTranslator(Translator translator);

std::string translate(const char* context, const char* sourceText);

// Fills %1 to %99 from `args` in one pass, as QString::arg with several arguments does: a
// placeholder that an argument brings along stays as it is. A placeholder without an argument,
// and a % not followed by a digit, stay too.
std::string formatText(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace orrinet
