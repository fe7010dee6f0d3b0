// File-level note operations, checked on the file's bytes.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "store/codec.h"
#include "store/file_identity.h"
#include "store/note_file.h"
#include "store/record_file.h"
#include "store_test_util.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// A note file whose records 2..records are notes "n2", "n3", ...; the header says lastRecord
// and carries a password and reminder, which no operation here may lose.
QByteArray sampleFile(int lastRecord, int records) {
    // The header record carries lastRecord as its RecordNumber, so sampleFile(5, 6) gives six
    // records of which the header counts only five, leaving record 6 past the count.
    NoteRecord h;
    h.RecordNumber = qint16(lastRecord);
    h.Title = "secret";
    h.Body = "reminder";
    QByteArray bytes = packNoteRecord(h);
    // Numbering starts at 2 because record 1 is the header; with records == 1 the loop is skipped
    // and the file holds the header alone.
    for (int n = 2; n <= records; ++n) {
        // Category alternates with the number: note 3 gets "odd" and note 4 gets "even", so tests
        // can tell which stored record ended up in which slot.
        NoteRecord r = note(qint16(n), "n" + QByteArray::number(n), "body " + QByteArray::number(n),
                            n % 2 ? "odd" : "even");
        // Every note gets its own attachment folder, so moves and saves can be checked to carry
        // that field along untouched.
        r.AttachFolder = "folder " + QByteArray::number(n);
        r.HasAttachFolder = 1;
        bytes += packNoteRecord(r);
    }
    return bytes;
}
}  // namespace

class TestNoteFile : public QObject {
    Q_OBJECT
  private:
    // One temporary folder serves every test function; only the file inside it is reset between
    // tests.
    QTemporaryDir dir_;
    QString path_;

  private slots:
    void init() {
        path_ = dir_.filePath("notes.kvx");
        // Removing the file here means each test starts with no file, which starterNoteOfANewFile
        // depends on to see readNoteHeader create one.
        QFile::remove(path_);
    }

    void deleteMovesTheLaterRecordsDown() {
        // Delete note 3 of LastRecord 5 in a file that has a record 6 left behind.
        const QByteArray before = sampleFile(5, 6);
        QVERIFY(writeFileBytes(path_, before));
        // Records 4 and 5 shift down into slots 3 and 4, and slot 5 takes the stray record 6.
        // Record 6 itself stays, so the file keeps its size.
        QVERIFY(deleteNoteRecord(path_, 5, 3));
        const QByteArray after = fileBytes(path_);
        QCOMPARE(after.size(), before.size());
        // The header count drops from 5 to 4, while the password and reminder in the header's
        // title and body survive.
        QCOMPARE(unpackNoteRecord(recordOf(after, 1)).RecordNumber, qint16(4));
        QCOMPARE(unpackNoteRecord(recordOf(after, 1)).Title, QByteArray("secret"));
        QCOMPARE(unpackNoteRecord(recordOf(after, 1)).Body, QByteArray("reminder"));
        QCOMPARE(recordOf(after, 2), recordOf(before, 2));
        QCOMPARE(recordOf(after, 3), recordOf(before, 4));  // with its stored number, 4
        QCOMPARE(unpackNoteRecord(recordOf(after, 3)).RecordNumber, qint16(4));
        QCOMPARE(recordOf(after, 4), recordOf(before, 5));
        QCOMPARE(recordOf(after, 5), recordOf(before, 6));
        QCOMPARE(recordOf(after, 6), recordOf(before, 6));
        // A successful delete leaves no journal file behind.
        QVERIFY(!QFile::exists(journalPathFor(path_)));
    }

