#pragma once
// The output formats of list, search and show: the plain text meant for reading, and TSV and
// JSON meant for other programs.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace kavrix {
struct NoteRow;
}

namespace kavrix::cli {

struct Session;

enum class OutputFormat { Text, Tsv, Json };

// "text", "tsv" or "json"; nullopt for anything else.
std::optional<OutputFormat> parseOutputFormat(const QString& name);

// The fields of one note as the formats show them.
struct NoteFields {
    int record = 0;
    QByteArray title, category, attachFolder, body;
};

// A JSON string literal for UTF-8 `text` (ill-formed bytes become U+FFFD). Every control
// character, DEL and the C1 controls are written as \u escapes, so the literal is safe on a
// terminal as well.
QByteArray jsonString(const QByteArray& text);

// One TSV field: backslash, tab, line feed and carriage return written as \\, \t, \n and \r,
// so a field never breaks the table; on a terminal, other control characters become U+FFFD.
QByteArray tsvField(const Session& session, const QByteArray& text);

// Notes as rows (list, search) in TSV or JSON: TSV has a header line, then one line per note
// (record, title, category, attachment folder); JSON is an array of objects with the keys
// "record", "title", "category" and "attachment_folder".
QByteArray formatNotes(const Session& session, const std::vector<NoteFields>& notes);
// One note (show) in TSV or JSON: as formatNotes with "body" added, JSON as a single object.
QByteArray formatNote(const Session& session, const NoteFields& note);

// The fields of a row of the note table, body left out.
NoteFields rowFields(const NoteRow& row);

// list in TSV or JSON.
int listNotesFormatted(const Session& session, const QString& path, QByteArray& out,
                       QByteArray& err);

}  // namespace kavrix::cli
