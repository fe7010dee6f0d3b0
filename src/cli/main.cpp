// kavrix-cli: lists and shows the notes of a note file from the command line.

#include <QStringList>
#include <cstdio>

#include "commands.h"

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    QByteArray out, err;
    const int status = kavrix::cli::run(args, out, err);
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
    if (std::fflush(stdout) != 0) return kavrix::cli::ExitUnreadable;
    return status;
}
