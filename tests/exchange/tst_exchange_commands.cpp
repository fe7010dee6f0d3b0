// The File menu's exchange commands through the main window: export, the file import through
// LibraryNameDialog and the Open dialog, and the paste import from the clipboard.

#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <csignal>

#include "app/dialogs/libname_dialog.h"
#include "app/document/note_document.h"
#include "categories/category_file.h"
#include "exchange_fixture.h"
#include "test_files.h"
#include "window_fixture.h"
#include "window_lists.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
using Notes = QList<FixtureNote>;
const QString ImportFilter =
    QStringLiteral("Text files (*.txt)|*.txt|Tab files (*.tab)|*.tab|All files (*.*)|*.*");
const QString PasteQuestion = QStringLiteral(
    "This operation replaces (fills) the current file with a new Kavrix file from copied text. "
    "Do you wish to continue?");
// Files may grow to `bytes` and no further while it lives, as on a full disk.
class FileSizeLimit {
  public:
    // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of ending the test
    // process. Only the soft limit is set, from a copy of the current limits, so the hard limit
    // stays as it was.
    explicit FileSizeLimit(rlim_t bytes) {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lim = old_;
        lim.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lim);
    }
    // Puts back the limits saved at construction, so writes after the scope ends may grow freely
    // again.
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }
    // Copying is deleted, so two objects can never both restore the same saved limits.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    // The limits in force before the constructor changed the soft one.
    rlimit old_{};
};

}  // namespace

// Each private slot is a test that QTest runs in turn. A slot named with _data fills the rows that
// its partner reads with QFETCH, running once per row on a new ExchangeFixture.
class TestExchangeCommands : public QObject {
    Q_OBJECT
  private slots:
    // ---- Export ----

    void exportWritesEveryNoteWhateverTheListShows() {
        // Note b has a CRLF in its body and belongs to Work; note c has a tab inside its body.
        ExchangeFixture f(Notes{{"b", "two\r\nlines", "Work"}, {"a", "first"}, {"c", "tab\there"}},
                          {"Work"});
        // With the list filtered to Work, only b shows, so the export below proves it ignores the
        // filter.
        f.w.CategoryNodeClick("Work");
        QCOMPARE(listedFiltered(f.w), QStringList{"b"});
        const QString target = f.env.path("out.txt");
        // prompt.fileNames queues the answers the file dialogs will give, one per dialog.
        f.prompt.fileNames << target;
        f.w.menuAction("MnuFileExportTab")->trigger();
        QCOMPARE(f.prompt.fileDialogFilters.last(),
                 QString("Tab delimited text files (*.txt)|*.txt"));
        // The rows come sorted by title: a, b, c. Each row is title, tab, body, CRLF. b's CRLF
        // body becomes "two  lines", with two spaces, while c's inner tab is written as it is.
        QCOMPARE(fileBytes(target), QByteArray("a\tfirst\r\nb\ttwo  lines\r\nc\ttab\there\r\n"));
        QVERIFY(f.prompt.messages.isEmpty());
    }

    void exportCancelledOrFailing() {
        ExchangeFixture f(Notes{{"a", "b"}});
        // With no file name queued, the dialog comes back empty and the export stops without any
        // message.
        f.w.menuAction("MnuFileExportTab")->trigger();  // no name chosen
        QVERIFY(f.prompt.messages.isEmpty());
        f.prompt.fileNames << f.env.path("missing/out.txt");
        f.w.menuAction("MnuFileExportTab")->trigger();
        QVERIFY2(f.prompt.lastText().startsWith(
                     QString("The file %1 could not be written: nothing was exported.\n\n")
                         .arg(f.env.path("missing/out.txt"))),
                 qPrintable(f.prompt.lastText()));
        // The system's own reason for the failure follows the blank line of the message.
        QVERIFY(f.prompt.lastText().contains("No such file or directory"));
        QCOMPARE(f.prompt.lastTitle(), QString("Error!"));
        // The export never creates the missing folder on its way.
        QVERIFY(!QFileInfo::exists(f.env.path("missing")));
    }

