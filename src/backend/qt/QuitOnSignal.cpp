#include "backend/qt/QuitOnSignal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>

namespace orrinet {
namespace {

constexpr int quitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler can reach only what is global; there is one process to quit.
volatile sig_atomic_t wakeFd = -1;
// The first quit signal received, for the grace period's end to take its default action.
volatile sig_atomic_t pendingSignal = 0;

void setAction(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

void onGraceOver(int) {
    const int signal = pendingSignal ? int(pendingSignal) : SIGTERM;
    setAction(signal, SIG_DFL);
    ::raise(signal);
}

void onSignal(int signal) {
    const int saved = errno;
    const char byte = 1;
    if (wakeFd >= 0) [[maybe_unused]] auto n = ::write(wakeFd, &byte, 1);
    if (!pendingSignal) {
        pendingSignal = signal;
        setAction(SIGALRM, &onGraceOver);
        ::alarm(QuitOnSignal::graceSeconds);
    }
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
    for (int s : quitSignals) setAction(s, &onSignal);
}

// The grace period stays armed: the rest of the way out must not get stuck either.
QuitOnSignal::~QuitOnSignal() {
    if (!notifier_) return;
    for (int s : quitSignals) setAction(s, SIG_DFL);
    wakeFd = -1;
}

QuitGrace::~QuitGrace() {
    if (pendingSignal) ::alarm(0);
}

}  // namespace orrinet
