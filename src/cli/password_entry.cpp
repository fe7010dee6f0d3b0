#include "password_entry.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <csignal>

namespace kavrix::cli {

namespace {

QByteArray withoutLineEnd(QByteArray line) {
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    return line;
}

// The terminal whose echo is off, and its settings before, for the signal handler.
volatile sig_atomic_t echoOffFd = -1;
termios savedTerminal;

constexpr int RestoringSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void restoreAndDie(int sig) {
    if (echoOffFd >= 0) tcsetattr(echoOffFd, TCSAFLUSH, &savedTerminal);
    signal(sig, SIG_DFL);
    raise(sig);
}

void writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data += n;
        size -= size_t(n);
    }
}

}  // namespace

std::optional<QByteArray> readPasswordFile(const QString& path, QString& error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        return std::nullopt;
    }
    return withoutLineEnd(f.readLine(MaxPasswordEntry + 2));
}

std::optional<QByteArray> askPasswordAtTerminal(const QByteArray& prompt) {
    const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    termios old;
    if (tcgetattr(fd, &old) != 0) {
        close(fd);
        return std::nullopt;
    }
    savedTerminal = old;
    struct sigaction restore = {}, before[std::size(RestoringSignals)];
    restore.sa_handler = restoreAndDie;
    sigemptyset(&restore.sa_mask);
    for (size_t i = 0; i < std::size(RestoringSignals); ++i)
        sigaction(RestoringSignals[i], &restore, &before[i]);
    echoOffFd = fd;

    termios quiet = old;
    quiet.c_lflag &= ~tcflag_t(ECHO | ECHOE | ECHOK | ECHONL);
    // Typed-ahead input is dropped, so nothing typed before the prompt is taken for the entry.
    tcsetattr(fd, TCSAFLUSH, &quiet);
    writeAll(fd, prompt.constData(), size_t(prompt.size()));

    QByteArray entry;
    for (;;) {
        char c;
        const ssize_t n = read(fd, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || c == '\n') break;
        if (entry.size() <= MaxPasswordEntry) entry += c;
    }

    tcsetattr(fd, TCSAFLUSH, &old);
    echoOffFd = -1;
    for (size_t i = 0; i < std::size(RestoringSignals); ++i)
        sigaction(RestoringSignals[i], &before[i], nullptr);
    writeAll(fd, "\n", 1);  // the line break the user typed was not echoed
    close(fd);
    return withoutLineEnd(entry);
}

}  // namespace kavrix::cli
