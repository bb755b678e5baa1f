// Which launch a window belongs to: the one whose startup id it carries, else the one that
// started its process, for as long as that process lives (its pid may later go to another).

#include "backend/desktop/LaunchRecords.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace orrinet::desktop {
namespace {

// A child process that lives until end() (or the test's end).
struct Child {
    int pipe[2] = {-1, -1};
    pid_t pid = -1;
    Child() {
        if (::pipe(pipe) != 0) throw std::runtime_error("pipe");
        pid = ::fork();
        if (pid == 0) {
            ::close(pipe[1]);
            char c;
            while (::read(pipe[0], &c, 1) > 0) {}
            ::_exit(0);
        }
        ::close(pipe[0]);
    }
    void end() {
        if (pid <= 0) return;
        ::close(pipe[1]);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ~Child() { end(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
};

std::string found(const LaunchRecords& records, std::uint32_t pid, const std::string& startupId = {}) {
    WindowFacts facts;
    facts.pid = pid;
    facts.wmClass = "XTerm";
    facts.startupId = startupId;
    auto app = records.find(facts);
    return app ? app->id : "<none>";
}

TEST(LaunchRecords, AWindowBelongsToTheLaunchOfItsStartupIdOrOfItsLiveProcess) {
    LaunchRecords records;
    Child vim, foo;
    const auto vimPid = static_cast<std::uint32_t>(vim.pid), fooPid = static_cast<std::uint32_t>(foo.pid);
    records.add(vimPid, "orrinet-1-1", AppIdentity{"test-vim", "/apps/test-vim.desktop", "Vim"});
    records.add(fooPid, "", AppIdentity{"wmclass:Foo@/usr/bin/xterm", "/usr/bin/xterm", "Foo"});

    EXPECT_EQ(found(records, vimPid), "test-vim");
    EXPECT_EQ(found(records, fooPid), "wmclass:Foo@/usr/bin/xterm");
    // A process the launched one handed over to, with the launch's startup id.
    EXPECT_EQ(found(records, static_cast<std::uint32_t>(::getpid()), "orrinet-1-1"), "test-vim");
    EXPECT_EQ(found(records, static_cast<std::uint32_t>(::getpid())), "<none>");
    EXPECT_EQ(found(records, 0, "someone-else-1"), "<none>");

    foo.end();
    EXPECT_EQ(found(records, fooPid), "<none>");
    // The startup id outlives the process it was given to.
    vim.end();
    EXPECT_EQ(found(records, vimPid), "<none>");
    EXPECT_EQ(found(records, 0, "orrinet-1-1"), "test-vim");
}

}  // namespace
}  // namespace orrinet::desktop
