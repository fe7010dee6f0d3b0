// Start-up and exit: the settings written on a first run, the choice of the file to open,
// the window size rule, the library folder, and what each way of leaving leaves behind.

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include "app/document/category_commands.h"
#include "app/document/note_attachments.h"
#include "app/document/note_document.h"
#include "app/panes/panes.h"
#include "app/settings/registry.h"
#include "app/settings/startup.h"
#include "app/window/main_window.h"
#include "categories/ui/category_pane.h"
#include "english_plurals.h"
#include "note_fixtures.h"
#include "scripted_prompt.h"
#include "store/note_file.h"
#include "test_env.h"
#include "test_files.h"
#include "window_fixture.h"
#include "window_lists.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// Reads one value of the program's options from the current user's registry key; a value never
// written comes back as an empty string QVariant, which damagedSettingLineReadsAsMissing relies
// on.
QVariant op(const char* name) {
    return ReadRegValue(HKEY_CURRENT_USER, OptionsKey, QString::fromLatin1(name));
}
// Writes one option value; every test calls this before MainWindow::load, because load reads the
// options at start-up.
void setOp(const char* name, const QVariant& v) {
    WriteRegValue(HKEY_CURRENT_USER, OptionsKey, QString::fromLatin1(name), v);
}
}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before every test; the plural rules it installs give the status bar " 1 Record"
    // against " 3 Records".
    void initTestCase() { QVERIFY(installEnglishPlurals()); }

    // Each row pairs a command-line text with the file name FileNameFromCommandLine must return
    // for it.
    void fileNameRule_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("unix path") << "/home/u/Notes/Work.kvx"
                                   << "Work.kvx";
        QTest::newRow("windows path") << "C:\\Notes\\Work.kvx"
                                      << "Work.kvx";
        QTest::newRow("bare name") << "Work.kvx"
                                   << "Work.kvx";
        // The ".kvx" ending is matched without regard to case, and the name keeps the case it was
        // given.
        QTest::newRow("upper-case extension") << "/x/My.KVX"
                                              << "My.KVX";
        // Without a ".kvx" ending the whole text comes back unchanged, folders included.
        QTest::newRow("no extension") << "/x/notes.txt"
                                      << "/x/notes.txt";
        // The rule counts back from ".kvx" but takes the name from the end of the text.
        QTest::newRow("quoted") << "\"/x/My.kvx\""
                                << "y.kvx\"";
        // A ".kvx" inside a folder name does not count; only the last path component is taken.
        QTest::newRow("dot kvx inside folder") << "/a.kvx/b/c.kvx"
                                               << "c.kvx";
        // A text shorter than ".kvx" comes back as it is.
        QTest::newRow("short") << "a"
                               << "a";
    }
    void fileNameRule() {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(FileNameFromCommandLine(path), name);
    }

    // With no stored options, load writes the first-run size into Op1 and Op2 and leaves Op3 and
    // Op4 empty.
    void firstRun() {
        WindowFixture fx(noFileNamed);
        auto [env, prompt, w] = fx.parts();
        QCOMPARE(op("Op1").toInt(), 8720);
        QCOMPARE(op("Op2").toInt(), 6900);
        QCOMPARE(op("Op3").toString(), QString());
        QCOMPARE(op("Op4").toString(), QString());
        // The stored width, or wider where the status bar needs it to show its texts whole.
        QVERIFY(w.widthTwips() >= 8720 - 15);
        // The height has to stay within 15 of the stored 6900; only the width may grow.
        QVERIFY(qAbs(w.heightTwips() - 6900) <= 15);
        const QList<QLabel*> panels = w.statusBar()->findChildren<QLabel*>();
        // The status bar holds five label panels; an empty tool tip is read as a panel whose text
        // shows whole, and a failure prints the tip.
        QCOMPARE(panels.size(), 5);
        for (QLabel* l : panels)
            QVERIFY2(l->toolTip().isEmpty(), qPrintable("cut: " + l->toolTip()));
        // A chosen file's folder name (a date and time run together) shows whole, too.
        w.setPanelText("Notes", "File Folder Name: 13Dec2026201530");
        for (QLabel* l : panels)
            QVERIFY2(l->toolTip().isEmpty(), qPrintable("cut: " + l->toolTip()));
        // A first run copies the example file and its library folder into the library, and it
        // creates the temporary file, which is the one opened.
        QVERIFY(QFile::exists(env.library() + "Example.kvx"));
        QVERIFY(QFileInfo(env.library() + "Example Library").isDir());
        QVERIFY(QFile::exists(env.library() + "Temp.kvx"));
        QCOMPARE(w.windowTitle(), QString("Kavrix - Temp.kvx"));
        QVERIFY(w.isVisible());
        // The editor's title field shows the title followed by a trailing blank, as every shown
        // title does in these tests.
        QCOMPARE(editorPane(w)->findChild<QLineEdit*>("Text1")->text(),
                 QString("Enter Subject Title "));
        QCOMPARE(editorPane(w)->findChild<QPlainTextEdit*>("Text2")->toPlainText(),
                 QString("This is a temporary file. Please save with a new name."));
        QCOMPARE(w.panelText("Records"), QString(" 1 Record"));
        // A note that has just been opened is not marked as changed.
        QCOMPARE(w.document().NoteDirty(), qint16(0));
        QCOMPARE(w.files().libraryRoot(), env.library());
    }

    // The library folder is made before load, so load finds it already there.
    void libraryFolderKeptWhenPresent() {
        WindowFixture fx;
        TestEnv& env = fx.env;
        QDir().mkpath(env.library());
        MainWindow& w = fx.w;
        // An empty command line makes load choose the file from the stored options.
        w.load(QString());
        // The folder existed, so no example content was copied into it.
        QVERIFY(!QFile::exists(env.library() + "Example.kvx"));
    }

    // Op4 naming the temporary file wins over Op3, which points at another real file: a fresh
    // Temp.kvx is opened, not Other.kvx.
    void tempInOp4OpensFreshTempFile() {
        WindowFixture fx;
        TestEnv& env = fx.env;
        const QString other = fx.writeFile({{"Kept", "body"}}, -1, "Other.kvx");
        setOp("Op3", other);
        setOp("Op4", "Temp.kvx");
        MainWindow& w = fx.w;
        w.load(QString());
        QCOMPARE(w.windowTitle(), QString("Kavrix - Temp.kvx"));
        QCOMPARE(w.document().CurrentFilePath(), env.library() + "Temp.kvx");
    }

    // Op3 holds the full path of the last file and Op4 its bare name; together they reopen that
    // file.
    void lastFileReopened() {
        WindowFixture fx;
        TestEnv& env = fx.env;
        const QString f = fx.writeFile({{"cherry", "c"}, {"apple", "a"}, {"Banana", "b"}});
        setOp("Op3", f);
        setOp("Op4", "Work.kvx");
        MainWindow& w = fx.w;
        w.load(QString());
        QCOMPARE(w.windowTitle(), QString("Kavrix - Work.kvx"));
        // The list is in byte order, so upper case sorts first: "Banana" (B) comes before "apple"
        // and "cherry".
        QCOMPARE(listed(w), QStringList({"Banana", "apple", "cherry"}));
        // The first listed note, not the first one written, is the one shown after opening.
        QCOMPARE(editorPane(w)->findChild<QLineEdit*>("Text1")->text(), QString("Banana "));
        QCOMPARE(editorPane(w)->findChild<QPlainTextEdit*>("Text2")->toPlainText(), QString("b"));
        QCOMPARE(w.panelText("Records"), QString(" 3 Records"));
        // The note folder is the file name with ".kvx" removed and " Library/" added: "Work.kvx"
        // becomes "Work Library/".
        QCOMPARE(w.document().NoteFolder(), env.library() + "Work Library/");
    }

    void commandLineOpensFile() {
        WindowFixture fx;
        TestEnv& env = fx.env;
        QDir().mkpath(env.path("elsewhere"));
        const QString f = writeNoteFile(env.path("elsewhere/My.KVX"), {{"Only", "text"}});
        MainWindow& w = fx.w;
        // Blanks before and after the path are stripped before the file is opened.
        w.load("  " + f + " ");
        QCOMPARE(w.document().CurrentFileName(), QString("My.KVX"));
        QCOMPARE(w.windowTitle(), QString("Kavrix - My.KVX"));
        // The extension is removed only in lower case.
        QCOMPARE(w.document().NoteFolder(), env.path("elsewhere/My.KVX Library/"));
        QCOMPARE(listed(w), QStringList({"Only"}));
    }

    // A quoted path to a file that does not exist still gives a shown window, which holds the
    // temporary file.
    void commandLineThatCannotOpenFallsBackToTemp() {
        WindowFixture fx;
        TestEnv& env = fx.env;
        MainWindow& w = fx.w;
        w.load("\"" + env.path("nowhere/x.kvx") + "\"");
        QCOMPARE(w.windowTitle(), QString("Kavrix - Temp.kvx"));
        QVERIFY(w.isVisible());
    }

    // Each row gives stored Op1 and Op2, the size expected after load, and whether the window
    // should be maximised.
    void windowSizeRule_data() {
        QTest::addColumn<int>("op1");
        QTest::addColumn<int>("op2");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("stored size") << 9000 << 7000 << 9000 << 7000 << false;
        // Op1 below 6000 discards both stored values, Op2 included: the default 8680 by 5000 is
        // used.
        QTest::newRow("below 6000") << 5999 << 7000 << 8680 << 5000 << false;
        // Tiny values, such as those a minimised window might leave, also fall back to the default
        // size.
        QTest::newRow("minimised leftovers") << 1500 << 400 << 8680 << 5000 << false;
        // Op1 equal to 2 stands for a maximised window; width and height are not checked then.
        QTest::newRow("maximised") << 2 << 7000 << 0 << 0 << true;
    }
    void windowSizeRule() {
        QFETCH(int, op1);
        QFETCH(int, op2);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, maximised);
        WindowFixture fx;
        setOp("Op1", op1);
        setOp("Op2", op2);
        MainWindow& w = fx.w;
        w.load(QString());
        QCOMPARE(bool(w.windowState() & Qt::WindowMaximized), maximised);
        if (!maximised) {
            // Sizes are compared within 15, and a failure message prints the width that was
            // actually found.
            QVERIFY2(qAbs(w.widthTwips() - width) <= 15,
                     qPrintable(QString::number(w.widthTwips())));
            QVERIFY(qAbs(w.heightTwips() - height) <= 15);
        }
    }

    // An older settings file that is no settings file at all (here: over 1 MB) is a first run.
    void damagedSettingsReadAsNone() {
        // This test uses a bare TestEnv with no WindowFixture, so the older settings file written
        // here is what load finds.
        TestEnv env;
        QDir().mkpath(QFileInfo(env.oldSettingsFile()).absolutePath());
        QFile f(env.oldSettingsFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            "Windows Registry Editor Version 5.00\n\n"
            "[HKEY_CURRENT_USER\\Software\\Kavrix\\Options]\n"
            "\"Op1\"=dword:00001f40\n\"Op2\"=dword:00001b58\n");
        // Padding with a megabyte of newlines pushes the file past the size limit, so its
        // otherwise valid lines are ignored.
        f.write(QByteArray(1024 * 1024, '\n'));
        f.close();
        MainWindow w;
        w.load(QString());
        // Treated as a first run: the first start's width (or wider, for the status bar), not
        // the 8000 the damaged file holds.
        QVERIFY(w.widthTwips() >= 8720 - 15);
        // The first-run value is written back into Op1, replacing the damaged file's width.
        QCOMPARE(op("Op1").toInt(), 8720);
    }

    // A damaged line of the older settings file costs only its value: not a first run, and the
    // unreadable width gives the default size.
    void damagedSettingLineReadsAsMissing() {
        // Only Op1's line is damaged, with letters that are not hex digits in its dword; Op2's
        // line stays readable.
        TestEnv env;
        QDir().mkpath(QFileInfo(env.oldSettingsFile()).absolutePath());
        QFile f(env.oldSettingsFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            "Windows Registry Editor Version 5.00\n\n"
            "[HKEY_CURRENT_USER\\Software\\Kavrix\\Options]\n"
            "\"Op1\"=dword:zz002210\n\"Op2\"=dword:00001af4\n");
        f.close();
        MainWindow w;
        w.load(QString());
        // The unreadable width brings in the default 8680 by 5000, the same as a stored width that
        // is too small.
        QVERIFY(qAbs(w.widthTwips() - 8680) <= 15);
        QVERIFY(qAbs(w.heightTwips() - 5000) <= 15);
        // No first-run values are written here, so Op1 stays unset.
        QCOMPARE(op("Op1"), QVariant(QString()));  // nothing written as on a first run
        QCOMPARE(op("Op2").toInt(), 6900);
    }

    void maximisedExitStoresTwo() {
        TestEnv env;
        {
            MainWindow w;
            w.load(QString());
            w.showMaximized();
            // Gives the window time to apply the maximised state before its height is read.
            QTest::qWait(20);
            const int h = w.heightTwips();
            // endProgram(false) stores the size: 2 in Op1 for a maximised window, and the current
            // height in Op2.
            w.endProgram(false);
            QCOMPARE(op("Op1").toInt(), 2);
            QCOMPARE(op("Op2").toInt(), h);
        }
        // A second window reads the stored 2 and starts maximised, which closes the loop with
        // windowSizeRule.
        MainWindow w2;
        w2.load(QString());
        QVERIFY(w2.windowState() & Qt::WindowMaximized);
    }

    void defaultStartupSizeLeavesMaximised() {
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        w.showMaximized();
        // DefaultStartupSize takes the window out of the maximised state and sets the default
        // width.
        w.DefaultStartupSize();
        QVERIFY(!(w.windowState() & Qt::WindowMaximized));
        QVERIFY(qAbs(w.widthTwips() - 8680) <= 15);
        w.endProgram(false);
        // Because the window is no longer maximised, exit stores the real width rather than 2.
        QVERIFY(qAbs(op("Op1").toInt() - 8680) <= 15);
    }

    // Leaving by the window frame and leaving by the File menu have different effects on the
    // temporary file.
    void exitByMenuDeletesTempFileFrameDoesNot() {
        TestEnv env;
        {
            MainWindow w;
            w.load(QString());
            // Closing by the frame keeps Temp.kvx and records it in Op4 as the file to open next
            // time.
            w.close();  // the window frame
            QVERIFY(QFile::exists(env.library() + "Temp.kvx"));
            QCOMPARE(op("Op4").toString(), QString("Temp.kvx"));
        }
        // The same TestEnv is reused, so this window starts from the options the first one left
        // behind.
        MainWindow w;
        w.load(QString());
        // Exit from the menu deletes Temp.kvx but keeps its library folder, and it stores the
        // file's full path in Op3.
        w.menuAction("MnuFileExit")->trigger();
        QVERIFY(!QFile::exists(env.library() + "Temp.kvx"));
        QVERIFY(QFileInfo(env.library() + "Temp Library").isDir());
        QCOMPARE(op("Op3").toString(), env.library() + "Temp.kvx");
    }

    void countZeroFileGetsTwo() {
        WindowFixture fx;
        TestEnv& env = fx.env;
        QDir().mkpath(env.library());
        const QString f = env.library() + "Zero.kvx";
        // The header is written with 0 as its count; opening rewrites it to 2 and still lists the
        // single note.
        writeNoteFile(f, 0, {{"Shown", "a note"}});
        setOp("Op3", f);
        setOp("Op4", "Zero.kvx");
        MainWindow& w = fx.w;
        w.load(QString());
        NoteRecord h;
        QVERIFY(readNoteHeader(f, h));
        QCOMPARE(h.RecordNumber, qint16(2));
        QCOMPARE(listed(w), QStringList({"Shown"}));
    }

    // A file whose notes were all deleted is still the user's file: it opens as itself, with
    // an empty list, however it is named, and never gives way to the temporary file.
    void aFileWithAllNotesDeletedOpensAsItself_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("command line") << "command line"
                                      << "Empty.kvx";
        QTest::newRow("double click on a name with blanks") << "command line"
                                                            << "My Empty Notes.kvx";
        QTest::newRow("last file") << "last file"
                                   << "Empty.kvx";
    }
    void aFileWithAllNotesDeletedOpensAsItself() {
        QFETCH(QString, how);
        QFETCH(QString, fileName);
        WindowFixture fx;
        TestEnv& env = fx.env;
        // The file holds one note but has 1 as its count; the test expects it to open with an
        // empty list.
        const QString f = fx.writeFile({{"gone", "gone"}}, 1, fileName);
        // The bytes are taken before opening so that the test can show opening writes nothing to
        // the file.
        const QByteArray before = fileBytes(f);
        MainWindow& w = fx.w;
        // "last file" rows open the file through Op3 and Op4; the other rows pass its path as the
        // command line.
        if (how == "last file") {
            setOp("Op3", f);
            setOp("Op4", fileName);
            w.load(QString());
        } else {
            w.load(f);
        }
        QCOMPARE(w.windowTitle(), "Kavrix - " + fileName);
        QVERIFY(!w.document().readOnly());
        QCOMPARE(listed(w), QStringList());
        // With no note shown, the current record is 0.
        QCOMPARE(w.document().CurrentRecord(), qint16(0));
        // The scripted prompt must have recorded no message at all.
        QVERIFY(fx.prompt.messages.isEmpty());
        QCOMPARE(fileBytes(f), before);
        QVERIFY(!QFile::exists(env.library() + "Temp.kvx"));
    }

    // Damaged or foreign files never crash the program: it says what is wrong, then shows what
    // it can read (read-only, so nothing in it is changed) or falls back to the temporary file.
    void badInput_data() {
        // notes is the expected entry count; -1 turns that check off.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("notes");
        QTest::newRow("negative count") << "negative"
                                        << "Temp.kvx" << 1;
        // A count of 6 over two written records opens read-only and lists 5 entries.
        QTest::newRow("count beyond records") << "beyond"
                                              << "Bad.kvx (read-only)" << 5;
        // The file is cut to 12400 * 2 + 100 bytes, which loses the end of the last record; both
        // notes are still listed.
        QTest::newRow("truncated last record") << "truncated"
                                               << "Bad.kvx (read-only)" << 2;
        QTest::newRow("not a note file") << "text"
                                         << "Bad.kvx (read-only)" << -1;
        // All rights are removed; if the file still opens, the test is skipped because the process
        // can read any file.
        QTest::newRow("unreadable") << "unreadable"
                                    << "Temp.kvx" << 1;
        // A folder stands at the file's path, so the path cannot be opened as a file.
        QTest::newRow("a folder") << "folder"
                                  << "Temp.kvx" << 1;
    }
    void badInput() {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(int, notes);
        WindowFixture fx;
        TestEnv& env = fx.env;
        QDir().mkpath(env.library());
        const QString f = env.library() + "Bad.kvx";
        if (kind == "negative") {
            writeNoteFile(f, -5, {{"a", "b"}});
        } else if (kind == "beyond") {
            writeNoteFile(f, 6, {{"one", "1"}, {"two", "2"}});
        } else if (kind == "truncated") {
            writeNoteFile(f, {{"one", "1"}, {"two", "2"}});
            QFile t(f);
            QVERIFY(t.resize(12400 * 2 + 100));
        } else if (kind == "text") {
            QVERIFY(QFile::copy(fixture("not-a-note-file.txt"), f));
            // Owner read and write rights are set on the copy, so only its content decides the
            // outcome, not the fixture file's rights.
            QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
        } else if (kind == "unreadable") {
            writeNoteFile(f, {{"secret", "x"}});
            QFile::setPermissions(f, QFileDevice::Permissions());
            if (QFile(f).open(QIODevice::ReadOnly)) QSKIP("running with rights that read any file");
        } else if (kind == "folder") {
            QDir().mkpath(f);
        }
        setOp("Op3", f);
        setOp("Op4", "Bad.kvx");
        MainWindow& w = fx.w;
        w.load(QString());
        QCOMPARE(w.windowTitle(), "Kavrix - " + caption);
        // The list's entry count is checked only for rows that give one.
        if (notes >= 0)
            QCOMPARE(listPane(w)->findChild<SimpleCombo*>("Combo1")->listCount(), notes);
        QVERIFY(w.isVisible());
        if (kind == "truncated") {
            QCOMPARE(listed(w), QStringList({"one", "two"}));
        }
    }

    // Two notes share a title and one has an empty title, to check that picking by list position
    // shows the right body.
    void pickingEntriesShowsTheirNotes() {
        WindowFixture fx;
        const QString f = fx.writeFile(
            {{"same", "first body"}, {"same", "second body"}, {"", "untitled"}}, -1, "Dup.kvx");
        setOp("Op3", f);
        setOp("Op4", "Dup.kvx");
        MainWindow& w = fx.w;
        w.load(QString());
        // The empty title sorts first, and both "same" entries are listed.
        QCOMPARE(listed(w), QStringList({"", "same", "same"}));
        QStringList bodies;
        for (int i = 0; i < 3; ++i) {
            listPane(w)->findChild<SimpleCombo*>("Combo1")->setListIndex(i);
            bodies << editorPane(w)->findChild<QPlainTextEdit*>("Text2")->toPlainText();
            // The document counts rows from 1 while list indexes start at 0.
            QCOMPARE(w.document().CurrentRow(), TableRow(i + 1));
            // Only showing a note must never mark it as changed.
            QCOMPARE(w.document().NoteDirty(), qint16(0));
        }
        QCOMPARE(bodies[0], QString("untitled"));
        // Only the presence of the two "same" bodies is checked, not which list position shows
        // which.
        QVERIFY(bodies.contains("first body") && bodies.contains("second body"));
    }

    void list1ShowsTheRowNamedByFilterTable() {
        WindowFixture fx;
        TestEnv& env = fx.env;
        QDir().mkpath(env.library());
        const QString f = writeNoteFile(
            env.library() + "F.kvx", {{"a", "body a"}, {"b", "body b", "Work"}, {"c", "body c"}});
        setOp("Op3", f);
        setOp("Op4", "F.kvx");
        MainWindow& w = fx.w;
        w.load(QString());
        // The filter on "Work" lists row 2 alone; picking it shows that row.
        w.document().ApplyCategoryFilter("Work");
        // Setting -1 first makes the move to 0 a change of index.
        listPane(w)->setFilteredListIndex(-1);
        listPane(w)->setFilteredListIndex(0);
        QCOMPARE(editorPane(w)->findChild<QPlainTextEdit*>("Text2")->toPlainText(),
                 QString("body b"));
        // The filtered row leads back to record 3, which holds the second note written.
        QCOMPARE(w.document().CurrentRecord(), qint16(3));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