    // A deleted note put back: its bytes (title, body, category, attachment folder, even stray
    // bytes) land after the last note with the new number, and the header counts it.
    void appendPutsAKeptNoteBack_data() {
        QTest::addColumn<int>("lastRecord");
        QTest::addColumn<int>("records");  // records in the file before
        QTest::newRow("after the notes") << 4 << 4;
        QTest::newRow("into an emptied file") << 1 << 1;
        QTest::newRow("over a record left behind by a delete") << 3 << 5;
    }
    void appendPutsAKeptNoteBack() {
        QFETCH(int, lastRecord);
        QFETCH(int, records);
        const QByteArray source = sampleFile(6, 6);
        QVERIFY(writeFileBytes(path_ + ".src", source));
        QByteArray kept;
        // The kept note is read as raw bytes, not as unpacked fields, so whatever it holds can be
        // written back unchanged.
        QVERIFY(readNoteRecordBytes(path_ + ".src", 5, kept));
        QCOMPARE(kept, recordOf(source, 5));
        kept[RecordLength - 1] = '\x7f';  // bytes no field covers travel too

        const QByteArray before = sampleFile(lastRecord, records);
        QVERIFY(writeFileBytes(path_, before));
        // The note lands at lastRecord + 1. In the row (3, 5) that is slot 4, over the old record
        // left there, while slot 5 stays as it was.
        QVERIFY(appendNoteRecord(path_, qint16(lastRecord), kept));
        const QByteArray after = fileBytes(path_);
        const int added = lastRecord + 1;
        QCOMPARE(unpackNoteRecord(recordOf(after, 1)).RecordNumber, qint16(added));
        QCOMPARE(unpackNoteRecord(recordOf(after, 1)).Title, QByteArray("secret"));
        // Every note before the new slot keeps its bytes; for lastRecord 1 the loop is empty and
        // the note becomes record 2.
        for (int n = 2; n <= lastRecord; ++n) QCOMPARE(recordOf(after, n), recordOf(before, n));
        const QByteArray back = recordOf(after, added);
        // All bytes past the first two must match the kept record, including the 0x7f byte; only
        // the record number, checked below, differs.
        QCOMPARE(back.mid(2), kept.mid(2));
        const NoteRecord r = unpackNoteRecord(back);
        QCOMPARE(r.RecordNumber, qint16(added));
        QCOMPARE(r.Title, QByteArray("n5"));
        QCOMPARE(r.Category, QByteArray("odd"));
        QCOMPARE(r.AttachFolder, QByteArray("folder 5"));
        QCOMPARE(r.HasAttachFolder, qint16(1));
        QVERIFY(!QFile::exists(journalPathFor(path_)));
    }

    void appendRefusesAFullFile() {
        QVERIFY(writeFileBytes(path_, sampleFile(2, 2)));
        const QByteArray before = fileBytes(path_);
        // The count passed in is already MaxLastRecord, so the append is refused and the file must
        // be byte-for-byte as before.
        QVERIFY(!appendNoteRecord(path_, MaxLastRecord, recordOf(before, 2)));
        QCOMPARE(fileBytes(path_), before);
    }

    void deleteLeavesExactlyTheInPlaceBytes_data() {
        QTest::addColumn<int>("lastRecord");
        QTest::addColumn<int>("records");  // present in the file
        QTest::addColumn<int>("d");
        QTest::newRow("3 of 5, nothing after") << 5 << 5 << 3;
        QTest::newRow("3 of 5, record 6 present") << 5 << 6 << 3;
        QTest::newRow("first note") << 8 << 8 << 2;
        QTest::newRow("last note") << 8 << 8 << 8;
        QTest::newRow("only note") << 2 << 2 << 2;
        QTest::newRow("count beyond the records present") << 9 << 5 << 3;
        QTest::newRow("more than one chunk of records") << 80 << 83 << 4;
    }
    void deleteLeavesExactlyTheInPlaceBytes() {
        QFETCH(int, lastRecord);
        QFETCH(int, records);
        QFETCH(int, d);
        const QByteArray before = sampleFile(lastRecord, records);
        QVERIFY(writeFileBytes(path_, before));
        // deletedInPlace in the test helpers gives the exact expected bytes, covering a header
        // count above the records present and files larger than one chunk.
        QVERIFY(deleteNoteRecord(path_, qint16(lastRecord), qint16(d)));
        const QByteArray after = fileBytes(path_);
        // The file may keep or gain length but never loses any, since later records are only
        // shifted down in place.
        QVERIFY(after.size() >= before.size());  // never shrinks
        QCOMPARE(after, deletedInPlace(before, lastRecord, d));
    }

