/*
 * Turns the program's argument list into one ProgramArguments result: an error text, the help or
 * version text, or a run with at most one resolved file. QCommandLineParser does the parsing, with
 * the toolkit's own options declared hidden so that they are not rejected. ResolveCommandLineFile
 * then places a relative file against the start folder. Texts meant for the user go through tr
 * under the CommandLineTexts context.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "kavrix_version.h"

namespace kavrix {

// The program's own words on the command line, in the user's language where one is loaded.
struct CommandLineTexts {
    // Gives this struct a static tr() whose translation context is kavrix::CommandLineTexts.
    Q_DECLARE_TR_FUNCTIONS(kavrix::CommandLineTexts)
};

namespace {
QString helpText() {
    return CommandLineTexts::tr(
        "Usage: kavrix [OPTION]... [FILE.kvx]\n"
        "Kavrix, a note and document database: opens the note file FILE.kvx, else the\n"
        "note file that was open when Kavrix was last closed, else a new temporary note\n"
        "file.\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version number and exit\n"
        "  --             ends the options: a FILE may then begin with '-'\n"
        "\n"
        "A relative FILE is taken from the current folder. A bare file name that is not\n"
        "there is taken from your Documents folder.\n"
        "Your notes live in ~/Documents/Kavrix Library; the settings are kept in\n"
        "~/.config/kavrix/kavrix.conf. See kavrix(1) and kavrix-cli(1).\n");
}

// Options that Qt's application object takes out of the command line itself.
void addToolkitOptions(QCommandLineParser& parser) {
    // These options take a value, so a following word such as a style name is taken as their value
    // rather than as a note file.
    const char* const withValue[] = {"platform",      "platformpluginpath",
                                     "platformtheme", "plugin",
                                     "qmljsdebugger", "qwindowgeometry",
                                     "qwindowicon",   "qwindowtitle",
                                     "session",       "display",
                                     "geometry",      "style",
                                     "stylesheet",    "title",
                                     "name",          "visual"};
    const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const char* name : flags) {
        QCommandLineOption o(QString::fromLatin1(name));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
}
}  // namespace

QString ResolveCommandLineFile(const QString& argument, const QString& startFolder) {
    if (argument.isEmpty() || QDir::isAbsolutePath(argument)) return argument;
    const QDir start(startFolder);
    const bool bareName = !argument.contains(QLatin1Char('/'));
    // "notes.kvx" absent from the start folder stays "notes.kvx"; "sub/notes.kvx" is always made
    // absolute, whether or not it exists.
    if (bareName && !QFileInfo::exists(start.filePath(argument))) return argument;
    // From /home/u/work, "../docs/./a.kvx" gives /home/u/docs/a.kvx.
    return QDir::cleanPath(start.absoluteFilePath(argument));
}

QString OutputNotWrittenText() {
    return QStringLiteral("kavrix: ") + CommandLineTexts::tr("could not write to standard output") +
           QLatin1Char('\n');
}

ProgramArguments ParseProgramArguments(const QStringList& arguments, const QString& startFolder) {
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform xcb); ours have long forms too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    addToolkitOptions(parser);

    ProgramArguments result;
    const QString tryHelp =
        CommandLineTexts::tr("Try 'kavrix --help' for more information.") + QLatin1Char('\n');
    // Fails on an unknown option or an option missing its value; the text names the problem and
    // points to --help.
    if (!parser.parse(arguments)) {
        result.action = ProgramArguments::Action::Error;
        result.text = QStringLiteral("kavrix: ") + parser.errorText() + QLatin1Char('\n') + tryHelp;
        return result;
    }
    // Help is checked before version, so -h -v prints the help.
    if (parser.isSet(help)) {
        result.action = ProgramArguments::Action::Help;
        result.text = helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = ProgramArguments::Action::Version;
        result.text = QStringLiteral("kavrix " KAVRIX_VERSION "\n");
        return result;
    }
    const QStringList files = parser.positionalArguments();
    // Two positional words are an error even when the first is a valid file; after --, a word
    // starting with '-' counts as one.
    if (files.size() > 1) {
        result.action = ProgramArguments::Action::Error;
        result.text = QStringLiteral("kavrix: ") +
                      CommandLineTexts::tr("only one note file can be opened at a time.") +
                      QLatin1Char('\n') + tryHelp;
        return result;
    }
    // Run is left as the default action; with no file, file stays empty.
    if (!files.isEmpty()) result.file = ResolveCommandLineFile(files.first(), startFolder);
    return result;
}

}  // namespace kavrix
