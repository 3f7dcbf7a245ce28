#include "SessionEndSignals.h"

#include <QCoreApplication>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace app {
namespace {

constexpr std::array<int, 3> handledSignals{SIGTERM, SIGHUP, SIGINT};

int wakeSocket = -1;

void wakeTheEventLoop(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full socket already holds a wake-up; nothing more is needed.
    [[maybe_unused]] const ssize_t written = ::write(wakeSocket, &byte, 1);
    errno = savedErrno;
}

} // namespace

SessionEndSignals::SessionEndSignals() {
    // Without a socket the signals keep their default: they still end the program, if not in order.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets_.data()) !=
        0) {
        return;
    }
    wakeSocket = sockets_[0];
    arrived_ = new QSocketNotifier(sockets_[1], QSocketNotifier::Read, this);
    connect(arrived_, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        while (::read(sockets_[1], &byte, 1) > 0) {
        }
        // Every event loop ends, a box's too; the window and the application are then destroyed
        // in order by their owner.
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = wakeTheEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t index = 0; index < handledSignals.size(); ++index) {
        ::sigaction(handledSignals[index], nullptr, &previous_[index]);
        if (previous_[index].sa_handler != SIG_IGN) {
            ::sigaction(handledSignals[index], &action, nullptr);
        }
    }
}

SessionEndSignals::~SessionEndSignals() {
    if (arrived_ == nullptr) {
        return;
    }
    for (std::size_t index = 0; index < handledSignals.size(); ++index) {
        ::sigaction(handledSignals[index], &previous_[index], nullptr);
    }
    delete arrived_;
    wakeSocket = -1;
    ::close(sockets_[0]);
    ::close(sockets_[1]);
}

} // namespace app
