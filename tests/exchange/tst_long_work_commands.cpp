// Work that takes long, through the main window: the export, the file and paste imports and
// Save As run while the window keeps handling its events, with a progress dialog modal to it;
// Cancel leaves nothing changed; what a finished run leaves is what it always left; the wait
// cursor covers the reading that follows.

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/dialogs/libname_dialog.h"
#include "app/document/note_document.h"
#include "exchange_fixture.h"
#include "held_work.h"
#include "test_files.h"
#include "window_fixture.h"
#include "window_lists.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
using Notes = QList<FixtureNote>;

// Everything in a folder, hidden scratch files included.
QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

// Records, while it lives, the override cursor in force each time the document's notes are
// shown again (0: none).
struct CursorAtReload {
    QList<int> shapes;
    QMetaObject::Connection c;
    explicit CursorAtReload(NoteDocument& doc) {
        c = QObject::connect(&doc, &NoteDocument::notesReset, [this] {
            const QCursor* cursor = QApplication::overrideCursor();
            shapes << (cursor ? int(cursor->shape()) : 0);
        });
    }
    ~CursorAtReload() { QObject::disconnect(c); }
};
}  // namespace

class TestLongWorkCommands : public QObject {
    Q_OBJECT
  private slots:
    // While the export runs, the window's events go on (a timer fires, the dialog shows) and
    // its input is held back; the dialog is modal to the window and offers Cancel; the text
    // written is the one the export always wrote.
    void exportRunsWhileTheWindowGoesOn() {
        ExchangeFixture f(Notes{{"b", "two"}, {"a", "first"}});
        HeldWork held;
        bool timerFired = false;
        QString titleWhileHeld;
        held.whenShown = [&](QProgressDialog*) {
            QTRY_VERIFY(timerFired);
            f.typeTitle("typed meanwhile");
            titleWhileHeld = editorPane(f.w)->findChild<QLineEdit*>("Text1")->text();
        };
        const QString titleBefore = editorPane(f.w)->findChild<QLineEdit*>("Text1")->text();
        const QString target = f.env.path("out.txt");
        f.prompt.fileNames << target;
        QTimer::singleShot(0, [&] { timerFired = true; });
        f.w.menuAction("MnuFileExportTab")->trigger();

        QCOMPARE(held.dialogsShown, 1);
        QVERIFY(held.workWasHeld);
        QVERIFY(held.visible);
        QVERIFY(held.windowModal);
        QVERIFY(held.hadCancel);
        QVERIFY(held.cursorShown);
        QCOMPARE(held.label, QString("Exporting the notes to %1…").arg(target));
        QCOMPARE(titleWhileHeld, titleBefore);
        QCOMPARE(fileBytes(target), QByteArray("a\tfirst\r\nb\ttwo\r\n"));
        QVERIFY(f.prompt.messages.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!f.w.findChild<QProgressDialog*>());
    }

    // Cancel: no file where there was none; a file the export was to replace stays as it was;
    // no scratch file is left; nothing is told.
    void cancelledExportLeavesNoFile_data() {
        QTest::addColumn<QByteArray>("before");  // empty: no file there
        QTest::newRow("new file") << QByteArray();
        QTest::newRow("replacing") << QByteArray("old text");
    }
    void cancelledExportLeavesNoFile() {
        QFETCH(QByteArray, before);
        ExchangeFixture f(Notes{{"a", "b"}});
        const QString dir = f.env.path("out");
        QVERIFY(QDir().mkpath(dir));
        const QString target = dir + "/out.txt";
        if (!before.isEmpty()) QVERIFY(writeFileBytes(target, before));
        const QStringList there = entries(dir);
        HeldWork held;
        held.whenShown = &HeldWork::pressCancel;
        f.prompt.fileNames << target;
        if (!before.isEmpty()) f.prompt.answers << PromptAnswer::Yes;  // replace it
        f.w.menuAction("MnuFileExportTab")->trigger();
        QCOMPARE(held.dialogsShown, 1);
        QCOMPARE(entries(dir), there);
        QCOMPARE(QFileInfo::exists(target), !before.isEmpty());
        if (!before.isEmpty()) QCOMPARE(fileBytes(target), before);
        QCOMPARE(f.prompt.messages.size(), before.isEmpty() ? 0 : 1);  // only the question
        QVERIFY(!QApplication::overrideCursor());
    }

