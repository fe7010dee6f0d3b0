#pragma once
// The commands of kavrix-cli. Each writes its output and messages to the given byte arrays and
// returns the exit status.

#include <QByteArray>
#include <QStringList>

namespace kavrix::cli {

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

}  // namespace kavrix::cli
