#include "password_entry.h"
#include "cli_texts.h"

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

// One line from `fd`, read a byte at a time so that nothing after it is taken from a pipe;
// nullopt when nothing at all could be read (an empty line is an entry).
std::optional<QByteArray> readLineFrom(int fd) {
    QByteArray entry;
    bool any = false;
    for (;;) {
        char c;
        const ssize_t n = read(fd, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        any = true;
        if (c == '\n') break;
        if (entry.size() <= MaxPasswordEntry) entry += c;
    }
    if (!any) return std::nullopt;
    return withoutLineEnd(entry);
}

// Shows `prompt` on the terminal `fd` and reads one line from it with echo off; nullopt when
// `fd` is no terminal.
std::optional<QByteArray> readWithoutEcho(int fd, const QByteArray& prompt) {
    termios old;
    if (tcgetattr(fd, &old) != 0) return std::nullopt;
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
    // A terminal gives an entry even when the user types nothing but Enter.
    const QByteArray entry = readLineFrom(fd).value_or(QByteArray());
    tcsetattr(fd, TCSAFLUSH, &old);
    echoOffFd = -1;
    for (size_t i = 0; i < std::size(RestoringSignals); ++i)
        sigaction(RestoringSignals[i], &before[i], nullptr);
    writeAll(fd, "\n", 1);  // the line break the user typed was not echoed
    return entry;
}

}  // namespace

std::optional<QByteArray> readPasswordFile(const QString& path, QString& error) {
    if (path == QLatin1String("-")) {
        // Typed at a terminal, the password is not shown; from a pipe, its first line.
        if (isatty(STDIN_FILENO) == 1) {
            std::optional<QByteArray> entry =
                readWithoutEcho(STDIN_FILENO, Texts::tr("Password: ").toLocal8Bit());
            if (!entry) error = Texts::tr("standard input is a terminal that can not be read");
            return entry;
        }
        std::optional<QByteArray> line = readLineFrom(STDIN_FILENO);
        if (!line) error = Texts::tr("standard input holds no line");
        return line;
    }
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
    std::optional<QByteArray> entry = readWithoutEcho(fd, prompt);
    close(fd);
    return entry;
}

}  // namespace kavrix::cli
