#pragma once
// The commands of kavrix-cli. Each writes its output and messages to the given byte arrays and
// returns the exit status.

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <optional>

#include "output_format.h"

namespace kavrix::cli {

struct CheckedNoteFile;
}  // namespace kavrix::cli

namespace kavrix {
struct NoteRecord;
}

namespace kavrix::cli {

enum ExitStatus {
    ExitOk = 0,
    ExitUsage = 1,       // wrong arguments
    ExitUnreadable = 2,  // missing or unreadable file
    ExitDamaged = 3,     // not a sound note file
    ExitNoRecord = 4,    // no note at the given record number
    // 5: a search found nothing (search_command.h)
    ExitWrongPassword = 6,  // the password given does not open the file
    ExitNoPassword = 7,     // the file has a password and there was no way to ask for it
    ExitExists = 8,         // import: the new note file or its note folder exists
    ExitNoData = 9,         // import: the text holds no note
    ExitNotWritten = 10,    // the output (standard output, text, note file, PDF) could not be
                            // written
    ExitLocked = 11,        // merge, add, set, delete: a window or another program has FILE
                            // open for changes, or a change to it is unfinished
    ExitFull = 12,          // merge, add: FILE can not hold the notes that would be added
    ExitNotStored = 13,     // add, set: the title, body or category can not be stored as given
};

// What the commands know of the world around them.
struct Session {
    // The output goes to a terminal: control characters in note texts are replaced.
    bool toTerminal = false;
    // The password file named with --password-file; empty when none was given.
    QString passwordFile;
    // --format: how list, search and show write their notes.
    OutputFormat format = OutputFormat::Text;
    // Asks the user for a password with this prompt; nullopt when there is no one to ask.
    std::function<std::optional<QByteArray>(const QByteArray& prompt)> askPassword;
};

QByteArray usageText();

// args are the arguments after the program name; the session's password file and output
// format are taken from them.
int run(const QStringList& args, Session session, QByteArray& out, QByteArray& err);

// One line per note in the list's order: record number, TAB, title.
int listNotes(const Session& session, const QString& path, QByteArray& out, QByteArray& err);
// Title, category and attachment folder as labelled lines, an empty line, then the body.
int showNote(const Session& session, const QString& path, const QString& record, QByteArray& out,
             QByteArray& err);

// Helpers the commands share.
// Checks the file (asking for its password) and reads the note at record number `record`; on a
// problem, writes the message and gives the exit status.
int readNoteAt(const Session& session, const QString& path, const QString& record, NoteRecord& note,
               QByteArray& err);
// The note record number `recordText` names in a file whose notes are records 2..lastRecord;
// ExitNoRecord, with the message, when it names none.
int noteRecordNumber(const QString& path, const QString& recordText, qint16 lastRecord,
                     qint16& record, QByteArray& err);
// The text of --version: "kavrix-cli", a blank, the version number, a line break.
QByteArray versionText();
// "Password for NAME: ", NAME the file's name as the terminal can show it.
QByteArray passwordPrompt(const QString& path);
// A message line: "kavrix-cli: ", the text, a line break.
QByteArray message(const QString& text);
// Opens and checks the file, and asks for its password when it has one; on a problem, writes
// the message and gives the exit status. Nothing of the file is shown before this passes.
int checkFile(const Session& session, const QString& path, CheckedNoteFile& file, QByteArray& err);
// The exit status of a checked file that can not be read or is damaged, with its message; 0
// when it is sound.
int checkStatus(const QString& path, const CheckedNoteFile& file, QByteArray& err);
// Asks for the password of the file at `path`, whose header stores `stored`, and checks the
// entry; on a problem, writes the message and gives the exit status.
int passPasswordGate(const Session& session, const QString& path, const QByteArray& stored,
                     QByteArray& err);
// A title on one line: line breaks and tabs become blanks; for a terminal, control characters
// become U+FFFD.
QByteArray oneLine(const Session& session, QByteArray text);

}  // namespace kavrix::cli
