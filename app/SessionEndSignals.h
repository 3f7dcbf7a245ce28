#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <array>
#include <csignal>

namespace app {

// The end of a session reaches the program as SIGTERM (the service manager), SIGHUP (a closed
// terminal or session) or SIGINT: each quits the event loop, so the orderly shutdown runs and the
// program ends with status 0. The handler only writes a byte to a socket; the event loop reads it.
// A signal the program was started with ignored (nohup, a background job) stays ignored.
class SessionEndSignals : public QObject {
public:
    SessionEndSignals();
    ~SessionEndSignals() override;

    SessionEndSignals(const SessionEndSignals&) = delete;
    SessionEndSignals& operator=(const SessionEndSignals&) = delete;

private:
    std::array<int, 2> sockets_{-1, -1};
    std::array<struct sigaction, 3> previous_{};
    QSocketNotifier* arrived_ = nullptr;
};

} // namespace app
