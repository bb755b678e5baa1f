#pragma once
// Memory an Orrinet at rest does not need, given back: the heap's free pages. Start-up reads every
// desktop entry and much X state into objects it then drops, and a hover frees its frames' lists
// and regions; glibc keeps the pages of freed blocks inside the heap unless asked.
//
// Code and read-only data stay mapped: they are the files' own pages, counted once however many
// processes map them, and giving them back would only cost a fault for every page the next hover
// maps again.

namespace orrinet::posix {

void trimMemory();

}  // namespace orrinet::posix
