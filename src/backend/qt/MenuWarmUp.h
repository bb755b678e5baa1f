#pragma once
// The first menu Orrinet pops up would pay for loading the menu font: the font's files, its
// engine and the shaping of its glyphs. Loaded once, ahead, when start-up has settled, so that
// no menu opens late.

namespace orrinet {

// In two parts, each a task of its own: the font database (fontconfig's configuration and font
// list), then the menu font itself.
void warmUpFontDatabase();
void warmUpMenus();

}  // namespace orrinet
