#include "cli_run.h"

#include <QProcess>

namespace kavrix::test {

CliRun runCli(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(KAVRIX_CLI), args);
    CliRun r;
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) return r;
    r.status = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

}  // namespace kavrix::test
