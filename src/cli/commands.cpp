/*
 * Parses the command line and sends each command to its handler. Each handler appends its output
 * to `out` and its messages to `err`, and returns an exit status. run checks option combinations
 * first, then dispatches on the command name and the exact number of positional arguments. A
 * handler that reads a note file first passes through checkFile, which refuses unreadable, damaged
 * or half-changed files and then runs the password gate. The help text is the synopsis followed by
 * translated paragraphs.
 */
#include "commands.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include "cli_texts.h"
#include "edit_commands.h"
#include "exchange_commands.h"
#include "input_file.h"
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

// Each message line starts with the program name and ends with a newline, in the local 8-bit
// encoding. Callers append it to err.
QByteArray message(const QString& text) {
    return "kavrix-cli: " + text.toLocal8Bit() + '\n';
}

QByteArray passwordPrompt(const QString& path) {
    // The name keeps its bytes, whatever they are; only the words around it are translated.
    const QByteArray name =
        terminalSafe(QFileInfo(path).fileName().toLocal8Bit(), LineBreaks::Replace);
    // The translated text is split at its %1 and the name's bytes are put in between, so the
    // terminal-safe name never goes back through QString. For "Password for %1: " and notes.kvx
    // the result is "Password for " + "notes.kvx" + ": ". A translation without %1 gets the name
    // at its end.
    const QString text = Texts::tr("Password for %1: ");
    const qsizetype at = text.indexOf(QLatin1String("%1"));
    if (at < 0) return text.toLocal8Bit() + name;
    return text.left(at).toLocal8Bit() + name + text.mid(at + 2).toLocal8Bit();
}

// The entry is checked as the program's password prompt does: blanks around it do not count,
// everything else does.
int passPasswordGate(const Session& session, const QString& path, const QByteArray& stored,
                     QByteArray& err) {
    std::optional<QByteArray> entry;
    // A password file takes precedence over asking. When askPassword is unset, or gives no entry,
    // entry stays empty and the next test refuses.
    if (!session.passwordFile.isEmpty()) {
        QString error;
        entry = readPasswordFile(session.passwordFile, error);
        if (!entry) {
            err += message(Texts::tr("%1 has a password, and the password file %2 could "
                                     "not be read: %3.")
                               .arg(path, session.passwordFile, error));
            return ExitNoPassword;
        }
    } else if (session.askPassword) {
        entry = session.askPassword(passwordPrompt(path));
    }
    if (!entry) {
        err += message(Texts::tr("%1 has a password: run kavrix-cli from a terminal to "
                                 "enter it, or give it with --password-file PWFILE.")
                           .arg(path));
        return ExitNoPassword;
    }
    if (!passwordMatches(stored, trimBlanks(*entry))) {
        err += message(Texts::tr("wrong password for %1.").arg(path));
        return ExitWrongPassword;
    }
    return ExitOk;
}

int checkStatus(const QString& path, const CheckedNoteFile& file, QByteArray& err) {
    switch (file.result) {
        case CheckResult::Ok:
            return ExitOk;
        case CheckResult::Unreadable:
            err += message(file.message);
            return ExitUnreadable;
        case CheckResult::Damaged:
            err += message(Texts::tr("%1 is damaged: %2.").arg(path, file.message));
            return ExitDamaged;
    }
    // A result outside the three handled cases counts as unreadable.
    return ExitUnreadable;
}

int checkFile(const Session& session, const QString& path, CheckedNoteFile& file, QByteArray& err) {
    file = checkNoteFile(path);
    // A change a crash cut short is for the program to complete or undo; until then the file
    // is not what it will be (it may even look damaged), so it is not read.
    if (file.result != CheckResult::Unreadable && unfinishedChangePending(path)) {
        err += message(Texts::tr("%1: an unfinished change is pending, so the file is not read "
                                 "now; it will be completed or undone when the file is next "
                                 "opened in Kavrix.")
                           .arg(path));
        return ExitUnreadable;
    }
    // A failure is any nonzero status, so this test and the same pattern in the callers rely on
    // ExitOk being zero.
    if (const int status = checkStatus(path, file, err)) return status;
    // Only a file whose stored value passes isPasswordTitle asks for a password; any other file
    // opens at once.
    return isPasswordTitle(file.password) ? passPasswordGate(session, path, file.password, err)
                                          : ExitOk;
}

