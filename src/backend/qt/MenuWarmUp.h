#pragma once
// The first menu Orrinet pops up would pay for loading the menu font: the font's files, its
// engine and the shaping of its glyphs. Warmed once, in a task of its own right after start-up,
// so that no menu opens late; nothing repeats.

class QObject;

namespace orrinet {

// Runs the warm-up on the event loop's next turn; it dies with `context`.
void warmUpMenusOnce(QObject* context);

}  // namespace orrinet
