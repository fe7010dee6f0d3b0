#pragma once
// The command line of the kavrix program: --help, --version, and at most one note file.

#include <QString>
#include <QStringList>

namespace kavrix {

struct ProgramArguments {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    // Run: the note file to open, resolved against the start folder; empty when none.
    QString file;
    // Help, Version: the text for standard output; Error: the message for standard error.
    QString text;
};

// The file argument as the program will use it. An absolute path is kept. A relative path
// is taken from `startFolder` (the folder the program was started in) when it names a folder
// or the file is there; a bare name that is not there is kept as given, so that start-up
// looks for it in the Documents folder.
QString ResolveCommandLineFile(const QString& argument, const QString& startFolder);

// Parses the arguments (the first is the program's name). The toolkit's own options
// (-platform, -style, ...) are accepted and left for it to handle.
ProgramArguments ParseProgramArguments(const QStringList& arguments, const QString& startFolder);
// The line said when --help or --version could not be written.
QString OutputNotWrittenText();

}  // namespace kavrix
