/*
 * Runs the command-line program as a child process, either through QProcess with pipes in a new
 * session (runCli) or on a pseudo-terminal made by forkpty (runCliOnTerminal). Both give a run 30
 * seconds and leave status at -1 when the child does not exit normally within that time.
 */
#include "cli_run.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QProcess>
#include <cerrno>
#include <vector>

namespace kavrix::test {

CliRun runCli(const QStringList& args, const QByteArray& input) {
    QProcess p;
    // A session of its own has no controlling terminal, so a run from an interactive shell
    // behaves as one from a script.
    p.setChildProcessModifier([] { setsid(); });
    p.start(QStringLiteral(KAVRIX_CLI), args);
    CliRun r;
    if (!input.isEmpty()) p.write(input);
    p.closeWriteChannel();
    // On a timeout or a crash, r comes back with status -1 and empty out and err.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) return r;
    r.status = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

CliRun runCliOnTerminal(const QStringList& args, const QByteArray& waitFor,
                        const QByteArray& typed) {
    // storage owns the argument bytes so the argv pointers stay valid until execv; argv starts
    // with the binary path and ends with nullptr, as execv needs.
    std::vector<QByteArray> storage{QByteArray(KAVRIX_CLI)};
    for (const QString& a : args) storage.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : storage) argv.push_back(a.data());
    argv.push_back(nullptr);

    CliRun r;
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid < 0) return r;
    if (pid == 0) {
        termios t;
        if (tcgetattr(STDIN_FILENO, &t) == 0) {
            // Clearing OPOST stops the terminal from turning "\n" into "\r\n", so out keeps the
            // bytes as written.
            t.c_oflag &= ~tcflag_t(OPOST);
            tcsetattr(STDIN_FILENO, TCSANOW, &t);
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit leaves the parent's exit handlers and buffers alone
        // in the child.
        _exit(127);
    }

    // With nothing to type, sent starts true and the loop only reads.
    bool sent = typed.isEmpty();
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // The whole output so far is searched, so waitFor still matches when it arrives split over
        // two reads; typed is written once.
        if (!sent && r.out.contains(waitFor)) {
            if (write(master, typed.constData(), size_t(typed.size())) != typed.size()) break;
            sent = true;
        }
        // One budget covers the whole loop: after 29900 ms, poll waits at most 100 ms.
        const qint64 left = 30000 - clock.elapsed();
        if (left <= 0) break;
        pollfd p{master, POLLIN, 0};
        const int ready = poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buf[4096];
        const ssize_t n = read(master, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // EIO: the program has ended and closed the terminal
        r.out.append(buf, n);
    }
    close(master);
    int status = 0;
    // The child is killed after a timeout so waitpid cannot block; status then stays -1.
    if (clock.elapsed() >= 30000) kill(pid, SIGKILL);
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status) && clock.elapsed() < 30000)
        r.status = WEXITSTATUS(status);
    return r;
}

}  // namespace kavrix::test
