#pragma once
// The first menu Orrinet pops up would pay for loading the menu font: the font database, the
// font's files, its engine and the shaping of its glyphs. Loaded ahead, once the pointer first
// comes to the bar: a menu opens from there, and a strip nobody points at keeps the 0.6 MB the
// fonts take (fontconfig's configuration, the font list) to itself.

#include <functional>

namespace orrinet {

// The font database on a thread of Qt's pool; then `done` on the main thread. Qt guards the
// database with a lock, so the main thread waits for it only if it needs a font before the list
// is read, and would have read it itself then.
void warmUpFontDatabaseInBackground(std::function<void()> done);
// The menu font itself, on the main thread: a thread's font engines are its own.
void warmUpMenus();

}  // namespace orrinet
