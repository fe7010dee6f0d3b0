// The File menu's commands that change the open file: new, open and save as.

#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <QTest>
#include <optional>

#include "app/commands/file_commands.h"
#include "app/dialogs/libname_dialog.h"
#include "app/document/category_commands.h"
#include "app/document/note_attachments.h"
#include "app/document/note_document.h"
#include "app/panes/panes.h"
#include "app/window/main_window.h"
#include "categories/category_file.h"
#include "crash_at.h"
#include "exchange/file_merge.h"
#include "note_fixtures.h"
#include "scripted_prompt.h"
#include "store/note_file.h"
#include "store/note_file_health.h"
#include "store/note_file_lock.h"
#include "store/note_table.h"
#include "store/record_journal.h"
#include "test_env.h"
#include "test_files.h"
#include "window_fixture.h"
#include "window_lists.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// Drives a MainWindow through its File menu, toolbar and start-up load path with Qt Test, then
// checks what reached disk, the window caption, the note list and the messages the ScriptedPrompt
// collected. Each test builds a WindowFixture, or its own TestEnv, ScriptedPrompt and MainWindow,
// so files live in scratch library and documents folders. Answers and file names are put into the
// prompt before an action is triggered, because the command reads them while it runs instead of
// showing real dialogs. Data-driven cases pair an X_data slot with X through QFETCH. openLibname
// triggers File > New and returns the LibraryNameDialog child it finds, or null when none was
// made.
LibraryNameDialog* openLibname(MainWindow& w) {
    w.menuAction("MnuFileNew")->trigger();
    return w.findChild<LibraryNameDialog*>();
}
}  // namespace

// Each private slot is one Qt Test case that QTEST_MAIN runs in turn; a slot named X_data supplies
// rows, and X runs once for each row.
class TestFileCommands : public QObject {
    Q_OBJECT
  private slots:

