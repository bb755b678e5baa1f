#pragma once
// Failures the interface keeps quiet about (a settings file set aside, a save that failed, a
// launch that failed) still leave one line on stderr for whoever is debugging. stderr is what
// the session keeps (~/.xsession-errors or, under systemd, the user's journal); Orrinet does not
// link libsystemd to write to the journal itself.

#include <string_view>

namespace orrinet::posix {

// Writes "orrinet: <what>" and a line break to stderr in one write, so that lines from
// several processes never interleave.
void logFailure(std::string_view what);

}  // namespace orrinet::posix
