// A write to a peer that went away fails with EPIPE instead of killing Orrinet, and the programs it
// launches still start with SIGPIPE's default action. Each case runs in a child process of its own:
// the disposition is the whole process's.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

#include "backend/posix/BrokenPipes.h"

extern char** environ;

namespace orrinet::posix {
namespace {

[[noreturn]] void writeToAClosedPipe() {
    failBrokenPipeWrites();
    int fds[2];
    if (::pipe(fds) != 0) std::_Exit(2);
    ::close(fds[0]);
    const bool failed = ::write(fds[1], "x", 1) == -1 && errno == EPIPE;
    std::_Exit(failed ? 0 : 1);
}

TEST(BrokenPipes, AWriteToAClosedPipeFailsWithEpipeAndTheProcessGoesOn) {
    EXPECT_EXIT(writeToAClosedPipe(), ::testing::ExitedWithCode(0), "");
}

// Bit SIGPIPE of a line such as "SigIgn:\t0000000000001000" in /proc/PID/status.
bool ignoresSigpipe(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigIgn:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGPIPE - 1)) & 1;
    return true;
}

// Exits 0 when a program started after the call does not ignore SIGPIPE.
[[noreturn]] void launchAProgram() {
    failBrokenPipeWrites();
    pid_t child = 0;
    char sleep[] = "sleep", seconds[] = "30";
    char* argv[] = {sleep, seconds, nullptr};
    if (::posix_spawnp(&child, "sleep", nullptr, nullptr, argv, environ) != 0) std::_Exit(2);
    const bool ignored = ignoresSigpipe(child);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    std::_Exit(ignored ? 1 : 0);
}

TEST(BrokenPipes, ALaunchedProgramStartsWithTheDefaultAction) {
    EXPECT_EXIT(launchAProgram(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace orrinet::posix
