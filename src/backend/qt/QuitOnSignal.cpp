#include "backend/qt/QuitOnSignal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>

namespace orrinet {
namespace {

constexpr int quitSignals[] = {SIGTERM, SIGINT};

// A signal handler can reach only what is global; there is one process to quit.
volatile sig_atomic_t wakeFd = -1;

void onSignal(int) {
    const int saved = errno;
    const char byte = 1;
    if (wakeFd >= 0) [[maybe_unused]] auto n = ::write(wakeFd, &byte, 1);
    errno = saved;
}

}  // namespace

QuitOnSignal::QuitOnSignal() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    readEnd_ = posix::UniqueFd(fds[0]);
    writeEnd_ = posix::UniqueFd(fds[1]);
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_.get(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [fd = readEnd_.get()] {
        char bytes[16];
        while (::read(fd, bytes, sizeof bytes) > 0) {
        }
        // exit(), not quit(), for the reason QtApplication::terminate gives.
        QCoreApplication::exit(0);
    });
    wakeFd = writeEnd_.get();
    struct sigaction action {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : quitSignals) ::sigaction(s, &action, nullptr);
}

QuitOnSignal::~QuitOnSignal() {
    if (!notifier_) return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int s : quitSignals) ::sigaction(s, &action, nullptr);
    wakeFd = -1;
}

}  // namespace orrinet
