// The text rules of the editor's boxes: the room a text takes, the one-line title, where a
// change lies and how a change past a limit is cut back.

#include <QTest>

#include "app/panes/editor_text.h"

using namespace kavrix;

namespace {
// One UTF-16 unit in a QString but three bytes in UTF-8, so rows using it tell a byte count apart
// from QString::size().
const QString Euro = QString::fromUtf8("€");            // 3 bytes
// Two UTF-16 units and four UTF-8 bytes, so a cut between the two units would leave half a
// character.
const QString Smile = QString::fromUtf8("\U0001F600");  // a surrogate pair, 4 bytes
}  // namespace

class TestEditorText : public QObject {
    Q_OBJECT
  private slots:
    // Both lengths count UTF-8 bytes, and only the body counts a line break as two. So "a\nb" is 3
    // as a title and 4 as a body, while "a€" is 4 either way.
    void lengths_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("body");
        QTest::newRow("empty") << QString() << 0 << 0;
        QTest::newRow("ascii") << "abc" << 3 << 3;
        QTest::newRow("line break stored as CR LF") << "a\nb" << 3 << 4;
        QTest::newRow("multi-byte") << "a" + Euro << 4 << 4;
        QTest::newRow("surrogate pair") << Smile << 4 << 4;
    }
    void lengths() {
        QFETCH(QString, text);
        QFETCH(int, title);
        QFETCH(int, body);
        QCOMPARE(titleLength(text), title);
        QCOMPARE(bodyLength(text), body);
    }

    // Each break character becomes exactly one space, except that CR directly followed by LF
    // counts as a single break. LF followed by CR is two breaks and so two spaces. Breaks at the
    // end still leave their spaces, and TAB is not a break.
    void titleOnOneLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("no break") << "plain title"
                                  << "plain title";
        QTest::newRow("LF") << "a\nb"
                            << "a b";
        QTest::newRow("CR") << "a\rb"
                            << "a b";
        QTest::newRow("CR LF is one break") << "a\r\nb"
                                            << "a b";
        QTest::newRow("LF CR is two") << "a\n\rb"
                                      << "a  b";
        QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "b"
                                        << "a b";
        QTest::newRow("paragraph separator") << QString("a") + QChar(0x2029) + "b"
                                             << "a b";
        QTest::newRow("next line") << QString("a") + QChar(0x85) + "b"
                                   << "a b";
        QTest::newRow("vertical tab and form feed") << "a\vb\fc"
                                                    << "a b c";
        QTest::newRow("trailing breaks") << "one\ntwo\r\n"
                                         << "one two ";
        QTest::newRow("TAB stays") << "a\tb"
                                   << "a\tb";
    }
    void titleOnOneLine() {
        QFETCH(QString, text);
        QFETCH(QString, line);
        // The kavrix:: prefix is needed because inside the class the slot of the same name hides
        // the free function.
        QCOMPARE(kavrix::titleOnOneLine(text), line);
    }

    // head is the length of the common start, removed the units of before that go, and inserted
    // the units of now that come. For "abcd" to "aXYZd" the common start is "a" (head 1) and the
    // common end is "d", so "bc" goes (2) and "XYZ" comes (3). With "aa" to "aaaa" the common
    // start is taken first, so the insertion lands at 2. With no change, head is the whole length.
    void changeBetween_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("now");
        QTest::addColumn<int>("head");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("inserted");
        QTest::newRow("into empty") << ""
                                    << "xyz" << 0 << 0 << 3;
        QTest::newRow("at the end") << "ab"
                                    << "abxy" << 2 << 0 << 2;
        QTest::newRow("at the start") << "ab"
                                      << "xyab" << 0 << 0 << 2;
        QTest::newRow("in the middle") << "abcd"
                                       << "abXcd" << 2 << 0 << 1;
        QTest::newRow("replacing a selection") << "abcd"
                                               << "aXYZd" << 1 << 2 << 3;
        QTest::newRow("everything replaced") << "abc"
                                             << "xyz" << 0 << 3 << 3;
        QTest::newRow("removal") << "abcd"
                                 << "ad" << 1 << 2 << 0;
        QTest::newRow("repeated characters") << "aa"
                                             << "aaaa" << 2 << 0 << 2;
        QTest::newRow("no change") << "same"
                                   << "same" << 4 << 0 << 0;
        // U+1F600 and U+1F601 share their high surrogate: the change takes the whole pair.
        QTest::newRow("pair kept whole at the head")
            << "a" + Smile << "a" + QString::fromUtf8("\U0001F601") << 1 << 2 << 2;
        // U+1F600 and U+1D600 share the low surrogate.
        QTest::newRow("pair kept whole at the end")
            << Smile + "b" << QString::fromUtf8("\U0001D600") + "b" << 0 << 2 << 2;
    }
    void changeBetween() {
        QFETCH(QString, before);
        QFETCH(QString, now);
        QFETCH(int, head);
        QFETCH(int, removed);
        QFETCH(int, inserted);
        const TextChange c = kavrix::changeBetween(before, now);
        QCOMPARE(c.head, head);
        QCOMPARE(c.removed, removed);
        QCOMPARE(c.inserted, inserted);
        // The parts put together give both texts back.
        const int rest = int(now.size()) - head - inserted;
        QCOMPARE(now.left(head) + before.mid(head, removed) + now.right(rest), before);
    }

    // The start kept is the longest one whose length, by the given measure, is at most room; zero
    // or negative room gives the empty text. "ab€" is 5 bytes, so room 4 keeps "ab". In the body
    // "ab\n" counts 4, so room 3 stops before the break.
    void fittingStart_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("body");
        QTest::addColumn<QString>("start");
        QTest::newRow("all fits") << "abc" << 5 << false << "abc";
        QTest::newRow("cut") << "abcdef" << 4 << false << "abcd";
        QTest::newRow("no room") << "abc" << 0 << false << "";
        QTest::newRow("negative room") << "abc" << -3 << false << "";
        QTest::newRow("never half a character") << "ab" + Euro << 4 << false << "ab";
        QTest::newRow("never half a pair") << "a" + Smile << 4 << false << "a";
        QTest::newRow("pair fits") << "a" + Smile << 5 << false << "a" + Smile;
        QTest::newRow("line break needs two in the body") << "ab\ncd" << 3 << true << "ab";
        QTest::newRow("line break fits in the body") << "ab\ncd" << 4 << true << "ab\n";
    }
    void fittingStart() {
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(bool, body);
        QFETCH(QString, start);
        // The measure is passed in as a function, so the same cut serves the title (breaks count
        // one) and the body (breaks count two).
        QCOMPARE(kavrix::fittingStart(text, room, body ? bodyLength : titleLength), start);
    }

    // Only the inserted part is shortened; the text around the change stays. In "paste in the
    // middle", "a" and "bc" take 3 of the 10, leaving 7 y's, and the caret goes to from 1 plus 7 =
    // 8. When nothing fits, as in "typing at the limit", the held text is before and the caret
    // sits at the change, 4. A cursor of -1 marks rows with no cut, where it is not checked.
    void holdToLimit_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("now");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("body");
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<int>("cursor");  // from + kept, where the caret goes after a cut
        QTest::newRow("within the limit") << "ab"
                                          << "abc" << 5 << false << "abc" << false << -1;
        QTest::newRow("exactly at the limit")
            << "" << QString(10, 'x') << 10 << false << QString(10, 'x') << false << -1;
        QTest::newRow("long paste into an empty box")
            << "" << QString(27, 'x') << 12 << false << QString(12, 'x') << true << 12;
        QTest::newRow("paste in the middle keeps the rest")
            << "abc"
            << "a" + QString(20, 'y') + "bc" << 10 << false << "a" + QString(7, 'y') + "bc" << true
            << 8;
        QTest::newRow("replacing a selection") << "abcdef"
                                               << "a" + QString(20, 'y') + "f" << 10 << false
                                               << "a" + QString(8, 'y') + "f" << true << 9;
        QTest::newRow("typing at the limit is refused")
            << "abcde"
            << "abcdXe" << 5 << false << "abcde" << true << 4;
        QTest::newRow("never half a character")
            << "" << QString(9, 'x') + Euro << 10 << false << QString(9, 'x') << true << 9;
        // Each "abcd\n" counts 6 in the body, so four of them fill 24 exactly. The caret column of
        // 20 counts QString units, 5 per line.
        QTest::newRow("body counts line breaks twice")
            << "" << QString("abcd\n").repeated(10) << 24 << true << QString("abcd\n").repeated(4)
            << true << 20;
        // "abc" takes 3 and the break would need 2 more, so the whole break is left out rather
        // than half of it kept.
        QTest::newRow("line break that does not fit whole")
            << ""
            << "abc\ndef" << 4 << true << "abc" << true << 3;
        // A text already over the limit (as a stored note may read) is not cut further, and
        // a change that shortens it is taken as it is.
        QTest::newRow("over-long text shortened") << QString(12, 'x') << QString(11, 'x') << 10
                                                  << false << QString(11, 'x') << false << -1;
        // 12 x's already exceed 10, so no insertion fits and the caret stays at the end, 12.
        QTest::newRow("over-long text grows by nothing")
            << QString(12, 'x') << QString(12, 'x') + "y" << 10 << false << QString(12, 'x') << true
            << 12;
    }
    void holdToLimit() {
        QFETCH(QString, before);
        QFETCH(QString, now);
        QFETCH(int, limit);
        QFETCH(bool, body);
        QFETCH(QString, held);
        QFETCH(bool, cut);
        QFETCH(int, cursor);
        const HeldText h = kavrix::holdToLimit(before, now, limit, body ? bodyLength : titleLength);
        QCOMPARE(h.text, held);
        QCOMPARE(h.cut, cut);
        // from, to and kept are checked only after a cut: held must equal now with the range
        // from..to replaced by kept. For example, "abcdXe" with from 4, to 5 and kept empty gives
        // "abcde".
        if (cut) {
            QCOMPARE(h.from + int(h.kept.size()), cursor);
            QCOMPARE(now.left(h.from) + h.kept + now.mid(h.to), held);
        }
    }

    // The title's own rule: the blank a shown title ends with takes no room while it stays
    // behind the change, and nothing inserted ever leaves the title past its limit.
    void holdTitle_data() {
        // Against the limit of 60 used below, w59 + "z " fits because its last blank lies behind
        // the change and counts nothing. w60 + " x" is cut because the change lies after the
        // blank, which then counts. Replacing "Note " by 120 characters keeps only the first 60.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("cut");
        const QString w59(59, 'w'), w60(60, 'w');
        QTest::newRow("typed before the shown blank, into the last byte")
            << w59 + " " << w59 + "z " << w59 + "z " << false;
        QTest::newRow("typed before the blank of a full title")
            << w60 + " "
            << "a" + w60 + " " << w60 + " " << true;
        QTest::newRow("typed after the blank of a full title")
            << w60 + " " << w60 + " x" << w60 + " " << true;
        QTest::newRow("a blank typed after a full title gains nothing")
            << w60 << w60 + " " << w60 << true;
        QTest::newRow("the shown title replaced by a long paste")
            << "Note " << QString("ab ").repeated(40) << QString("ab ").repeated(20) << true;
        // Before is 62 x's and now has a y in place of the first x. The removal of that x stays
        // but the y is not inserted, so the title ends at 61.
        QTest::newRow("an over-long title is not overtyped")
            << QString(62, 'x') << "y" + QString(61, 'x') << QString(61, 'x') << true;
        QTest::newRow("an over-long title may shrink")
            << QString(62, 'x') << QString(61, 'x') << QString(61, 'x') << false;
    }
    void holdTitle() {
        QFETCH(QString, before);
        QFETCH(QString, now);
        QFETCH(QString, held);
        QFETCH(bool, cut);
        // Every row of this test uses a title limit of 60.
        const HeldText h = kavrix::holdTitle(before, now, 60);
        QCOMPARE(h.text, held);
        QCOMPARE(h.cut, cut);
    }
};

// QTEST_APPLESS_MAIN builds no QApplication, so everything tested here must run without one.
QTEST_APPLESS_MAIN(TestEditorText)
#include "tst_editor_text.moc"
