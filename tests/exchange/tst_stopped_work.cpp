// Work asked to stop before its commit (the window's Cancel) leaves everything as it was: the
// export, the two imports and the copy of a note file with its folder. And the progress the
// copy tells reaches its total.

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "exchange/tab_export.h"
#include "exchange/tab_import.h"
#include "note_fixtures.h"
#include "store/folder_copy.h"
#include "store/note_table.h"
#include "store/work_control.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

NoteRows rowsOf(int count) {
    NoteRows rows;
    for (int i = 1; i <= count; ++i) {
        NoteRow r;
        r.Record = qint16(i + 1);
        r.Title = "Title " + QByteArray::number(i);
        r.Body = QByteArray(2000, 'b');
        rows.rows.push_back(r);
    }
    return rows;
}

// A text of `lines` notes, enough for several of the writers' chunks when large.
QByteArray textOf(int lines) {
    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += "Title " + QByteArray::number(i) + "\t" + QByteArray(3000, 'x') + "\r\n";
    return text;
}
}  // namespace

class TestStoppedWork : public QObject {
    Q_OBJECT
  private slots:
    // A stopped export: no new file, an existing one as it was, no scratch file beside; the
    // rows are few (one chunk, stopped before the commit) or many (stopped between chunks).
    void stoppedExport_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("existing");
        QTest::newRow("few, new file") << 3 << false;
        QTest::newRow("few, replacing") << 3 << true;
        QTest::newRow("many, new file") << 2000 << false;
        QTest::newRow("many, replacing") << 2000 << true;
    }
    void stoppedExport() {
        QFETCH(int, rows);
        QFETCH(bool, existing);
        QTemporaryDir dir;
        const QString target = dir.filePath("out.txt");
        if (existing) QVERIFY(writeFileBytes(target, "old text"));
        const QStringList there = entries(dir.path());
        WorkControl control;
        control.cancel();
        QString error;
        QVERIFY(!ExportTabDelimited(target, rowsOf(rows), rows, &error, {}, &control));
        QVERIFY(!error.isEmpty());
        QCOMPARE(entries(dir.path()), there);
        if (existing) QCOMPARE(fileBytes(target), QByteArray("old text"));
    }

    // A stopped file import makes nothing: no note file, no note folder, no scratch.
    void stoppedFileImport_data() {
        QTest::addColumn<int>("lines");
        QTest::newRow("few") << 3;
        QTest::newRow("many") << 1000;
    }
    void stoppedFileImport() {
        QFETCH(int, lines);
        QTemporaryDir dir;
        WorkControl control;
        control.cancel();
        const ImportResult r = createImportedNoteFile(dir.path() + "/", "Stopped",
                                                      parseDelimitedText(textOf(lines)), &control);
        QCOMPARE(r.status, ImportResult::Cancelled);
        QCOMPARE(entries(dir.path()), QStringList());
    }

    // A stopped paste import leaves the note file byte for byte as it was, with no journal.
    void stoppedPasteImport() {
        QTemporaryDir dir;
        const QString path = writeNoteFile(dir.filePath("Work.kvx"), {{"a", "b", "Work", "F"}});
        const QByteArray before = fileBytes(path);
        const QStringList there = entries(dir.path());
        WorkControl control;
        control.cancel();
        QCOMPARE(writeImportedNotes(path, parseDelimitedText(textOf(2000)), &control).status,
                 ImportResult::Cancelled);
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(entries(dir.path()), there);
    }

    // A stopped copy of a note file with its folder leaves neither, nor a part of them; a
    // copy let run tells its progress up to the file's size.
    void copyStoppedOrDone() {
        QTemporaryDir dir;
        const QString file = writeNoteFile(dir.filePath("Work.kvx"), {{"a", "b"}, {"c", "d"}});
        QVERIFY(QDir().mkpath(dir.filePath("Work Library/F")));
        QVERIFY(writeFileBytes(dir.filePath("Work Library/F/a.txt"), "attached"));
        const QStringList there = entries(dir.path());
        WorkControl stopped;
        stopped.cancel();
        const FolderCopyResult r =
            copyNoteFileWithFolder(file, dir.filePath("Work Library"), dir.filePath("Copy.kvx"),
                                   dir.filePath("Copy Library"), &stopped);
        QCOMPARE(r.failure, FolderCopyResult::Failure::Cancelled);
        QCOMPARE(entries(dir.path()), there);

        WorkControl control;
        QVERIFY(copyNoteFileWithFolder(file, dir.filePath("Work Library"), dir.filePath("Copy.kvx"),
                                       dir.filePath("Copy Library"), &control));
        QCOMPARE(control.total(), QFileInfo(file).size());
        QCOMPARE(control.done(), control.total());
        QCOMPARE(fileBytes(dir.filePath("Copy.kvx")), fileBytes(file));
        QCOMPARE(fileBytes(dir.filePath("Copy Library/F/a.txt")), QByteArray("attached"));
    }
};

QTEST_MAIN(TestStoppedWork)
#include "tst_stopped_work.moc"
