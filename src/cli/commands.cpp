#include "commands.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include "exchange_commands.h"
#include "kavrix_version.h"
#include "merge_command.h"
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
    // The file is read as it is: an interrupted change is for the program to finish or undo.
    if (file.result != CheckResult::Unreadable && unfinishedChangePending(path))
        err += message(QStringLiteral("%1: an unfinished change is pending; it will be completed "
                                      "or undone when the file is next opened in Kavrix.")
                           .arg(path));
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

}  // namespace

QByteArray versionText() {
    return "kavrix-cli " KAVRIX_VERSION "\n";
}

namespace {
// The usage lines and the options, the head of the help text.
QByteArray synopsisText() {
    return "Usage: kavrix-cli list FILE\n"
           "       kavrix-cli show FILE RECORD\n"
           "       kavrix-cli search FILE KEY\n"
           "       kavrix-cli export FILE OUT.txt\n"
           "       kavrix-cli export --format markdown|html FILE DIR\n"
           "       kavrix-cli import TEXT NEWFILE.kvx\n"
           "       kavrix-cli pdf FILE RECORD OUT.pdf\n"
           "       kavrix-cli merge FILE OTHER.kvx\n"
           "Options:\n"
           "  --password-file PWFILE  the password of a guarded FILE is the first line of PWFILE\n"
           "  --format FORMAT         list, search, show: text (the default), tsv or json;\n"
           "                          export: tab (the default), markdown or html\n"
           "  -h, --help              show this help and exit\n"
           "  -v, --version           show the version number and exit\n"
           "  --                      ends the options: a FILE or KEY may then begin with '-'\n";
}
}  // namespace

QByteArray usageText() {
    return synopsisText() +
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
           "      ending with CR LF; UTF-8. OUT.txt is replaced once the text is written whole;\n"
           "      - is standard output, and a pipe or device is written through. A note file\n"
           "      or a symbolic link to a file is never written over. pdf writes OUT.pdf the\n"
           "      same way. With --format markdown or html, export makes the new folder DIR\n"
           "      (refused when DIR exists): one page per note with its title, body, category,\n"
           "      links and attached files (copied beside it), and index.md or index.html\n"
           "      listing the notes by category; DIR appears whole or not at all.\n"
           "import makes the new note file NEWFILE.kvx, its folder \"NEWFILE Library\" and its\n"
           "      category list beside it, from such a text (UTF-8, or Windows-1252; any line\n"
           "      ends; an RTF file gives its plain text). It never overwrites a note file or\n"
           "      takes over a note folder.\n"
           "pdf   prints the note at record number RECORD to the PDF file OUT.pdf as the\n"
           "      program prints it: \"Subject:\" and the title, a rule, and the whole body\n"
           "      over as many pages as needed. OUT.pdf is replaced whole, or left as it was\n"
           "      when it could not be written.\n"
           "merge adds to FILE every note of the note file OTHER.kvx that FILE does not hold\n"
           "      (the same title and body), with its category (added to FILE's category list\n"
           "      when missing there), a copy of its attachment folder and its links, all in\n"
           "      one atomic write, and prints \"Added N notes (M already present).\" It is\n"
           "      refused while a Kavrix window has FILE open for changes. OTHER.kvx is only\n"
           "      read; a sync program's conflict copy of FILE is merged back this way.\n"
           "\n"
           "FILE is only read, never created (merge adds to it, no other command changes it).\n"
           "It is damaged when its size is not a whole number of 12400-byte records or its\n"
           "header names records it does not hold.\n"
           "\n"
           "--format tsv writes a header line, then one line per note: record number, title,\n"
           "      category and attachment folder (and, for show, the body), tab-separated;\n"
           "      a backslash, tab, line feed or carriage return in a field is written as\n"
           "      \\\\, \\t, \\n or \\r.\n"
           "--format json writes an array of objects with the keys \"record\", \"title\",\n"
           "      \"category\" and \"attachment_folder\"; show writes one object that also has\n"
           "      \"body\". Texts are UTF-8; bytes that are not become U+FFFD.\n"
           "\n"
           "A file with a password shows nothing until the password is given: it is read from\n"
           "PWFILE, or else asked for on the terminal. For merge, the first line of PWFILE\n"
           "serves both files.\n"
           "Written to a terminal, control characters in the notes show as U+FFFD; written to\n"
           "a pipe or file, the notes' bytes are kept as they are.\n"
           "\n"
           "Exit status: 0 done, 1 wrong arguments, 2 file missing or unreadable, 3 file\n"
           "damaged, 4 no note at that record number, 5 no note holds the search key,\n"
           "6 wrong password, 7 the file has a password and none could be asked for,\n"
           "8 the new note file, its note folder or the export's DIR exists,\n"
           "9 the text holds no note,\n"
           "10 the output (standard output, text, note file or PDF) could not be written,\n"
           "11 merge: a Kavrix window or another program has FILE open for changes, or a\n"
           "   change to FILE is unfinished (open it in Kavrix first),\n"
           "12 merge: FILE can not hold the notes that would be added (at most 32766).\n";
}

