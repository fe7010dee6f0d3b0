// readNoteRows: the fast loader, on good and bad files.

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "store/codec.h"
#include "store/note_file.h"
#include "store/note_table.h"
#include "store/record_file.h"
#include "store_test_util.h"
#include "test_env.h"

using namespace kavrix;
using namespace kavrix::test;

using Titles = QList<QByteArray>;

namespace {
Titles titlesOf(const NoteRows& t) {
    Titles out;
    for (const NoteRow& r : t.rows) out << r.Title;
    return out;
}

// The header's count, as the program reads it.
int headerCount(const QString& path) {
    return unpackNoteRecord(recordOf(fileBytes(path), 1)).RecordNumber;
}
}  // namespace

class TestNoteLoader : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;

  private slots:
    void threeNotes() {
        NoteRows t;
        QString error;
        QVERIFY(readNoteRows(fixture("notes-three.kvx"), 4, t, &error));
        QCOMPARE(t.count(), 3);
        QCOMPARE(t.row(1).Record, qint16(2));
        QCOMPARE(t.row(1).Title, QByteArray("cherry"));
        QCOMPARE(t.row(1).Body, QByteArray("Red.\r\nSweet."));
        QCOMPARE(t.row(1).Category, QByteArray("Fruit"));
        QCOMPARE(t.row(2).AttachFolder, QByteArray("2024-05-01 10.11.12"));
        QCOMPARE(t.row(2).HasAttachFolder, qint16(1));
        QCOMPARE(t.row(3).Body, "Yellow " + QByteArray("\xC3\xA9").repeated(10));
        SortNoteTable(t, 1, t.count());
        QCOMPARE(titlesOf(t), (Titles{"Banana", "apple", "cherry"}));
    }

    // The texts of a load share a few blocks: each field ends with a NUL as any byte array
    // does, a field kept elsewhere keeps its text across a reload into the same table, and a
    // field changed in the table changes only itself.
    void packedTextsKeepTheirOwnBytes() {
        const QString path = dir_.filePath("packed.kvx");
        QVERIFY(writeFileBytes(path, noteFileBytes(4, {"first", "second", "third"})));
        NoteRows t;
        QVERIFY(readNoteRows(path, 4, t, nullptr));
        QCOMPARE(titlesOf(t), (Titles{"first", "second", "third"}));
        for (int r = 1; r <= t.count(); ++r)
            QCOMPARE(t.row(r).Title.constData()[t.row(r).Title.size()], '\0');
        const QByteArray kept = t.row(2).Title;
        t.row(1).Title.append("-changed");
        QCOMPARE(t.row(1).Title, QByteArray("first-changed"));
        QCOMPARE(t.row(2).Title, QByteArray("second"));

        // The file changes; the table is loaded again, and again.
        QVERIFY(writeFileBytes(path, noteFileBytes(4, {"XXXXXXXXXXXX", "YYYYYYYYYYYY", "Z"})));
        QVERIFY(readNoteRows(path, 4, t, nullptr));
        QCOMPARE(kept, QByteArray("second"));
        QCOMPARE(titlesOf(t), (Titles{"XXXXXXXXXXXX", "YYYYYYYYYYYY", "Z"}));
        const NoteRows copy = t;
        QVERIFY(writeFileBytes(path, noteFileBytes(4, {"a", "b", "c"})));
        QVERIFY(readNoteRows(path, 4, t, nullptr));
        QCOMPARE(titlesOf(t), (Titles{"a", "b", "c"}));
        QCOMPARE(titlesOf(copy), (Titles{"XXXXXXXXXXXX", "YYYYYYYYYYYY", "Z"}));
        QCOMPARE(kept, QByteArray("second"));
        QVERIFY(readNoteRows(path, 4, t, nullptr));
        QCOMPARE(titlesOf(t), (Titles{"a", "b", "c"}));
    }

    // A reload reuses the blocks of the previous load that nothing else holds on to; a title
    // kept elsewhere holds on to the block of small texts only, not to the bodies'.
    void reloadReusesTheBlocksLetGo() {
        const QString path = dir_.filePath("reused.kvx");
        QVERIFY(writeFileBytes(path, noteFileBytes(4, {"one", "two", "three"})));
        const auto blocksOf = [](const NoteRows& t) {
            QSet<const char*> b;
            for (const QByteArray& block : t.textBlocks) b.insert(block.constData());
            return b;
        };
        NoteRows t;
        QVERIFY(readNoteRows(path, 4, t, nullptr));
        const QSet<const char*> first = blocksOf(t);
        QVERIFY(!first.isEmpty());
        QVERIFY(readNoteRows(path, 4, t, nullptr));
        QCOMPARE(blocksOf(t), first);

        const QByteArray kept = t.row(1).Title;
        QVERIFY(writeFileBytes(path, noteFileBytes(4, {"uno", "dos", "tres"})));
        QVERIFY(readNoteRows(path, 4, t, nullptr));
        QCOMPARE(kept, QByteArray("one"));
        QCOMPARE(titlesOf(t), (Titles{"uno", "dos", "tres"}));
        const QSet<const char*> again = blocksOf(t);
        QCOMPARE(again.size(), first.size());
        QCOMPARE(QSet<const char*>(again).intersect(first).size(), first.size() - 1);
    }

    // Bad files load without failing: missing records are empty notes.
    void badFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lastRecord");  // -1: the header's
        QTest::addColumn<Titles>("titles");
        QTest::addColumn<QByteArray>("lastBody");
        QTest::newRow("all notes deleted")
            << "notes-no-notes.kvx" << -1 << Titles{} << QByteArray();
        QTest::newRow("count beyond the records present")
            << "notes-count-beyond.kvx" << -1 << Titles{"cherry", "apple", "", "", ""}
            << QByteArray();
        QTest::newRow("last record cut short")
            << "notes-truncated.kvx" << -1 << Titles{"cherry", "apple", "Cut"}
            << QByteArray(5000 - 62, 'x');
        QTest::newRow("not a note file")
            << "notes-not-a-note-file.kvx" << 3 << Titles{"", ""} << QByteArray();
        QTest::newRow("count of a never-written header")
            << "notes-three.kvx" << 0 << Titles{} << QByteArray();
        QTest::newRow("negative count") << "notes-three.kvx" << -5 << Titles{} << QByteArray();
    }
    void badFiles() {
        QFETCH(QString, name);
        QFETCH(int, lastRecord);
        QFETCH(Titles, titles);
        QFETCH(QByteArray, lastBody);
        const QString path = fixture(name);
        const QByteArray before = fileBytes(path);
        if (lastRecord == -1) lastRecord = headerCount(path);
        NoteRows t;
        QString error;
        QVERIFY2(readNoteRows(path, lastRecord, t, &error), qPrintable(error));
        QCOMPARE(titlesOf(t), titles);
        for (int i = 1; i <= t.count(); ++i) QCOMPARE(t.row(i).Record, qint16(i + 1));
        if (t.count()) QCOMPARE(t.row(t.count()).Body, lastBody);
        QCOMPARE(fileBytes(path), before);  // only read
    }

    // A text file's header reads as a huge count; the table stops at the largest possible.
    void countIsBoundedByTheRecordNumbers() {
        const QString path = fixture("notes-not-a-note-file.kvx");
        QVERIFY(headerCount(path) > 20000);
        NoteRows t;
        QVERIFY(readNoteRows(path, 100000, t, nullptr));
        QCOMPARE(t.count(), 32766);
        QCOMPARE(t.row(32766).Record, qint16(32767));
        QCOMPARE(t.row(32766).Title, QByteArray());
    }

    void unreadableFile_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << dir_.filePath("missing.kvx");
        QTest::newRow("missing folder") << dir_.filePath("nowhere/missing.kvx");
        QTest::newRow("a folder") << dir_.path();
    }
    void unreadableFile() {
        QFETCH(QString, path);
        NoteRows t;
        t.rows.resize(4);  // a previous load's rows must not survive
        QString error;
        QVERIFY(!readNoteRows(path, 5, t, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(t.count(), 0);
        QCOMPARE(QFileInfo(path).exists(), QFileInfo(path).isDir());  // nothing created
    }

    void fileWithoutReadAccess() {
        QDir(dir_.path()).mkpath("locked");
        const QString path = dir_.filePath("locked/notes.kvx");
        QVERIFY(writeFileBytes(path, noteFileBytes(3, {"a", "b"})));
        FileAccess guard(path, 0000, 0755);
        if (!guard.ok()) QSKIP("can not take root's read access away here");
        NoteRows t;
        QString error;
        QVERIFY(!readNoteRows(path, 3, t, &error));
        QVERIFY2(error.contains("Permission denied"), qPrintable(error));
        QCOMPARE(t.count(), 0);
    }

    // Files past one read window, of arbitrary bytes, with a partial last record: every
    // row must be what the record decoder makes of the same record.
    void matchesTheRecordDecoder_data() {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("lastRecord");
        QTest::newRow("many read windows, partial last record")
            << 1200 * RecordLength + 777 << 1201;
        QTest::newRow("whole read windows") << 513 * RecordLength << 513;
        QTest::newRow("count past the end") << 600 * RecordLength << 700;
    }
    void matchesTheRecordDecoder() {
        QFETCH(int, bytes);
        QFETCH(int, lastRecord);
        QByteArray file = patternedFile(bytes / RecordLength + 1, RecordLength, uint(bytes));
        file.truncate(bytes);
        // Make some records look like notes, with fill, so trimming has work to do.
        for (int n = 2; n * RecordLength <= bytes; n += 3)
            file.replace((n - 1) * RecordLength, RecordLength,
                         packNoteRecord(note(qint16(n), "T" + QByteArray::number(n), "B")));
        const QString path = dir_.filePath("random.kvx");
        QVERIFY(writeFileBytes(path, file));
        NoteRows t;
        QVERIFY(readNoteRows(path, lastRecord, t, nullptr));
        QCOMPARE(t.count(), lastRecord - 1);
        // Random bytes are not UTF-8: the file is single-byte, and each record decodes so.
        QCOMPARE(t.encoding, TextEncoding::Windows1252);
        for (int i = 1; i <= t.count(); ++i) {
            const NoteRecord expected = unpackNoteRecord(recordOf(file, i + 1), t.encoding);
            const NoteRow& r = t.row(i);
            QCOMPARE(r.Record, qint16(i + 1));
            QCOMPARE(r.Title, expected.Title);
            QCOMPARE(r.Body, expected.Body);
            QCOMPARE(r.Category, expected.Category);
            QCOMPARE(r.AttachFolder, expected.AttachFolder);
            QCOMPARE(r.HasAttachFolder, expected.HasAttachFolder);
        }
    }

    // Loading reads a change that a crash left half made as it is, and leaves it; opening the
    // file for changes (as a window does before it loads) undoes it.
    void loadRollsBackAnInterruptedChange() {
        const QString path = dir_.filePath("interrupted.kvx");
        // Records to spare after the notes: deleting the last note then moves a small part of
        // the file, which goes through the journal.
        const QByteArray before =
            noteFileBytes(4, {"one", "two", "three"}) + QByteArray(4 * RecordLength, '\0');
        QVERIFY(writeFileBytes(path, before));
        int steps = 0;
        testing::setRecordFileStepHook([&](int s) { steps = s; });
        QVERIFY(deleteNoteRecord(path, 4, 4));
        // Again, crashing at the file's sync: the journal is complete, the file changed.
        QVERIFY(writeFileBytes(path, before));
        testing::setRecordFileStepHook([&](int s) {
            if (s == steps - 3) throw s;
        });
        QVERIFY_THROWS_EXCEPTION(int, deleteNoteRecord(path, 4, 4));
        testing::setRecordFileStepHook({});
        QCOMPARE(fileBytes(path), deletedInPlace(before, 4, 4));
        const QByteArray journal = fileBytes(journalPathFor(path));

        NoteRows t;
        QVERIFY(readNoteRows(path, 4, t, nullptr));
        QCOMPARE(titlesOf(t), (Titles{"one", "two", ""}));
        QCOMPARE(fileBytes(path), deletedInPlace(before, 4, 4));
        QCOMPARE(fileBytes(journalPathFor(path)), journal);

        NoteRecord header;
        QVERIFY(readNoteHeader(path, header));
        QVERIFY(readNoteRows(path, 4, t, nullptr));
        QCOMPARE(titlesOf(t), (Titles{"one", "two", "three"}));
        QCOMPARE(fileBytes(path), before);
        QVERIFY(!QFile::exists(journalPathFor(path)));
    }
};

QTEST_GUILESS_MAIN(TestNoteLoader)
#include "tst_note_loader.moc"
