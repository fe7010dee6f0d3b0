// The title sort of NoteTable: byte order, whole rows moving together.

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>

#include "sort_adversary.h"
#include "store/note_table.h"

using namespace kavrix;

namespace {
using Titles = QList<QByteArray>;

// Each row's Record is its input index plus 2, and every other column is built from Record, so
// after sorting, verifyRowsIntact can recover the original position and check that the whole row
// moved together. For 32766 titles the last Record is 32767, the largest qint16.
NoteRows makeTable(const Titles& titles) {
    NoteRows t;
    for (int i = 0; i < titles.size(); ++i) {
        NoteRow r;
        r.Record = qint16(i + 2);
        r.Title = titles[i];
        r.Body = "body-" + QByteArray::number(r.Record);
        r.Category = "cat-" + QByteArray::number(r.Record);
        r.HasAttachFolder = qint16(r.Record % 2);
        r.AttachFolder = "folder-" + QByteArray::number(r.Record);
        t.rows.push_back(r);
    }
    return t;
}

Titles titlesOf(const NoteRows& t) {
    Titles out;
    for (const NoteRow& r : t.rows) out << r.Title;
    return out;
}

// Compares the bytes as unsigned, so a byte such as 0xC3 (195) sorts after 'z' (122) even where
// plain char is signed; a proper prefix sorts first.
bool byteLess(const QByteArray& a, const QByteArray& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return uchar(x) < uchar(y); });
}

// Every row still carries its own six columns, and each input row appears exactly once.
void verifyRowsIntact(const NoteRows& sorted, const Titles& input) {
    QCOMPARE(sorted.count(), input.size());
    // The counts already match, so with no index seen twice every input row appears exactly once.
    std::vector<bool> seen(size_t(input.size()), false);
    for (const NoteRow& r : sorted.rows) {
        // This undoes the numbering from makeTable: Record 2 maps back to input[0].
        const int i = r.Record - 2;
        QVERIFY(i >= 0 && i < input.size());
        QVERIFY2(!seen[size_t(i)], "a row appears twice");
        seen[size_t(i)] = true;
        QCOMPARE(r.Title, input[i]);
        QCOMPARE(r.Body, "body-" + QByteArray::number(r.Record));
        QCOMPARE(r.Category, "cat-" + QByteArray::number(r.Record));
        QCOMPARE(r.HasAttachFolder, qint16(r.Record % 2));
        QCOMPARE(r.AttachFolder, "folder-" + QByteArray::number(r.Record));
    }
}
}  // namespace

class TestSort : public QObject {
    Q_OBJECT
  private slots:
    // Each row gives the unsorted titles and the titles expected after sorting the whole table;
    // rows with equal titles only check title order here, and verifyRowsIntact checks the other
    // columns.
    void order_data() {
        QTest::addColumn<Titles>("input");
        QTest::addColumn<Titles>("expected");
        QTest::newRow("upper case before lower case")
            << Titles{"cherry", "apple", "Banana"} << Titles{"Banana", "apple", "cherry"};
        QTest::newRow("Zebra before apple") << Titles{"apple", "Zebra"} << Titles{"Zebra", "apple"};
        QTest::newRow("empty title first") << Titles{"b", "a", ""} << Titles{"", "a", "b"};
        QTest::newRow("duplicates")
            << Titles{"x", "a", "x", "a", "x"} << Titles{"a", "a", "x", "x", "x"};
        QTest::newRow("all equal")
            << Titles{"same", "same", "same", "same"} << Titles{"same", "same", "same", "same"};
        QTest::newRow("one row") << Titles{"only"} << Titles{"only"};
        QTest::newRow("no rows") << Titles{} << Titles{};
        QTest::newRow("prefix sorts first")
            << Titles{"abc", "ab", "abcd", "a"} << Titles{"a", "ab", "abc", "abcd"};
        // UTF-8 bytes are above every ASCII byte: compared unsigned.
        QTest::newRow("multi-byte after ascii") << Titles{"\xC3\xA9t\xC3\xA9", "zoo", "Zoo", "~"}
                                                << Titles{"Zoo", "zoo", "~", "\xC3\xA9t\xC3\xA9"};
        QTest::newRow("digits and blanks")
            << Titles{"b", "10", "9", " lead", "1"} << Titles{" lead", "1", "10", "9", "b"};
        QTest::newRow("already sorted")
            << Titles{"a", "b", "c", "d", "e", "f"} << Titles{"a", "b", "c", "d", "e", "f"};
        QTest::newRow("reversed") << Titles{"f", "e", "d", "c", "b", "a"}
                                  << Titles{"a", "b", "c", "d", "e", "f"};
    }
    void order() {
        QFETCH(Titles, input);
        QFETCH(Titles, expected);
        NoteRows t = makeTable(input);
        // The range is 1-based and inclusive, so 1 to count() covers every row; with no rows it is
        // 1 to 0.
        SortNoteTable(t, 1, t.count());
        QCOMPARE(titlesOf(t), expected);
        verifyRowsIntact(t, input);
    }