    void deleteRefusesARecordThatIsNoNote_data() {
        QTest::addColumn<int>("d");
        QTest::newRow("header") << 1;
        QTest::newRow("zero") << 0;
        QTest::newRow("past the last note") << 6;
    }
    void deleteRefusesARecordThatIsNoNote() {
        QFETCH(int, d);
        const QByteArray before = sampleFile(5, 5);
        QVERIFY(writeFileBytes(path_, before));
        // Slot 0, the header and 6 past a count of 5 are all refused with a non-empty error, and
        // the file is left untouched.
        const NoteFileResult r = deleteNoteRecord(path_, 5, qint16(d));
        QVERIFY(!r);
        QVERIFY(!r.error.isEmpty());
        QCOMPARE(fileBytes(path_), before);
    }

    void saveRewritesHeaderCountAndTheNote() {
        const QByteArray before = sampleFile(4, 4);
        QVERIFY(writeFileBytes(path_, before));
        const QByteArray title = "  New title  ";
        const QByteArray body = "New body";
        // The count passed in (5) is written to the header even though only note 3 is saved. The
        // header ends up saying 5 in a file of four records.
        QVERIFY(saveNoteRecord(path_, 5, 3, &title, &body));
        const QByteArray after = fileBytes(path_);
        const NoteRecord h = unpackNoteRecord(recordOf(after, 1));
        QCOMPARE(h.RecordNumber, qint16(5));
        QCOMPARE(h.Title, QByteArray("secret"));
        QCOMPARE(h.Body, QByteArray("reminder"));
        const NoteRecord n = unpackNoteRecord(recordOf(after, 3));
        QCOMPARE(n.RecordNumber, qint16(3));
        // Surrounding spaces are trimmed from the title before it is stored.
        QCOMPARE(n.Title, QByteArray("New title"));
        QCOMPARE(n.Body, QByteArray("New body"));
        // Saving replaces only title and body; category, attachment folder and its flag come from
        // the stored record.
        QCOMPARE(n.Category, QByteArray("odd"));
        QCOMPARE(n.AttachFolder, QByteArray("folder 3"));
        QCOMPARE(n.HasAttachFolder, qint16(1));
        QCOMPARE(recordOf(after, 2), recordOf(before, 2));
        QCOMPARE(recordOf(after, 4), recordOf(before, 4));
    }

    void saveWithoutTitleKeepsIt() {
        QVERIFY(writeFileBytes(path_, sampleFile(3, 3)));
        const QByteArray body = "Only the body";
        // A null title pointer leaves the stored title in place, here "n2".
        QVERIFY(saveNoteRecord(path_, 3, 2, nullptr, &body));
        const NoteRecord n = unpackNoteRecord(recordOf(fileBytes(path_), 2));
        QCOMPARE(n.Title, QByteArray("n2"));
        QCOMPARE(n.Body, QByteArray("Only the body"));
    }

    void saveOfANewNoteExtendsTheFile() {
        QVERIFY(writeFileBytes(path_, sampleFile(3, 3)));
        const QByteArray title = "Added";
        const QByteArray body = "Body";
        // Saving note 4 into a three-record file appends it, so the file grows to exactly four
        // records.
        QVERIFY(saveNoteRecord(path_, 4, 4, &title, &body));
        const QByteArray after = fileBytes(path_);
        QCOMPARE(after.size(), 4 * RecordLength);
        QCOMPARE(unpackNoteRecord(recordOf(after, 4)).Title, QByteArray("Added"));
    }