    // A padded name goes through the whole New path: the file, its " Library" folder, a category
    // list holding only "All Records", the caption and the starter note.
    void newFileCreatesFileFolderAndStarterNote() {
        // With noFileNamed the window starts on Temp.kvx, as the caption check in libnameRefusals
        // shows.
        WindowFixture fx(noFileNamed);
        auto [env, prompt, w] = fx.parts();
        LibraryNameDialog* dlg = openLibname(w);
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QString("Enter Library Name"));
        QCOMPARE(child<QLabel>(dlg, "Banner")->text(),
                 QString("Create a new Kavrix file and folder library."));
        QCOMPARE(child<QLabel>(dlg, "Label1")->text(), QString("Library Name"));
        // The spaces around "Work" must be trimmed; otherwise the checks below would look for "
        // Work .kvx" and fail.
        child<QLineEdit>(dlg, "Text1")->setText("  Work ");
        // OK may close or delete the dialog, so a QPointer guards the later check against a
        // dangling pointer, and QTRY_VERIFY polls until the dialog is gone or hidden.
        QPointer<LibraryNameDialog> guard(dlg);
        child<QPushButton>(dlg, "OKButton")->click();
        QTRY_VERIFY(!guard || !guard->isVisible());
        // An empty message list means the name passed every check without a word to the user.
        QVERIFY(prompt.messages.isEmpty());
        QVERIFY(QFile::exists(env.library() + "Work.kvx"));
        QVERIFY(QFileInfo(env.library() + "Work Library").isDir());
        // readCategoryNames fills count through the pointer; this test compares only the names.
        qint16 count = 0;
        QCOMPARE(readCategoryNames(env.library() + "Work Library/category.log", &count),
                 QStringList({"All Records"}));
        QCOMPARE(w.windowTitle(), QString("Kavrix - Work.kvx"));
        QCOMPARE(listed(w), QStringList({"Enter Subject Title"}));
        QCOMPARE(editorPane(w)->findChild<QPlainTextEdit*>("Text2")->toPlainText(),
                 QString("Enter notes here."));
    }

    // A row with an empty message has only its title compared, since the test asserts no wording
    // for those names; libraryNameRule checks the name rule directly.
    void libnameRefusals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("blank") << "   "
                               << "Please enter a library name."
                               << "Error";
        // Example.kvx already sits in the fixture's library, which saveAsToExistingFileRefuses and
        // the "example" row of filesItMadeAreNeverCalledDamaged also rely on.
        QTest::newRow("duplicate") << "Example"
                                   << "There is a duplicate file. Please use a different name."
                                   << "Duplicate File";
        QTest::newRow("path") << "../Escape"
                              << ""
                              << "Error";
        QTest::newRow("separator") << "sub/name"
                                   << ""
                                   << "Error";
        QTest::newRow("leading dot") << ".hidden"
                                     << ""
                                     << "Error";
        QTest::newRow("control character") << QString("bad\x01name") << ""
                                           << "Error";
    }
    void libnameRefusals() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, title);
        WindowFixture fx(noFileNamed);
        auto [env, prompt, w] = fx.parts();
        // Both folder listings are taken before the click and compared after it, so a refused name
        // such as "../Escape" must create no file or folder in either place.
        const QStringList before =
            QDir(env.library()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QStringList docsBefore =
            QDir(env.documents()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        LibraryNameDialog* dlg = openLibname(w);
        child<QLineEdit>(dlg, "Text1")->setText(name);
        child<QPushButton>(dlg, "OKButton")->click();
        // Exactly one message: the refusal is told once and the command goes no further.
        QCOMPARE(prompt.messages.size(), 1);
        if (!message.isEmpty()) QCOMPARE(prompt.lastText(), message);
        QCOMPARE(prompt.lastTitle(), title);
        // The dialog stays visible so the user can correct the name, and this test closes it with
        // Cancel at the end.
        QVERIFY(dlg->isVisible());  // the dialog stays open for a correction
        QCOMPARE(QDir(env.library()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QCOMPARE(QDir(env.documents()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 docsBefore);
        // An unchanged caption shows the document is still on the temporary file.
        QCOMPARE(w.windowTitle(), QString("Kavrix - Temp.kvx"));
        child<QPushButton>(dlg, "CancelButton")->click();
    }

    // A new file never takes over the note folder another file left behind.
    void newFileAndSaveAsRefuseATakenNoteFolder() {
        WindowFixture fx(noFileNamed);
        auto [env, prompt, w] = fx.parts();
        // Two bare folders with no .kvx beside them stand for note folders left behind: "Orphan"
        // is tried through New and "Other" through Save As.
        QVERIFY(QDir().mkpath(env.library() + "Orphan Library"));
        QVERIFY(QDir().mkpath(env.library() + "Other Library"));
        LibraryNameDialog* dlg = openLibname(w);
        child<QLineEdit>(dlg, "Text1")->setText("Orphan");
        child<QPushButton>(dlg, "OKButton")->click();
        QCOMPARE(prompt.lastText(),
                 QString("There is already a note folder named Orphan Library. Please use a "
                         "different name."));
        QVERIFY(dlg->isVisible());
        QVERIFY(!QFile::exists(env.library() + "Orphan.kvx"));
        child<QPushButton>(dlg, "CancelButton")->click();

        // Save As takes its target from prompt.fileNames instead of a real file dialog.
        prompt.fileNames = {env.library() + "Other.kvx"};
        w.menuAction("MnuFileSaveAs")->trigger();
        QCOMPARE(prompt.lastText(),
                 QString("There is already a note folder named Other Library. Please save as a "
                         "different name."));
        QVERIFY(!QFile::exists(env.library() + "Other.kvx"));
        // The document still names Temp.kvx, so the refused Save As did not switch files.
        QCOMPARE(w.document().CurrentFileName(), QString("Temp.kvx"));
    }

    // "work.kvx.kvx" gets a folder of its own instead of writing into "work Library".
    void aDoubleExtensionGetsItsOwnFolder() {
        WindowFixture fx(noFileNamed);
        auto [env, prompt, w] = fx.parts();
        LibraryNameDialog* dlg = openLibname(w);
        child<QLineEdit>(dlg, "Text1")->setText("Example.kvx");
        child<QPushButton>(dlg, "OKButton")->click();
        QVERIFY(prompt.messages.isEmpty());
        // The note folder comes from the whole typed name plus " Library/", so "Example.kvx" gives
        // "Example.kvx Library/" and not the example file's own "Example Library/".
        QCOMPARE(w.document().NoteFolder(), env.library() + "Example.kvx Library/");
        QVERIFY(QFile::exists(env.library() + "Example.kvx Library/category.log"));
        // The example's list holds more than one category; a fresh list written over it would hold
        // only "All Records" and drop the size to 1.
        QCOMPARE(
            readCategoryNames(env.library() + "Example Library/category.log", nullptr).size() > 1,
            true);  // the example's own list is untouched
    }

    // Before another file opens or the file is copied, the shown note's edits are saved,
    // dropped or kept, as the user answers; nothing is lost without a word.
    void unsavedEditsBeforeAnotherFile_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<QByteArray>("stored");
        // Four commands times three answers make twelve rows. Yes stores "typed", while No and
        // Cancel leave the stored body at "Body"; only Cancel stops the command.
        for (const char* c : {"MnuFileNew", "MnuFileOpen", "MnuHelpExample", "MnuFileSaveAs"}) {
            QTest::addRow("%s yes", c) << c << PromptAnswer::Yes << true << QByteArray("typed");
            QTest::addRow("%s no", c) << c << PromptAnswer::No << true << QByteArray("Body");
            QTest::addRow("%s cancel", c)
                << c << PromptAnswer::Cancel << false << QByteArray("Body");
        }
    }
    void unsavedEditsBeforeAnotherFile() {
        QFETCH(QString, command);
        QFETCH(PromptAnswer, answer);
        QFETCH(bool, goesOn);
        QFETCH(QByteArray, stored);
        WindowFixture fx;
        TestEnv& env = fx.env;
        ScriptedPrompt& prompt = fx.prompt;
        // Record 2 is the first note, since record 1 is the header, whose RecordNumber counts the
        // last record (filesItMadeAreNeverCalledDamaged checks this). noteRecordAt(path, 2)
        // therefore reads the one note written here.
        const QString path = fx.writeFile({{"Title", "Body"}});
        const QString other = writeNoteFile(env.library() + "Other.kvx", {{"other", "o"}});
        MainWindow& w = fx.w;
        w.load(path);
        auto* body = editorPane(w)->findChild<QPlainTextEdit*>("Text2");
        body->setFocus();
        // Selecting all and then typing replaces "Body" with "typed", which marks the note dirty
        // (NoteDirty 1).
        body->selectAll();
        QTest::keyClicks(body, "typed");
        QCOMPARE(w.document().NoteDirty(), qint16(1));
        prompt.answers = {answer};
        // Save As gets a new name because it refuses an existing file (see
        // saveAsToExistingFileRefuses); the other commands are given Other.kvx to open.
        prompt.fileNames = {command == "MnuFileSaveAs" ? env.library() + "Copy.kvx" : other};
        w.menuAction(command)->trigger();
        // Only the first message is examined: the save question must come before anything the
        // command itself asks.
        QVERIFY(prompt.messages.size() >= 1);
        QCOMPARE(prompt.messages.first().buttons, PromptButtons::YesNoCancel);
        QVERIFY(prompt.messages.first().text.startsWith(
            "The shown note has changes that are not saved. Do you want to save them"));
        // The file on disk shows the answer: "typed" after Yes, and still "Body" after No or
        // Cancel.
        QCOMPARE(noteRecordAt(path, 2).Body, stored);
        if (!goesOn) {
            // Nothing happened: the edits are still there, unsaved.
            QCOMPARE(body->toPlainText(), QString("typed"));
            QCOMPARE(w.document().NoteDirty(), qint16(1));
            QCOMPARE(w.document().CurrentFilePath(), path);
            // Cancel stops File > New before its name dialog is made.
            QVERIFY(!w.findChild<LibraryNameDialog*>());
            return;
        }
        if (command == "MnuFileNew") QVERIFY(w.findChild<LibraryNameDialog*>());
        if (command == "MnuFileOpen") QCOMPARE(w.document().CurrentFilePath(), other);
        if (command == "MnuHelpExample")
            QCOMPARE(w.document().CurrentFileName(), QString("Example.kvx"));
        // After No, the copy and the editor both show "Body": the dropped edit is not only left
        // out of the copy but also reverted on screen, and the note is clean again.
        if (command == "MnuFileSaveAs") {
            // The copy holds the note as it stands and the editor agrees with it.
            QCOMPARE(noteRecordAt(env.library() + "Copy.kvx", 2).Body, stored);
            QCOMPARE(body->toPlainText(), QString::fromUtf8(stored));
            QCOMPARE(w.document().NoteDirty(), qint16(0));
        }
    }

    // Notes written into the temporary file are never wiped: File > Exit asks, closing by the
    // frame keeps them, and the next start opens them again.
    void temporaryFileNotesAreKept_data() {
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("tempKept");
        // Yes (Save As to Saved.kvx) and No both end the program and remove Temp.kvx; Cancel keeps
        // the program running and the file in place.
        QTest::newRow("yes saves as") << PromptAnswer::Yes << true << false;
        QTest::newRow("no discards") << PromptAnswer::No << true << false;
        QTest::newRow("cancel stays") << PromptAnswer::Cancel << false << true;
    }
    void temporaryFileNotesAreKept() {
        QFETCH(PromptAnswer, answer);
        QFETCH(bool, ended);
        QFETCH(bool, tempKept);
        // Built by hand instead of with WindowFixture, so one window can be destroyed and a second
        // opened over the same files.
        TestEnv env;
        ScriptedPrompt prompt;
        const QString temp = env.library() + "Temp.kvx";
        {
            MainWindow w;
            // A load with no path falls on the temporary file, as the next line checks.
            w.load(QString());
            QCOMPARE(w.document().CurrentFilePath(), temp);
            // At first the temporary file holds only the starter note, so it counts as holding no
            // notes of the user's.
            QVERIFY(!NoteDocument::holdsUserNotes(temp));
            w.AddNote();
            w.document().setNoteDirty();
            QVERIFY(w.document().SaveNote("My first note", "words", true));
            w.close();  // the frame: the file stays as it is
        }
        QVERIFY(NoteDocument::holdsUserNotes(temp));
        MainWindow w;
        w.load(QString());
        // The second window lists the starter note and the saved one, so nothing was reset between
        // runs.
        QCOMPARE(listed(w), QStringList({"Enter Subject Title", "My first note"}));
        prompt.answers = {answer};
        prompt.fileNames = {env.library() + "Saved.kvx"};
        w.menuAction("MnuFileExit")->trigger();
        QCOMPARE(prompt.messages.first().text,
                 QString("The temporary file holds notes that are not saved under a name. Do you "
                         "want to save them?"));
        // exiting shows whether File > Exit went through after the answer.
        QCOMPARE(w.exiting, ended);
        QCOMPARE(QFile::exists(temp), tempKept);
        // In Saved.kvx the starter note is record 2, so the user's note is record 3.
        if (answer == PromptAnswer::Yes)
            QCOMPARE(noteRecordAt(env.library() + "Saved.kvx", 3).Title,
                     QByteArray("My first note"));
    }

    // A start that falls back to the temporary file opens the notes in it instead of
    // resetting it.
    void fallbackToTheTemporaryFileKeepsItsNotes() {
        WindowFixture fx;
        TestEnv& env = fx.env;
        // Temp.kvx already holds a note before the window loads anything.
        fx.writeFile({{"kept", "in temp"}}, -1, "Temp.kvx");
        MainWindow& w = fx.w;
        // A path that does not exist makes the load fall back to Temp.kvx, which must open with
        // its note instead of being reset.
        w.load(env.path("missing/none.kvx"));
        QCOMPARE(w.windowTitle(), QString("Kavrix - Temp.kvx"));
        QCOMPARE(listed(w), QStringList({"kept"}));
    }

    void aBadFileNamedAtStartIsReported_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("opensReadOnly");
        // Folders, FIFOs, dangling links and a negative count fall back to the temporary file; a
        // size that is no whole number of records (1000 % 12400 = 1000) or a count past the end
        // opens read-only.
        QTest::newRow("folder") << "folder"
                                << "it is a folder" << false;
        QTest::newRow("link to a FIFO") << "fifo"
                                        << "it is a pipe (FIFO), not a file" << false;
        QTest::newRow("dangling link") << "dangling"
                                       << "it is a link to a file that is not there" << false;
        QTest::newRow("random bytes") << "random"
                                      << "its size (1000 bytes) is not a whole number of "
                                         "12400-byte records"
                                      << true;
        QTest::newRow("negative count")
            << "negative"
            << "its header says the last record is -5, but it holds 2 records" << false;
        QTest::newRow("count past the end")
            << "past"
            << "its header says the last record is 9, but it holds 2 records" << true;
    }
    void aBadFileNamedAtStartIsReported() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QFETCH(bool, opensReadOnly);
        WindowFixture fx;
        TestEnv& env = fx.env;
        ScriptedPrompt& prompt = fx.prompt;
        QDir().mkpath(env.library());
        const QString named = env.path("Bad.kvx");
        // real is the path the message must name: the pipe itself for the FIFO case, and the named
        // path in every other case.
        QString real = named;
        if (kind == "folder") {
            QVERIFY(QDir().mkpath(named));
        } else if (kind == "fifo") {
            real = env.path("pipe");
            // mkfifo returns 0 on success; the link to it is made next so the named path is only a
            // link.
            QCOMPARE(::mkfifo(QFile::encodeName(real).constData(), 0644), 0);
            QVERIFY(QFile::link(real, named));
        } else if (kind == "dangling") {
            QVERIFY(QFile::link(env.path("nowhere.kvx"), named));
        } else if (kind == "random") {
            QVERIFY(writeFileBytes(named, QByteArray(1000, 0x5a)));
        } else {
            // The header count is forced to -5 or 9 over one note, so the file holds 2 records
            // (header plus note) and disagrees with its header.
            writeNoteFile(named, kind == "negative" ? qint16(-5) : qint16(9), {{"one", "1"}});
        }
        // Bytes are kept only for the cases that write file contents; for the other cases before
        // stays empty, which also skips the last comparison.
        const QByteArray before = kind == "random" || kind == "negative" || kind == "past"
                                      ? fileBytes(named)
                                      : QByteArray();
        MainWindow& w = fx.w;
        w.load(named);
        QCOMPARE(prompt.messages.size(), 1);
        // QVERIFY2 prints the actual message when the reason is not found in it.
        QVERIFY2(prompt.lastText().contains(reason), qPrintable(prompt.lastText()));
        // Named as the file it is: a link's target.
        QVERIFY(prompt.lastText().contains(real));
        QCOMPARE(prompt.lastTitle(), QString("Error"));
        // A read-only open keeps the bad file as the document, gives the same reason in
        // whyReadOnly, and writes nothing to it.
        if (opensReadOnly) {
            QCOMPARE(w.document().CurrentFilePath(), named);
            QVERIFY(w.document().readOnly());
            QVERIFY(w.document().whyReadOnly().contains(reason));
            QCOMPARE(fileBytes(named), before);
        } else {
            QCOMPARE(w.windowTitle(), QString("Kavrix - Temp.kvx"));
        }
        if (!before.isEmpty()) QCOMPARE(fileBytes(named), before);
    }

    // A crash left a journal, then the file changed on another machine: the journal does not
    // belong to the file as it is, so opening it applies nothing, sets the journal aside and
    // says so.
    void aJournalOfAnotherFileStateIsToldAndNeverApplied() {
        WindowFixture fx;
        TestEnv& env = fx.env;
        ScriptedPrompt& prompt = fx.prompt;
        QDir().mkpath(env.library());
        QList<FixtureNote> notes;
        // Thirty-nine notes, "note 01" to "note 39", make 40 records with the header, the first
        // count passed to deleteNoteRecord.
        for (int i = 1; i <= 39; ++i)
            notes.append(FixtureNote{QString("note %1").arg(i, 2, 10, QChar('0')).toUtf8(), "x"});
        const QString path = writeNoteFile(env.library() + "Synced.kvx", notes);
        const QByteArray before = fileBytes(path);
        // A delete near the end goes through the journal; crashed just before it is retired.
        int steps = 0;
        // The first delete runs to the end with a hook that keeps the last step number, so the
        // crash below can be placed by counting back from it.
        testing::setRecordFileStepHook([&](int s) { steps = s; });
        QVERIFY(deleteNoteRecord(path, 40, 38));
        testing::setRecordFileStepHook({});
        // The original bytes go back before the delete is repeated, so the crashed run starts from
        // the same file.
        QVERIFY(writeFileBytes(path, before));
        // Crashing three steps before the last stops the delete after its journal is written but
        // before it is retired, as the check below confirms.
        QVERIFY(crashAt(steps - 3, [&] { deleteNoteRecord(path, 40, 38); }));
        QVERIFY(QFile::exists(journalPathFor(path)));
        // What the other machine wrote arrives in place of the file.
        const QString theirs = writeNoteFile(env.library() + "theirs.tmp",
                                             {{"one", "1"}, {"two", "2"}, {"four", "4"}});
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(theirs, path));
        const QByteArray arrived = fileBytes(path);
        MainWindow& w = fx.w;
        w.load(path);
        // Told in the window's notice bar, never in a box that would take the keyboard.
        QCOMPARE(prompt.messages.size(), 0);
        QCOMPARE(notices(w).size(), 1);
        QVERIFY2(notices(w).first().startsWith(
                     "An unfinished change of " + path +
                     " was found that does not belong to the file as it is now; it was set "
                     "aside as "),
                 qPrintable(notices(w).first()));
        // The arrived file stays byte for byte, the journal is gone from its usual path, and the
        // list shows the other machine's three notes in alphabetical order.
        QCOMPARE(fileBytes(path), arrived);
        QVERIFY(!QFile::exists(journalPathFor(path)));
        QCOMPARE(listed(w), QStringList({"four", "one", "two"}));
    }

    // A merge that appends notes, killed at each of its disk steps (a record write cut at a
    // sector boundary leaves a file whose size is no whole number of records): the next open
    // puts back what the journal holds before it judges the file, so the file and its category
    // list are as before the merge (or as after it), open for changes, with no word of damage.
    void aMergeKilledAtAnyStepIsRepairedAtTheNextOpen() {
        const QList<FixtureNote> theirs = {
            {"from away", "a", "Travel"}, {"second", "b", "Travel"}, {"third", "c", "Garden"}};
        bool tornSeen = false;
        int step = 1;
        // The loop crashes the merge at step 1, 2, 3 and so on, with fresh files each time, until
        // a step number lies past the merge's last disk step and the merge finishes.
        for (;; ++step) {
            WindowFixture fx;
            QDir().mkpath(fx.env.library() + "Work Library");
            const QString path = writeNoteFile(fx.env.library() + "Work.kvx",
                                               {{"mine", "m", "Home"}, {"other", "o"}});
            const QString categories = fx.env.library() + "Work Library/category.log";
            qint16 count = 0;
            // The category list starts with "All Records" and "Home", so a repaired list can be
            // compared byte for byte with this one.
            for (const char* c : {AllRecordsName, "Home"})
                QVERIFY(appendCategory(categories, QByteArray(c), count));
            const QString source = writeNoteFile(fx.env.path("Theirs.kvx"), theirs);
            const QByteArray before = fileBytes(path), listBefore = fileBytes(categories);
            std::optional<FileMergeResult> done;
            // crashAt returns true when the merge was stopped at that step, and false when it ran
            // to the end and filled done.
            const bool crashed = crashAt(step, [&] { done = mergeNoteFiles(path, source); });
            if (!crashed) {
                QVERIFY(done && done->ok());
                break;
            }
            // A size that is no whole number of records means this step cut a record write short;
            // at least one step must do that.
            if (QFileInfo(path).size() % RecordLength != 0) tornSeen = true;
            // Loading is what repairs the file, so every following check is about the state the
            // open leaves behind.
            fx.w.load(path);
            QVERIFY2(fx.prompt.messages.isEmpty(),
                     qPrintable(QString("step %1: %2").arg(step).arg(fx.prompt.lastText())));
            QCOMPARE(fx.w.document().CurrentFilePath(), path);
            QVERIFY2(!fx.w.document().readOnly(), qPrintable(QString("step %1").arg(step)));
            QVERIFY(!unfinishedChangePending(path));
            // There are only two allowed results. If the file is byte for byte as before, its
            // category list must be too. Otherwise all five notes are listed and the size is whole
            // records again.
            if (fileBytes(path) == before) {
                QCOMPARE(fileBytes(categories), listBefore);
                QCOMPARE(listed(fx.w), QStringList({"mine", "other"}));
            } else {
                QCOMPARE(listed(fx.w),
                         QStringList({"from away", "mine", "other", "second", "third"}));
                QCOMPARE(QFileInfo(path).size() % RecordLength, qint64(0));
            }
        }
        // Without a torn step, the test would never have shown a repair of a cut record write.
        QVERIFY2(tornSeen, "no step left a record write cut short");
        // The merge must have been crashed at three or more steps before one run finished, so the
        // loop tested more than a trivial path.
        QVERIFY(step > 3);
    }

    void aNoteFileNamedThroughALinkOpensItsTarget() {
        WindowFixture fx;
        TestEnv& env = fx.env;
        ScriptedPrompt& prompt = fx.prompt;
        const QString target = fx.writeFile({{"kept", "safe"}}, -1, "Real.kvx");
        const QString link = env.path("Shortcut.kvx");
        QVERIFY(QFile::link(target, link));
        MainWindow& w = fx.w;
        // A load through a symbolic link works on the target: its path, its name in the caption,
        // and a file open for changes.
        w.load(link);
        QVERIFY(prompt.messages.isEmpty());
        QCOMPARE(w.document().CurrentFilePath(), target);
        QVERIFY(!w.document().readOnly());
        QCOMPARE(w.windowTitle(), QString("Kavrix - Real.kvx"));
        QCOMPARE(listed(w), QStringList({"kept"}));
        // The link itself is still a link afterwards and was not replaced by a file.
        QVERIFY(QFileInfo(link).isSymLink());
        // The Open dialog follows a link the same way.
        const QString other = writeNoteFile(env.library() + "Other.kvx", {{"other", "o"}});
        QVERIFY(QFile::link(other, env.path("OtherLink.kvx")));
        prompt.fileNames = {env.path("OtherLink.kvx")};
        w.menuAction("MnuFileOpen")->trigger();
        QCOMPARE(w.document().CurrentFilePath(), other);
        QCOMPARE(listed(w), QStringList({"other"}));
    }

    // A file Kavrix opened is never called damaged afterwards: opening a never-written file (a
    // new empty one, the example file after it was removed) makes the record its header now
    // counts, and a file left with that count over its header alone (by an earlier version)
    // opens as the empty note it is.
    void filesItMadeAreNeverCalledDamaged_data() {
        QTest::addColumn<QString>("kind");
        // Three ways a file can be never written or barely written; each must open as one blank
        // note, with no message and not read-only.
        QTest::newRow("new empty file") << "empty";
        QTest::newRow("example file removed") << "example";
        QTest::newRow("counted but not made") << "counted";
    }
    void filesItMadeAreNeverCalledDamaged() {
        QFETCH(QString, kind);
        WindowFixture fx(noFileNamed);
        auto [env, prompt, w] = fx.parts();
        QString f = env.library() + "Fresh.kvx";
        if (kind == "empty") {
            // A zero-byte file, as an empty new file would be.
            QVERIFY(writeFileBytes(f, QByteArray()));
        } else if (kind == "counted") {
            // writeNoteFile with a count of 2 and no notes, cut to its first RecordLength bytes,
            // leaves a header that counts 2 over a file of 1 record.
            QVERIFY(writeFileBytes(f, fileBytes(writeNoteFile(f, 2, {})).left(RecordLength)));
        }
        if (kind == "example") {
            f = env.library() + "Example.kvx";
            QVERIFY(QFile::remove(f));
            // Help > Example is expected to make the removed example file again.
            w.menuAction("MnuHelpExample")->trigger();
        } else {
            prompt.fileNames = {f};
            w.menuAction("MnuFileOpen")->trigger();
        }
        QVERIFY2(prompt.messages.isEmpty(), qPrintable(prompt.lastText()));
        QCOMPARE(w.document().CurrentFilePath(), f);
        QVERIFY(!w.document().readOnly());
        // One untitled row: the blank note the open created.
        QCOMPARE(listed(w), QStringList({""}));
        // The header now counts record 2, the blank note.
        QCOMPARE(noteRecordAt(f, 1).RecordNumber, qint16(2));
        // Header plus note give two records. The "counted" case is not held to that size, since it
        // opens as it stands.
        if (kind != "counted") QCOMPARE(QFileInfo(f).size(), qint64(2) * RecordLength);

        // Opened again (after another file), it is the same sound file.
        prompt.fileNames = {writeNoteFile(env.library() + "Other.kvx", {{"o", "p"}})};
        w.menuAction("MnuFileOpen")->trigger();
        QCOMPARE(w.windowTitle(), QString("Kavrix - Other.kvx"));
        // Checked while another file is open, diagnoseNoteFile must find the file sound.
        QVERIFY(diagnoseNoteFile(f).sound());
        prompt.fileNames = {f};
        w.menuAction("MnuFileOpen")->trigger();
        QVERIFY2(prompt.messages.isEmpty(), qPrintable(prompt.lastText()));
        QCOMPARE(w.document().CurrentFilePath(), f);
        QVERIFY(!w.document().readOnly());
        QCOMPARE(listed(w), QStringList({""}));
    }

    void openCancelledChangesNothing() {
        WindowFixture fx(noFileNamed);
        auto [env, prompt, w] = fx.parts();
        // No file name is scripted, so the Open dialog yields none, as Cancel would.
        w.menuAction("MnuFileOpen")->trigger();
        QCOMPARE(prompt.fileDialogTitles, QStringList({"Open"}));
        QCOMPARE(prompt.fileDialogDirs, QStringList({env.library()}));
        // The filter string is checked as the command passes it.
        QCOMPARE(prompt.fileDialogFilters, QStringList({"Kavrix files (*.kvx)|*.kvx"}));
        QCOMPARE(w.windowTitle(), QString("Kavrix - Temp.kvx"));
        QCOMPARE(w.document().CurrentFileName(), QString("Temp.kvx"));
    }

    void openWithUnsavedTempEdits_data() {
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("tempSaved");
        // Yes saves the temporary file and then runs Save As to Copy.kvx instead of opening the
        // chosen file; No opens Other.kvx without saving; Cancel stays on Temp.kvx.
        QTest::newRow("yes saves, then save as")
            << PromptAnswer::Yes << "Kavrix - Copy.kvx" << true;
        QTest::newRow("no opens the chosen file")
            << PromptAnswer::No << "Kavrix - Other.kvx" << false;
        QTest::newRow("cancel changes nothing")
            << PromptAnswer::Cancel << "Kavrix - Temp.kvx" << false;
    }
    void openWithUnsavedTempEdits() {
        QFETCH(PromptAnswer, answer);
        QFETCH(QString, caption);
        QFETCH(bool, tempSaved);
        WindowFixture fx(noFileNamed);
        auto [env, prompt, w] = fx.parts();
        const QString other = writeNoteFile(env.library() + "Other.kvx", {{"other", "o"}});
        // setPlainText alone is enough to mark the note dirty, as the next line checks.
        editorPane(w)->findChild<QPlainTextEdit*>("Text2")->setPlainText("typed in temp");
        QCOMPARE(w.document().NoteDirty(), qint16(1));
        prompt.answers = {answer};
        prompt.fileNames = {answer == PromptAnswer::Yes ? env.library() + "Copy.kvx" : other};
        // The toolbar's Open goes down the same path as the menu's Open.
        w.toolbarAction("open")->trigger();
        QCOMPARE(prompt.messages.first().text,
                 QString("The Temp file will not be saved. Do you want to save this file?"));
        QCOMPARE(prompt.messages.first().title, QString("Warning!"));
        // Edits kept (Cancel) keep the caption's modified mark; its placeholder aside, the
        // caption names the file shown.
        QCOMPARE(w.isWindowModified(), answer == PromptAnswer::Cancel);
        // Qt shows "[*]" as the modified mark, so it is removed before the caption is compared.
        QCOMPARE(w.windowTitle().remove(QStringLiteral("[*]")), caption);
        NoteRows rows;
        // Temp.kvx is read back to see whether Yes saved the edit into it before Save As ran.
        readNoteRows(env.library() + "Temp.kvx", 2, rows, nullptr);
        QCOMPARE(rows.row(1).Body == "typed in temp", tempSaved);
        if (answer == PromptAnswer::Yes) {
            QVERIFY(QFile::exists(env.library() + "Copy.kvx"));
            QCOMPARE(prompt.fileDialogTitles, QStringList({"Save As"}));
        }
    }

    void aFileInUseOpensReadOnlyWhenAsked_data() {
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<QString>("caption");
        QTest::newRow("yes opens it read-only")
            << PromptAnswer::Yes << "Kavrix - Busy.kvx (read-only)";
        // Yes opens the busy file read-only; No keeps the temporary file.
        QTest::newRow("no keeps the open file") << PromptAnswer::No << "Kavrix - Temp.kvx";
    }
    void aFileInUseOpensReadOnlyWhenAsked() {
        QFETCH(PromptAnswer, answer);
        QFETCH(QString, caption);
        WindowFixture fx(noFileNamed);
        auto [env, prompt, w] = fx.parts();
        const QString f = writeNoteFile(env.library() + "Busy.kvx", {{"busy", "b"}});
        // An exclusive lock held here stands for another window; resetting it later lets go.
        auto otherWindow = NoteFileLock::acquireExclusive(f);
        QVERIFY(otherWindow);
        const QByteArray before = fileBytes(f);
        prompt.answers = {answer};
        prompt.fileNames = {f};
        w.menuAction("MnuFileOpen")->trigger();
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages.first().text,
                 f + " is open for changes in another window or program.\n\n"
                     "Do you want to open it read-only?");
        QCOMPARE(prompt.messages.first().title, QString("File In Use"));
        QCOMPARE(w.windowTitle(), caption);
        const bool readOnly = answer == PromptAnswer::Yes;
        QCOMPARE(w.document().readOnly(), readOnly);
        // Each editing action is disabled when, and only when, the file is read-only.
        for (const char* key : {"add", "save", "delete", "cat"})
            QCOMPARE(w.toolbarAction(key)->isEnabled(), !readOnly);
        for (const char* name : {"MnuEditAdd", "MnuEditDelete", "MnuOptionsPassword"})
            QCOMPARE(w.menuAction(name)->isEnabled(), !readOnly);
        QCOMPARE(editorPane(w)->findChild<QPlainTextEdit*>("Text2")->isReadOnly(), readOnly);
        QCOMPARE(editorPane(w)->findChild<QLineEdit*>("Text1")->isReadOnly(), readOnly);
        if (readOnly) {
            QCOMPARE(listed(w), QStringList({"busy"}));
            QVERIFY(w.findChild<QLabel*>("PanelNotes")->text().startsWith("Read-only: "));
            // A command reached some other way still changes nothing, and says why.
            prompt.messages.clear();
            // DeleteNote called directly does not go through the disabled menu, yet it still
            // refuses and says why in one message.
            QVERIFY(!w.document().DeleteNote());
            QCOMPARE(prompt.messages.size(), 1);
            QVERIFY(prompt.messages.first().text.contains("read-only"));
        }
        // Neither answer wrote anything to the busy file.
        QCOMPARE(fileBytes(f), before);
        // Once the other window lets go, opening it again gives a file open for changes.
        otherWindow.reset();
        prompt.messages.clear();
        prompt.fileNames = {f};
        w.menuAction("MnuFileOpen")->trigger();
        QVERIFY(prompt.messages.isEmpty());
        QCOMPARE(w.windowTitle(), QString("Kavrix - Busy.kvx"));
        QVERIFY(w.toolbarAction("add")->isEnabled());
        QVERIFY(!editorPane(w)->findChild<QPlainTextEdit*>("Text2")->isReadOnly());
        // The read-only notice went with the file it was about.
        QVERIFY2(!w.panelText("Notes").contains("Read-only"), qPrintable(w.panelText("Notes")));
    }

    // The lock file of the open file removed from outside (a cleaner of the runtime folder):
    // the window makes it again within a second, so a second window gets the file read-only;
    // when another was quicker, the window says it is read-only now instead of refusing the
    // next save without a word.
    void aRemovedLockFileIsTakenAgainAtOnce_data() {
        QTest::addColumn<bool>("anotherIsQuicker");
        QTest::newRow("taken again") << false;
        QTest::newRow("another window was quicker") << true;
    }
    void aRemovedLockFileIsTakenAgainAtOnce() {
        QFETCH(bool, anotherIsQuicker);
        // The fixture opens Held.kvx with one note, "h", so the window holds its lock from the
        // start.
        WindowFixture fx({{"held", "h"}}, -1, "Held.kvx");
        MainWindow& w = fx.w;
        const QString f = fx.path;
        QCOMPARE(w.windowTitle(), QString("Kavrix - Held.kvx"));
        const QString lockFile = lockPathFor(f);
        QVERIFY(QFile::exists(lockFile));
        QVERIFY(QFile::remove(lockFile));
        std::optional<NoteFileLock> other;
        if (anotherIsQuicker) {
            // Another lock taken before the window can take it back must make the window read-only
            // within the 1000 ms the test allows.
            other = NoteFileLock::acquireExclusive(f);
            QVERIFY(other);
            QTRY_VERIFY_WITH_TIMEOUT(w.document().readOnly(), 1000);
            QCOMPARE(w.windowTitle(), QString("Kavrix - Held.kvx (read-only)"));
            QVERIFY(editorPane(w)->findChild<QPlainTextEdit*>("Text2")->isReadOnly());
            QVERIFY(!w.toolbarAction("save")->isEnabled());
            return;
        }
        // Left alone, the window makes the lock file again within the same second, after which an
        // exclusive lock is refused with the in-use reason.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lockFile), 1000);
        QString why;
        QVERIFY(!NoteFileLock::acquireExclusive(f, &why));
        QVERIFY2(why.contains("open for changes in another window or program"), qPrintable(why));
        QVERIFY(!w.document().readOnly());
        QCOMPARE(w.windowTitle(), QString("Kavrix - Held.kvx"));
        // The window's next save goes through.
        auto* body = editorPane(w)->findChild<QPlainTextEdit*>("Text2");
        body->setFocus();
        body->moveCursor(QTextCursor::End);
        // Typing " kept" at the end of "h" makes "h kept", which the save must write to record 2.
        QTest::keyClicks(body, " kept");
        fx.prompt.messages.clear();
        w.SaveNote();
        QVERIFY2(fx.prompt.messages.isEmpty(), qPrintable(fx.prompt.lastText()));
        QCOMPARE(noteRecordAt(f, 2).Body, QByteArray("h kept"));
    }

    void aFileThatMayNotBeWrittenOpensReadOnly() {
        // The root user passes every permission check, so the read-only case cannot occur and the
        // test is skipped.
        if (::geteuid() == 0) QSKIP("root may write every file");
        WindowFixture fx(noFileNamed);
        auto [env, prompt, w] = fx.parts();
        const QString f = writeNoteFile(env.library() + "Locked.kvx", {{"kept", "k"}});
        // Read bits only, so the file can be read but not written by its owner.
        QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        // Yes answers the question whether to open it read-only.
        prompt.answers = {PromptAnswer::Yes};
        prompt.fileNames = {f};
        w.menuAction("MnuFileOpen")->trigger();
        QCOMPARE(prompt.messages.first().text,
                 QString("You may read the file Locked.kvx but not change it.\n\n"
                         "Do you want to open it read-only?"));
        QCOMPARE(w.windowTitle(), QString("Kavrix - Locked.kvx (read-only)"));
        QCOMPARE(listed(w), QStringList({"kept"}));
    }

    void theTemporaryFileOfAnotherWindowIsNeverReset() {
        WindowFixture fx;
        const QString temp = fx.writeFile({{"theirs", "t"}}, -1, "Temp.kvx");
        // Another window holds the temporary file, so loading it must neither reset it nor take it
        // for changes.
        auto otherWindow = NoteFileLock::acquireExclusive(temp);
        QVERIFY(otherWindow);
        const QByteArray before = fileBytes(temp);
        MainWindow& w = fx.w;
        w.load(QString());
        QCOMPARE(w.windowTitle(), QString("Kavrix - Temp.kvx (read-only)"));
        QCOMPARE(listed(w), QStringList({"theirs"}));
        QCOMPARE(fileBytes(temp), before);
    }

    // File > Exit removes the temporary file only when no other window has it open.
    void exitLeavesAnotherWindowsTemporaryFile_data() {
        QTest::addColumn<bool>("userNotes");
        // One row has only the starter note text, the other a note of the user's; neither may be
        // removed or asked about by Exit.
        QTest::newRow("starter note only") << false;
        QTest::newRow("with the user's notes") << true;
    }
    void exitLeavesAnotherWindowsTemporaryFile() {
        QFETCH(bool, userNotes);
        WindowFixture fx;
        TestEnv& env = fx.env;
        ScriptedPrompt& prompt = fx.prompt;
        QDir().mkpath(env.library());
        const QString temp = userNotes
                                 ? writeNoteFile(env.library() + "Temp.kvx", {{"theirs", "t"}})
                                 : writeNoteFile(env.library() + "Temp.kvx",
                                                 {{"Enter Subject Title",
                                                   "This is a temporary file. Please save with a "
                                                   "new name."}});
        auto otherWindow = NoteFileLock::acquireExclusive(temp);
        QVERIFY(otherWindow);
        const QByteArray before = fileBytes(temp);
        MainWindow& w = fx.w;
        w.load(QString());
        QCOMPARE(w.windowTitle(), QString("Kavrix - Temp.kvx (read-only)"));
        // Two No answers are scripted in case Exit asks, but the check below requires that it asks
        // nothing at all.
        prompt.answers = {PromptAnswer::No, PromptAnswer::No};
        w.menuAction("MnuFileExit")->trigger();
        QVERIFY(prompt.messages.isEmpty());
        QCOMPARE(fileBytes(temp), before);
    }

    void openFileWithAllNotesDeletedShowsEmptyList() {
        WindowFixture fx(noFileNamed);
        auto [env, prompt, w] = fx.parts();
        // A header count of 1 leaves the one written note past the counted end, so the file opens
        // with no notes and current record 0.
        const QString f = writeNoteFile(env.library() + "Empty.kvx", 1, {{"gone", "g"}});
        prompt.fileNames = {f};
        w.menuAction("MnuFileOpen")->trigger();
        QCOMPARE(w.windowTitle(), QString("Kavrix - Empty.kvx"));
        QCOMPARE(listed(w), QStringList());
        QCOMPARE(w.document().CurrentRecord(), qint16(0));
    }

    void saveAsCopiesFileAndFolder() {
        WindowFixture fx;
        TestEnv& env = fx.env;
        ScriptedPrompt& prompt = fx.prompt;
        MainWindow& w = fx.w;
        const QString f =
            writeNoteFile(env.documents() + "/Src.kvx", {{"one", "1", "", "20050109"}});
        QDir().mkpath(env.documents() + "/Src Library/20050109");
        QFile att(env.documents() + "/Src Library/20050109/a.txt");
        QVERIFY(att.open(QIODevice::WriteOnly));
        att.write("attached");
        att.close();
        qint16 count = 0;
        appendCategory(env.documents() + "/Src Library/category.log", "All Records", count);
        w.load(f);
        // With no extension typed, Save As must add ".kvx", as the caption and file checks show.
        prompt.fileNames = {env.library() + "Copy"};  // no extension typed
        w.menuAction("MnuFileSaveAs")->trigger();
        QVERIFY(prompt.messages.isEmpty());
        QCOMPARE(w.windowTitle(), QString("Kavrix - Copy.kvx"));
        QVERIFY(QFile::exists(env.library() + "Copy.kvx"));
        QVERIFY(QFile::exists(env.library() + "Copy Library/category.log"));
        QVERIFY(QFile::exists(env.library() + "Copy Library/20050109/a.txt"));
        QVERIFY(QFile::exists(f));
        // Neither the original nor a ".partial" file beside the copy may be left; the original
        // stays, and no ".partial" remains.
        QVERIFY(!QFile::exists(env.library() + "Copy.kvx.partial"));
        // Later saves go to the copy; the original stays as it was.
        editorPane(w)->findChild<QPlainTextEdit*>("Text2")->setPlainText("changed");
        w.SaveNote();
        NoteRows rows;
        // The copy's note holds the later edit while the original's still holds "1", so saves now
        // go only to the copy.
        readNoteRows(env.library() + "Copy.kvx", 2, rows, nullptr);
        QCOMPARE(rows.row(1).Body, QByteArray("changed"));
        readNoteRows(f, 2, rows, nullptr);
        QCOMPARE(rows.row(1).Body, QByteArray("1"));
    }

    // What a killed Save As, export or attachment left beside the file and in its note folder
    // is cleared when a window opens the file for changes; names that are not ours stay.
    void anOpenClearsScratchLeftovers() {
        WindowFixture fx;
        TestEnv& env = fx.env;
        QVERIFY(QDir().mkpath(env.library()));
        const QString f = fx.writeFile({{"one", "1"}});
        // Scratch names begin with ".kavrix-" and end in ".kavrix-tmp", one beside the file and
        // one in its note folder; "Mine.kvx.partial" does not match that form and must survive.
        const QString copy = env.library() + ".kavrix-copy-0123456789abcdef.kavrix-tmp";
        const QString attach =
            env.library() + "Work Library/.kavrix-attach-0123456789abcdef.kavrix-tmp";
        QVERIFY(QDir().mkpath(copy + "/Copy Library/F"));
        QVERIFY(QDir().mkpath(env.library() + "Work Library"));
        QVERIFY(writeFileBytes(copy + "/Copy.kvx", "half a copy"));
        QVERIFY(writeFileBytes(attach, "half a picture"));
        QVERIFY(writeFileBytes(env.library() + "Mine.kvx.partial", "the user's"));
        fx.w.load(f);
        // Events are processed so any queued work after the load has run before the checks.
        QCoreApplication::processEvents();
        QVERIFY(!fx.w.document().readOnly());
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!QFileInfo::exists(attach));
        QCOMPARE(fileBytes(env.library() + "Mine.kvx.partial"), QByteArray("the user's"));
        QCOMPARE(fx.prompt.messages.size(), 0);
    }

    void saveAsToExistingFileRefuses() {
        WindowFixture fx(noFileNamed);
        auto [env, prompt, w] = fx.parts();
        // Example.kvx exists in the library, so Save As must refuse it with the duplicate message.
        prompt.fileNames = {env.library() + "Example.kvx"};
        w.menuAction("MnuFileSaveAs")->trigger();
        QCOMPARE(prompt.lastText(),
                 QString("There is a duplicate file. Please save as a different name."));
        QCOMPARE(prompt.lastTitle(), QString("Duplicate File"));
        QCOMPARE(w.document().CurrentFileName(), QString("Temp.kvx"));
    }

    void saveAsFailureLeavesNothingAndKeepsTheOriginal() {
        WindowFixture fx(noFileNamed);
        auto [env, prompt, w] = fx.parts();
        QDir().mkpath(env.path("ro"));
        // Owner read and execute without write, so Save As cannot create anything in the folder.
        QFile::setPermissions(env.path("ro"), QFile::ReadOwner | QFile::ExeOwner);
        // Running with rights that write anyway would defeat the test, so it is skipped.
        if (QFileInfo(env.path("ro")).isWritable())
            QSKIP("running with rights that write anywhere");
        prompt.fileNames = {env.path("ro/Copy.kvx")};
        w.menuAction("MnuFileSaveAs")->trigger();
        QCOMPARE(prompt.lastTitle(), QString("Error"));
        QCOMPARE(w.document().CurrentFileName(), QString("Temp.kvx"));
        // The folder must stay empty: a failed Save As leaves no partial copy behind.
        QCOMPARE(QDir(env.path("ro")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        // Write permission is given back to the folder at the end.
        QFile::setPermissions(env.path("ro"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void libraryNameRule_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain") << "Work" << true;
        QTest::newRow("spaces and unicode") << "Zoë's notes 2026" << true;
        QTest::newRow("dots inside") << "v1.2 notes" << true;
        QTest::newRow("double dot") << "a..b" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("leading dot") << ".x" << false;
        QTest::newRow("tab") << "a\tb" << false;
        // A 250-character name is over the length the rule allows.
        QTest::newRow("too long") << QString(250, 'x') << false;
    }
    void libraryNameRule() {
        QFETCH(QString, name);
        QFETCH(bool, ok);
        // An empty problem text means the name is accepted.
        QCOMPARE(libraryNameProblem(name).isEmpty(), ok);
    }
};

// QTEST_MAIN builds the application and main(); the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestFileCommands)
#include "tst_file_commands.moc"
