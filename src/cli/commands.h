#pragma once
// The commands of kavrix-cli. Each writes its output and messages to the given byte arrays and
// returns the exit status.

#include <QByteArray>
#include <QStringList>

namespace kavrix::cli {

struct CheckedNoteFile;

enum ExitStatus {
    ExitOk = 0,
    ExitUsage = 1,       // wrong arguments
    ExitUnreadable = 2,  // missing or unreadable file
    ExitDamaged = 3,     // not a sound note file
    ExitNoRecord = 4,    // no note at the given record number
};

QByteArray usageText();

// args are the arguments after the program name.
int run(const QStringList& args, QByteArray& out, QByteArray& err);

// One line per note in the list's order: record number, TAB, title.
int listNotes(const QString& path, QByteArray& out, QByteArray& err);
// Title, category and attachment folder as labelled lines, an empty line, then the body.
int showNote(const QString& path, const QString& record, QByteArray& out, QByteArray& err);

// Helpers the commands share.
// A message line: "kavrix-cli: ", the text, a line break.
QByteArray message(const QString& text);
// Opens and checks the file; on a problem, writes the message and gives the exit status.
int checkFile(const QString& path, CheckedNoteFile& file, QByteArray& err);
// A title on one line: line breaks and tabs become blanks.
QByteArray oneLine(QByteArray text);

}  // namespace kavrix::cli
