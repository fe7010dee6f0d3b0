// category.log on its bytes: the record layout, the 30-byte name cut, removing and moving a
// category, and what damaged lists read as. Also the rewrites of the notes' Category field,
// which must be atomic, and the filter's matching rule.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>

#include "categories/category_file.h"
#include "categories/category_filter.h"
#include "categories/note_categories.h"
#include "note_fixtures.h"
#include "store/note_layout.h"
#include "store/note_record.h"
#include "store/record_file.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {

// A category record written out by hand: each name byte shifted up by 7, blanks to 30 bytes,
// the count little-endian, then three more bytes.
QByteArray rec(const QByteArray& name, qint16 count = 0,
               const QByteArray& tail = QByteArray(3, 0)) {
    // The name must be at most 30 bytes. Only the name bytes are shifted, because the blanks are
    // added after the shift and stay plain spaces. For example, "A" (0x41) becomes 0x48 followed
    // by 29 blanks, and a count of 300 becomes 0x2C then 0x01.
    QByteArray r;
    for (char c : name) r += char(quint8(c) + 7);
    r += QByteArray(30 - r.size(), ' ');
    r += char(quint16(count) & 0xFF);
    r += char(quint16(count) >> 8);
    r += tail;
    return r;
}

// Records are numbered from 1, so record n starts at (n-1)*len. With len 35, record 2 is bytes 35
// to 69. A record cut short by the end of the file comes back shorter than len.
QByteArray recordOf(const QByteArray& file, int n, int len) {
    return file.mid((n - 1) * len, len);
}

// Keeps only the decoded names of the list, dropping its validity and encoding.
QList<QByteArray> names(const QString& path) {
    return readCategoryList(path).Names;
}

// Thrown by the record-file step hook in replaceIsAtomic to abandon a rewrite at a chosen step. It
// carries no data.
struct SimulatedCrash {};

// Puts `bytes` in place of the file the way a file-sync engine does: a new file beside it,
// renamed over it.
bool replaceByRename(const QString& path, const QByteArray& bytes) {
    // The temporary file is written beside the list so the rename stays in one folder. Renaming
    // onto an existing file replaces it in one step, so afterwards the list path names a different
    // file from the one read earlier, and guarded writes must notice that.
    const QString temp = path + QStringLiteral(".sync-tmp");
    return writeFileBytes(temp, bytes) &&
           ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0;
}

// Builds a note table with one note per given category. Record numbers start at 2, because record
// 1 of a notes file is its header, and the titles run n1, n2 and so on.
NoteRows rowsOf(const QList<QByteArray>& categories) {
    NoteRows t;
    for (int i = 0; i < categories.size(); ++i) {
        NoteRow r;
        r.Record = qint16(i + 2);
        r.Title = "n" + QByteArray::number(i + 1);
        r.Category = categories[i];
        t.rows.push_back(r);
    }
    return t;
}

}  // namespace

class TestCategoryFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // The list path inside the one temporary folder, which lasts for the whole run and is shared
    // by every test.
    QString path_;

  private slots:
    void init() {
        // Runs before every test. Removing the file means each test starts with no list, even
        // though the folder is reused.
        path_ = dir_.filePath(QStringLiteral("category.log"));
        QFile::remove(path_);
    }

    // ---- Layout ----

    void newListIsOneRecordOfAllRecords() {
        // Starting from no file, appendCategory creates the list and reports the new total through
        // its count reference.
        qint16 count = 0;
        QVERIFY(appendCategory(path_, "All Records", count));
        QCOMPARE(count, qint16(1));
        QCOMPARE(fileBytes(path_), rec("All Records", 1));
        QVERIFY(appendCategory(path_, "Work", count));
        QVERIFY(appendCategory(path_, "Home", count));
        QCOMPARE(count, qint16(3));
        // Only record 1 carries the count; the others keep the zeros they were made of.
        QCOMPARE(fileBytes(path_), rec("All Records", 3) + rec("Work") + rec("Home"));
        // readCategoryNames also hands back the header's count through its pointer.
        QCOMPARE(readCategoryNames(path_, &count), (QStringList{"All Records", "Work", "Home"}));
        QCOMPARE(count, qint16(3));
    }

    void newListOverAnOldOneKeepsTheOldRecords() {
        // The old file has marked counts and tails. A new list over it rewrites only the name and
        // count of record 1, keeping the tail "abc", so bytes 35 onward stay as they were. names()
        // lists only "All Records", because the header now counts 1.
        const QByteArray old = rec("Old head", 3, "abc") + rec("B", 7, "xyz") + rec("C");
        QVERIFY(writeFileBytes(path_, old));
        qint16 count = 0;
        QVERIFY(appendCategory(path_, "All Records", count));
        QCOMPARE(fileBytes(path_), rec("All Records", 1, "abc") + old.mid(35));
        QCOMPARE(names(path_), (QList<QByteArray>{"All Records"}));
        // The next category reuses record 2 and leaves its count and unused bytes alone.
        QVERIFY(appendCategory(path_, "New", count));
        QCOMPARE(recordOf(fileBytes(path_), 2, 35), rec("New", 7, "xyz"));
    }

    void nameCut_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("stored");
        // A cut that would split a multi-byte UTF-8 character drops the whole character. For
        // example, 29 'a' plus the 2-byte é is 31 bytes, so only the 29 letters stay, while 28 'a'
        // plus é is exactly 30 bytes and is kept. A blank left at the cut is trimmed too, so 29
        // 'a' plus " bcd" is stored as 29 bytes.
        const QByteArray a28(28, 'a'), a29(29, 'a');
        QTest::newRow("35 letters keep 30") << QByteArray(35, 'x') << QByteArray(30, 'x');
        QTest::newRow("exactly 30") << QByteArray(30, 'y') << QByteArray(30, 'y');
        QTest::newRow("2-byte letter across the cut") << a29 + "é" << a29;
        QTest::newRow("2-byte letter ending at 30") << a28 + "é" << a28 + "é";
        QTest::newRow("3-byte sign across the cut") << a28 + "€" << a28;
        QTest::newRow("4-byte sign across the cut")
            << QByteArray(27, 'a') + "😀" << QByteArray(27, 'a');
        QTest::newRow("blank at the cut") << a29 + " bcd" << a29;
        QTest::newRow("surrounding blanks") << QByteArray("  Work  ") << QByteArray("Work");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void nameCut() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, stored);
        // The header is written first, so the name under test lands in record 2, where recordOf
        // reads it.
        qint16 count = 0;
        QVERIFY(appendCategory(path_, "All Records", count));
        QVERIFY(appendCategory(path_, name, count));
        QCOMPARE(recordOf(fileBytes(path_), 2, 35), rec(stored));
        QCOMPARE(names(path_).value(1), stored);
        // Decoding to QString and encoding back returns the same bytes only if no character was
        // split at the cut.
        QVERIFY(QString::fromUtf8(names(path_).value(1)).toUtf8() == stored);  // whole letters
    }

    // A box that takes a category name holds the change to the list's 30 bytes: what was
    // inserted is cut from its end, never half a character, and the rest stays.
    void nameHeldToTheLimit_data() {
        // before is the text as it was, now is the edited text, held is what the box keeps, and
        // cut says whether anything was dropped.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("cut");
        const QString a28(28, 'a'), a29(29, 'a'), e(QChar(0xE9));
        QTest::newRow("fits") << "Work"
                              << "Works"
                              << "Works" << false;
        QTest::newRow("exactly 30") << a29 << a29 + "b" << a29 + "b" << false;
        QTest::newRow("one letter past") << a29 + "b" << a29 + "bc" << a29 + "b" << true;
        QTest::newRow("2-byte letter at 29") << a29 << a29 + e << a29 << true;
        QTest::newRow("2-byte letter at 28") << a28 << a28 + e << a28 + e << false;
        // The paste rows show that only the inserted run is shortened. "a" + 40 x + "b" keeps 28
        // x, so the result is 1 + 28 + 1 = 30 bytes. In the accented row 20 é are 40 bytes of
        // UTF-8, so 15 of them (30 bytes) are held.
        QTest::newRow("paste cut at its end")
            << "ab"
            << "ab" + QString(40, 'x') << "ab" + QString(28, 'x') << true;
        QTest::newRow("paste in the middle") << "ab"
                                             << "a" + QString(40, 'x') + "b"
                                             << "a" + QString(28, 'x') + "b" << true;
        QTest::newRow("4-byte sign across the limit")
            << QString(27, 'a') << QString(27, 'a') + QString::fromUtf8("😀") << QString(27, 'a')
            << true;
        QTest::newRow("accented paste")
            << "" << QString(20, QChar(0xE9)) << QString(15, QChar(0xE9)) << true;
    }
    void nameHeldToTheLimit() {
        QFETCH(QString, before);
        QFETCH(QString, now);
        QFETCH(QString, held);
        QFETCH(bool, cut);
        // wasCut starts as the opposite of the expected answer, so the check below passes only if
        // holdCategoryName actually wrote it.
        bool wasCut = !cut;
        QCOMPARE(holdCategoryName(before, now, &wasCut), held);
        QCOMPARE(wasCut, cut);
        // Whatever was typed or pasted, the held text stays within the limit as categoryNameLength
        // measures it.
        QVERIFY(categoryNameLength(held) <= CategoryNameLimit);
    }

    // "All Records" lists every note: a note given it gets no category.
    void allRecordsIsNoNoteCategory_data() {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("given");
        // Padding is trimmed before the comparison, but letter case counts, so "all records" is an
        // ordinary category name.
        QTest::newRow("All Records") << QByteArray("All Records") << QByteArray();
        QTest::newRow("padded") << QByteArray(" All Records ") << QByteArray();
        QTest::newRow("other case is a name")
            << QByteArray("all records") << QByteArray("all records");
        QTest::newRow("a category") << QByteArray(" Work ") << QByteArray("Work");
        QTest::newRow("none") << QByteArray() << QByteArray();
    }
    void allRecordsIsNoNoteCategory() {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, given);
        QCOMPARE(noteCategoryFor(chosen), given);
        // isAllRecords is true exactly when a non-empty choice maps to no category, so an empty
        // choice is not All Records.
        QCOMPARE(isAllRecords(QString::fromUtf8(chosen)), given.isEmpty() && !chosen.isEmpty());
    }

    // A list made on the format's home platform holds single-byte names: read as such, and
    // a name added or renamed is stored as single bytes (30 characters of them), or refused
    // when the list can not hold it, the list left as it was.
    void singleByteList_data() {
        QTest::addColumn<QByteArray>("added");  // UTF-8
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QByteArray>("stored");  // the name's bytes in the list
        // stored holds the single-byte forms of the added UTF-8 letters. The last row's letters
        // are outside that single-byte set, so it is refused.
        QTest::newRow("accents") << QByteArray("Cr\xc3\xa8me \xe2\x82\xac") << true
                                 << QByteArray("Cr\xe8me \x80");
        // 35 accented letters keep 30, one byte each, where a UTF-8 list would hold only 15 of
        // them.
        QTest::newRow("thirty accented letters")
            << QByteArray(QString(35, QChar(0xE9)).toUtf8()) << true << QByteArray(30, '\xe9');
        QTest::newRow("not held") << QByteArray(
                                         "\xc5\x81\xc3\xb3"
                                         "d\xc5\xba")
                                  << false << QByteArray();
    }
    void singleByteList() {
        QFETCH(QByteArray, added);
        QFETCH(bool, taken);
        QFETCH(QByteArray, stored);
        // The 0xE9 byte in record 2 is not valid UTF-8 on its own. The test expects such a list to
        // be read as Windows-1252, with the name handed back in UTF-8.
        const QByteArray before = rec("All Records", 3) + rec("Th\xe9") + rec("Work");
        QVERIFY(writeFileBytes(path_, before));
        QCOMPARE(readCategoryList(path_).Encoding, TextEncoding::Windows1252);
        QCOMPARE(names(path_), (QList<QByteArray>{"All Records", "Th\xc3\xa9", "Work"}));
        // count matches the header's 3, as the pane would have shown it.
        qint16 count = 3;
        QString error;
        // The append and the rename of record 2 must both succeed or both be refused for the same
        // name. The rename is given the record's current name in its UTF-8 form.
        QCOMPARE(appendCategory(path_, added, count, &error), taken);
        qint16 renamed = 0;
        QCOMPARE(moveCategoryToEnd(path_, 2, "Th\xc3\xa9", added, &renamed, &error), taken);
        if (!taken) {
            // On refusal, the error must quote the letters that could not be stored, and the file
            // must be byte for byte as written.
            QVERIFY2(error.contains(QString::fromUtf8("\xc5\x81\xc5\xba")), qPrintable(error));
            QCOMPARE(fileBytes(path_), before);
            return;
        }
        // Added as record 4; renamed: Work moves up, the new name last.
        const QByteArray after = fileBytes(path_);
        QCOMPARE(recordOf(after, 4, 35).left(30), rec(stored).left(30));
        QCOMPARE(recordOf(after, 2, 35).left(30), rec("Work").left(30));
        QCOMPARE(recordOf(after, 4, 35).left(30), rec(stored).left(30));
        QCOMPARE(readCategoryList(path_).Encoding, TextEncoding::Windows1252);
    }

    // A UTF-8 list keeps UTF-8: the same name stored as its UTF-8 bytes.
    void utf8ListStaysUtf8() {
        // A list this code starts itself is UTF-8. A name outside the single-byte set is then
        // accepted, unlike in singleByteList.
        qint16 count = 0;
        QVERIFY(appendCategory(path_, "All Records", count));
        QVERIFY(appendCategory(path_, "Caf\xc3\xa9", count));
        QVERIFY(appendCategory(path_,
                               "\xc5\x81\xc3\xb3"
                               "d\xc5\xba",
                               count));
        QCOMPARE(readCategoryList(path_).Encoding, TextEncoding::Utf8);
        // Record 2 holds the two UTF-8 bytes of é, each shifted by 7, just as rec builds them.
        QCOMPARE(recordOf(fileBytes(path_), 2, 35), rec("Caf\xc3\xa9"));
    }

    // ---- Removing and moving ----

    void removeThirdOfFive() {
        // Counts and unused bytes of the other records are marked to show they stay put.
        const QByteArray before = rec("All Records", 5, "hd1") + rec("B", 102, "u2.") +
                                  rec("C", 103, "u3.") + rec("D", 104, "u4.") +
                                  rec("E", 105, "u5.");
        QVERIFY(writeFileBytes(path_, before));
        qint16 count = 0;
        // Removing record 3 moves only names: D and E shift up while counts and tails stay with
        // their positions. So record 3 gets D's name with C's count 103 and tail "u3.", and the
        // header drops from 5 to 4.
        QVERIFY(removeCategoryRecord(path_, 3, &count));
        QCOMPARE(count, qint16(4));
        const QByteArray after = fileBytes(path_);
        // The file keeps its size. Record 5 stays as it was but lies past the new count of 4, so
        // reads skip it.
        QCOMPARE(after.size(), before.size());
        QCOMPARE(recordOf(after, 1, 35), rec("All Records", 4, "hd1"));
        QCOMPARE(recordOf(after, 2, 35), rec("B", 102, "u2."));
        QCOMPARE(recordOf(after, 3, 35), rec("D", 103, "u3."));
        QCOMPARE(recordOf(after, 4, 35), rec("E", 104, "u4."));
        QCOMPARE(recordOf(after, 5, 35), recordOf(before, 5, 35));  // no longer counted
        QCOMPARE(names(path_), (QList<QByteArray>{"All Records", "B", "D", "E"}));
    }

    void removeTheLast() {
        // Removing the last counted record changes only the header's count, and C's bytes remain
        // past it.
        QVERIFY(writeFileBytes(path_, rec("All Records", 3) + rec("B") + rec("C")));
        QVERIFY(removeCategoryRecord(path_, 3, nullptr));
        QCOMPARE(fileBytes(path_), rec("All Records", 2) + rec("B") + rec("C"));
    }

    void removeRefused_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("k");
        // Each row must be refused without writing: the header (1), record 0, a number past the
        // count, a number past the records present although the count allows it, a header counting
        // 0, and a file shorter than one record.
        const QByteArray three = rec("All Records", 3) + rec("B") + rec("C");
        QTest::newRow("All Records") << three << 1;
        QTest::newRow("record 0") << three << 0;
        QTest::newRow("past the count") << three << 4;
        QTest::newRow("past the records present") << rec("All Records", 9) + rec("B") << 3;
        QTest::newRow("damaged header") << rec("All Records", 0) + rec("B") << 2;
        QTest::newRow("short file") << QByteArray("abc") << 2;
    }
    void removeRefused() {
        QFETCH(QByteArray, file);
        QFETCH(int, k);
        QVERIFY(writeFileBytes(path_, file));
        QVERIFY(!removeCategoryRecord(path_, k, nullptr));
        QCOMPARE(fileBytes(path_), file);
    }

    void removeWithoutAFile() {
        // Removing from a missing list fails and does not create the file.
        QVERIFY(!removeCategoryRecord(path_, 2, nullptr));
        QVERIFY(!QFile::exists(path_));
    }

    void moveSecondOfFourToTheEnd() {
        // Moving record 2 to the end shifts B and C up by name only. The "aaa" tail stays in
        // record 2 under B, and the count stays 4 because nothing is added.
        QVERIFY(writeFileBytes(path_,
                               rec("All Records", 4) + rec("A", 0, "aaa") + rec("B") + rec("C")));
        qint16 count = 0;
        QVERIFY(moveCategoryToEnd(path_, 2, "A", "Renamed", &count));
        QCOMPARE(count, qint16(4));
        QCOMPARE(fileBytes(path_),
                 rec("All Records", 4) + rec("B", 0, "aaa") + rec("C") + rec("Renamed"));
    }

    void moveRefusedWhenTheListChanged() {
        const QByteArray file = rec("All Records", 3) + rec("A") + rec("B");
        QVERIFY(writeFileBytes(path_, file));
        // The expected current name guards the move: record 2 holds A, not B, so the move is
        // refused. Record 1 is refused even when given its right name.
        QVERIFY(!moveCategoryToEnd(path_, 2, "B", "X", nullptr));
        QVERIFY(!moveCategoryToEnd(path_, 1, "All Records", "X", nullptr));
        QCOMPARE(fileBytes(path_), file);
    }

    // ---- Damaged lists ----

    void damagedLists_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QList<QByteArray>>("expected");
        // Fewer than 35 bytes, or a count of 0 or below, reads as invalid with no names. A count
        // larger than the records present is valid but lists only whole records, so 55 bytes give
        // one name. A file of only zero bytes is invalid.
        const QByteArray three = rec("All Records", 3) + rec("B") + rec("C");
        QTest::newRow("empty") << QByteArray() << false << QList<QByteArray>{};
        QTest::newRow("20 bytes") << QByteArray(20, 'x') << false << QList<QByteArray>{};
        QTest::newRow("34 bytes with a count")
            << rec("All Records", 1).left(34) << false << QList<QByteArray>{};
        QTest::newRow("count 0") << rec("All Records", 0) + rec("B") << false
                                 << QList<QByteArray>{};
        QTest::newRow("negative count")
            << rec("All Records", -3) + rec("B") << false << QList<QByteArray>{};
        QTest::newRow("count past the end") << rec("All Records", 9) + rec("B") + rec("C") << true
                                            << QList<QByteArray>{"All Records", "B", "C"};
        QTest::newRow("count 32767 in 2 records") << rec("All Records", 32767) + rec("B") << true
                                                  << QList<QByteArray>{"All Records", "B"};
        QTest::newRow("partial last record")
            << three.left(35 + 20) << true << QList<QByteArray>{"All Records"};
        QTest::newRow("zero-filled") << QByteArray(350, '\0') << false << QList<QByteArray>{};
        QTest::newRow("sound") << three << true << QList<QByteArray>{"All Records", "B", "C"};
    }
    void damagedLists() {
        QFETCH(QByteArray, file);
        QFETCH(bool, valid);
        QFETCH(QList<QByteArray>, expected);
        QVERIFY(writeFileBytes(path_, file));
        const CategoryList l = readCategoryList(path_);
        QCOMPARE(l.Valid, valid);
        QCOMPARE(l.Names, expected);
        // Parsing the same bytes in memory must give the same names as reading the file.
        const CategoryList p = parseCategoryList(file.constData(), file.size());
        QCOMPARE(p.Names, expected);
    }

    void missingListReadsEmptyAndIsNotCreated() {
        // Reading a missing list gives an invalid result and leaves no file behind.
        QVERIFY(!readCategoryList(path_).Valid);
        QVERIFY(!QFile::exists(path_));
    }

    void appendingToADamagedListRestoresItsHeader_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("shown");  // CategoryCount as the pane showed the list
        QTest::addColumn<QList<QByteArray>>("expected");
        // Rows cover a missing file, a header counting 0, 10 bytes of garbage, and a header
        // counting past its records. In each, the append restores record 1 as "All Records" and
        // puts Work after the names that were shown.
        QTest::newRow("missing") << QByteArray() << 1 << QList<QByteArray>{"All Records", "Work"};
        QTest::newRow("count 0") << rec("", 0) + rec("Old") << 1
                                 << QList<QByteArray>{"All Records", "Work"};
        QTest::newRow("garbage") << QByteArray(10, '\x93') << 1
                                 << QList<QByteArray>{"All Records", "Work"};
        QTest::newRow("count past the end") << rec("All Records", 9) + rec("B") << 2
                                            << QList<QByteArray>{"All Records", "B", "Work"};
    }
    void appendingToADamagedListRestoresItsHeader() {
        QFETCH(QByteArray, file);
        QFETCH(int, shown);
        QFETCH(QList<QByteArray>, expected);
        if (!file.isEmpty()) QVERIFY(writeFileBytes(path_, file));
        // count starts as the count the caller last showed. With a damaged header it is this count
        // that places Work: a shown count of 2 puts Work in record 3.
        qint16 count = qint16(shown);
        QVERIFY(appendCategory(path_, "Work", count));
        QCOMPARE(count, qint16(expected.size()));
        QCOMPARE(names(path_), expected);
    }

    void appendToAFullList() {
        // At MaxCategoryCount the append is refused before any file is touched, so no list is
        // created and count is unchanged.
        qint16 count = MaxCategoryCount;
        QVERIFY(!appendCategory(path_, "One too many", count));
        QCOMPARE(count, MaxCategoryCount);
        QVERIFY(!QFile::exists(path_));
    }

    void appendWithoutAFolder() {
        qint16 count = 0;
        // The folder does not exist, so creating the list fails and count stays 0.
        QVERIFY(!appendCategory(dir_.filePath("gone/category.log"), "All Records", count));
        QCOMPARE(count, qint16(0));
    }

    // ---- Writes bound to the list the caller saw ----

    // Another machine renamed B (in place, or by a sync engine's new file renamed over the
    // list): a write bound to the list as it was read before writes nothing and says why.
    void anOutdatedPictureWritesNothing_data() {
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("write");
        // Two outside changes times three writes give six rows, named like "in place, append".
        for (const char* outside : {"in place", "replaced"})
            for (const char* write : {"append", "remove", "move"})
                QTest::addRow("%s, %s", outside, write) << outside << write;
    }
    void anOutdatedPictureWritesNothing() {
        QFETCH(QString, outside);
        QFETCH(QString, write);
        // The four-record list is read once to fill seen, as a pane showing it would be.
        QVERIFY(writeFileBytes(path_, rec("All Records", 4) + rec("A") + rec("B") + rec("C")));
        FileIdentity seen;
        QCOMPARE(readCategoryList(path_, &seen).Names.size(), 4);
        QVERIFY(seen.exists());
        const QByteArray theirs = rec("All Records", 4) + rec("A") + rec("C") + rec("X");
        // Both outside changes leave the same bytes, theirs, so only the way the file changed
        // differs between rows.
        if (outside == "in place")
            QVERIFY(moveCategoryToEnd(path_, 3, "B", "X", nullptr));
        else
            QVERIFY(replaceByRename(path_, theirs));
        QCOMPARE(fileBytes(path_), theirs);

        // Runs the chosen write bound to guard. changed reports whether the list differed from
        // what guard holds.
        auto run = [&](FileIdentity& guard, bool& changed) {
            qint16 count = 4;
            QString error;
            if (write == "append")
                return appendCategory(path_, "New", count, &error, &guard, &changed);
            if (write == "remove")
                return removeCategoryRecord(path_, 2, &count, &error, &guard, &changed);
            return moveCategoryToEnd(path_, 2, "A", "Renamed", &count, &error, &guard, &changed);
        };
        FileIdentity guard = seen;
        bool changed = false;
        // The write bound to the old read must fail, set changed, leave guard as it was and write
        // nothing.
        QVERIFY(!run(guard, changed));
        QVERIFY(changed);
        QCOMPARE(guard, seen);
        QCOMPARE(fileBytes(path_), theirs);

        // Read again, the same change is written to the list as it now is.
        QVERIFY(readCategoryList(path_, &guard).Valid);
        QVERIFY(run(guard, changed));
        QVERIFY(!changed);
        QCOMPARE(guard, identityOf(path_));
        // remove drops record 2, which is now A. move takes record 2 (A), renames it and puts it
        // last.
        const QList<QByteArray> expected =
            write == "append"   ? QList<QByteArray>{"All Records", "A", "C", "X", "New"}
            : write == "remove" ? QList<QByteArray>{"All Records", "C", "X"}
                                : QList<QByteArray>{"All Records", "C", "X", "Renamed"};
        QCOMPARE(names(path_), expected);
    }

    // Each write leaves the guard holding the list as written, so a caller's next write is
    // bound to its own last one.
    void theGuardFollowsTheCallersWrites() {
        qint16 count = 0;
        // A default guard lets the first append create the list. Each later call passes only
        // because the call before it updated guard.
        FileIdentity guard;
        QVERIFY(appendCategory(path_, "All Records", count, nullptr, &guard));
        QVERIFY(appendCategory(path_, "Work", count, nullptr, &guard));
        QVERIFY(moveCategoryToEnd(path_, 2, "Work", "Job", &count, nullptr, &guard));
        QVERIFY(appendCategory(path_, "Home", count, nullptr, &guard));
        // After four writes guard equals a fresh identityOf, so no read was needed between the
        // writes.
        QCOMPARE(guard, identityOf(path_));
        QCOMPARE(names(path_), (QList<QByteArray>{"All Records", "Job", "Home"}));
    }

    // A caller that saw no list may start one while there is none; a list that appeared since
    // (a sync engine bringing the other machine's) is not written over.
    void aGuardThatSawNoList() {
        // Reading with no list fills seen with an identity that does not exist.
        FileIdentity seen;
        QVERIFY(!readCategoryList(path_, &seen).Valid);
        QVERIFY(!seen.exists());
        // A list that appears after the read must make the append fail with changed set and theirs
        // untouched.
        const QByteArray theirs = rec("All Records", 2) + rec("Theirs");
        QVERIFY(writeFileBytes(path_, theirs));
        qint16 count = 1;
        FileIdentity guard = seen;
        bool changed = false;
        QVERIFY(!appendCategory(path_, "Mine", count, nullptr, &guard, &changed));
        QVERIFY(changed);
        QCOMPARE(fileBytes(path_), theirs);

        // Once the file is removed, the same guard matches again, so the append creates the list
        // and clears changed.
        QVERIFY(QFile::remove(path_));
        guard = seen;
        count = 0;
        QVERIFY(appendCategory(path_, "All Records", count, nullptr, &guard, &changed));
        QVERIFY(!changed);
        QCOMPARE(guard, identityOf(path_));
    }

    // ---- The notes' Category field ----

    void replaceChangesOnlyExactMatches() {
        const QString notes = dir_.filePath("notes.kvx");
        // Record 1 is the header and notes a to e are records 2 to 6, so 6 is passed as the last
        // record. Only exact, case-sensitive matches change: "work" and "Homework" stay, and d's
        // extra field does not stop its Work being renamed.
        writeNoteFile(notes, {{"a", "1", "Work"},
                              {"b", "2", "work"},
                              {"c", "3", "Homework"},
                              {"d", "4", "Work", "folder-d"},
                              {"e", "5", ""}});
        const QByteArray before = fileBytes(notes);
        QList<qint16> changed;
        QVERIFY(bool(replaceNoteCategory(notes, 6, "Work", "Job", &changed)));
        // changed lists the rewritten record numbers: a at 2 and d at 5.
        QCOMPARE(changed, (QList<qint16>{2, 5}));
        const QByteArray after = fileBytes(notes);
        QCOMPARE(after.size(), before.size());
        // Every record, header included, is compared outside the Category field.
        for (int n = 1; n <= 6; ++n) {
            const QByteArray b = recordOf(before, n, RecordLength),
                             a = recordOf(after, n, RecordLength);
            // Nothing but the Category field moves.
            QCOMPARE(a.left(noteoff::Category), b.left(noteoff::Category));
            QCOMPARE(a.mid(noteoff::Category + CategoryWidth),
                     b.mid(noteoff::Category + CategoryWidth));
            const QByteArray expected =
                unpackNoteRecord(b).Category == "Work" ? "Job" : unpackNoteRecord(b).Category;
            QCOMPARE(unpackNoteRecord(a).Category, expected);
        }
        // Clearing: the field becomes blanks, as a note without category has it.
        QVERIFY(bool(replaceNoteCategory(notes, 6, "Job", {}, &changed)));
        QCOMPARE(changed, (QList<qint16>{2, 5}));
        QCOMPARE(recordOf(fileBytes(notes), 2, RecordLength).mid(noteoff::Category, CategoryWidth),
                 QByteArray(CategoryWidth, ' '));
    }

    void replaceStopsAtLastRecord() {
        const QString notes = dir_.filePath("notes.kvx");
        // Record 4 lies past the header's count: left by a deletion, not part of the file.
        writeNoteFile(notes, 3, {{"a", "", "Work"}, {"b", "", "Work"}, {"old", "", "Work"}});
        QList<qint16> changed;
        QVERIFY(bool(replaceNoteCategory(notes, 3, "Work", "Job", &changed)));
        QCOMPARE(changed, (QList<qint16>{2, 3}));
        QFile f(notes);
        // The file keeps all four records; nothing is truncated or appended.
        QCOMPARE(f.size(), qint64(4) * RecordLength);
    }

    // Notes an older rename left with a name longer than the list holds follow the list's
    // entry (their first 30 bytes); names that only begin alike do not.
    void replaceTakesNotesOfTheListedForm() {
        const QString notes = dir_.filePath("notes.kvx");
        // 47 bytes long; listed is its first 30, "Projects for the autumn and wi".
        const QByteArray long47 = "Projects for the autumn and winter of the yearX";
        const QByteArray listed = long47.left(30);
        writeNoteFile(notes, {{"a", "", long47},
                              {"b", "", listed},
                              {"c", "", listed + "Y"},  // 31 bytes, another long name
                              {"d", "", listed.left(29)},
                              {"e", "", "Other"}});
        QList<qint16> changed;
        QVERIFY(bool(replaceNoteCategory(notes, 6, listed, "Seasons", &changed)));
        // Records 2 to 4 begin with the 30 listed bytes and change. Record 5 holds only 29 of them
        // and record 6 another name, so both stay.
        QCOMPARE(changed, (QList<qint16>{2, 3, 4}));
        QCOMPARE(unpackNoteRecord(recordOf(fileBytes(notes), 5, RecordLength)).Category,
                 listed.left(29));
        // A name longer than the list holds is matched exactly only.
        QVERIFY(bool(replaceNoteCategory(notes, 6, "Seasons", long47, &changed)));
        // The three notes now hold long47. long47 + "Z" is 48 bytes and equals none of them, so
        // changed comes back empty.
        QVERIFY(bool(replaceNoteCategory(notes, 6, long47 + "Z", "x", &changed)));
        QVERIFY(changed.isEmpty());
    }

    void replaceKeepsLongNamesToTheFieldWidth() {
        const QString notes = dir_.filePath("notes.kvx");
        writeNoteFile(notes, {{"a", "", "Short"}});
        // The notes' field is wider than the list's 30 bytes, so a 45-byte name is stored whole.
        const QByteArray name45(45, 'n');
        QVERIFY(bool(replaceNoteCategory(notes, 2, "Short", name45)));
        QCOMPARE(unpackNoteRecord(recordOf(fileBytes(notes), 2, RecordLength)).Category, name45);
        // 59 'm' plus the 2-byte é does not fit the field. The é is dropped rather than split,
        // leaving 59 bytes.
        QVERIFY(bool(replaceNoteCategory(notes, 2, name45, QByteArray(59, 'm') + "é")));
        QCOMPARE(unpackNoteRecord(recordOf(fileBytes(notes), 2, RecordLength)).Category,
                 QByteArray(59, 'm'));
    }

    void assignments() {
        const QString notes = dir_.filePath("notes.kvx");
        // The header is record 1, and a, b and c are records 2, 3 and 4, so 4 is the last record.
        writeNoteFile(notes, {{"a", "", ""}, {"b", "", "Old"}, {"c", "", ""}});
        const QByteArray before = fileBytes(notes);
        QList<qint16> written;
        // Each entry gives a record, the title expected there and a category. An entry applies
        // only when its record is a note at or before the last record and still holds that title.
        QVERIFY(bool(assignNoteCategories(notes, 4,
                                          {{3, "b", "First"},
                                           {0, "", "Nowhere"},     // no note was clicked
                                           {1, "", "Header"},      // the header is no note
                                           {9, "x", "Past"},       // past the last record
                                           {2, "not a", "Moved"},  // another note is there now
                                           {3, "b", "Second"},     // the later entry wins
                                           {4, "c", "  Third  "}},
                                          &written)));
        // written lists each record once, although record 3 was given two entries.
        QCOMPARE(written, (QList<qint16>{3, 4}));
        const QByteArray after = fileBytes(notes);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(recordOf(after, 1, RecordLength), recordOf(before, 1, RecordLength));
        QCOMPARE(recordOf(after, 2, RecordLength), recordOf(before, 2, RecordLength));
        // The later entry for record 3 replaced the earlier one.
        QCOMPARE(unpackNoteRecord(recordOf(after, 3, RecordLength)).Category, QByteArray("Second"));
        // c's category is stored trimmed.
        QCOMPARE(unpackNoteRecord(recordOf(after, 4, RecordLength)).Category, QByteArray("Third"));
    }

    // A crash at any step of a rename of three notes leaves all three renamed or none.
    void replaceIsAtomic() {
        const QString notes = dir_.filePath("atomic.kvx");
        writeNoteFile(notes,
                      {{"a", "", "Work"}, {"b", "", "Home"}, {"c", "", "Work"}, {"d", "", "Work"}});
        const QByteArray before = fileBytes(notes);
        // A run without crashes gives after, the only state other than before that a crash may
        // leave.
        QVERIFY(bool(replaceNoteCategory(notes, 5, "Work", "Job")));
        const QByteArray after = fileBytes(notes);
        QVERIFY(writeFileBytes(notes, before));
        int crashes = 0;
        // Each pass crashes at step k of the rewrite. Once k is past the last step, the call
        // finishes and the loop ends.
        for (int k = 1;; ++k) {
            QVERIFY(writeFileBytes(notes, before));
            // The hook receives each step's number, and throwing unwinds replaceNoteCategory at
            // that step.
            testing::setRecordFileStepHook([k](int s) {
                if (s == k) throw SimulatedCrash{};
            });
            bool crashed = false;
            try {
                replaceNoteCategory(notes, 5, "Work", "Job");
            } catch (const SimulatedCrash&) {
                crashed = true;
            }
            // The hook is cleared before the file is opened for recovery, so recovery itself does
            // not crash.
            testing::setRecordFileStepHook({});
            if (!crashed) break;
            ++crashes;
            RecordFile f(notes, RecordLength);
            QVERIFY(f.open());  // undoes what the crash left half done
            f.close();
            const QByteArray now = fileBytes(notes);
            // After recovery the notes must be all old or all new.
            QVERIFY2(now == before || now == after, qPrintable(QString("crash at step %1").arg(k)));
        }
        // More than three crash points means the rewrite passes at least four hooked steps.
        QVERIFY(crashes > 3);
    }

    // ---- The filter's rule ----

    void matching_data() {
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("listed");
        // Rows show a case-insensitive substring test of the key in the category, non-ASCII
        // letters included. A note without a category does not match "work", and the empty key
        // matched "Home".
        QTest::newRow("other case") << QByteArray("Work") << "work" << true;
        QTest::newRow("inside a word") << QByteArray("Homework") << "work" << true;
        QTest::newRow("first word") << QByteArray("work list") << "work" << true;
        QTest::newRow("upper-case key") << QByteArray("homework") << "WORK" << true;
        QTest::newRow("not a substring") << QByteArray("Wrk") << "work" << false;
        QTest::newRow("key longer") << QByteArray("Wor") << "work" << false;
        QTest::newRow("no category") << QByteArray() << "work" << false;
        QTest::newRow("blanks around") << QByteArray("  Work  ") << "work" << true;
        QTest::newRow("non-ASCII case") << QByteArray("ÄRGER im Büro") << "ärger" << true;
        QTest::newRow("empty key lists all") << QByteArray("Home") << "" << true;
    }
    void matching() {
        QFETCH(QByteArray, category);
        QFETCH(QString, key);
        QFETCH(bool, listed);
        QCOMPARE(categoryMatches(category, key), listed);
    }

    // Categories the notes carry that no list entry lists: the trees show them so that a
    // category renamed or deleted on another machine does not hide its notes.
    void categoriesMissingFromTheList_data() {
        // A note's category is missing unless some list entry, used as a filter key, matches it.
        // "All Records" and blank entries are not used as keys. Results appear once each, trimmed,
        // in the spelling met first, and sorted ignoring case.
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QList<QByteArray>>("notes");
        QTest::addColumn<QStringList>("missing");
        const QStringList list{"All Records", "Work", "Home"};
        QTest::newRow("all listed")
            << list << QList<QByteArray>{"Work", "Home", ""} << QStringList{};
        QTest::newRow("listed as the filter lists")
            << list << QList<QByteArray>{"work", "Homework", "  Work list  ", "HOME"}
            << QStringList{};
        QTest::newRow("renamed elsewhere")
            << list << QList<QByteArray>{"Work", "Job", "Job"} << QStringList{"Job"};
        QTest::newRow("once, whatever the letter case")
            << list << QList<QByteArray>{"Travel", "travel", "TRAVEL"} << QStringList{"Travel"};
        QTest::newRow("sorted, letter case aside")
            << list << QList<QByteArray>{"recipes", "Garden", "Books", " garden tools "}
            << QStringList{"Books", "Garden", "garden tools", "recipes"};
        QTest::newRow("All Records lists no category")
            << QStringList{"All Records"} << QList<QByteArray>{"All Records list", "Work"}
            << QStringList{"All Records list", "Work"};
        QTest::newRow("an empty entry lists no category")
            << QStringList{"All Records", "", "  "} << QList<QByteArray>{"Work"}
            << QStringList{"Work"};
        QTest::newRow("a long name cut in the list")
            << QStringList{"All Records", "Projects for the autumn and wi"}
            << QList<QByteArray>{"Projects for the autumn and winter of the year"} << QStringList{};
    }
    void categoriesMissingFromTheList() {
        QFETCH(QStringList, list);
        QFETCH(QList<QByteArray>, notes);
        QFETCH(QStringList, missing);
        // rowsOf numbers the notes from record 2, as in a note table.
        QCOMPARE(categoriesMissingFrom(list, rowsOf(notes)), missing);
    }

    void filterKeepsTheTableOrder() {
        NoteRows t;
        // "work" matches Alpha, Gamma (Homework) and Delta, but not Beta or Eps.
        const QList<QPair<QByteArray, QByteArray>> notes = {{"Alpha", "Work"},
                                                            {"Beta", "Home"},
                                                            {"Gamma", "Homework"},
                                                            {"Delta", "work list"},
                                                            {"Eps", ""}};
        for (int i = 0; i < notes.size(); ++i) {
            NoteRow r;
            r.Record = qint16(i + 2);
            r.Title = notes[i].first;
            r.Category = notes[i].second;
            t.rows.push_back(r);
        }
        const FilterRows f = filterByCategory(t, "work");
        // Filter rows are counted from 1. NoteRow gives the table row counted from 1, not the
        // record number: Alpha, Gamma and Delta are rows 1, 3 and 4 but records 2, 4 and 5.
        QCOMPARE(f.count(), 3);
        QCOMPARE(f.row(1).NoteRow, 1);
        QCOMPARE(f.row(2).NoteRow, 3);
        QCOMPARE(f.row(3).NoteRow, 4);
        QCOMPARE(f.row(3).Title, QByteArray("Delta"));
    }
};

// Runs without a GUI application object. The moc include below compiles the meta-object for the
// Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestCategoryFile)
#include "tst_category_file.moc"