    void sortsOnlyTheGivenRows() {
        const Titles input{"e", "d", "c", "b", "a"};
        NoteRows t = makeTable(input);
        SortNoteTable(t, 2, 4);
        // Positions 2 to 4 (d, c, b) become b, c, d, while the first and last rows keep their
        // places.
        QCOMPARE(titlesOf(t), (Titles{"e", "b", "c", "d", "a"}));
    }

    void rangeBeyondTheTableIsClamped() {
        NoteRows t = makeTable({"b", "a"});
        // Row 0 and row 40 fall outside a two-row table; the sort still orders exactly rows 1 and
        // 2.
        SortNoteTable(t, 0, 40);
        QCOMPARE(titlesOf(t), (Titles{"a", "b"}));
    }

    // Titles made to defeat the middle pivot: the sort must still order them (it finishes
    // such ranges another way).
    void titlesAgainstThePivot() {
        // verifyRowsIntact reads Record - 2 as a position in input, so this test relies on these
        // rows carrying Records from 2 upward in table order.
        NoteRows t = bench::adversaryTable(3000);
        Titles input = titlesOf(t);
        // The other columns are rebuilt from Record, so the later check finds the values it
        // expects.
        for (NoteRow& r : t.rows) {
            r.Body = "body-" + QByteArray::number(r.Record);
            r.Category = "cat-" + QByteArray::number(r.Record);
            r.HasAttachFolder = qint16(r.Record % 2);
            r.AttachFolder = "folder-" + QByteArray::number(r.Record);
        }
        SortNoteTable(t, 1, t.count());
        Titles expected = input;
        // Equal titles are indistinguishable here, so an unstable std::sort gives the same
        // expected list.
        std::sort(expected.begin(), expected.end(), byteLess);
        QCOMPARE(titlesOf(t), expected);
        verifyRowsIntact(t, input);
    }

    void randomRowsMatchByteOrder_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("alphabet");  // few letters: many duplicates
        QTest::newRow("2 rows") << 2 << 3;
        QTest::newRow("3 rows") << 3 << 3;
        QTest::newRow("100 rows, many duplicates") << 100 << 2;
        QTest::newRow("5000 rows") << 5000 << 256;
        QTest::newRow("32766 rows") << 32766 << 40;
    }
    void randomRowsMatchByteOrder() {
        QFETCH(int, rows);
        QFETCH(int, alphabet);
        // A fixed seed makes each data row repeatable: 100 rows with alphabet 2 seed 791902.
        QRandomGenerator rng(uint(rows * 7919 + alphabet));
        Titles input;
        for (int i = 0; i < rows; ++i) {
            QByteArray title;
            // Lengths run from 0 to 7, so empty titles and shared prefixes occur.
            const int len = int(rng.bounded(0, 8));
            for (int k = 0; k < len; ++k) {
                const int c = int(rng.bounded(alphabet));
                // Below 256, letters step by two from 'A': c = 16 gives 'a' (97), and with
                // alphabet 40, c = 39 gives byte 143, above ASCII. With 256, c is any byte,
                // including 0.
                title.append(char(alphabet >= 256 ? c : 'A' + c * 2));  // mixes upper, lower
            }
            input << title;
        }
        NoteRows t = makeTable(input);
        SortNoteTable(t, 1, t.count());
        Titles expected = input;
        std::sort(expected.begin(), expected.end(), byteLess);
        QCOMPARE(titlesOf(t), expected);
        verifyRowsIntact(t, input);
    }
};

QTEST_GUILESS_MAIN(TestSort)
#include "tst_sort.moc"