    // Cancel of the export to a Markdown or HTML folder: no folder, no scratch left, nothing
    // told.
    void cancelledPagesExportLeavesNothing() {
        ExchangeFixture f(Notes{{"a", "b"}, {"c", "d"}});
        const QString dir = f.env.path("out");
        QVERIFY(QDir().mkpath(dir));
        HeldWork held;
        held.whenShown = &HeldWork::pressCancel;
        f.prompt.fileNames << dir + "/pages";
        f.w.menuAction("MnuFileExportMarkdown")->trigger();
        QCOMPARE(held.dialogsShown, 1);
        QVERIFY(held.hadCancel);
        QVERIFY(held.windowModal);
        QCOMPARE(held.label, QString("Exporting the notes to %1…").arg(dir + "/pages"));
        QCOMPARE(entries(dir), QStringList());
        QVERIFY(f.prompt.messages.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
    }

    // Cancel of the file import: no note file, no folder, no scratch left; the open file
    // stays open.
    void cancelledFileImportMakesNothing() {
        ExchangeFixture f(Notes{{"old", "note"}});
        f.prompt.fileNames << f.writeText("in.txt", "T1\tB1\r\nT2\tB2\r\n");
        QVERIFY(QDir().mkpath(f.userFiles()));
        HeldWork held;
        held.whenShown = &HeldWork::pressCancel;
        importAs(f.w, "Stopped");
        QCOMPARE(held.dialogsShown, 1);
        QVERIFY(held.hadCancel);
        QCOMPARE(entries(f.userFiles()), QStringList());
        QCOMPARE(f.w.document().CurrentFilePath(), f.path);
        QCOMPARE(listed(f.w), QStringList{"old"});
        QVERIFY(f.prompt.messages.isEmpty());
    }

    // A file import held and then let go makes what the import always made, and the wait
    // cursor stays while the new file is read.
    void heldFileImportMakesTheSameFile() {
        ExchangeFixture f(Notes{{"old", "note"}});
        f.prompt.fileNames << f.writeText("in.txt", "T2\tB2\r\nT1\tB1\r\n");
        HeldWork held;
        CursorAtReload cursor(f.w.document());
        importAs(f.w, "Made");
        QCOMPARE(held.dialogsShown, 1);
        const QString made = f.userFiles() + "Made.kvx";
        QCOMPARE(f.w.document().CurrentFilePath(), made);
        QCOMPARE(listed(f.w), (QStringList{"T1", "T2"}));
        QCOMPARE(noteRecordAt(made, 1).RecordNumber, qint16(3));
        QCOMPARE(noteRecordAt(made, 2).Title, QByteArray("T2"));
        QVERIFY(QFileInfo(f.userFiles() + "Made Library/category.log").isFile());
        QVERIFY(!cursor.shapes.isEmpty());
        for (int shape : std::as_const(cursor.shapes)) QCOMPARE(shape, int(Qt::WaitCursor));
        QVERIFY(!QApplication::overrideCursor());
    }

    // Cancel of the paste import: the note file stays byte for byte as it was.
    void cancelledPasteLeavesTheFile() {
        ExchangeFixture f(Notes{{"Enter Subject Title", "Enter notes here.", "Work", "F1"}},
                          {"Work"});
        const QByteArray before = fileBytes(f.path);
        QGuiApplication::clipboard()->setText("T2\tB2\r\nT1\tB1\r\n");
        f.prompt.answers << PromptAnswer::Yes;
        HeldWork held;
        held.whenShown = &HeldWork::pressCancel;
        f.w.menuAction("MnuFileImportPaste")->trigger();
        QCOMPARE(held.dialogsShown, 1);
        QCOMPARE(fileBytes(f.path), before);
        QCOMPARE(listed(f.w), QStringList{"Enter Subject Title"});
        QCOMPARE(f.prompt.messages.size(), 1);  // the question only
    }

    void heldPasteFillsTheFile() {
        ExchangeFixture f(Notes{{"Enter Subject Title", "Enter notes here."}});
        QGuiApplication::clipboard()->setText("T2\tB2\r\nT1\tB1\r\n");
        f.prompt.answers << PromptAnswer::Yes;
        HeldWork held;
        f.w.menuAction("MnuFileImportPaste")->trigger();
        QCOMPARE(held.dialogsShown, 1);
        QCOMPARE(listed(f.w), (QStringList{"T1", "T2"}));
        QCOMPARE(noteRecordAt(f.path, 1).RecordNumber, qint16(3));
    }

    // Save As: Cancel leaves neither the copy nor its folder (nor a part of them), and the
    // window stays on the original; let go, the copy is made and the window moves to it.
    void saveAsCancelledOrDone_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("done") << false;
    }
    void saveAsCancelledOrDone() {
        QFETCH(bool, cancel);
        ExchangeFixture f(Notes{{"one", "1", "", "F"}});
        QVERIFY(QDir().mkpath(f.env.library() + "Work Library/F"));
        QVERIFY(writeFileBytes(f.env.library() + "Work Library/F/a.txt", "attached"));
        const QStringList there = entries(f.env.library());
        HeldWork held;
        if (cancel) held.whenShown = &HeldWork::pressCancel;
        f.prompt.fileNames << f.env.library() + "Copy.kvx";
        f.w.menuAction("MnuFileSaveAs")->trigger();
        QCOMPARE(held.dialogsShown, 1);
        QVERIFY(held.hadCancel);
        QVERIFY(f.prompt.messages.isEmpty());
        if (cancel) {
            QCOMPARE(entries(f.env.library()), there);
            QCOMPARE(f.w.document().CurrentFilePath(), f.path);
            return;
        }
        QCOMPARE(fileBytes(f.env.library() + "Copy.kvx"), fileBytes(f.path));
        QCOMPARE(fileBytes(f.env.library() + "Copy Library/F/a.txt"), QByteArray("attached"));
        QCOMPARE(f.w.document().CurrentFilePath(), f.env.library() + "Copy.kvx");
        QCOMPARE(f.w.windowTitle(), QString("Kavrix - Copy.kvx"));
    }

    // File > Open: the wait cursor is in force while the chosen file is read, and gone after.
    void openShowsTheWaitCursorWhileReading() {
        ExchangeFixture f(Notes{{"a", "b"}});
        const QString other = writeNoteFile(f.env.library() + "Other.kvx", {{"x", "y"}});
        CursorAtReload cursor(f.w.document());
        f.prompt.fileNames << other;
        f.w.menuAction("MnuFileOpen")->trigger();
        QCOMPARE(f.w.document().CurrentFilePath(), other);
        QVERIFY(!cursor.shapes.isEmpty());
        for (int shape : std::as_const(cursor.shapes)) QCOMPARE(shape, int(Qt::WaitCursor));
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(TestLongWorkCommands)
#include "tst_long_work_commands.moc"
