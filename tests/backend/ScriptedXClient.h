#pragma once
// A small X client under the test's control, run in its own process (the test binary started
// again in client mode), so its windows are truly another application's:
//
//   ScriptedXClient client;                       // another process, no window yet
//   auto w = client.window("Orphan", "orphan");   // maps a window with this WM_CLASS
//   client.setClass(w, "xterm", "XTerm");         // changes WM_CLASS after the map
//   client.strut(w, 30, 1000, 1279);              // a dock reserving 30 rows over columns 1000..1279
//   client.many(200); client.destroyAll();        // 200 windows of class "Burst", then none
//
// A copy of the test binary named "orphan-client" runs as a client that maps one window of
// class "Orphan" and waits: a program without a .desktop file that can be started again.
// Windows carry the startup id of the launch (DESKTOP_STARTUP_ID), as toolkits' windows do.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace orrinet::backendtest {

inline constexpr const char* clientModeVariable = "ORRINET_TEST_XCLIENT";
inline constexpr const char* orphanProgramName = "orphan-client";

// Runs the client side; called from a static initializer before gtest's main (see the .cpp).
int runScriptedClient(bool orphan);

class ScriptedXClient {
public:
    ScriptedXClient() {
        int toChild[2], fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) throw std::runtime_error("pipe");
        pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent) ::_exit(127);
            ::dup2(toChild[0], 0);
            ::dup2(fromChild[1], 1);
            for (int fd = 3; fd < 256; ++fd) ::close(fd);
            ::setenv(clientModeVariable, "1", 1);
            char self[] = "/proc/self/exe";
            char* argv[] = {self, nullptr};
            ::execv(self, argv);
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        in_ = ::fdopen(toChild[1], "w");
        out_ = ::fdopen(fromChild[0], "r");
    }
    ~ScriptedXClient() { quit(); }
    ScriptedXClient(const ScriptedXClient&) = delete;
    ScriptedXClient& operator=(const ScriptedXClient&) = delete;

    pid_t pid() const { return pid_; }
    // Maps a window; returns its id.
    xcb_window_t window(const std::string& wmClass, const std::string& instance, bool skipTaskbar = false) {
        return static_cast<xcb_window_t>(
            std::stoul(command("window " + wmClass + " " + instance + (skipTaskbar ? " skip" : ""))));
    }
    void setClass(xcb_window_t w, const std::string& instance, const std::string& wmClass) {
        command("class " + std::to_string(w) + " " + instance + " " + wmClass);
    }
    // Makes `w` a dock reserving `top` rows at the root's top edge over columns [startX, endX] with
    // _NET_WM_STRUT_PARTIAL, or over the whole width with the older _NET_WM_STRUT alone.
    void strut(xcb_window_t w, std::uint32_t top, std::uint32_t startX, std::uint32_t endX) {
        command("strut " + std::to_string(w) + " " + std::to_string(top) + " " + std::to_string(startX) + " " +
                std::to_string(endX));
    }
    void strut(xcb_window_t w, std::uint32_t top) { command("strut " + std::to_string(w) + " " + std::to_string(top)); }
    void destroy(xcb_window_t w) { command("destroy " + std::to_string(w)); }
    void many(int count) { command("many " + std::to_string(count)); }
    void destroyAll() { command("destroyall"); }
    void quit() {
        if (pid_ <= 0) return;
        std::fclose(in_);
        std::fclose(out_);
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    std::string command(const std::string& line) {
        std::fprintf(in_, "%s\n", line.c_str());
        std::fflush(in_);
        char buffer[64] = {};
        if (!std::fgets(buffer, sizeof buffer, out_)) throw std::runtime_error("client gone");
        return buffer;
    }

    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

}  // namespace orrinet::backendtest
