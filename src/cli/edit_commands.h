#pragma once
// kavrix-cli add, set and delete: one note of FILE added, changed or deleted from a script, each
// one atomic write under the file's writer lock, as the window's Add, Save and Delete write.

#include <QByteArray>
#include <QString>
#include <optional>

namespace kavrix::cli {

struct Session;

// What add and set are given for a note: --title, --body-file and --category; a field not
// given is left as it is (set) or empty (add).
struct NoteEdit {
    std::optional<QString> title;
    std::optional<QString> bodyFile;  // "-": standard input
    std::optional<QString> category;
};

// The most read of a body file: more than a note holds whatever its blanks and line ends.
constexpr qint64 MaxBodyInput = 1 << 20;

// The texts of an edit as they are stored.
struct StoredEdit {
    std::optional<QByteArray> title, body, category;
};

// The title and body of `edit` as stored: the title trimmed of blanks, on one line; the body
// read from its file ("-": standard input), UTF-8, its one final line end left out, line ends
// stored as CR LF, trimmed of blanks. The category is trimmed, at most what the category list
// holds (30 bytes of UTF-8), and never "All Records" (checked against the category list by the
// commands). Their widths are checked against the file (see the commands: at most 60, 12000
// and 60 bytes of the file's encoding, which must hold every character). On a problem, writes
// the message and gives the exit status (ExitNotStored, or ExitUnreadable for a body file that
// can not be read).
int storedTexts(const NoteEdit& edit, StoredEdit& stored, QByteArray& err);

// Adds a note with the edit's texts after the last note of FILE and prints its record number
// (or, with --format, the note as show writes it).
int addNote(const Session& session, const QString& path, const NoteEdit& edit, QByteArray& out,
            QByteArray& err);
// Rewrites the fields given of the note at `record` (the others keep their bytes) and prints
// the record number (or the note).
int setNote(const Session& session, const QString& path, const QString& record,
            const NoteEdit& edit, QByteArray& out, QByteArray& err);
// Deletes the note at `record`: the notes after it move down one record; its attachment folder
// stays in the note folder, as the window leaves it. Prints nothing.
int deleteNote(const Session& session, const QString& path, const QString& record, QByteArray& out,
               QByteArray& err);

}  // namespace kavrix::cli
