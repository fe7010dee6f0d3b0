// kavrix-cli: lists and shows the notes of a note file from the command line.

#include <unistd.h>
#include <QStringList>
#include <cstdio>

#include "commands.h"
#include "password_entry.h"
#include "terminal_text.h"

int main(int argc, char** argv) {
    using namespace kavrix::cli;
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    Session session;
    session.toTerminal = isatty(STDOUT_FILENO) == 1;
    session.askPassword = askPasswordAtTerminal;
    QByteArray out, err;
    const int status = run(args, session, out, err);
    // Messages name files as they were given, and a file name may hold control characters too.
    if (isatty(STDERR_FILENO) == 1) err = terminalSafe(err, LineBreaks::Keep);
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
    if (std::fflush(stdout) != 0) return ExitUnreadable;
    return status;
}
