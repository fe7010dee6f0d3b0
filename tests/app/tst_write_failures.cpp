// Writes that fail: the user is told which file and the system's reason, and a report of
// failure means nothing changed. A failing disk is simulated by syncs that fail after the
// write before them landed; a folder that can not be made, by a file where it should be.

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include "app/commands/attachment_commands.h"
#include "app/document/note_attachments.h"
#include "app/document/note_document.h"
#include "app/panes/panes.h"
#include "app/window/main_window.h"
#include "note_fixtures.h"
#include "scripted_prompt.h"
#include "store/record_journal.h"
#include "test_env.h"
#include "test_files.h"
#include "window_fixture.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// A window on a library file of two notes; "alpha" (record 2) is shown.
struct Window : WindowFixture {
    explicit Window(const QList<FixtureNote>& notes = {{"alpha", "a"}, {"beta", "b"}}) {
        path = writeFile(notes, -1, "Notes.kvx");
    }
    void load() {
        w.load(path);
        prompt.messages.clear();
    }
    QString noteFolder() { return w.document().NoteFolder(); }
    void makeFile(const QString& at) {
        QFile f(at);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a folder");
    }
};

// The next syncs fail for as long as it lives.
struct FailingDisk {
    FailingDisk(int goodSyncs, int failing) { testing::failSyncs(goodSyncs, failing); }
    ~FailingDisk() { testing::failSyncs(0, 0); }
};
}  // namespace

class TestWriteFailures : public QObject {
    Q_OBJECT
  private slots:
    // Wherever the disk starts failing, a save either lands or says why and changes nothing;
    // the edits stay in the editor for another try.
    void aFailedSaveChangesNothingAndSaysWhy() {
        int failed = 0;
        for (int goodSyncs = 0; goodSyncs < 8; ++goodSyncs) {
            Window win;
            win.load();
            auto* body = editorPane(win.w)->findChild<QPlainTextEdit*>("Text2");
            body->setFocus();
            body->moveCursor(QTextCursor::End);
            QTest::keyClicks(body, "!");
            const QByteArray before = fileBytes(win.path);
            {
                FailingDisk disk(goodSyncs, 1000);
                win.w.SaveNote();
            }
            if (win.w.document().NoteDirty() == 0) {
                QVERIFY(win.prompt.messages.isEmpty());
                QCOMPARE(noteRecordAt(win.path, 2).Body, QByteArray("a!"));
                continue;
            }
            ++failed;
            QCOMPARE(win.prompt.messages.size(), 1);
            const QString text = win.prompt.lastText();
            QVERIFY2(text.startsWith("The note could not be saved to " + win.path + ".\n\n") &&
                         text.contains("Input/output error"),
                     qPrintable(text));
            QCOMPARE(win.prompt.lastTitle(), QString("Error"));
            QCOMPARE(fileBytes(win.path), before);
            QCOMPARE(body->toPlainText(), QString("a!"));
            // The disk works again: the same edits are saved.
            win.w.SaveNote();
            QCOMPARE(noteRecordAt(win.path, 2).Body, QByteArray("a!"));
        }
        QVERIFY(failed > 0);
    }

    // An attachment folder that can not be made or recorded: the user is told which and why,
    // the note names no folder, and none is left behind.
    void attachmentFolderFailures_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("a file where the note folder should be")
            << "note folder"
            << "No attachment folder could be made for the note \"alpha\": "
               "%1 is not a folder.";
        QTest::newRow("a file where the missing folder should be")
            << "recorded folder"
            << "The attachment folder of the note \"alpha\" could not be "
               "made again: %1 is not a folder.";
        QTest::newRow("the note's record can not be synced")
            << "record"
            << "The attachment folder of the note \"alpha\" could not be recorded in "
               "%1: Could not save %1: Input/output error. Nothing was changed.";
    }
    void attachmentFolderFailures() {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        Window win(fault == "recorded folder"
                       ? QList<FixtureNote>{{"alpha", "a", "", "Kept_1"}, {"beta", "b"}}
                       : QList<FixtureNote>{{"alpha", "a"}, {"beta", "b"}});
        win.load();
        QCOMPARE(editorPane(win.w)->findChild<QLineEdit*>("Text1")->text(), QString("alpha "));
        QString blocked = QDir::cleanPath(win.noteFolder());
        if (fault == "note folder") {
            QDir(blocked).removeRecursively();
            win.makeFile(blocked);
        } else if (fault == "recorded folder") {
            QDir().mkpath(win.noteFolder());
            blocked = win.noteFolder() + "Kept_1";
            win.makeFile(blocked);
        }
        const QByteArray before = fileBytes(win.path);
        const QStringList foldersBefore =
            QDir(win.noteFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        {
            FailingDisk disk(0, fault == "record" ? 1 : 0);
            win.w.attachmentCommands().OpenFilesArea();
        }
        QCOMPARE(win.prompt.messages.size(), 1);
        QCOMPARE(win.prompt.lastText(), message.arg(fault == "record" ? win.path : blocked));
        QCOMPARE(win.prompt.lastTitle(), QString("Error"));
        QCOMPARE(fileBytes(win.path), before);
        QCOMPARE(QDir(win.noteFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 foldersBefore);
        QVERIFY(editorPane(win.w)->findChild<QTreeWidget*>("TreeView1")->isHidden());
        // Once the disk works, the folder is made and recorded.
        if (fault == "record") {
            win.w.attachmentCommands().OpenFilesArea();
            const QByteArray name = noteRecordAt(win.path, 2).AttachFolder;
            QVERIFY(!name.isEmpty());
            QVERIFY(QFileInfo(win.noteFolder() + QString::fromUtf8(name)).isDir());
        }
    }
};

QTEST_MAIN(TestWriteFailures)
#include "tst_write_failures.moc"
