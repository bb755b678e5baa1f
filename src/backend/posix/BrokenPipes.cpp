/*
 * Installs an empty SIGPIPE handler for the whole process.
 */
#include "backend/posix/BrokenPipes.h"

#include <signal.h>

namespace orrinet::posix {
namespace {

void noteNothing(int) {}

}  // namespace

void failBrokenPipeWrites() {
    struct sigaction action {};
    action.sa_handler = &noteNothing;
    sigemptyset(&action.sa_mask);
    // Restartable system calls resume after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace orrinet::posix
