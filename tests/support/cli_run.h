#pragma once
// kavrix-cli run as a program, as a user would from a shell.

#include <QByteArray>
#include <QStringList>

namespace kavrix::test {

struct CliRun {
    int status = -1;  // -1 when it did not finish normally within 30 seconds
    QByteArray out, err;
};

// Runs kavrix-cli with `args` and waits for it to end. Its standard input is a pipe that gives
// `input` and then ends, its output goes to pipes, and it runs without a controlling terminal
// (as from cron or a script), whatever ran the test.
CliRun runCli(const QStringList& args, const QByteArray& input = {});

// Runs kavrix-cli on a pseudo-terminal of its own, as from an interactive shell: standard
// input, output and error are the terminal, with the usual line settings but for the output
// newline translation, so the bytes in `out` are those written (messages included). Once the
// output holds `waitFor`, `typed` is typed on the terminal.
CliRun runCliOnTerminal(const QStringList& args, const QByteArray& waitFor = {},
                        const QByteArray& typed = {});

}  // namespace kavrix::test
