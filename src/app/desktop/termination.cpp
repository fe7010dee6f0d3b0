/*
 * Turns SIGTERM and SIGHUP into the terminationRequested Qt signal. The handler writes the signal
 * number as one byte into one end of a socket pair. A QSocketNotifier on the other end runs
 * readSignal in the event loop, and it emits once per byte. The descriptors sit in a file-scope
 * array that the handler and the object share.
 */
#include "termination.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace kavrix {

namespace {
// The handler may only write to a descriptor: the rest happens on the window's thread.
int pipeEnds[2] = {-1, -1};

void onSignal(int signal) {
    const unsigned char byte = static_cast<unsigned char>(signal);
    // write can change errno, and the interrupted code may still read it afterwards.
    const int saved = errno;
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[0], &byte, 1);
    errno = saved;
}
}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    // If the pair can not be made, no handlers are installed and both signals keep their default
    // action. Non-blocking ends keep the handler's write from hanging and let readSignal's loop
    // stop once the pair is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) return;
    notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGHUP, &sa, nullptr);
}

// Default handling comes back before the ends close, so a late signal never writes to a closed
// descriptor.
TerminationSignals::~TerminationSignals() {
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGHUP, &sa, nullptr);
    for (int& fd : pipeEnds) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void TerminationSignals::readSignal() {
    unsigned char byte = 0;
    while (::read(pipeEnds[1], &byte, 1) == 1) emit terminationRequested(int(byte));
}

}  // namespace kavrix
