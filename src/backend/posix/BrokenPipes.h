#pragma once
// A write to a peer that went away (the X server, a closed pipe) fails with EPIPE instead of
// ending the process with SIGPIPE, so the code that owns the connection sees the failure and
// leaves in order. Caught by an empty handler rather than ignored: exec resets a handler to the
// default, so the programs Orrinet launches start as any other program does.

namespace orrinet::posix {

// Once, before any thread starts: every thread inherits it.
void failBrokenPipeWrites();

}  // namespace orrinet::posix
