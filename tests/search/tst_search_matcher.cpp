// The search's matching rule: the key anywhere in the text, letter case ignored for all of
// Unicode, canonically equivalent spellings alike; the quick path over plain text checked
// against a plain reference (decompose, fold each character, compose) on many random texts.

#include <QTest>
#include <QThreadPool>

#include "random_texts.h"
#include "search/caseless_text.h"
#include "search/fold_tables.h"
#include "search/search_matcher.h"

using namespace kavrix;
using kavrix::test::codePoints;
using kavrix::test::RandomTexts;

namespace {

// The caseless form made the slow, obvious way, with none of the tables or shortcuts.
QString reference(const QString& text) {
    // Decomposing first splits a precomposed letter into base and marks so each folds alone, and
    // composing at the end makes equivalent spellings equal. Worked case: "CAFÉ" decomposes to C A
    // F E U+0301, folds to c a f e U+0301 and composes to "café". The same result comes from
    // "cafe" plus U+0301. Folding may lengthen the text, as U+00DF gives "ss".
    const QString d = text.normalized(QString::NormalizationForm_D);
    QString folded;
    for (char32_t c : d.toUcs4()) folded += fullCaseFolding(c);
    return folded.normalized(QString::NormalizationForm_C);
}

// The empty-key check matters because QString::contains of an empty string is true for every text,
// so without it "" would match everything.
bool referenceMatch(const QString& key, const QString& text) {
    return !key.isEmpty() && reference(text).contains(reference(key));
}

}  // namespace

