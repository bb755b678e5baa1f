// A quit signal ends Orrinet even when its main thread is stuck and never gets to quit: here a
// child process stuck opening a named pipe nobody writes to.
#include "backend/qt/QuitOnSignal.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

namespace orrinet {
namespace {

// The child's status once it ended, or none after `limit`.
std::optional<int> waitFor(pid_t child, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

TEST(QuitOnSignal, AStuckMainThreadStillEndsOnTheSignal) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("quit-on-signal-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path pipe = folder / "nobody-writes";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (int signal : {SIGTERM, SIGHUP}) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            static int argc = 1;
            static char name[] = "quit-on-signal";
            static char* argv[] = {name, nullptr};
            std::optional<QCoreApplication> app;
            if (!QCoreApplication::instance()) app.emplace(argc, argv);
            QuitOnSignal quit;
            const char byte = 1;
            [[maybe_unused]] auto n = ::write(ready[1], &byte, 1);
            ::open(pipe.c_str(), O_RDONLY);  // blocks: nobody opens the other end
            ::_exit(3);
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::kill(child, signal);
        const auto status = waitFor(child, std::chrono::seconds(QuitOnSignal::graceSeconds + 25));
        if (!status) ::kill(child, SIGKILL), ::waitpid(child, nullptr, 0);
        ASSERT_TRUE(status) << "signal " << signal << " left the stuck process running";
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal) << "signal " << signal << ", status " << *status;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace orrinet