    void starterNoteOfANewFile() {
        NoteRecord header;
        // On a missing file this reads a header with count 0 and an empty title, and leaves an
        // empty file behind.
        QVERIFY(readNoteHeader(path_, header));  // creates the empty file
        QCOMPARE(fileBytes(path_).size(), 0);
        QCOMPARE(header.RecordNumber, qint16(0));
        QCOMPARE(header.Title, QByteArray());
        // A starter note sets the header count to 2 and writes the text into record 2, giving a
        // two-record file.
        QVERIFY(writeStarterNote(path_, "Enter Subject Title", "Enter notes here."));
        const QByteArray after = fileBytes(path_);
        QCOMPARE(after.size(), 2 * RecordLength);
        QCOMPARE(unpackNoteRecord(recordOf(after, 1)).RecordNumber, qint16(2));
        const NoteRecord n = unpackNoteRecord(recordOf(after, 2));
        QCOMPARE(n.RecordNumber, qint16(2));
        QCOMPARE(n.Title, QByteArray("Enter Subject Title"));
        QCOMPARE(n.Body, QByteArray("Enter notes here."));
    }

    void starterNoteKeepsPasswordAndLeavesLaterRecords() {
        const QByteArray before = sampleFile(5, 5);
        QVERIFY(writeFileBytes(path_, before));
        QVERIFY(writeStarterNote(path_, "T", "B"));
        const QByteArray after = fileBytes(path_);
        const NoteRecord h = unpackNoteRecord(recordOf(after, 1));
        // An existing file has its count reset to 2 while the password in the header title stays.
        QCOMPARE(h.RecordNumber, qint16(2));
        QCOMPARE(h.Title, QByteArray("secret"));
        const NoteRecord n = unpackNoteRecord(recordOf(after, 2));
        QCOMPARE(n.Category, QByteArray("even"));  // kept as stored
        // Records past the starter note keep their bytes, even though the header no longer counts
        // them.
        QCOMPARE(after.mid(2 * RecordLength), before.mid(2 * RecordLength));
    }

    void blankNote() {
        QVERIFY(writeFileBytes(path_, sampleFile(3, 3)));
        QVERIFY(writeBlankNote(path_, 4, "Work"));
        const NoteRecord n = unpackNoteRecord(recordOf(fileBytes(path_), 4));
        // A blank note is a default record carrying only its number and category.
        NoteRecord expected = newNoteRecord();
        expected.RecordNumber = 4;
        expected.Category = "Work";
        QCOMPARE(n, expected);
        QVERIFY(!writeBlankNote(path_, 1, "Work"));  // never over the header
    }

    void headerCountKeepsTheOtherFields() {
        QVERIFY(writeFileBytes(path_, sampleFile(3, 3)));
        // Lowering the count from 3 to 2 rewrites only the RecordNumber field of the header.
        QVERIFY(writeHeaderCount(path_, 2));
        const NoteRecord h = unpackNoteRecord(recordOf(fileBytes(path_), 1));
        QCOMPARE(h.RecordNumber, qint16(2));
        QCOMPARE(h.Title, QByteArray("secret"));
        QCOMPARE(h.Body, QByteArray("reminder"));
    }