// Qt Test runs private slots in the order they are declared, so the first slot meets the fold
// tables before any later test has used them.
class TestSearchMatcher : public QObject {
    Q_OBJECT
  private slots:
    // First, while no table is built yet: the tables built on another thread (as at start-up)
    // while searches use them give each character the caseless form of the reference, during
    // the build and after it.
    void tablesBuiltInTheBackgroundAgree() {
        // The build is started before any lookup, so the first pass of checkRange below may run
        // while the tables are still being built.
        fold::prepareTablesInBackground();
        fold::prepareTablesInBackground();  // once per process: a second call does nothing
        // Returns the first code point in [from, to) whose caselessText differs from the
        // reference, or an empty string when all agree. Comparing against an empty string makes a
        // failing QCOMPARE print the offending code point. Surrogates are skipped because a lone
        // surrogate is not a character that can stand as a one-character text.
        const auto checkRange = [](char32_t from, char32_t to) {
            for (char32_t c = from; c < to; ++c) {
                if (fold::isSurrogate(c)) continue;
                const QString text = QString::fromUcs4(&c, 1);
                if (QString::fromUtf8(caselessText(text)) != reference(text))
                    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar('0')).toUpper();
            }
            return QString();
        };
        // The first pass may overlap the background build. Waiting for the global thread pool then
        // lets the second pass check the same range after the build.
        QCOMPARE(checkRange(0x80, 0x3000), QString());
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(checkRange(0x80, 0x3000), QString());
        // U+10400 to U+104FF lie beyond the BMP, so they take surrogate pairs in QString and four
        // bytes in UTF-8. This includes the Deseret letters.
        QCOMPARE(checkRange(0x10400, 0x10500), QString());
        // The literal is split before "e" because 'e' is a hex digit and would otherwise be read
        // as part of the \x9F escape. The text is given as raw UTF-8 bytes, so it goes straight to
        // the byte-level matcher.
        QVERIFY(SearchMatcher(QStringLiteral("STRASSE"))
                    .matches("Stra\xC3\x9F"
                             "e"));
    }

    // Rows for full case folding, where one code point may fold to several. U+00DF gives "ss" and
    // U+0130 gives i plus a combining dot. Turkic rules are not applied, so U+0131 stays itself.
    // Cherokee small letters fold to the capitals.
    void fullCaseFolding_data() {
        QTest::addColumn<uint>("c");
        QTest::addColumn<QString>("folded");
        QTest::newRow("A") << uint('A') << "a";
        QTest::newRow("sharp s") << 0xDFu << "ss";
        QTest::newRow("capital sharp s") << 0x1E9Eu << "ss";
        QTest::newRow("dotted capital I") << 0x130u << QString("i\u0307");
        QTest::newRow("dotless i stays (no Turkic folding)") << 0x131u << QString("\u0131");
        QTest::newRow("long s") << 0x17Fu << "s";
        QTest::newRow("Kelvin sign") << 0x212Au << "k";
        QTest::newRow("ohm sign") << 0x2126u << QString("\u03C9");
        QTest::newRow("capital omega") << 0x3A9u << QString("\u03C9");
        QTest::newRow("final sigma") << 0x3C2u << QString("\u03C3");
        QTest::newRow("ffi ligature") << 0xFB03u << "ffi";
        QTest::newRow("n preceded by apostrophe") << 0x149u << QString("\u02BCn");
        QTest::newRow("alpha with iota subscript, title") << 0x1F88u << QString("\u1F00\u03B9");
        QTest::newRow("Cherokee small folds to capital") << 0xAB70u << QString("\u13A0");
        QTest::newRow("Deseret capital") << 0x10400u << QString::fromUcs4(U"\U00010428");
        QTest::newRow("digit") << uint('7') << "7";
    }
    void fullCaseFolding() {
        QFETCH(uint, c);
        QFETCH(QString, folded);
        // Both sides are turned into code-point listings, so a failure shows numbers rather than
        // invisible or look-alike characters.
        QCOMPARE(codePoints(kavrix::fullCaseFolding(char32_t(c))), codePoints(folded));
    }

    // Each row's expected answer is checked three ways in matches(): the byte-level matcher, the
    // whole caseless form and the slow reference.
    void matches_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        // Letter case and parts of words.
        QTest::newRow("capitals find small letters") << "GARDEN"
                                                     << "my garden plan" << true;
        QTest::newRow("small letters find capitals") << "garden"
                                                     << "MY GARDEN" << true;
        QTest::newRow("mixed case") << "GaRdEn"
                                    << "Garden" << true;
        QTest::newRow("part of a word") << "ard"
                                        << "garden" << true;
        QTest::newRow("absent") << "orchard"
                                << "garden" << false;
        // The blank in the key is matched literally, and "garden" has no blank before "den".
        QTest::newRow("blanks are part of the key") << " den"
                                                    << "garden" << false;
        QTest::newRow("blank inside the key") << "n p"
                                              << "garden plan" << true;
        QTest::newRow("key longer than the text") << "gardens"
                                                  << "garden" << false;
        QTest::newRow("empty key finds nothing") << ""
                                                 << "garden" << false;
        // A non-empty key cannot be found in an empty text.
        QTest::newRow("empty text") << "a"
                                    << "" << false;
        QTest::newRow("digits") << "12"
                                << "room 112" << true;
        QTest::newRow("punctuation") << "e.g."
                                     << "as E.G. here" << true;
        // Beyond ASCII.
        QTest::newRow("sharp s, key in capitals") << "STRASSE" << QString("Stra\u00DFe") << true;
        QTest::newRow("sharp s in the key") << QString("stra\u00DFe") << "STRASSE" << true;
        QTest::newRow("ss finds sharp s") << "ss" << QString("gro\u00DF") << true;
        QTest::newRow("capital sharp s") << QString("\u1E9E") << "ss" << true;
        QTest::newRow("E acute, key in capitals")
            << QString("CAF\u00C9") << QString("caf\u00E9") << true;
        QTest::newRow("e acute finds capital")
            << QString("\u00E9") << QString("\u00C9T\u00C9") << true;
        // Folding keeps accents, so é stays a different letter from e.
        QTest::newRow("plain e does not find e acute") << "cafe" << QString("caf\u00E9") << false;
        QTest::newRow("e acute does not find plain e") << QString("caf\u00E9") << "cafe" << false;
        // Both spellings normalize to the same form, so a decomposed é in the text meets a
        // composed É in the key.
        QTest::newRow("decomposed text, composed key")
            << QString("CAF\u00C9") << QString("cafe\u0301") << true;
        QTest::newRow("composed text, decomposed key")
            << QString("cafe\u0301") << QString("CAF\u00C9") << true;
        // The text's e is followed by U+0301 and composes into é, so "cafe" is absent even though
        // the raw code points begin with c, a, f, e.
        QTest::newRow("plain e not in decomposed e acute")
            << "cafe" << QString("cafe\u0301 au lait") << false;
        // A match that ends before the composed letter still counts.
        QTest::newRow("before the combining letter") << "caf" << QString("cafe\u0301") << true;
        // The rejected place at the start must not stop the search; the plain "cafe" later in the
        // text is found.
        QTest::newRow("combining mark after a match elsewhere")
            << "cafe" << QString("cafe\u0301 cafe") << true;
        QTest::newRow("omega") << QString("\u03A9") << QString("\u03C9mega") << true;
        // The ohm sign and capital omega both fold to small omega.
        QTest::newRow("ohm sign finds omega") << QString("\u2126") << QString("\u03A9") << true;
        QTest::newRow("final sigma")
            << QString("\u03A3") << QString("\u03BB\u03CC\u03B3\u03BF\u03C2") << true;
        QTest::newRow("Kelvin sign found by k") << "k" << QString("5 \u212A") << true;
        QTest::newRow("ligature found by its letters") << "FILE" << QString("\uFB01le") << true;
        QTest::newRow("dotted capital I") << QString("i\u0307") << QString("\u0130stanbul") << true;
        QTest::newRow("dotless i is not i") << "I" << QString("\u0131") << false;
        QTest::newRow("Cyrillic") << QString("\u041C\u0418\u0420") << QString("\u043C\u0438\u0440")
                                  << true;
        QTest::newRow("Armenian ligature") << QString("\u0535\u0552") << QString("\u0587") << true;
        // Under composition a leading, vowel and trailing jamo join into the syllable U+AC01, so
        // the key finds it.
        QTest::newRow("Hangul jamo compose")
            << QString("\uAC01") << QString("\u1100\u1161\u11A8") << true;
        // A syllable U+AC00 followed by the trailing jamo U+11A8 composes to U+AC01 as well.
        QTest::newRow("Hangul syllable and trailing jamo")
            << QString("\uAC01") << QString("\uAC00\u11A8") << true;
        QTest::newRow("Deseret") << QString::fromUcs4(U"\U00010400")
                                 << QString::fromUcs4(U"x\U00010428") << true;
        QTest::newRow("emoji") << QString::fromUcs4(U"\U0001F600")
                               << QString::fromUcs4(U"ok \U0001F600!") << true;
        QTest::newRow("ideographs")
            << QString("\u65E5\u672C") << QString("\u65E5\u672C\u8A9E") << true;
        // U+F900 decomposes canonically to U+8C48, so normalization makes the two alike.
        QTest::newRow("CJK compatibility ideograph")
            << QString("\uF900") << QString("\u8C48") << true;
    }
    void matches() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(bool, found);
        QCOMPARE(SearchMatcher(key).matches(text.toUtf8()), found);
        // The whole caseless form gives the same answer as the quick path.
        const QByteArray k = caselessText(key);
        // The isEmpty guard mirrors referenceMatch, since QByteArray::contains of an empty array
        // is true.
        QCOMPARE(!k.isEmpty() && caselessText(text).contains(k), found);
        QCOMPARE(referenceMatch(key, text), found);
    }

    // Bytes that are not UTF-8 are kept as they are and never stop the search.
    void bytesThatAreNotUtf8() {
        // "ab\xFF" is split from "cd" because c and d are hex digits. The text mixes stray bytes
        // and cut-short multi-byte sequences with ASCII letters, and a valid é pair sits near the
        // end.
        const QByteArray text(
            "ab\xFF"
            "cd \xC3 EF\xE2\x82 gh \xF0\x9F\x98 IJ \xC3\xA9\xC0\xAF",
            28);
        // "d \xC3 e" shows a stray byte matched as itself while the letter after it is still
        // folded.
        for (const char* key : {"CD", "ef", "GH", "ij", "d \xC3 e"})
            QVERIFY2(SearchMatcher(QByteArray(key)).matches(text), key);
        // The bytes between d and E are kept, not dropped, so "cde" never appears.
        QVERIFY(!SearchMatcher(QByteArray("cde")).matches(text));
        // The valid é pair after the broken stretch is still folded and found by the capital É.
        QVERIFY(SearchMatcher(QString("\u00C9")).matches(text));
        QCOMPARE(caselessText(QByteArrayView("A\xFF"
                                             "B")),
                 QByteArray("a\xFF"
                            "b"));
    }

    // Texts appended one after another, joined by blanks, fold as the joined text does.
    void appendingFoldsAsTheWhole_data() {
        // CaselessText built piece by piece, with a blank appended between parts, must equal the
        // reference form of the whole joined text.
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("ASCII") << QStringList{"Title", "Body TEXT", "Cat"};
        // The second part begins with a combining mark, so folding must treat it as following the
        // blank appended just before it.
        QTest::newRow("mark after a blank") << QStringList{"cafe", "\u0301x", "E"};
        QTest::newRow("text ending beyond ASCII")
            << QStringList{"\u00C9T\u00C9", "\u00DF", "\u0130"};
        // Empty parts still get their separating blanks, giving " a  " after joining and folding.
        QTest::newRow("empty parts") << QStringList{"", "A", "", ""};
        // Long runs test appending on large inputs; each U+FB03 folds to the three letters f, f,
        // i.
        QTest::newRow("growing forms")
            << QStringList{QString(5000, QChar(0x390)), QString(300, QChar(0xFB03))};
    }
    void appendingFoldsAsTheWhole() {
        QFETCH(QStringList, parts);
        CaselessText t;
        // Appending ' ' before each part except the first reproduces parts.join(' '), which the
        // reference is given.
        for (int i = 0; i < parts.size(); ++i) {
            if (i) t.append(' ');
            t.append(QByteArrayView(parts[i].toUtf8()));
        }
        QCOMPARE(QString::fromUtf8(t.toByteArray()), reference(parts.join(' ')));
    }

    // The true rows show that accented letters and other scripts alone do not clear the flag. Each
    // false row holds one character that turns into ASCII or joins with its neighbours under
    // folding or composition.
    void asciiStaysApart_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("apart");
        QTest::newRow("ASCII") << "plain Text" << true;
        QTest::newRow("accents and other scripts")
            << QString("na\u00EFve caf\u00E9 \u03A9 \u65E5") << true;
        QTest::newRow("sharp s") << QString("gro\u00DF") << false;
        QTest::newRow("Kelvin sign") << QString("\u212A") << false;
        QTest::newRow("ligature") << QString("\uFB01") << false;
        QTest::newRow("combining mark") << QString("e\u0301") << false;
        QTest::newRow("Hangul jamo") << QString("\u1100\u1161") << false;
        QTest::newRow("Greek question mark") << QString("\u037E") << false;
        // The quick test looks sixteen bytes at a time: the flagged character at either end.
        QTest::newRow("sharp s after 15 bytes") << QString(15, 'x') + QString("\u00DF") << false;
        // With 31 'x', ß sits at bytes 31 and 32 across the second boundary, and the trailing y's
        // keep it away from the end.
        QTest::newRow("sharp s after 31 bytes")
            << QString(31, 'x') + QString("\u00DF") + QString(20, 'y') << false;
        // The text is 40 + 2 = 42 bytes, two full blocks and 10 left over. The mark is the last
        // two bytes of that partial block.
        QTest::newRow("mark at the end") << QString(40, 'x') + QString("\u0301") << false;
    }
    // The free function and PlainText::append must give the same verdict, and PlainText must hold
    // the bytes unchanged.
    void asciiStaysApart() {
        QFETCH(QString, text);
        QFETCH(bool, apart);
        const QByteArray bytes = text.toUtf8();
        QCOMPARE(kavrix::asciiStaysApart(bytes), apart);
        PlainText plain;
        QCOMPARE(plain.append(bytes), apart);
        QCOMPARE(plain.toByteArray(), bytes);
    }

    // Random texts from characters that fold in every way there is, against the reference.
    void randomTextsAgreeWithTheReference() {
        RandomTexts random(7);
        int found = 0;
        for (int round = 0; round < 4000; ++round) {
            // Every third round draws a 60-character text and the rest draw 14.
            const QString text = random.text(round % 3 == 0 ? 60 : 14);
            // Keys taken from the text itself, in other letter case, find something often.
            const QString key = random.key(text, round);
            // found counts the rounds the reference calls a match, so the check at the end can
            // prove that matches occurred.
            const bool expected = referenceMatch(key, text);
            found += expected;
            QVERIFY2(
                SearchMatcher(key).matches(text.toUtf8()) == expected,
                qPrintable(
                    QStringLiteral("key %1 in text %2").arg(codePoints(key), codePoints(text))));
            // The full caseless form of every random text is compared with the reference too, not
            // just the yes/no answer.
            QVERIFY2(QString::fromUtf8(caselessText(text)) == reference(text),
                     qPrintable(codePoints(text)));
        }
        // More than 500 of the 4000 rounds must be expected matches.
        QVERIFY(found > 500);  // the rounds did test matches, not only misses
    }

    // The sixteen-at-a-time search at every position and key length, ends included.
    void everyPlaceAndLength() {
        // The base is 65 bytes, four 16-byte blocks plus one. Key lengths 1 to 20 cover keys both
        // shorter and longer than a block.
        const QByteArray base = "the quick brown fox jumps over the lazy dog and keeps running far";
        for (int len = 1; len <= 20; ++len) {
            for (int at = 0; at + len <= base.size(); ++at) {
                // toUpper makes every key differ in case from the text, so each hit goes through
                // folding.
                const QByteArray key = base.mid(at, len).toUpper();
                QVERIFY2(SearchMatcher(key).matches(base), key.constData());
                // Dropping the letter at the key's start breaks that occurrence, but the key may
                // still occur elsewhere. The answer is therefore compared with the caseless form.
                // Worked case: at 0, length 3, key "THE"; the text "he quick…" still holds "the"
                // in "over the", so both sides are true.
                const QByteArray text = base.left(at) + base.mid(at + 1);  // one letter dropped
                QCOMPARE(
                    SearchMatcher(key).matches(text),
                    caselessText(QByteArrayView(text)).contains(caselessText(QByteArrayView(key))));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestSearchMatcher)
#include "tst_search_matcher.moc"