    // An existing text is replaced only when the user says so.
    void exportAsksBeforeReplacing_data() {
        // The answer is kept as an int in the table and turned back into PromptAnswer after
        // QFETCH.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("after");
        // Yes lets the export overwrite the file with the one note "a", body "b". No leaves "old
        // text" untouched.
        QTest::newRow("Yes") << int(PromptAnswer::Yes) << QByteArray("a\tb\r\n");
        QTest::newRow("No") << int(PromptAnswer::No) << QByteArray("old text");
    }
    void exportAsksBeforeReplacing() {
        QFETCH(int, answer);
        QFETCH(QByteArray, after);
        ExchangeFixture f(Notes{{"a", "b"}});
        const QString target = f.writeText("out.txt", "old text");
        f.prompt.fileNames << target;
        f.prompt.answers << PromptAnswer(answer);
        f.w.menuAction("MnuFileExportTab")->trigger();
        // Only the replace question appears; a successful export adds no message of its own.
        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.prompt.lastText(),
                 QString("out.txt already exists.\nDo you want to replace it?"));
        QCOMPARE(f.prompt.lastTitle(), QString("Confirm Save As"));
        QCOMPARE(fileBytes(target), after);
    }

    // A note file is never replaced by text, whatever name the dialog gives it: the user is
    // told before any question about replacing it, and nothing changes.
    void exportRefusesANoteFile_data() {
        // "open", "hard link" and "link.txt" are handled specially in the test below; any other
        // value is a file name that gets a note file written into it.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("says");
        QTest::newRow("the open note file") << "open"
                                            << "is the note file that is open.";
        QTest::newRow("the open note file by a hard link") << "hard link"
                                                           << "is the note file that is open.";
        QTest::newRow("another note file") << "Other.kvx"
                                           << "is a note file.";
        QTest::newRow("a note file named as a text") << "notes.txt"
                                                     << "is a note file.";
        QTest::newRow("a symbolic link to a text") << "link.txt"
                                                   << "is a symbolic link.";
    }
    void exportRefusesANoteFile() {
        QFETCH(QString, target);
        QFETCH(QString, says);
        ExchangeFixture f(Notes{{"a", "b"}, {"c", "d"}});
        QString chosen = f.env.path(target);
        // Chooses the path of the note file the window has open.
        if (target == "open") {
            chosen = f.path;
        } else if (target == "hard link") {
            // A POSIX hard link gives the open file's data a second path, so the export must
            // recognise the open file by more than its name.
            QVERIFY(::link(QFile::encodeName(f.path).constData(),
                           QFile::encodeName(chosen).constData()) == 0);
        } else if (target == "link.txt") {
            // link.txt points at a plain text file, so it is refused for being a symbolic link and
            // not for what it holds.
            f.writeText("text.txt", "kept");
            QVERIFY(QFile::link(f.env.path("text.txt"), chosen));
        } else {
            // A one-note file written under a .kvx or a .txt name; the "notes.txt" row shows the
            // refusal rests on content, not extension.
            writeNoteFile(chosen, {{"mine", "keep"}});
        }
        const QByteArray open = fileBytes(f.path);
        const QByteArray before = fileBytes(chosen);
        f.prompt.fileNames << chosen;
        // If the replace question were wrongly asked, this Yes would let the export overwrite the
        // file, and the byte comparisons below would catch it.
        f.prompt.answers << PromptAnswer::Yes;  // to a question that must not come
        f.w.menuAction("MnuFileExportTab")->trigger();
        // The single message is the refusal itself; no question follows it.
        QCOMPARE(f.prompt.messages.size(), 1);
        QVERIFY2(f.prompt.lastText().startsWith(chosen + " " + says),
                 qPrintable(f.prompt.lastText()));
        QCOMPARE(fileBytes(f.path), open);
        QCOMPARE(fileBytes(chosen), before);
        // The symbolic link stays a link and is not replaced by a regular file.
        QCOMPARE(QFileInfo(chosen).isSymLink(), target == "link.txt");
    }

    // ---- Markdown and HTML folders ----

    // File > Export > "Markdown folder…" and "HTML folder…": the new folder asked for, a page
    // per note with its attached files beside it and an index, and the user told how many
    // notes went where; a name that exists is refused and what has it stays as it was.
    void exportPagesFolder_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("ext");
        // Each row names the menu item, its caption, the folder dialog's title and the page
        // extension.
        QTest::newRow("Markdown") << "MnuFileExportMarkdown" << QString("&Markdown folder…")
                                  << "Export to a New Markdown Folder"
                                  << ".md";
        QTest::newRow("HTML") << "MnuFileExportHtml" << QString("&HTML folder…")
                              << "Export to a New HTML Folder"
                              << ".html";
    }
    void exportPagesFolder() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QString, ext);
        // Note b has the category Work and the attachment folder 20050109; note a has neither.
        ExchangeFixture f(Notes{{"b", "two\r\nlines", "Work", "20050109"}, {"a", "first"}},
                          {"Work"});
        // b's attachments sit in the open file's "Work Library" folder, under the name of the
        // note's attachment folder.
        const QString attach = f.env.library() + "Work Library/20050109";
        QVERIFY(QDir().mkpath(attach));
        QVERIFY(writeFileBytes(attach + "/photo.png", "picture"));
        QAction* action = f.w.menuAction(item);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        // Sharing a parent with the tab export puts the new items in the same Export menu.
        QCOMPARE(action->parent(), f.w.menuAction("MnuFileExportTab")->parent());
        const QString target = f.env.path("pages");
        f.prompt.fileNames << target;
        action->trigger();
        QCOMPARE(f.prompt.fileDialogTitles.last(), title);
        // Sorted by name: one page per note, "b files" holding b's attachments, and the index. a
        // has no attachments, so there is no "a files".
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
                 QStringList({"a" + ext, "b files", "b" + ext, "index" + ext}));
        QCOMPARE(fileBytes(target + "/b files/photo.png"), QByteArray("picture"));
        // In Markdown, b's CRLF becomes a backslash line break. The space in "b files" is written
        // %20 in both the link and the image.
        if (ext == ".md")
            QCOMPARE(fileBytes(target + "/b.md"),
                     QByteArray("# b\n\nCategory: Work\n\ntwo\\\nlines\n\n## Files\n\n"
                                "- [photo.png](b%20files/photo.png)\n\n"
                                "  ![photo.png](b%20files/photo.png)\n"));
        // Exactly one message reports the count of notes, 2, and the new folder.
        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.prompt.lastText(),
                 QString("Notes exported: 2. They are in the new folder %1.").arg(target));
        QCOMPARE(f.prompt.lastTitle(), QString("Export"));

        // Saved so the refused second export can be shown to leave the index as it was.
        const QByteArray index = fileBytes(target + "/index" + ext);
        f.prompt.fileNames << target;
        action->trigger();
        QCOMPARE(f.prompt.messages.size(), 2);
        QCOMPARE(f.prompt.lastText(),
                 QString("%1 exists: the export makes a new folder of its own. Please choose a "
                         "new name.")
                     .arg(target));
        QCOMPARE(f.prompt.lastTitle(), QString("Error!"));
        QCOMPARE(fileBytes(target + "/index" + ext), index);

        // Nothing is queued, so the folder dialog returns empty and no third message appears.
        action->trigger();  // no name chosen: nothing happens
        QCOMPARE(f.prompt.messages.size(), 2);
    }

    // A folder that can not be written: the folder and the system's reason, nothing left.
    void exportPagesFolderFails() {
        ExchangeFixture f(Notes{{"a", "b"}});
        const QString target = f.env.path("missing/pages");
        f.prompt.fileNames << target;
        f.w.menuAction("MnuFileExportHtml")->trigger();
        // The message names the target, then the missing parent folder as the reason.
        QCOMPARE(f.prompt.lastText(),
                 QString("The folder %1 could not be written: nothing was exported.\n\n"
                         "The folder %2 does not exist.")
                     .arg(target, f.env.path("missing")));
        QCOMPARE(f.prompt.lastTitle(), QString("Error!"));
        QVERIFY(!QFileInfo::exists(f.env.path("missing")));
    }

    // ---- File import ----

    // An import that fails for want of room says so: the file it was making and the system's
    // reason, never "in use by another program"; and nothing of it is left.
    void fileImportOnAFullDisk() {
        ExchangeFixture f(Notes{{"old", "note"}});
        QByteArray text;
        // Forty lines, each a title and the body "Body", make forty notes.
        for (int i = 0; i < 40; ++i) text += "Title " + QByteArray::number(i) + "\tBody\r\n";
        f.prompt.fileNames << f.writeText("in.txt", text);
        {
            // At 12400 bytes a record (508400 / 41), 100000 bytes hold eight whole records, 99200
            // bytes, so the write fails inside the ninth.
            FileSizeLimit full(100000);  // the note file needs 41 records, 508400 bytes
            importAs(f.w, "Big");
        }
        const QString made = f.userFiles() + "Big.kvx";
        QVERIFY2(f.prompt.lastText().startsWith("The note file " + made +
                                                " could not be made: "
                                                "nothing was imported."),
                 qPrintable(f.prompt.lastText()));
        // qt_error_string(EFBIG) is the system's text for the error a write returns once SIGXFSZ
        // is ignored.
        QVERIFY2(f.prompt.lastText().contains(qt_error_string(EFBIG)),
                 qPrintable(f.prompt.lastText()));
        QVERIFY(!f.prompt.lastText().contains("in use by another program"));
        // Even hidden entries are listed, so any scratch file or folder left by the failed import
        // would show up here.
        QCOMPARE(
            QDir(f.userFiles())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList());
        // The failed import leaves the previously open note file open.
        QCOMPARE(f.w.document().CurrentFilePath(), f.path);
    }

    // Titles and bodies cut to fit a note are counted for the user, in the unit of the limit:
    // bytes (a title of 40 "é" keeps 30 of them).
    void fileImportSaysWhatWasCut() {
        ExchangeFixture f(Notes{{"old", "note"}});
        // Forty U+00E9 characters take 80 bytes in UTF-8, over the 60-byte title limit, so 30
        // characters (60 bytes) are kept.
        const QString accented(40, QChar(0xE9));
        f.prompt.fileNames << f.writeText(
            "in.txt", QByteArray("Short\t") + QByteArray(12500, 'x') + "\r\n" +
                          QByteArray(61, 't') + "\t" + QByteArray(13000, 'y') + "\r\nFine\tok\r\n" +
                          accented.toUtf8() + "\tb\r\n");
        importAs(f.w, "Cut");
        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.prompt.lastText(),
                 QString("Notes with a title longer than a note holds (60 bytes): 2. The text "
                         "that did not fit was left out.\n\nNotes with a body longer than a "
                         "note holds (12000 bytes): 2. The text that did not fit was left out."));
        QCOMPARE(f.w.document().CurrentFilePath(), f.userFiles() + "Cut.kvx");
        // Cutting shortens notes but never drops one: all four lines become notes.
        QCOMPARE(listed(f.w).size(), 4);
        QVERIFY(listed(f.w).contains(accented.left(30)));
    }

    // What a killed import left in the UserFiles folder is no obstacle to the next one there.
    void fileImportAfterOneCutShort() {
        ExchangeFixture f(Notes{{"old", "note"}});
        // A scratch folder as an interrupted import might leave it, holding a partial note folder
        // and a 5000-byte note file.
        const QString scratch = f.userFiles() + ".kavrix-import-00000000000000cc.kavrix-tmp/";
        QVERIFY(QDir().mkpath(scratch + "Again Library"));
        QVERIFY(writeFileBytes(scratch + "Again.kvx", QByteArray(5000, 'x')));
        // A stray file that only shares the scratch prefix.
        QVERIFY(writeFileBytes(f.userFiles() + ".kavrix-import-Zz9Yy8", QByteArray(100, 'y')));
        f.prompt.fileNames << f.writeText("in.txt", "a\tb\r\n");
        importAs(f.w, "Again");
        // The leftovers neither block the import nor bring any message.
        QVERIFY(f.prompt.messages.isEmpty());
        // (The open file's lock lives in the runtime folder, not beside it.)
        QCOMPARE(
            QDir(f.userFiles())
                .entryList({"Again*", ".kavrix-*"}, QDir::AllEntries | QDir::Hidden, QDir::Name),
            (QStringList{"Again Library", "Again.kvx"}));
        QCOMPARE(f.w.document().CurrentFilePath(), f.userFiles() + "Again.kvx");
    }

    // An import killed after its note file took its name is finished when that file opens: its
    // note folder, with the category list, is moved into place.
    void openingFinishesAnImportCutShort() {
        ExchangeFixture f(Notes{{"old", "note"}});
        // The scratch folder here lies in the library folder, where the file to be opened will
        // sit.
        const QString scratch = f.env.library() + ".kavrix-import-00000000000000dd.kavrix-tmp/";
        QVERIFY(QDir().mkpath(scratch + "Landed Library"));
        qint16 count = 0;
        // Builds a category log with two names in the scratch note folder, passing the same count
        // variable to both calls.
        QVERIFY(appendCategory(scratch + "Landed Library/category.log", "All Records", count));
        QVERIFY(appendCategory(scratch + "Landed Library/category.log", "Ideas", count));
        writeNoteFile(scratch + "Landed.kvx", {{"landed", "whole"}});
        const QString landed = f.env.library() + "Landed.kvx";
        // A hard link gives the scratch note file its final name while the scratch folder still
        // holds the note folder, as if the import stopped between those two steps.
        QVERIFY(::link(QFile::encodeName(scratch + "Landed.kvx").constData(),
                       QFile::encodeName(landed).constData()) == 0);
        f.w.files().OpenNoteFile(landed, "Landed.kvx");
        QCOMPARE(f.w.document().CurrentFilePath(), landed);
        // Opening removed the scratch folder once its contents were moved into place.
        QVERIFY(!QFileInfo::exists(scratch));
        QCOMPARE(readCategoryNames(f.env.library() + "Landed Library/category.log", &count),
                 (QStringList{"All Records", "Ideas"}));
        f.w.CategoryNodeClick("Ideas");
        // Ideas came from the moved category log; no note belongs to it, so the filtered list is
        // empty.
        QCOMPARE(listedFiltered(f.w), QStringList());
    }

    void fileImportMakesAndOpensTheNewFile() {
        ExchangeFixture f(Notes{{"old", "note"}});
        // LF line ends, two blank lines that add no note, and a last line with no tab, which
        // becomes the title "Mid" with an empty body.
        const QString text = f.writeText("in.txt", "Zeta\tlast\nAlpha\tfirst\n\n\nMid");
        f.prompt.fileNames << text;
        // The name's outer spaces are dropped: the file is made as "Imported.kvx".
        importAs(f.w, " Imported ");
        QCOMPARE(f.prompt.fileDialogTitles.last(), QString("Open"));
        QCOMPARE(f.prompt.fileDialogFilters.last(), ImportFilter);
        QVERIFY(f.prompt.messages.isEmpty());
        const QString made = f.userFiles() + "Imported.kvx";
        QVERIFY(QFileInfo(made).isFile());
        qint16 count = 0;
        // A new file's category log holds only "All Records".
        QCOMPARE(readCategoryNames(f.userFiles() + "Imported Library/category.log", &count),
                 QStringList{"All Records"});
        QCOMPARE(f.w.windowTitle(), QString("Kavrix - Imported.kvx"));
        QCOMPARE(f.w.document().CurrentFilePath(), made);
        QCOMPARE(listed(f.w), (QStringList{"Alpha", "Mid", "Zeta"}));
        // The editor shows the body of Alpha, the first note in the sorted list.
        QCOMPARE(editorPane(f.w)->findChild<QPlainTextEdit*>("Text2")->toPlainText(),
                 QString("first"));
        // Three notes fill records 2 to 4, and record 1 is expected to carry 4. The paste test
        // likewise finds LastRecord 4 for three notes.
        QCOMPARE(noteRecordAt(made, 1).RecordNumber, qint16(4));
    }

    // A rich-text file contributes its plain text.
    void fileImportOfRichText() {
        ExchangeFixture f(Notes{{"old", "note"}});
        // \'e9 gives é, \tab separates title from body, and each \par ends a line, so the notes
        // are Café with the body "bold text", and Two with no body.
        f.prompt.fileNames << f.writeText("in.rtf",
                                          "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 "
                                          "Caf\\'e9\\tab bold {\\b text}\\par Two\\par}");
        importAs(f.w, "Rich");
        QVERIFY(f.prompt.messages.isEmpty());
        QCOMPARE(listed(f.w), (QStringList{"Café", "Two"}));
        // Record 2 is the first note written, the Café line.
        QCOMPARE(noteRecordAt(f.userFiles() + "Rich.kvx", 2).Body, QByteArray("bold text"));
    }

    void fileImportThatChangesNothing_data() {
        QTest::addColumn<QString>("chosen");  // "" cancels the Open dialog
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // An empty name queues nothing, so the Open dialog is cancelled. The expected text and
        // title are empty, as no message comes.
        QTest::newRow("cancelled") << QString() << QByteArray() << QString() << QString();
        QTest::newRow("no data") << "in.txt" << QByteArray("   ") << "No data found."
                                 << "Error!";
        // The file and the reason, never a file "in use".
        QTest::newRow("unreadable")
            << "folder" << QByteArray() << "The file @ could not be read: it is a folder."
            << "Error";
    }
    void fileImportThatChangesNothing() {
        QFETCH(QString, chosen);
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        QFETCH(QString, title);
        ExchangeFixture f(Notes{{"old", "note"}});
        if (chosen == "folder")
            QDir().mkpath(f.env.path(chosen));
        else if (!chosen.isEmpty())
            f.writeText(chosen, text);
        // For the cancelled row nothing is queued, so the dialog returns no file.
        if (!chosen.isEmpty()) f.prompt.fileNames << f.env.path(chosen);
        importAs(f.w, "Never");
        // For rows without @ the replace changes nothing.
        QCOMPARE(f.prompt.lastText(), QString(message).replace("@", f.env.path(chosen)));
        QCOMPARE(f.prompt.lastTitle(), title);
        // Neither the note file nor its note folder may be left behind.
        QVERIFY(!QFileInfo::exists(f.userFiles() + "Never.kvx"));
        QVERIFY(!QFileInfo::exists(f.userFiles() + "Never Library"));
        QCOMPARE(f.w.windowTitle(), QString("Kavrix - Work.kvx"));
        QCOMPARE(f.w.document().CurrentFilePath(), f.path);
        QCOMPARE(listed(f.w), QStringList{"old"});
    }

    void fileImportRefusesATakenName() {
        ExchangeFixture f(Notes{{"old", "note"}});
        // The UserFiles folder may not exist yet in a new fixture, so it is made before the clash
        // is planted.
        QDir().mkpath(f.userFiles());
        QVERIFY(writeFileBytes(f.userFiles() + "Taken.kvx", "mine"));
        importAs(f.w, "Taken");
        QCOMPARE(f.prompt.lastText(),
                 QString("There is a duplicate file. Please use a different name."));
        QCOMPARE(fileBytes(f.userFiles() + "Taken.kvx"), QByteArray("mine"));
        // The name clash is caught before the Open dialog is ever shown.
        QVERIFY(f.prompt.fileDialogTitles.isEmpty());
    }

    // ---- Paste import ----

    void pasteFillsAOneNoteFile() {
        ExchangeFixture f(Notes{{"Enter Subject Title", "Enter notes here.", "Work", "F1"}},
                          {"Work"});
        // Three notes: T2 and T1 with bodies, the blank line skipped, then T3 with none.
        QGuiApplication::clipboard()->setText("T2\tB2\r\nT1\tB1\r\n\r\nT3");
        f.prompt.answers << PromptAnswer::Yes;
        f.w.menuAction("MnuFileImportPaste")->trigger();
        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.prompt.messages[0].text, PasteQuestion);
        QCOMPARE(f.prompt.messages[0].title, QString("Please Note!"));
        QCOMPARE(f.prompt.messages[0].buttons, PromptButtons::YesNo);
        QCOMPARE(listed(f.w), (QStringList{"T1", "T2", "T3"}));
        // Three notes fill records 2 to 4.
        QCOMPARE(f.w.document().LastRecord(), qint16(4));
        // The first line replaced the note, which keeps its category and folder.
        const NoteRecord first = noteRecordAt(f.path, 2);
        QCOMPARE(first.Title, QByteArray("T2"));
        QCOMPARE(first.Category, QByteArray("Work"));
        QCOMPARE(first.AttachFolder, QByteArray("F1"));
        // Notes added after the first get no category.
        QCOMPARE(noteRecordAt(f.path, 3).Category, QByteArray());
        // Pasting fills the open file in place, so the window keeps its file name.
        QCOMPARE(f.w.windowTitle(), QString("Kavrix - Work.kvx"));
    }

    void pasteThatChangesNothing_data() {
        QTest::addColumn<int>("notes");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("answer");  // to the question, when it is asked
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // Refused before the question, naming the file (%1) and why.
        QTest::newRow("two notes")
            << 2 << "a\tb\r\n"
            << int(PromptAnswer::Yes)
            << "The file %1 holds 2 notes: copied text only fills a file that holds one note. "
               "Please create a new Kavrix file before continuing."
            << "Error...";
        QTest::newRow("five notes")
            << 5 << "a\tb\r\n"
            << int(PromptAnswer::Yes)
            << "The file %1 holds 5 notes: copied text only fills a file that holds one note. "
               "Please create a new Kavrix file before continuing."
            << "Error...";
        // Answering No leaves the question as the last message, with nothing changed.
        QTest::newRow("answered No") << 1 << "a\tb\r\n"
                                     << int(PromptAnswer::No) << PasteQuestion << "Please Note!";
        // After Yes, an empty clipboard gives "No data found." and changes nothing.
        QTest::newRow("nothing copied") << 1 << "" << int(PromptAnswer::Yes) << "No data found."
                                        << "Error!";
    }
    void pasteThatChangesNothing() {
        QFETCH(int, notes);
        QFETCH(QString, clipboard);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QList<FixtureNote> list;
        // Builds the requested number of notes, "note 1" … "note N", each with its number as its
        // body.
        for (int i = 1; i <= notes; ++i)
            list << FixtureNote{"note " + QByteArray::number(i), QByteArray::number(i)};
        ExchangeFixture f(list);
        // Only the refused rows name the file, written with the platform's separators.
        if (message.contains("%1")) message = message.arg(QDir::toNativeSeparators(f.path));
        const QByteArray before = fileBytes(f.path);
        QGuiApplication::clipboard()->setText(clipboard);
        f.prompt.answers << PromptAnswer(answer);
        f.w.menuAction("MnuFileImportPaste")->trigger();
        QCOMPARE(f.prompt.lastText(), message);
        QCOMPARE(f.prompt.lastTitle(), title);
        // In every row the file on disk stays byte for byte as it was.
        QCOMPARE(fileBytes(f.path), before);
        QCOMPARE(listed(f.w).size(), notes);
    }

    // Unsaved edits are asked about first: Cancel keeps them and changes nothing.
    void pasteAsksAboutUnsavedEdits() {
        ExchangeFixture f(Notes{{"one", "1"}});
        // Typing into the title leaves unsaved changes in the shown note.
        f.typeTitle(" edited");
        QVERIFY(f.w.document().NoteDirty());
        const QByteArray before = fileBytes(f.path);
        QGuiApplication::clipboard()->setText("new\tnote\r\n");
        // Yes answers the paste question, then Cancel answers the question about unsaved edits
        // that follows it.
        f.prompt.answers << PromptAnswer::Yes << PromptAnswer::Cancel;
        f.w.menuAction("MnuFileImportPaste")->trigger();
        QCOMPARE(f.prompt.messages.size(), 2);
        QVERIFY(
            f.prompt.messages[1].text.startsWith("The shown note has changes that are not saved."));
        QCOMPARE(fileBytes(f.path), before);
        // After Cancel the note still has its unsaved changes, and the typed text remains in the
        // title field.
        QVERIFY(f.w.document().NoteDirty());
        QCOMPARE(editorPane(f.w)->findChild<QLineEdit*>("Text1")->text(), QString("one  edited"));
    }
};

// QTEST_MAIN supplies main(), which creates the application and runs every test slot. The moc file
// is included because the class with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestExchangeCommands)
#include "tst_exchange_commands.moc"
