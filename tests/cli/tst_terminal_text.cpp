// Which bytes of a note text reach a terminal as they are, and which show as U+FFFD.

#include <QTest>

#include "terminal_text.h"

using namespace kavrix::cli;

namespace {
// Every byte or character the function refuses becomes these three bytes, so each expected output
// is built by joining R with the text that survives.
const QByteArray R("\xEF\xBF\xBD");  // U+FFFD
}

class TestTerminalText : public QObject {
    Q_OBJECT
  private slots:
    // Each row gives an input and its expected output in both modes. The two columns differ only
    // in the line feed and tab row, since Keep spares those two characters and nothing else, not
    // even a carriage return.
    void terminalSafe_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("oneLine");  // LineBreaks::Replace
        QTest::addColumn<QByteArray>("body");     // LineBreaks::Keep
        QTest::newRow("plain") << QByteArray("Shopping list") << QByteArray("Shopping list")
                               << QByteArray("Shopping list");
        QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray();
        // Control sequences: window title, colour, cursor up, clear screen.
        QTest::newRow("OSC title") << QByteArray("\x1b]0;owned\x07x") << R + "]0;owned" + R + "x"
                                   << R + "]0;owned" + R + "x";
        // Only the ESC byte is replaced, and the printable rest of the sequence stays as plain
        // text.
        QTest::newRow("CSI colour") << QByteArray("\x1b[31mred") << R + "[31mred" << R + "[31mred";
        QTest::newRow("line feed and tab")
            << QByteArray("a\nb\tc") << "a" + R + "b" + R + "c" << QByteArray("a\nb\tc");
        QTest::newRow("lone carriage return") << QByteArray("safe\rEVIL") << "safe" + R + "EVIL"
                                              << "safe" + R + "EVIL";
        // The length 8 is given because the literal holds a NUL, where the const char* constructor
        // would stop after the a.
        QTest::newRow("NUL, bell, backspace, DEL")
            << QByteArray("a\0b\ac\bd\x7f", 8) << "a" + R + "b" + R + "c" + R + "d" + R
            << "a" + R + "b" + R + "c" + R + "d" + R;
        // The literal is split because 2 is a hex digit and would otherwise join the escape before
        // it.
        QTest::newRow("C1 CSI as U+009B") << QByteArray(
                                                 "\xC2\x9B"
                                                 "2J")
                                          << R + "2J" << R + "2J";
        // Each C1 character costs one R for its two bytes. In the raw 0x9B row below, a single
        // stray byte also gives one R.
        QTest::newRow("C1 first and last") << QByteArray("\xC2\x80\xC2\x9F") << R + R << R + R;
        QTest::newRow("no-break space stays") << QByteArray(
                                                     "a\xC2\xA0"
                                                     "b")
                                              << QByteArray(
                                                     "a\xC2\xA0"
                                                     "b")
                                              << QByteArray(
                                                     "a\xC2\xA0"
                                                     "b");
        // Not UTF-8: each stray byte shows; a raw 0x9B is CSI to an 8-bit terminal.
        QTest::newRow("raw 0x9B") << QByteArray(
                                         "\x9B"
                                         "2J")
                                  << R + "2J" << R + "2J";
        QTest::newRow("Latin-1 e acute") << QByteArray("caf\xE9") << "caf" + R << "caf" + R;
        // Each byte of the cut sequence becomes its own R, and the x after it is kept rather than
        // swallowed.
        QTest::newRow("cut sequence, then text") << QByteArray(
                                                        "\xE2\x82"
                                                        "x")
                                                 << R + R + "x" << R + R + "x";
        // These malformed forms are never decoded: every byte gives its own R, which makes two,
        // three and four here.
        QTest::newRow("overlong ESC") << QByteArray("\xC0\x9B") << R + R << R + R;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << R + R + R << R + R + R;
        QTest::newRow("past U+10FFFF")
            << QByteArray("\xF4\x90\x80\x80") << R + R + R + R << R + R + R + R;
        // Well-formed text beyond ASCII passes untouched.
        QTest::newRow("accents, CJK, emoji")
            << QByteArray("\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80\xEF\xBF\xBD")
            << QByteArray("\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80\xEF\xBF\xBD")
            << QByteArray("\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80\xEF\xBF\xBD");
        // The largest code point passes whole, the edge against the past U+10FFFF row.
        QTest::newRow("largest code point")
            << QByteArray("\xF4\x8F\xBF\xBF") << QByteArray("\xF4\x8F\xBF\xBF")
            << QByteArray("\xF4\x8F\xBF\xBF");
    }
    // The same input is checked in both modes against its two expected columns.
    void terminalSafe() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, oneLine);
        QFETCH(QByteArray, body);
        QCOMPARE(kavrix::cli::terminalSafe(text, LineBreaks::Replace), oneLine);
        QCOMPARE(kavrix::cli::terminalSafe(text, LineBreaks::Keep), body);
    }

    // Whatever the bytes, nothing below 0x20 (but line feed and tab in a body), no DEL and no
    // C1 character comes out, and the result is well-formed UTF-8.
    void everyByteValue() {
        // Every byte value a is paired with each of ten followers, giving 256 × 10 × 2 = 5120
        // bytes in which every value sits before each follower.
        QByteArray all;
        for (int a = 0; a < 256; ++a)
            for (int b : {0x00, 0x1B, 0x41, 0x80, 0x9B, 0xA0, 0xBF, 0xC2, 0xE2, 0xFF})
                all += char(a), all += char(b);
        for (LineBreaks keep : {LineBreaks::Replace, LineBreaks::Keep}) {
            const QByteArray out = kavrix::cli::terminalSafe(all, keep);
            // QString::fromUtf8 replaces malformed input, so re-encoding gives back exactly out
            // only when out is well-formed UTF-8.
            QVERIFY(QString::fromUtf8(out).toUtf8() == out);
            for (qsizetype i = 0; i < out.size(); ++i) {
                const auto c = uchar(out[i]);
                const bool kept = keep == LineBreaks::Keep && (c == '\n' || c == '\t');
                // The failure message is the index of the offending byte.
                QVERIFY2(c >= 0x20 || kept, qPrintable(QString::number(i)));
                QVERIFY(c != 0x7F);
                // A C1 character is encoded as 0xC2 followed by 0x80 to 0x9F, so any 0xC2 lead
                // must be followed by 0xA0 or above. A 0xC2 at the very end is already ruled out
                // by the round-trip check.
                if (c == 0xC2 && i + 1 < out.size()) QVERIFY(uchar(out[i + 1]) >= 0xA0);
            }
        }
    }
};

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestTerminalText)
#include "tst_terminal_text.moc"