QByteArray oneLine(const Session& session, QByteArray text) {
    // Tabs and line breaks become blanks, so a title stays on one line and cannot add a column to
    // list's "record, tab, title" lines. Going to a pipe, all other bytes stay as they are.
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return session.toTerminal ? terminalSafe(text, LineBreaks::Replace) : text;
}

namespace {
QByteArray labelled(const Session& session, const char* label, const QByteArray& value) {
    // An empty value gives the label alone, such as "Category:\n"; otherwise one blank and the
    // value follow, such as "Title: Shopping\n".
    return QByteArray(label) + (value.isEmpty() ? QByteArray() : " " + oneLine(session, value)) +
           '\n';
}

}  // namespace

QByteArray versionText() {
    // KAVRIX_VERSION is a string literal joined to the others at compile time.
    return "kavrix-cli " KAVRIX_VERSION "\n";
}

namespace {
// Indents every line of `text` but the first by `width` blanks.
QString indentedAfterFirst(const QString& text, qsizetype width) {
    QString out = text;
    // For example "a\nb" with width 3 becomes "a\n   b".
    return out.replace(QLatin1Char('\n'), QLatin1Char('\n') + QString(width, QLatin1Char(' ')));
}

// The usage lines and the options, the head of the help text. The command lines are what is
// typed, in every language; the words around them are translated.
QByteArray synopsisText() {
    // An entry with an embedded line break continues its command line on a second line, which
    // indentedAfterFirst then shifts by the width of the "Usage:" prefix.
    static const char* const commands[] = {
        "kavrix-cli list FILE",
        "kavrix-cli show FILE RECORD",
        "kavrix-cli search FILE KEY",
        "kavrix-cli export FILE OUT.txt",
        "kavrix-cli export --format markdown|html FILE DIR",
        "kavrix-cli import TEXT NEWFILE.kvx",
        "kavrix-cli pdf FILE RECORD OUT.pdf",
        "kavrix-cli merge FILE OTHER.kvx",
        "kavrix-cli add FILE --title TITLE [--body-file BODYFILE]\n"
        "               [--category CAT]",
        "kavrix-cli set FILE RECORD [--title TITLE] [--body-file BODYFILE]\n"
        "               [--category CAT]",
        "kavrix-cli delete FILE RECORD",
    };
    // The first command line starts with the translated "Usage: ". Later lines start with as many
    // blanks, so a longer translation moves every command line right by the same amount.
    const QString usage = Texts::tr("Usage:") + QLatin1Char(' ');
    const QString indent(usage.size(), QLatin1Char(' '));
    QString out;
    for (const char* c : commands)
        out += (out.isEmpty() ? usage : indent) +
               indentedAfterFirst(QString::fromLatin1(c), usage.size()) + QLatin1Char('\n');
    // The options: the option in a column of 26, its meaning beside it.
    const std::pair<const char*, QString> options[] = {
        {"--password-file PWFILE", Texts::tr("the password of a guarded FILE is the first line of\n"
                                             "PWFILE (- reads it from standard input)")},
        {"--format FORMAT", Texts::tr("list, search, show, add and set write text (the\n"
                                      "default), tsv or json; export: tab (the default),\n"
                                      "markdown or html")},
        {"--title TITLE", Texts::tr("add, set: the note's title")},
        {"--body-file BODYFILE", Texts::tr("add, set: the note's body is the text of BODYFILE\n"
                                           "(- reads it from standard input)")},
        {"--category CAT", Texts::tr("add, set: the note's category, one of FILE's\n"
                                     "category list (an empty CAT: none)")},
        {"-h, --help", Texts::tr("show this help and exit")},
        {"-v, --version", Texts::tr("show the version number and exit")},
        {"--", Texts::tr("ends the options: a FILE or KEY may then begin\n"
                         "with '-'")},
    };
    // The -(column - 2) width left-aligns the option in 24 characters after two blanks, so every
    // meaning starts at column 26. A meaning's later lines are indented by 26 to match. An option
    // longer than 24 characters is not cut, and its meaning starts further right.
    constexpr int column = 26;
    out += Texts::tr("Options:") + QLatin1Char('\n');
    for (const auto& [option, meaning] : options)
        out += QStringLiteral("  %1").arg(QString::fromLatin1(option), -(column - 2)) +
               indentedAfterFirst(meaning, column) + QLatin1Char('\n');
    return out.toLocal8Bit();
}
}  // namespace

