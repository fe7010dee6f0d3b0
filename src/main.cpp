#include <QApplication>
#include <QDir>
#include <cstdio>

#include "app/desktop/termination.h"
#include "app/settings/command_line.h"
#include "app/window/main_window.h"
#include "kavrix_version.h"
#include "places/translations.h"
#include "search/fold_tables.h"

namespace {
// Writes a text for --help, --version or a command-line error; false when it could not be
// written whole.
bool writeText(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    return std::fflush(stream) == 0 && written;
}
}  // namespace

int main(int argc, char** argv) {
    using kavrix::ProgramArguments;
    // The arguments are read before anything else happens: --help and --version need no
    // display, and a relative file is taken from the folder the program was started in, before
    // start-up moves to the Documents folder.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    ProgramArguments parsed = kavrix::ParseProgramArguments(arguments, QDir::currentPath());
    if (parsed.action != ProgramArguments::Action::Run) {
        // Help and errors in the user's language; the window is never made.
        QCoreApplication words(argc, argv);
        kavrix::installTranslations(words);
        parsed = kavrix::ParseProgramArguments(arguments, QDir::currentPath());
        switch (parsed.action) {
            case ProgramArguments::Action::Help:
            case ProgramArguments::Action::Version:
                if (writeText(stdout, parsed.text)) return 0;
                writeText(stderr, kavrix::OutputNotWrittenText());
                return 1;
            case ProgramArguments::Action::Error:
                writeText(stderr, parsed.text);
                return 1;
            case ProgramArguments::Action::Run:
                break;
        }
    }

    QApplication app(argc, argv);
    // The search's folding tables, built while the window opens, not at the first search.
    kavrix::fold::prepareTablesInBackground();
    QApplication::setApplicationName(QStringLiteral("Kavrix"));
    QApplication::setApplicationVersion(QStringLiteral(KAVRIX_VERSION));
    // The desktop entry's name: Wayland compositors find the window's icon through it.
    QApplication::setDesktopFileName(QStringLiteral(KAVRIX_APP_ID));
    // Qt's dialogs (and the program, where a translation exists) speak the user's language.
    kavrix::installTranslations(app);
    kavrix::MainWindow w;
    // SIGTERM and SIGHUP (a logout, a shutdown, `kill`) keep the unsaved edits and end cleanly.
    kavrix::TerminationSignals termination;
    w.endOnTermination(termination);
    w.load(parsed.file);
    // Told to end while starting (a question was open): the event loop would never be left.
    if (w.exiting) return 0;
    return app.exec();
}
