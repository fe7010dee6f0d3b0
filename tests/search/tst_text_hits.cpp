// The hits marked in a shown note: where the key stands in a text, found as the search finds
// the note (letter case and composed or decomposed accents alike), whole characters at a
// time; and where "find next" and "find previous" go among the listed notes' hits.

#include <QTest>

#include "random_texts.h"
#include "search/search_hits.h"
#include "search/search_matcher.h"

using namespace kavrix;
using kavrix::test::codePoints;
using kavrix::test::RandomTexts;

namespace {

// "start+length" of each hit, in order.
QString described(const QList<TextHit>& hits) {
    // Gives "start+length" per hit joined by blanks, or an empty string when there are no hits.
    QStringList out;
    for (const TextHit& h : hits) out << QStringLiteral("%1+%2").arg(h.start).arg(h.length);
    return out.join(' ');
}

}  // namespace

class TestTextHits : public QObject {
    Q_OBJECT
  private slots:
    // Starts and lengths count UTF-16 units of the shown text, not of the folded form. "STRASSE"
    // hits "Straße" as 0+6 although the folded word has seven letters.
    void textHits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("hits");
        QTest::newRow("ASCII, any letter case") << "Hello hello HELLO"
                                                << "hELLo"
                                                << "0+5 6+5 12+5";
        QTest::newRow("no hit") << "Hello"
                                << "x"
                                << "";
        QTest::newRow("part of a word") << "unbelievable"
                                        << "LIEV"
                                        << "4+4";
        QTest::newRow("sharp s found by SS") << "Straße"
                                             << "STRASSE"
                                             << "0+6";
        QTest::newRow("SS found by sharp s") << "STRASSE"
                                             << "Straße"
                                             << "0+7";
        // The key "ss" covers only the ß at 4, one unit long.
        QTest::newRow("ss covers the sharp s") << "Straße"
                                               << "ss"
                                               << "4+1";
        // ß folds to two s, yet a hit is a whole character, so it gives one hit at 4 rather than
        // two.
        QTest::newRow("s: the S and the whole sharp s once") << "Straße"
                                                             << "s"
                                                             << "0+1 4+1";
        // Folded, "Maßstab" is m a s s s t a b. "sss" covers the two s of ß and the next s, so the
        // hit spans ß at 2 and s at 3.
        QTest::newRow("hit ending inside the sharp s") << "Maßstab"
                                                       << "sss"
                                                       << "2+2";
        QTest::newRow("capital and small accented") << "Éclair éclair"
                                                    << "éCLAIR"
                                                    << "0+6 7+6";
        // The text's é is two units, e plus U+0301, so the hit is 5 long.
        QTest::newRow("composed key, decomposed text")
            << QString("Cafe\u0301 au lait") << QString("CAFÉ") << "0+5";
        QTest::newRow("decomposed key, composed text")
            << QString("Café") << QString("cafe\u0301") << "0+4";
        // Units: e0 ́1 t2 e3 ́4 blank5 e6 t7 e8. Only the plain e at 6 and 8 are hit.
        QTest::newRow("e does not hit a decomposed é") << QString("e\u0301te\u0301 ete") << "e"
                                                       << "6+1 8+1";
        QTest::newRow("e does not hit a composed é") << QString("été") << "e"
                                                     << "";
        // The key matches just the mark, but the hit widens to its whole character, q and U+0301
        // at 1 and 2.
        QTest::newRow("a mark alone hits its whole character")
            << QString("aq\u0301b") << QString("\u0301") << "1+2";
        // U+0323 and U+0301 have different combining classes, so canonical ordering makes both
        // orders equal. The hit covers a and both marks.
        QTest::newRow("marks in another order alike")
            << QString("xa\u0323\u0301y") << QString("A\u0301\u0323") << "1+3";
        QTest::newRow("Kelvin sign") << QString("5 \u212A") << "k"
                                     << "2+1";
        // Capital Σ and final ς both fold to σ.
        QTest::newRow("final and capital sigma")
            << QString("ΟΔΟΣ οδος") << QString("οδος") << "0+4 5+4";
        // Each emoji is two units. Blank at 2, "cat" at 3; second emoji at 7 and 8, "Cat" at 9.
        QTest::newRow("surrogate pairs before the hits")
            << QString::fromUcs4(U"\U0001F600 cat \U0001F600Cat") << "cat"
            << "3+3 9+3";
        QTest::newRow("a surrogate pair as the key")
            << QString::fromUcs4(U"a\U0001F600b\U0001F600") << QString::fromUcs4(U"\U0001F600")
            << "1+2 4+2";
        // Hits never overlap: after "aa" at 0 only one a is left, so 1+2 is not a hit.
        QTest::newRow("overlapping places: the first") << "aaa"
                                                       << "aa"
                                                       << "0+2";
        QTest::newRow("overlapping places: one after another") << "aaaaa"
                                                               << "AA"
                                                               << "0+2 2+2";
        QTest::newRow("empty key") << "anything"
                                   << ""
                                   << "";
        QTest::newRow("empty text") << ""
                                    << "a"
                                    << "";
        // The double blank keeps the first "red apple" from matching. The second starts at 11 and
        // is 9 units long.
        QTest::newRow("blanks in the key count") << "red  apple red apple"
                                                 << "red apple"
                                                 << "11+9";
        // The apple inside "pineapple" has no blank before it. The blank at 15 starts the only
        // hit.
        QTest::newRow("leading blank") << "apple pineapple apple"
                                       << " apple"
                                       << "15+6";
        // Units a0 blank1 b2 blank3 blank4 c5. Adjacent blanks give separate hits.
        QTest::newRow("a blank alone") << "a b  c"
                                       << " "
                                       << "1+1 3+1 4+1";
        QTest::newRow("line breaks") << "one\ntwo\nOne"
                                     << "one"
                                     << "0+3 8+3";
    }
    void textHits() {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, hits);
        QCOMPARE(described(kavrix::textHits(text, key)), hits);
    }

    // On many random texts of letters that fold to several, marks, emoji and case variants:
    // a text holds hits exactly when the search finds the key in it; the hits are whole
    // characters, in order, apart, and each holds the key by itself.
    void hitsWhereTheSearchFindsTheKey() {
        // Seed 11 is fixed; every fourth round uses 40-character texts, the others 12.
        RandomTexts random(11);
        int found = 0;
        for (int round = 0; round < 5000; ++round) {
            const QString text = random.text(round % 4 == 0 ? 40 : 12);
            // Pieces of the text in other letter case find something more often than not.
            const QString key = random.key(text, round, round % 4 == 3);
            const QString where =
                QStringLiteral("key %1 in text %2").arg(codePoints(key), codePoints(text));
            const QList<TextHit> hits = kavrix::textHits(text, key);
            const SearchMatcher matcher(key);
            // A text holds hits exactly when the matcher finds the key in it.
            QVERIFY2(hits.isEmpty() != matcher.matches(text.toUtf8()), qPrintable(where));
            found += !hits.isEmpty();
            int after = 0;
            for (const TextHit& h : hits) {
                // Each hit starts at or after the previous end, so hits are in order and do not
                // overlap.
                QVERIFY2(h.start >= after && h.length > 0 && h.end() <= text.size(),
                         qPrintable(where));
                // Neither end of a hit may cut a surrogate pair in two.
                QVERIFY2(!text.at(h.start).isLowSurrogate(), qPrintable(where));
                QVERIFY2(h.end() == text.size() || !text.at(h.end()).isLowSurrogate(),
                         qPrintable(where));
                // Each hit's own slice, re-encoded as UTF-8, must be found by the same matcher.
                QVERIFY2(matcher.matches(text.mid(h.start, h.length).toUtf8()), qPrintable(where));
                after = h.end();
            }
        }
        // More than 1000 of the 5000 rounds must produce hits.
        QVERIFY(found > 1000);  // the rounds did test hits, not only misses
    }

    // The inputs are the count of listed notes, the shown note's index (-1 when it is not listed),
    // its hit count, its current hit (-1 for none) and the direction. Only the shown note's count
    // is passed in. Going back into another note therefore gives LastHit for its last hit, not an
    // index.
    void stepHits_data() {
        QTest::addColumn<int>("notes");
        QTest::addColumn<int>("note");
        QTest::addColumn<int>("hits");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("toNote");
        QTest::addColumn<int>("toHit");
        QTest::addColumn<bool>("wrapped");
        const int last = HitStep::LastHit;
        // Four hits with the current one at 0: forward moves to hit 1 of the same note.
        QTest::newRow("next hit in the note") << 3 << 1 << 4 << 0 << true << 1 << 1 << false;
        QTest::newRow("first hit when none is current")
            << 3 << 1 << 4 << -1 << true << 1 << 0 << false;
        // Hit 3 is the last of four, so forward moves to the next note's first hit.
        QTest::newRow("past the last hit: the next note")
            << 3 << 1 << 4 << 3 << true << 2 << 0 << false;
        QTest::newRow("a note without hits: the next note")
            << 3 << 1 << 0 << -1 << true << 2 << 0 << false;
        // Note 2 is the last of three, so forward wraps to note 0 and sets wrapped.
        QTest::newRow("past the last note: the first")
            << 3 << 2 << 2 << 1 << true << 0 << 0 << true;
        QTest::newRow("one note: back to its first hit")
            << 1 << 0 << 2 << 1 << true << 0 << 0 << true;
        QTest::newRow("previous hit in the note") << 3 << 1 << 4 << 2 << false << 1 << 1 << false;
        QTest::newRow("before the first hit: the previous note's last")
            << 3 << 1 << 4 << 0 << false << 0 << last << false;
        QTest::newRow("none current: the previous note's last")
            << 3 << 1 << 4 << -1 << false << 0 << last << false;
        // Backward from note 0 wraps to note 2, the last one, at its last hit.
        QTest::newRow("before the first note: the last")
            << 3 << 0 << 4 << 0 << false << 2 << last << true;
        QTest::newRow("one note: back to its last hit")
            << 1 << 0 << 2 << 0 << false << 0 << last << true;
        // When the shown note is not listed, forward starts at the first note without wrapping,
        // and backward at the last note.
        QTest::newRow("shown note not listed: the first")
            << 3 << -1 << 2 << 0 << true << 0 << 0 << false;
        QTest::newRow("shown note not listed: the last")
            << 3 << -1 << 2 << 0 << false << 2 << last << false;
        // With no notes listed the step gives note -1, hit 0 and no wrap.
        QTest::newRow("nothing listed") << 0 << -1 << 0 << -1 << true << -1 << 0 << false;
    }
    void stepHits() {
        QFETCH(int, notes);
        QFETCH(int, note);
        QFETCH(int, hits);
        QFETCH(int, current);
        QFETCH(bool, forward);
        QFETCH(int, toNote);
        QFETCH(int, toHit);
        QFETCH(bool, wrapped);
        const HitStep step = kavrix::stepHits(notes, note, hits, current, forward);
        QCOMPARE(step.note, toNote);
        QCOMPARE(step.hit, toHit);
        QCOMPARE(step.wrapped, wrapped);
    }
};

QTEST_APPLESS_MAIN(TestTextHits)
#include "tst_text_hits.moc"