QByteArray usageText() {
    // One paragraph per message, each wrapped at 80 columns as it stands.
    const QString paragraphs[] = {
        Texts::tr(
            "list  prints one line per note of the note file FILE, in title order: the note's\n"
            "      record number, a tab, and its title.\n"
            "show  prints the note at record number RECORD: its title, category and\n"
            "      attachment folder, an empty line, and its body.\n"
            "search prints, as list does, the notes that hold KEY in their record number,\n"
            "      title, body or category, or in the names of their attached files or their\n"
            "      links; letter case is ignored and any part of a word matches.\n"),
        Texts::tr("export writes every note of FILE, in title order, into the text file OUT.txt:\n"
                  "      one line per note, the title, a tab and the body (its line breaks as two\n"
                  "      blanks), ending with CR LF; UTF-8. OUT.txt is replaced once the text is\n"
                  "      written whole; - is standard output, and a pipe or device is written\n"
                  "      through. A note file or a symbolic link to a file is never written over.\n"
                  "      pdf writes OUT.pdf the same way. With --format markdown or html, export\n"
                  "      makes the new folder DIR (refused when DIR exists): one page per note\n"
                  "      with its title, body, category, links and attached files (copied beside\n"
                  "      it), and index.md or index.html listing the notes by category; DIR\n"
                  "      appears whole or not at all.\n"),
        Texts::tr("import makes the new note file NEWFILE.kvx, its folder \"NEWFILE Library\" and\n"
                  "      its category list beside it, from such a text (UTF-8, or Windows-1252;\n"
                  "      any line ends; an RTF file gives its plain text); TEXT - is standard\n"
                  "      input. It never overwrites a note file or takes over a note folder.\n"),
        Texts::tr(
            "pdf   prints the note at record number RECORD to the PDF file OUT.pdf as the\n"
            "      program prints it: \"Subject:\" and the title, a rule, and the whole body\n"
            "      over as many pages as needed. OUT.pdf is replaced whole, or left as it was\n"
            "      when it could not be written; - is standard output.\n"),
        Texts::tr(
            "merge adds to FILE every note of the note file OTHER.kvx that FILE does not\n"
            "      hold (the same title and body), with its category (added to FILE's\n"
            "      category list when missing there), a copy of its attachment folder and\n"
            "      its links, all in one atomic write, and prints \"Added N notes (M already\n"
            "      present).\" It is refused while a Kavrix window has FILE open for changes.\n"
            "      OTHER.kvx is only read; a sync program's conflict copy of FILE is merged\n"
            "      back this way.\n"),
        Texts::tr(
            "add   adds a note after the last note of FILE, with the title TITLE, the body\n"
            "      read from BODYFILE and the category CAT (each empty when not given), and\n"
            "      prints its record number.\n"
            "set   changes the note at record number RECORD: its title, body or category,\n"
            "      whichever is given; the others stay as they are. Prints RECORD.\n"
            "delete deletes the note at record number RECORD; the notes after it move down\n"
            "      one record number. Its attachment folder stays in the note folder.\n"
            "      merge, add, set and delete each change FILE in one atomic write, and are\n"
            "      refused while a Kavrix window has FILE open for changes.\n"
            "      A title is one line of at most 60 bytes of UTF-8, a body at most 12000 (a\n"
            "      line end counting two); blanks around them are left out, and so is the one\n"
            "      line end that ends BODYFILE. A longer text is refused, never cut. BODYFILE\n"
            "      is UTF-8 text. With --format, add and set write the note as show does.\n"),
        Texts::tr(
            "FILE is only read, never created; merge, add, set and delete change it, no other\n"
            "command does.\n"
            "It is damaged when its size is not a whole number of 12400-byte records or its\n"
            "header names records it does not hold.\n"),
        Texts::tr(
            "--format tsv writes a header line, then one line per note: record number, title,\n"
            "      category and attachment folder (and, for show, the body), tab-separated;\n"
            "      a backslash, tab, line feed or carriage return in a field is written as\n"
            "      \\\\, \\t, \\n or \\r.\n"
            "--format json writes an array of objects with the keys \"record\", \"title\",\n"
            "      \"category\" and \"attachment_folder\"; show writes one object that also has\n"
            "      \"body\". Texts are UTF-8; bytes that are not become U+FFFD.\n"),
        Texts::tr("A file with a password shows nothing until the password is given: it is read\n"
                  "from PWFILE, or else asked for on the terminal. For merge, the first line of\n"
                  "PWFILE serves both files. With --password-file -, the first line of standard\n"
                  "input is the password (typed at a terminal, it is not shown); standard input\n"
                  "then gives no other text.\n"
                  "Written to a terminal, control characters in the notes show as U+FFFD; written\n"
                  "to a pipe or file, the notes' bytes are kept as they are.\n"),
        Texts::tr(
            "Exit status: 0 done, 1 wrong arguments, 2 file missing or unreadable, 3 file\n"
            "damaged, 4 no note at that record number, 5 no note holds the search key,\n"
            "6 wrong password, 7 the file has a password and none could be asked for,\n"
            "8 the new note file, its note folder or the export's DIR exists,\n"
            "9 the text holds no note,\n"
            "10 the output (standard output, text, note file or PDF) could not be written,\n"
            "11 merge, add, set, delete: a Kavrix window or another program has FILE open for\n"
            "   changes, or a change to FILE is unfinished (open it in Kavrix first),\n"
            "12 merge, add: FILE can not hold the notes that would be added (at most 32766),\n"
            "13 add, set: the title or body is longer than a note holds, the title is not one\n"
            "   line, BODYFILE is not UTF-8, or CAT is not in FILE's category list.\n"),
    };
    // Blank lines between the groups, as the help has always read.
    static const int blankBefore[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    // The synopsis comes first, then one blank line, then the paragraphs.
    QByteArray out = synopsisText() + '\n';
    for (size_t i = 0; i < std::size(paragraphs); ++i) {
        // blankBefore is indexed alongside paragraphs, so both arrays must have the same length,
        // 10 each. Here the blank lines fall before the FILE, --format, password and exit-status
        // paragraphs.
        if (blankBefore[i]) out += '\n';
        out += paragraphs[i].toLocal8Bit();
    }
    return out;
}

int listNotes(const Session& session, const QString& path, QByteArray& out, QByteArray& err) {
    // Any other format goes entirely to listNotesFormatted, which does its own file check.
    if (session.format != OutputFormat::Text) return listNotesFormatted(session, path, out, err);
    CheckedNoteFile file;
    if (const int status = checkFile(session, path, file, err)) return status;
    NoteRows table;
    QString error;
    // Titles are read up to lastRecord, the last record that checkNoteFile reported.
    if (!readNoteTitles(path, file.lastRecord, table, &error)) {
        err += message(error);
        return ExitUnreadable;
    }
    // Sorting covers rows 1..count, the order the help calls title order. Each line still shows
    // the note's record number in the file, not its place in the sorted output.
    SortNoteTable(table, 1, table.count());
    for (const NoteRow& r : table.rows)
        out += QByteArray::number(r.Record) + '\t' + oneLine(session, r.Title) + '\n';
    return ExitOk;
}

int noteRecordNumber(const QString& path, const QString& recordText, qint16 lastRecord,
                     qint16& record, QByteArray& err) {
    bool isNumber = false;
    const int n = recordText.toInt(&isNumber);
    // With lastRecord 5, only 2 to 5 are accepted, so "1" and "6" are refused. A digit string too
    // long for int fails toInt and is refused the same way. A lastRecord below 2 makes the message
    // say the file has no notes.
    if (!isNumber || n < 2 || n > lastRecord) {
        const QString range = lastRecord < 2
                                  ? Texts::tr("it has no notes")
                                  : Texts::tr("its notes are records 2 to %1").arg(lastRecord);
        err += message(Texts::tr("%1 has no note at record %2: %3.").arg(path, recordText, range));
        return ExitNoRecord;
    }
    record = qint16(n);
    return ExitOk;
}

int readNoteAt(const Session& session, const QString& path, const QString& recordText,
               NoteRecord& note, QByteArray& err) {
    CheckedNoteFile file;
    if (const int status = checkFile(session, path, file, err)) return status;
    qint16 record = 0;
    if (const int status = noteRecordNumber(path, recordText, file.lastRecord, record, err))
        return status;
    // The note is opened read-only and read as one fixed-length record of RecordLength bytes.
    RecordFile f(path, RecordLength);
    QByteArray raw;
    if (!f.openReadOnly() || !f.readRecord(record, raw)) {
        err += message(f.errorString());
        return ExitUnreadable;
    }
    // Its texts read in the file's encoding, which all its notes decide.
    TextEncoding encoding = TextEncoding::Utf8;
    QString error;
    // The encoding is read only after the record has been read, so a bad record number or an
    // unreadable record fails before this scan of the whole file.
    if (!readNoteFileEncoding(path, file.lastRecord, encoding, &error)) {
        err += message(error);
        return ExitUnreadable;
    }
    note = unpackNoteRecord(raw, encoding);
    return ExitOk;
}

int showNote(const Session& session, const QString& path, const QString& recordText,
             QByteArray& out, QByteArray& err) {
    NoteRecord n;
    if (const int status = readNoteAt(session, path, recordText, n, err)) return status;
    if (session.format != OutputFormat::Text) {
        // recordText has already passed the digits check and noteRecordNumber, so toInt gives the
        // record number actually read. The body's CR LF becomes LF, as in text output.
        NoteFields fields{recordText.toInt(), n.Title, n.Category, n.AttachFolder, n.Body};
        fields.body.replace("\r\n", "\n");
        out += formatNote(session, fields);
        return ExitOk;
    }
    out += labelled(session, "Title:", n.Title);
    out += labelled(session, "Category:", n.Category);
    out += labelled(session, "Attachment folder:", n.AttachFolder);
    out += '\n';
    // Line ends are made LF. Unlike oneLine, terminalSafe keeps the line breaks here. A final
    // newline is added only to a nonempty body that lacks one, so an empty body leaves the output
    // ending in the blank line after the labels.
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
    // The specific message comes first, then the synopsis, then a pointer to the full help.
    err += message(text) + synopsisText() +
           Texts::tr("Try 'kavrix-cli --help' for more information.").toLocal8Bit() + '\n';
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
    const QCommandLineOption title(QStringLiteral("title"), QString(), QStringLiteral("TITLE"));
    const QCommandLineOption bodyFile(QStringLiteral("body-file"), QString(),
                                      QStringLiteral("BODYFILE"));
    const QCommandLineOption category(QStringLiteral("category"), QString(),
                                      QStringLiteral("CATEGORY"));
    parser.addOptions({help, version, passwordFile, format, title, bodyFile, category});
    // QCommandLineParser takes the first element as the program name, so one is put in front.
    // Parse failures such as an unknown option or a missing value become usage errors.
    if (!parser.parse(QStringList{QStringLiteral("kavrix-cli")} + argsIn))
        return usageError(parser.errorText(), err);
    // --help is checked before --version, so with both only the help is printed. Both are checked
    // before the command and its positional arguments.
    if (parser.isSet(help)) {
        out += usageText();
        return ExitOk;
    }
    if (parser.isSet(version)) {
        out += versionText();
        return ExitOk;
    }
    // The value is empty when --password-file is not given.
    session.passwordFile = parser.value(passwordFile);
    const QStringList args = parser.positionalArguments();
    // command is empty when there is no positional argument; that case reaches the full usage at
    // the end.
    const QString command = args.value(0);
    // export takes formats of its own: the text (the default) or a folder of pages.
    static const QStringList exportFormats = {QStringLiteral("tab"), QStringLiteral("markdown"),
                                              QStringLiteral("html")};
    // For export, --format is checked against tab, markdown and html, and session.format stays as
    // it is. The raw value goes to exportNotes, and it is empty when --format is not given.
    if (parser.isSet(format) && command == QLatin1String("export")) {
        if (!exportFormats.contains(parser.value(format)))
            return usageError(Texts::tr("unknown export format '%1': use tab, markdown or html.")
                                  .arg(parser.value(format)),
                              err);
    } else if (parser.isSet(format)) {
        const std::optional<OutputFormat> f = parseOutputFormat(parser.value(format));
        if (!f)
            return usageError(
                Texts::tr("unknown format '%1': use text, tsv or json.").arg(parser.value(format)),
                err);
        // With no command at all, command is empty, so a --format given alone is also a usage
        // error here.
        if (!QStringList{"list", "search", "show", "add", "set"}.contains(command))
            return usageError(
                Texts::tr("--format applies to list, search, show, add, set and export only."),
                err);
        session.format = *f;
    }
    // Each edit field is set only when its option is given, so --category "" still counts as
    // given. The help gives that the meaning "no category".
    const bool edits = command == QLatin1String("add") || command == QLatin1String("set");
    NoteEdit edit;
    if (parser.isSet(title)) edit.title = parser.value(title);
    if (parser.isSet(bodyFile)) edit.bodyFile = parser.value(bodyFile);
    if (parser.isSet(category)) edit.category = parser.value(category);
    if (!edits && (edit.title || edit.bodyFile || edit.category))
        return usageError(
            Texts::tr("--title, --body-file and --category apply to add and set only."), err);
    // add needs a title, though it may be empty; set needs at least one of the three options.
    if (command == QLatin1String("add") && !edit.title)
        return usageError(Texts::tr("add needs the new note's title: --title TITLE."), err);
    if (command == QLatin1String("set") && !edit.title && !edit.bodyFile && !edit.category)
        return usageError(
            Texts::tr("set needs what to change: --title, --body-file or --category."), err);
    // Standard input is read once: it gives the password or a text, not both.
    if (isStandardInput(session.passwordFile) &&
        ((edit.bodyFile && isStandardInput(*edit.bodyFile)) ||
         (command == QLatin1String("import") && isStandardInput(args.value(1)))))
        return usageError(Texts::tr("standard input (-) can give the password or the text, "
                                    "not both."),
                          err);
    // A record number is written in digits; anything else is a mistake in the command, not a
    // record the file lacks.
    if ((QStringList{"show", "set", "delete"}.contains(command) && args.size() == 3) ||
        (command == QLatin1String("pdf") && args.size() == 4)) {
        // The check runs only when the argument count fits the command. It rejects a sign or
        // blanks, as in "-3", "+3" or " 3", while "007" passes and reads as 7.
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        if (!digits.match(args[2]).hasMatch())
            return usageError(Texts::tr("RECORD must be a record number, not '%1'.").arg(args[2]),
                              err);
    }
    // Dispatch needs the exact name and argument count. An unknown command, or a known one with
    // the wrong count, falls through to the end.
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
    if (args.size() == 2 && command == "add") return addNote(session, args[1], edit, out, err);
    if (args.size() == 3 && command == "set")
        return setNote(session, args[1], args[2], edit, out, err);
    if (args.size() == 3 && command == "delete")
        return deleteNote(session, args[1], args[2], out, err);
    // Here the whole help text goes to err, not just the synopsis that usageError adds.
    err += usageText();
    return ExitUsage;
}

}  // namespace kavrix::cli
