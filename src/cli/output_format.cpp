/*
 * Turns notes into the TSV and JSON outputs that other programs read. parseOutputFormat maps the
 * option's name to a format. jsonString and tsvField escape a single field. tsvRow and jsonObject
 * build one note from those fields. formatNotes and formatNote assemble the whole output, and
 * listNotesFormatted reads a note file's rows to feed formatNotes.
 */
#include "output_format.h"

#include "commands.h"
#include "note_file_check.h"
#include "store/note_table.h"
#include "terminal_text.h"

namespace kavrix::cli {

std::optional<OutputFormat> parseOutputFormat(const QString& name) {
    if (name == QLatin1String("text")) return OutputFormat::Text;
    if (name == QLatin1String("tsv")) return OutputFormat::Tsv;
    if (name == QLatin1String("json")) return OutputFormat::Json;
    return std::nullopt;
}

QByteArray jsonString(const QByteArray& text) {
    const QString s = QString::fromUtf8(text);
    QString out(QLatin1Char('"'));
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u == '"') {
            out += QLatin1String("\\\"");
        } else if (u == '\\') {
            out += QLatin1String("\\\\");
        } else if (u == '\n') {
            out += QLatin1String("\\n");
        } else if (u == '\t') {
            out += QLatin1String("\\t");
        } else if (u == '\r') {
            out += QLatin1String("\\r");
        } else if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029) {
            // Line and paragraph separators too: some JSON readers (JavaScript) refuse them raw.
            out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        } else {
            out += c;  // surrogate pairs stay together, as ill-formed input became U+FFFD
        }
    }
    out += QLatin1Char('"');
    return out.toUtf8();
}

// Works byte by byte, so the bytes of a multi-byte UTF-8 character pass through unchanged.
// Doubling the backslash keeps escapes unambiguous: the two characters \n become \\n, while a real
// line feed becomes \n.
QByteArray tsvField(const Session& session, const QByteArray& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    // Tabs and line breaks are already escaped at this point, so Replace only turns the remaining
    // control characters into U+FFFD.
    return session.toTerminal ? terminalSafe(out, LineBreaks::Replace) : out;
}

namespace {
// The column order must match TsvHeader; the body comes last so that formatNote can append
// "\tbody" to the header.
QByteArray tsvRow(const Session& session, const NoteFields& n, bool withBody) {
    QByteArray line = QByteArray::number(n.record) + '\t' + tsvField(session, n.title) + '\t' +
                      tsvField(session, n.category) + '\t' + tsvField(session, n.attachFolder);
    if (withBody) line += '\t' + tsvField(session, n.body);
    return line + '\n';
}

QByteArray jsonObject(const NoteFields& n, bool withBody) {
    QByteArray o = "{\"record\": " + QByteArray::number(n.record) +
                   ", \"title\": " + jsonString(n.title) +
                   ", \"category\": " + jsonString(n.category) +
                   ", \"attachment_folder\": " + jsonString(n.attachFolder);
    if (withBody) o += ", \"body\": " + jsonString(n.body);
    return o + '}';
}

const QByteArray TsvHeader("record\ttitle\tcategory\tattachment_folder");
}  // namespace

// Any format other than Tsv, Text included, produces JSON. With no notes, TSV still prints its
// header line, while JSON prints "[]".
QByteArray formatNotes(const Session& session, const std::vector<NoteFields>& notes) {
    QByteArray out;
    if (session.format == OutputFormat::Tsv) {
        out = TsvHeader + '\n';
        for (const NoteFields& n : notes) out += tsvRow(session, n, false);
        return out;
    }
    if (notes.empty()) return "[]\n";
    out = "[\n";
    for (size_t i = 0; i < notes.size(); ++i)
        out += "  " + jsonObject(notes[i], false) + (i + 1 < notes.size() ? ",\n" : "\n");
    return out + "]\n";
}

QByteArray formatNote(const Session& session, const NoteFields& note) {
    if (session.format == OutputFormat::Tsv)
        return TsvHeader + "\tbody\n" + tsvRow(session, note, true);
    return jsonObject(note, true) + '\n';
}

NoteFields rowFields(const NoteRow& row) {
    NoteFields n;
    n.record = row.Record;
    n.title = row.Title;
    n.category = row.Category;
    n.attachFolder = row.AttachFolder;
    return n;
}

int listNotesFormatted(const Session& session, const QString& path, QByteArray& out,
                       QByteArray& err) {
    CheckedNoteFile file;
    // A nonzero status means checkFile has already written the message.
    if (const int status = checkFile(session, path, file, err)) return status;
    NoteRows table;
    QString error;
    // Reads only up to the header's last record, as checkNoteFile computed it.
    if (!readNoteRows(path, file.lastRecord, table, &error)) {
        err += message(error);
        return ExitUnreadable;
    }
    SortNoteTable(table, 1, table.count());
    std::vector<NoteFields> notes;
    notes.reserve(table.rows.size());
    for (const NoteRow& r : table.rows) notes.push_back(rowFields(r));
    out += formatNotes(session, notes);
    return ExitOk;
}

}  // namespace kavrix::cli
