#pragma once
// The first menu Orrinet pops up would pay for loading the menu font: the font database, the
// font's files, its engine and the shaping of its glyphs. Loaded ahead, so that no menu opens late.

namespace orrinet {

// The font database (fontconfig's configuration and the font list) on a thread of Qt's pool, from
// the start: Qt guards it with a lock, so the main thread waits for it only if it needs a font
// before the list is read, and would have read it itself then.
void warmUpFontDatabaseInBackground();
// The menu font itself, on the main thread once start-up has settled: a thread's font engines
// are its own.
void warmUpMenus();

}  // namespace orrinet
