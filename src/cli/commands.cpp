#include "commands.h"

#include "note_file_check.h"
#include "search_command.h"
#include "store/note_table.h"
#include "store/record_file.h"

namespace kavrix::cli {

QByteArray message(const QString& text) {
    return "kavrix-cli: " + text.toLocal8Bit() + '\n';
}

int checkFile(const QString& path, CheckedNoteFile& file, QByteArray& err) {
    file = checkNoteFile(path);
    switch (file.result) {
        case CheckResult::Ok:
            return ExitOk;
        case CheckResult::Unreadable:
            err += message(file.message);
            return ExitUnreadable;
        case CheckResult::Damaged:
            err += message(QStringLiteral("%1 is damaged: %2.").arg(path, file.message));
            return ExitDamaged;
    }
    return ExitUnreadable;
}

QByteArray oneLine(QByteArray text) {
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return text;
}

namespace {
QByteArray labelled(const char* label, const QByteArray& value) {
    return QByteArray(label) + (value.isEmpty() ? QByteArray() : " " + oneLine(value)) + '\n';
}
}  // namespace

QByteArray usageText() {
    return "Usage: kavrix-cli list FILE\n"
           "       kavrix-cli show FILE RECORD\n"
           "       kavrix-cli search FILE KEY\n"
           "\n"
           "list  prints one line per note of the note file FILE, in title order: the note's\n"
           "      record number, a tab, and its title.\n"
           "show  prints the note at record number RECORD: its title, category and attachment\n"
           "      folder, an empty line, and its body.\n"
           "search prints, as list does, the notes that hold KEY in their record number, title,\n"
           "      body or category, or in the names of their attached files or their links;\n"
           "      letter case is ignored and any part of a word matches.\n"
           "\n"
           "The file is only read, never created. It is damaged when its size is not a whole\n"
           "number of 12400-byte records or its header names records it does not hold.\n"
           "\n"
           "Exit status: 0 done, 1 wrong arguments, 2 file missing or unreadable, 3 file\n"
           "damaged, 4 no note at that record number, 5 no note holds the search key.\n";
}

int listNotes(const QString& path, QByteArray& out, QByteArray& err) {
    CheckedNoteFile file;
    if (const int status = checkFile(path, file, err)) return status;
    NoteRows table;
    QString error;
    if (!readNoteRows(path, file.lastRecord, table, &error)) {
        err += message(error);
        return ExitUnreadable;
    }
    SortNoteTable(table, 1, table.count());
    for (const NoteRow& r : table.rows)
        out += QByteArray::number(r.Record) + '\t' + oneLine(r.Title) + '\n';
    return ExitOk;
}

int showNote(const QString& path, const QString& recordText, QByteArray& out, QByteArray& err) {
    CheckedNoteFile file;
    if (const int status = checkFile(path, file, err)) return status;
    bool isNumber = false;
    const int record = recordText.toInt(&isNumber);
    if (!isNumber || record < 2 || record > file.lastRecord) {
        const QString range =
            file.lastRecord < 2
                ? QStringLiteral("it has no notes")
                : QStringLiteral("its notes are records 2 to %1").arg(file.lastRecord);
        err += message(
            QStringLiteral("%1 has no note at record %2: %3.").arg(path, recordText, range));
        return ExitNoRecord;
    }
    RecordFile f(path, RecordLength);
    QByteArray raw;
    if (!f.openReadOnly() || !f.readRecord(record, raw)) {
        err += message(f.errorString());
        return ExitUnreadable;
    }
    const NoteRecord n = unpackNoteRecord(raw);
    out += labelled("Title:", n.Title);
    out += labelled("Category:", n.Category);
    out += labelled("Attachment folder:", n.AttachFolder);
    out += '\n';
    QByteArray body = n.Body;
    body.replace("\r\n", "\n");
    out += body;
    if (!body.isEmpty() && !body.endsWith('\n')) out += '\n';
    return ExitOk;
}

int run(const QStringList& args, QByteArray& out, QByteArray& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out += usageText();
        return ExitOk;
    }
    if (args.size() == 2 && args[0] == "list") return listNotes(args[1], out, err);
    if (args.size() == 3 && args[0] == "show") return showNote(args[1], args[2], out, err);
    if (args.size() == 3 && args[0] == "search") return searchNotes(args[1], args[2], out, err);
    err += usageText();
    return ExitUsage;
}

}  // namespace kavrix::cli
