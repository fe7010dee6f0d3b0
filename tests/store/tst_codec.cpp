// The text codec and fixed-width text fields.

#include <QTest>

#include "store/codec.h"

using namespace kavrix;

namespace {
// Each int is truncated to one char, so byte values up to 0xFF can be written as numbers.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) b.append(char(v));
    return b;
}
QByteArray rep(char c, int n) {
    return QByteArray(n, c);
}
const QByteArray eAcute = "\xC3\xA9";        // é, 2 bytes
const QByteArray euro = "\xE2\x82\xAC";      // €, 3 bytes
const QByteArray grin = "\xF0\x9F\x98\x80";  // 😀, 4 bytes
}  // namespace

class TestCodec : public QObject {
    Q_OBJECT
  private slots:
    void encode_data() {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        // Encoding adds 7 to each byte modulo 256: 'a' (0x61) becomes 'h', a blank (0x20) becomes
        // '\''.
        QTest::newRow("ascii") << QByteArray("abc XYZ") << QByteArray("hij'_`a");
        QTest::newRow("two-byte utf-8") << eAcute << bytes({0xCA, 0xB0});
        // 0x0D and 0x0A shift to 0x14 and 0x11.
        QTest::newRow("crlf") << QByteArray("\r\n") << bytes({0x14, 0x11});
        QTest::newRow("0x19 becomes a blank") << bytes({0x19}) << QByteArray(" ");
        // 0xF9 + 7 = 0x100 wraps to 0x00, and 0xFF wraps to 0x06.
        QTest::newRow("0xF9 wraps to NUL") << bytes({0xF9}) << bytes({0x00});
        QTest::newRow("0xFF wraps to 6") << bytes({0xFF}) << bytes({0x06});
        QTest::newRow("wrap keeps its neighbours")
            << bytes({'a', 0xFC, 'b'}) << bytes({'h', 0x03, 'i'});
    }
    void encode() {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, encoded);
        QCOMPARE(EncodeText(plain), encoded);
        // Each row is checked in both directions.
        QCOMPARE(DecodeText(encoded), plain);
    }

    void everyByteRoundTrips() {
        QByteArray all;
        for (int b = 0; b < 256; ++b) all.append(char(b));
        const QByteArray enc = EncodeText(all);
        // One byte in, one byte out, with decoding the exact inverse.
        QCOMPARE(enc.size(), 256);
        QCOMPARE(DecodeText(enc), all);
        // Only 0xF9 encodes to NUL and only 0x19 to a blank: the two fill bytes.
        for (int b = 0; b < 256; ++b) {
            // The cast keeps the comparison unsigned.
            const auto e = static_cast<unsigned char>(enc[b]);
            QCOMPARE(e == 0x00, b == 0xF9);
            QCOMPARE(e == 0x20, b == 0x19);
        }
    }

    void cutLength_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("cut");
        QTest::newRow("fits") << QByteArray("abc") << 60 << 3;
        QTest::newRow("exact ascii") << rep('a', 60) << 60 << 60;
        QTest::newRow("one over") << rep('a', 61) << 60 << 60;
        // A multibyte character that would cross the width is cut before its lead byte: 59 'a' and
        // é (bytes 60 and 61) cut to 59, while 58 'a' and é end exactly at 60.
        QTest::newRow("2-byte char ends at the width") << rep('a', 58) + eAcute + "b" << 60 << 60;
        QTest::newRow("2-byte char split") << rep('a', 59) + eAcute << 60 << 59;
        QTest::newRow("3-byte char ends at the width") << rep('a', 57) + euro + "b" << 60 << 60;
        QTest::newRow("3-byte char split after 1") << rep('a', 59) + euro << 60 << 59;
        QTest::newRow("3-byte char split after 2") << rep('a', 58) + euro << 60 << 58;
        QTest::newRow("4-byte char split after 3") << rep('a', 57) + grin << 60 << 57;
        QTest::newRow("4-byte char split after 1") << rep('a', 59) + grin << 60 << 59;
        // Three 3-byte characters at width 4 leave only the first one: 3 bytes.
        QTest::newRow("only multibyte") << euro + euro + euro << 4 << 3;
        QTest::newRow("zero width") << QByteArray("abc") << 0 << 0;
        // Not UTF-8: stray continuation bytes are cut like single bytes, not eaten backwards.
        QTest::newRow("stray continuation run") << rep('\x80', 70) << 60 << 60;
        QTest::newRow("ascii then stray continuation") << rep('a', 60) + "\x80" << 60 << 60;
        QTest::newRow("stray after ascii at cut") << rep('a', 59) + "\x80\x80" << 60 << 60;
    }
    void cutLength() {
        QFETCH(QByteArray, text);
        QFETCH(int, width);
        QFETCH(int, cut);
        QCOMPARE(utf8CutLength(text.constData(), int(text.size()), width), cut);
        // cutUtf8 must give exactly the first utf8CutLength bytes.
        QCOMPARE(cutUtf8(text, width), text.left(cut));
    }

    // Writing a field and reading it back, as every text field of a record is stored.
    void field_data() {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("readBack");
        QTest::addColumn<int>("usedBytes");  // bytes before the blank fill
        QTest::newRow("ascii") << QByteArray("Hello") << QByteArray("Hello") << 5;
        QTest::newRow("blanks around are trimmed")
            << QByteArray("  Hi there  ") << QByteArray("Hi there") << 8;
        QTest::newRow("multi-byte") << "caf" + eAcute << "caf" + eAcute << 5;
        QTest::newRow("full width, no fill") << rep('t', 60) << rep('t', 60) << 60;
        QTest::newRow("one over the width is cut") << rep('t', 61) << rep('t', 60) << 60;
        QTest::newRow("cut inside a character") << rep('t', 59) + eAcute << rep('t', 59) << 59;
        QTest::newRow("0x19 inside is kept")
            << bytes({'a', 0x19, 'b'}) << bytes({'a', 0x19, 'b'}) << 3;
        // 0x19 stores as a blank; at either end it reads as fill. A control character no one
        // types, so the loss is accepted.
        QTest::newRow("0x19 at the end is lost")
            << bytes({'a', 'b', 0x19}) << QByteArray("ab") << 3;
        // 0x19 encodes to a blank, so at either end it is trimmed on reading.
        QTest::newRow("0x19 at the start is lost") << bytes({0x19, 'a'}) << QByteArray("a") << 2;
        // 0xFA wraps to 0x01 in the middle and reads back unchanged.
        QTest::newRow("wrapping byte inside")
            << bytes({'a', 0xFA, 'b'}) << bytes({'a', 0xFA, 'b'}) << 3;
        QTest::newRow("empty") << QByteArray() << QByteArray() << 0;
        QTest::newRow("only blanks") << QByteArray("    ") << QByteArray() << 0;
        // 0xF9 ("ù" in a single-byte file) stores as 0x00: kept at either end of the text.
        QTest::newRow("0xF9 at the end is kept") << bytes({'o', 0xF9}) << bytes({'o', 0xF9}) << 2;
        QTest::newRow("0xF9 at the start is kept") << bytes({0xF9, 'a'}) << bytes({0xF9, 'a'}) << 2;
        QTest::newRow("0xF9 alone") << bytes({0xF9, 0xF9}) << bytes({0xF9, 0xF9}) << 2;
    }
    void field() {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, readBack);
        QFETCH(int, usedBytes);
        // The buffer starts as 'X' so any byte the write skips would show.
        QByteArray stored(60, 'X');
        writeTextField(stored.data(), 60, plain);
        QCOMPARE(stored.mid(usedBytes), QByteArray(60 - usedBytes, ' '));
        // The stored text is the plain text trimmed first and then cut: "  Hi there  " trims to 8
        // bytes.
        QCOMPARE(DecodeText(stored.left(usedBytes)), cutUtf8(trimBlanks(plain), 60));
        QCOMPARE(readTextField(stored.constData(), 60), readBack);
    }

    void storedFieldReadsAsEmpty_data() {
        QTest::addColumn<QByteArray>("stored");
        // All-zero, all-blank and mixed fill must read as empty, both through the encoded reader
        // and through the plain one.
        QTest::newRow("zeros (never written)") << QByteArray(60, '\0');
        QTest::newRow("blanks") << QByteArray(60, ' ');
        QTest::newRow("blanks and zeros") << rep(' ', 30) + rep('\0', 30);
    }
    void storedFieldReadsAsEmpty() {
        QFETCH(QByteArray, stored);
        QCOMPARE(readTextField(stored.constData(), 60), QByteArray());
        QCOMPARE(readPlainField(stored.constData(), 60), QByteArray());
    }

    // Blanks lead, zeros end a field never written whole: both are fill. Zeros before the text
    // are not (a stored 0x00 is a shifted 0xF9).
    void fillIsTrimmedFromBothEnds() {
        QByteArray stored(60, '\0');
        stored.replace(3, 3, EncodeText("abc"));
        // Three leading blanks, "abc" at bytes 3 to 5, and zeros to the end read as "abc".
        stored[0] = stored[1] = stored[2] = ' ';
        QCOMPARE(readTextField(stored.constData(), 60), QByteArray("abc"));
        // A zero before the text is not fill: it decodes to 0xF9 (0x00 - 7 wraps), and only the
        // two leading blanks are trimmed.
        stored[2] = '\0';
        QCOMPARE(readTextField(stored.constData(), 60), QByteArray("\xf9"
                                                                   "abc"));
    }

    void bodyWidth() {
        const QByteArray body = rep('b', 12000);
        QByteArray stored(12000, '\0');
        writeTextField(stored.data(), 12000, body);
        QCOMPARE(readTextField(stored.constData(), 12000), body);
        // One byte over the 12000-byte body width is cut off.
        writeTextField(stored.data(), 12000, body + "c");
        QCOMPARE(readTextField(stored.constData(), 12000), body);
    }

    void plainFieldIsNotEncoded() {
        QByteArray stored(200, '\0');
        // Stored without the shift: 17 bytes of trimmed text, then 183 blanks.
        writePlainField(stored.data(), 200, " 2024-05-01 Folder ");
        QCOMPARE(stored.left(17), QByteArray("2024-05-01 Folder"));
        QCOMPARE(stored.mid(17), QByteArray(183, ' '));
        QCOMPARE(readPlainField(stored.constData(), 200), QByteArray("2024-05-01 Folder"));
    }

    void int16_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("2") << 2 << bytes({0x02, 0x00});
        QTest::newRow("32767") << 32767 << bytes({0xFF, 0x7F});
        // Two's complement, low byte first: 258 is 0x0102, stored as 02 01.
        QTest::newRow("258") << 258 << bytes({0x02, 0x01});
        QTest::newRow("-1") << -1 << bytes({0xFF, 0xFF});
        QTest::newRow("-32768") << -32768 << bytes({0x00, 0x80});
    }
    void int16() {
        QFETCH(int, value);
        QFETCH(QByteArray, stored);
        QByteArray b(2, '\0');
        writeInt16(b.data(), qint16(value));
        QCOMPARE(b, stored);
        // Reading the stored bytes gives back the same signed value, -32768 and -1 included.
        QCOMPARE(int(readInt16(stored.constData())), value);
    }
};

QTEST_GUILESS_MAIN(TestCodec)
#include "tst_codec.moc"
