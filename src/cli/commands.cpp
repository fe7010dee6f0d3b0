#include "commands.h"

#include <QFileInfo>

#include "exchange_commands.h"
#include "note_file_check.h"
#include "password_entry.h"
#include "pdf_command.h"
#include "search_command.h"
#include "security/password_hash.h"
#include "store/codec.h"
#include "store/note_table.h"
#include "store/record_file.h"
#include "terminal_text.h"

namespace kavrix::cli {

QByteArray message(const QString& text) {
    return "kavrix-cli: " + text.toLocal8Bit() + '\n';
}

namespace {
// Asks for the password of a guarded file and checks the entry as the program's password
// prompt does: blanks around the entry do not count, everything else does.
int passPasswordGate(const Session& session, const QString& path, const QByteArray& stored,
                     QByteArray& err) {
    std::optional<QByteArray> entry;
    if (!session.passwordFile.isEmpty()) {
        QString error;
        entry = readPasswordFile(session.passwordFile, error);
        if (!entry) {
            err += message(QStringLiteral("%1 has a password, and the password file %2 could "
                                          "not be read: %3.")
                               .arg(path, session.passwordFile, error));
            return ExitNoPassword;
        }
    } else if (session.askPassword) {
        const QByteArray name = QFileInfo(path).fileName().toLocal8Bit();
        entry =
            session.askPassword("Password for " + terminalSafe(name, LineBreaks::Replace) + ": ");
    }
    if (!entry) {
        err += message(QStringLiteral("%1 has a password: run kavrix-cli from a terminal to "
                                      "enter it, or give it with --password-file PWFILE.")
                           .arg(path));
        return ExitNoPassword;
    }
    if (!passwordMatches(stored, trimBlanks(*entry))) {
        err += message(QStringLiteral("wrong password for %1.").arg(path));
        return ExitWrongPassword;
    }
    return ExitOk;
}
}  // namespace

int checkFile(const Session& session, const QString& path, CheckedNoteFile& file, QByteArray& err) {
    file = checkNoteFile(path);
    switch (file.result) {
        case CheckResult::Ok:
            return isPasswordTitle(file.password)
                       ? passPasswordGate(session, path, file.password, err)
                       : ExitOk;
        case CheckResult::Unreadable:
            err += message(file.message);
            return ExitUnreadable;
        case CheckResult::Damaged:
            err += message(QStringLiteral("%1 is damaged: %2.").arg(path, file.message));
            return ExitDamaged;
    }
    return ExitUnreadable;
}

QByteArray oneLine(const Session& session, QByteArray text) {
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return session.toTerminal ? terminalSafe(text, LineBreaks::Replace) : text;
}

namespace {
QByteArray labelled(const Session& session, const char* label, const QByteArray& value) {
    return QByteArray(label) + (value.isEmpty() ? QByteArray() : " " + oneLine(session, value)) +
           '\n';
}

// Takes "--password-file FILE" (or "--password-file=FILE") out of the arguments; "--" ends the
// options, so a file or key may still begin with "--". False on an option without its file.
bool takeOptions(QStringList& args, Session& session) {
    const QString option = QStringLiteral("--password-file");
    for (qsizetype i = 0; i < args.size();) {
        const QString& a = args[i];
        if (a == QLatin1String("--")) {
            args.removeAt(i);
            break;
        }
        if (a == option) {
            if (i + 1 >= args.size()) return false;
            session.passwordFile = args[i + 1];
            args.remove(i, 2);
        } else if (a.startsWith(option + QLatin1Char('='))) {
            session.passwordFile = a.mid(option.size() + 1);
            args.removeAt(i);
        } else {
            ++i;
        }
    }
    return true;
}
}  // namespace

QByteArray usageText() {
    return "Usage: kavrix-cli list FILE\n"
           "       kavrix-cli show FILE RECORD\n"
           "       kavrix-cli search FILE KEY\n"
           "       kavrix-cli export FILE OUT.txt\n"
           "       kavrix-cli import TEXT NEWFILE.kvx\n"
           "       kavrix-cli pdf FILE RECORD OUT.pdf\n"
           "Option: --password-file PWFILE  the password of a guarded FILE is the first line of\n"
           "                                PWFILE\n"
           "\n"
           "list  prints one line per note of the note file FILE, in title order: the note's\n"
           "      record number, a tab, and its title.\n"
           "show  prints the note at record number RECORD: its title, category and attachment\n"
           "      folder, an empty line, and its body.\n"
           "search prints, as list does, the notes that hold KEY in their record number, title,\n"
           "      body or category, or in the names of their attached files or their links;\n"
           "      letter case is ignored and any part of a word matches.\n"
           "export writes every note of FILE, in title order, into the text file OUT.txt: one\n"
           "      line per note, the title, a tab and the body (its line breaks as two blanks),\n"
           "      ending with CR LF; UTF-8. OUT.txt is replaced once the text is written whole.\n"
           "import makes the new note file NEWFILE.kvx, its folder \"NEWFILE Library\" and its\n"
           "      category list beside it, from such a text (UTF-8, or Windows-1252; any line\n"
           "      ends; an RTF file gives its plain text). It never overwrites a note file or\n"
           "      takes over a note folder.\n"
           "pdf   prints the note at record number RECORD to the PDF file OUT.pdf as the\n"
           "      program prints it: \"Subject:\" and the title, a rule, and the whole body\n"
           "      over as many pages as needed. OUT.pdf is replaced whole, or left as it was\n"
           "      when it could not be written.\n"
           "\n"
           "FILE is only read, never created. It is damaged when its size is not a whole\n"
           "number of 12400-byte records or its header names records it does not hold.\n"
           "\n"
           "A file with a password shows nothing until the password is given: it is read from\n"
           "PWFILE, or else asked for on the terminal.\n"
           "Written to a terminal, control characters in the notes show as U+FFFD; written to\n"
           "a pipe or file, the notes' bytes are kept as they are.\n"
           "\n"
           "Exit status: 0 done, 1 wrong arguments, 2 file missing or unreadable, 3 file\n"
           "damaged, 4 no note at that record number, 5 no note holds the search key,\n"
           "6 wrong password, 7 the file has a password and none could be asked for,\n"
           "8 the new note file or its note folder exists, 9 the text holds no note,\n"
           "10 the output (text, note file or PDF) could not be written.\n";
}

int listNotes(const Session& session, const QString& path, QByteArray& out, QByteArray& err) {
    CheckedNoteFile file;
    if (const int status = checkFile(session, path, file, err)) return status;
    NoteRows table;
    QString error;
    if (!readNoteTitles(path, file.lastRecord, table, &error)) {
        err += message(error);
        return ExitUnreadable;
    }
    SortNoteTable(table, 1, table.count());
    for (const NoteRow& r : table.rows)
        out += QByteArray::number(r.Record) + '\t' + oneLine(session, r.Title) + '\n';
    return ExitOk;
}

int readNoteAt(const Session& session, const QString& path, const QString& recordText,
               NoteRecord& note, QByteArray& err) {
    CheckedNoteFile file;
    if (const int status = checkFile(session, path, file, err)) return status;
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
    note = unpackNoteRecord(raw);
    return ExitOk;
}

int showNote(const Session& session, const QString& path, const QString& recordText,
             QByteArray& out, QByteArray& err) {
    NoteRecord n;
    if (const int status = readNoteAt(session, path, recordText, n, err)) return status;
    out += labelled(session, "Title:", n.Title);
    out += labelled(session, "Category:", n.Category);
    out += labelled(session, "Attachment folder:", n.AttachFolder);
    out += '\n';
    QByteArray body = n.Body;
    body.replace("\r\n", "\n");
    if (session.toTerminal) body = terminalSafe(body, LineBreaks::Keep);
    out += body;
    if (!body.isEmpty() && !body.endsWith('\n')) out += '\n';
    return ExitOk;
}

int run(const QStringList& argsIn, Session session, QByteArray& out, QByteArray& err) {
    if (argsIn.size() == 1 && (argsIn[0] == "--help" || argsIn[0] == "-h")) {
        out += usageText();
        return ExitOk;
    }
    QStringList args = argsIn;
    if (!takeOptions(args, session)) {
        err += usageText();
        return ExitUsage;
    }
    if (args.size() == 2 && args[0] == "list") return listNotes(session, args[1], out, err);
    if (args.size() == 3 && args[0] == "show") return showNote(session, args[1], args[2], out, err);
    if (args.size() == 3 && args[0] == "search")
        return searchNotes(session, args[1], args[2], out, err);
    if (args.size() == 3 && args[0] == "export")
        return exportNotes(session, args[1], args[2], out, err);
    if (args.size() == 3 && args[0] == "import") return importNotes(args[1], args[2], out, err);
    if (args.size() == 4 && args[0] == "pdf")
        return printNoteToPdf(session, args[1], args[2], args[3], out, err);
    err += usageText();
    return ExitUsage;
}

}  // namespace kavrix::cli
