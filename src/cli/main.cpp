// kavrix-cli: lists, shows, searches and prints the notes of a note file from the command line.

#include <unistd.h>
#include <QGuiApplication>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "cli_texts.h"
#include "commands.h"
#include "password_entry.h"
#include "pdf_command.h"
#include "places/translations.h"
#include "terminal_text.h"

int main(int argc, char** argv) {
    using namespace kavrix::cli;
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    // Printing paints text: it needs Qt's GUI side, but never a display. The offscreen platform
    // whatever the environment names, and no desktop theme plugin: a session's xcb, wayland or
    // gtk3 without its display would end the program before it starts.
    std::optional<QGuiApplication> gui;
    std::optional<QCoreApplication> core;
    if (needsGui(args)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qunsetenv("QT_QPA_PLATFORMTHEME");
        // Qt's own notes about the session (no runtime folder, no display) are no concern of
        // the user's; the command reports its outcome itself.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", msg.toLocal8Bit().constData());
        });
        gui.emplace(argc, argv);
    } else {
        core.emplace(argc, argv);
    }
    // Messages and help in the user's language, as the window speaks it.
    kavrix::installTranslations(*QCoreApplication::instance());
    Session session;
    session.toTerminal = isatty(STDOUT_FILENO) == 1;
    session.askPassword = askPasswordAtTerminal;
    QByteArray out, err;
    const int status = run(args, session, out, err);
    // Messages name files as they were given, and a file name may hold control characters too.
    if (isatty(STDERR_FILENO) == 1) err = terminalSafe(err, LineBreaks::Keep);
    // Output that did not arrive whole (a full disk, a closed file) is a failure, not success.
    errno = 0;
    const bool written =
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout) == size_t(out.size());
    const bool flushed = std::fflush(stdout) == 0;
    const int writeError = errno;
    std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
    if (!written || !flushed || std::ferror(stdout)) {
        const QString reason = writeError ? QString::fromLocal8Bit(std::strerror(writeError))
                                          : Texts::tr("write error");
        const QByteArray m = message(Texts::tr("could not write the output: %1.").arg(reason));
        std::fwrite(m.constData(), 1, size_t(m.size()), stderr);
        return ExitNotWritten;
    }
    return status;
}