    // The password and its reminder go into the header's title and body; everything else in
    // the file keeps its bytes.
    void headerPasswordKeepsTheRestOfTheFile_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("reminder");
        QTest::newRow("set") << QByteArray("$A2$saltsaltsaltsaltsalthashhashhash")
                             << QByteArray("a hint");
        QTest::newRow("removed") << QByteArray() << QByteArray();
        QTest::newRow("reminder of two lines") << QByteArray("pw") << QByteArray("one\r\ntwo");
        // Values exactly as wide as the fields must come back whole, without truncation.
        QTest::newRow("fields filled to their width")
            << QByteArray(TitleWidth, 'p') << QByteArray(BodyWidth, 'r');
    }
    void headerPasswordKeepsTheRestOfTheFile() {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, reminder);
        const QByteArray before = sampleFile(4, 4);
        QVERIFY(writeFileBytes(path_, before));
        // The identity taken before the write is handed in so the write can check the file was not
        // changed meanwhile.
        FileIdentity guard = identityOf(path_);
        QVERIFY(writeHeaderPassword(path_, stored, reminder, &guard));
        const QByteArray after = fileBytes(path_);
        // On success the guard is updated to the file's new identity, so it can guard a following
        // write.
        QCOMPARE(guard, identityOf(path_));  // the guard follows the write
        const NoteRecord h = unpackNoteRecord(recordOf(after, 1));
        QCOMPARE(h.RecordNumber, qint16(4));
        QCOMPARE(h.Title, stored);
        QCOMPARE(h.Body, reminder);
        QCOMPARE(after.size(), before.size());
        // Only the header record may differ; every later byte and the size stay the same.
        QCOMPARE(after.mid(RecordLength), before.mid(RecordLength));
        QVERIFY(!QFile::exists(journalPathFor(path_)));
        HeaderPassword read;
        // Reading back through readHeaderPassword must give the stored value and reminder
        // unchanged, including empty ones and CRLF line breaks.
        QVERIFY(readHeaderPassword(path_, read));
        QCOMPARE(read.stored, stored);
        QCOMPARE(read.reminder, reminder);
    }

    // A guard that no longer matches the file (changed or replaced outside since it was taken)
    // leaves the file as it is and says why.
    void headerPasswordRefusedWhenTheFileChanged_data() {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("rewritten in place") << false;
        QTest::newRow("replaced by a rename") << true;
    }
    void headerPasswordRefusedWhenTheFileChanged() {
        QFETCH(bool, replaced);
        QVERIFY(writeFileBytes(path_, sampleFile(3, 3)));
        FileIdentity guard = identityOf(path_);
        QByteArray outside = sampleFile(4, 4);
        // The replaced case puts a different file under the same name through a rename; the other
        // case rewrites the same file's bytes.
        if (replaced) {
            QVERIFY(writeFileBytes(path_ + ".new", outside));
            QVERIFY(QFile::remove(path_));
            QVERIFY(QFile::rename(path_ + ".new", path_));
        } else {
            QVERIFY(writeFileBytes(path_, outside));
        }
        // A copy of the guard as it was, to show a refused write leaves the guard unchanged.
        const FileIdentity stale = guard;
        const NoteFileResult r = writeHeaderPassword(path_, "pw", "hint", &guard);
        QVERIFY(!r);
        // changedOutside separates this refusal from other failures such as a missing folder.
        QVERIFY(r.changedOutside);
        QCOMPARE(fileBytes(path_), outside);
        QCOMPARE(guard, stale);
        QVERIFY(!QFile::exists(journalPathFor(path_)));
    }

    void headerPasswordReadNeverMakesAFile() {
        HeaderPassword read;
        // Unlike readNoteHeader, reading the password of a missing file fails and creates nothing.
        QVERIFY(!readHeaderPassword(path_, read));
        QVERIFY(!QFile::exists(path_));
    }

    void operationsReportAMissingFolder() {
        // The folder does not exist, so no operation can open or create the file.
        const QString nowhere = dir_.filePath("no such folder/notes.kvx");
        NoteRecord h;
        const QByteArray title = "t";
        QVERIFY(!readNoteHeader(nowhere, h));
        QVERIFY(!writeHeaderCount(nowhere, 2));
        QVERIFY(!writeStarterNote(nowhere, "t", "b"));
        QVERIFY(!writeBlankNote(nowhere, 2, {}));
        const QByteArray body = "b";
        QVERIFY(!saveNoteRecord(nowhere, 2, 2, &title, &body));
        // The guard argument is left out here; the call still fails because of the missing folder.
        QVERIFY(!writeHeaderPassword(nowhere, "pw", "hint"));
        const NoteFileResult r = deleteNoteRecord(nowhere, 3, 2);
        QVERIFY(!r);
        // The delete's error text carries the system message for the missing path.
        QVERIFY2(r.error.contains("No such file"), qPrintable(r.error));
    }
};

// A Q_OBJECT class defined in a .cpp needs its moc output included at the end of the file; the
// macro runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestNoteFile)
#include "tst_note_file.moc"
