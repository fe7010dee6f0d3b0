#pragma once
// kavrix-cli run as a program, as a user would from a shell.

#include <QByteArray>
#include <QStringList>

namespace kavrix::test {

struct CliRun {
    int status = -1;  // -1 when it did not finish normally within 30 seconds
    QByteArray out, err;
};

// Runs kavrix-cli with `args` and waits for it to end.
CliRun runCli(const QStringList& args);

}  // namespace kavrix::test