int listNotes(const Session& session, const QString& path, QByteArray& out, QByteArray& err) {
    if (session.format != OutputFormat::Text) return listNotesFormatted(session, path, out, err);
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
    if (session.format != OutputFormat::Text) {
        NoteFields fields{recordText.toInt(), n.Title, n.Category, n.AttachFolder, n.Body};
        fields.body.replace("\r\n", "\n");
        out += formatNote(session, fields);
        return ExitOk;
    }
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

namespace {
// A usage error with its own message: the message and where to find help.
int usageError(const QString& text, QByteArray& err) {
    err += message(text) + synopsisText() + "Try 'kavrix-cli --help' for more information.\n";
    return ExitUsage;
}
}  // namespace

int run(const QStringList& argsIn, Session session, QByteArray& out, QByteArray& err) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption passwordFile(QStringLiteral("password-file"), QString(),
                                          QStringLiteral("PWFILE"));
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"));
    parser.addOptions({help, version, passwordFile, format});
    if (!parser.parse(QStringList{QStringLiteral("kavrix-cli")} + argsIn))
        return usageError(parser.errorText(), err);
    if (parser.isSet(help)) {
        out += usageText();
        return ExitOk;
    }
    if (parser.isSet(version)) {
        out += versionText();
        return ExitOk;
    }
    session.passwordFile = parser.value(passwordFile);
    const QStringList args = parser.positionalArguments();
    const QString command = args.value(0);
    // export takes formats of its own: the text (the default) or a folder of pages.
    static const QStringList exportFormats = {QStringLiteral("tab"), QStringLiteral("markdown"),
                                              QStringLiteral("html")};
    if (parser.isSet(format) && command == QLatin1String("export")) {
        if (!exportFormats.contains(parser.value(format)))
            return usageError(
                QStringLiteral("unknown export format '%1': use tab, markdown or html.")
                    .arg(parser.value(format)),
                err);
    } else if (parser.isSet(format)) {
        const std::optional<OutputFormat> f = parseOutputFormat(parser.value(format));
        if (!f)
            return usageError(QStringLiteral("unknown format '%1': use text, tsv or json.")
                                  .arg(parser.value(format)),
                              err);
        if (command != QLatin1String("list") && command != QLatin1String("search") &&
            command != QLatin1String("show"))
            return usageError(
                QStringLiteral("--format applies to list, search, show and export only."), err);
        session.format = *f;
    }
    // A record number is written in digits; anything else is a mistake in the command, not a
    // record the file lacks.
    if ((command == QLatin1String("show") && args.size() == 3) ||
        (command == QLatin1String("pdf") && args.size() == 4)) {
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        if (!digits.match(args[2]).hasMatch())
            return usageError(
                QStringLiteral("RECORD must be a record number, not '%1'.").arg(args[2]), err);
    }
    if (args.size() == 2 && command == "list") return listNotes(session, args[1], out, err);
    if (args.size() == 3 && command == "show") return showNote(session, args[1], args[2], out, err);
    if (args.size() == 3 && command == "search")
        return searchNotes(session, args[1], args[2], out, err);
    if (args.size() == 3 && command == "export")
        return exportNotes(session, args[1], args[2], parser.value(format), out, err);
    if (args.size() == 3 && command == "import") return importNotes(args[1], args[2], out, err);
    if (args.size() == 4 && command == "pdf")
        return printNoteToPdf(session, args[1], args[2], args[3], out, err);
    if (args.size() == 3 && command == "merge")
        return mergeNotes(session, args[1], args[2], out, err);
    err += usageText();
    return ExitUsage;
}

}  // namespace kavrix::cli
