// The tab-delimited text rules on the inputs where working on runs of bytes, rather than byte
// by byte, could go wrong: line breaks at the ends of fields and of the text, CR LF split
// across runs, NUL and 0xFF bytes, text that is not UTF-8, long fields. Each rule is checked
// against fixed expectations, and against a plain byte-by-byte statement of the same rule on
// many generated texts.

#include <QRandomGenerator>
#include <QTest>

#include <cstring>

#include "exchange/delimited_text.h"
#include "store/codec.h"
#include "store/note_record.h"

using namespace kavrix;

namespace {

// ---- The rules stated byte by byte ----

QByteArray lineByteByByte(const QByteArray& title, const QByteArray& body) {
    // Reference statement of delimitedLine. Title tabs, CRs and LFs each become one blank. Each
    // body break becomes two blanks, with CR LF counted once, and the line ends in CR LF.
    QByteArray line;
    for (char c : title) line += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
    line += '\t';
    for (qsizetype i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '\r' || c == '\n') {
            line += "  ";
            // Skips the LF of a CR LF pair, so the pair yields two blanks rather than four.
            if (c == '\r' && i + 1 < body.size() && body[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    return line + "\r\n";
}

// Reference statement of crlfLineEnds: each CR, LF or CR LF becomes one CR LF. LF followed by CR
// is therefore two breaks.
QByteArray crlfByteByByte(const QByteArray& text) {
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// Each pass replaces every CR LF CR LF with one CR LF, so a run of k breaks becomes k/2 rounded
// up. After five passes, 33 breaks go 17, 9, 5, 3, 2, which matches (k + 31) / 32.
QByteArray collapseByteByByte(QByteArray text) {
    for (int pass = 0; pass < 5; ++pass) {
        QByteArray out;
        for (qsizetype i = 0; i < text.size();) {
            if (i + 4 <= text.size() && std::memcmp(text.constData() + i, "\r\n\r\n", 4) == 0) {
                out += "\r\n";
                i += 4;
            } else {
                out += text[i++];
            }
        }
        text = out;
    }
    return text;
}

// The notes of a text that is valid UTF-8 without a byte-order mark, split and trimmed byte by
// byte, each as "[title|body]".
QByteArray notesByteByByte(const QByteArray& raw, qint64* titlesCut, qint64* bodiesCut) {
    // Breaks are normalised and collapsed before splitting, so every line ends at one CR LF.
    const QByteArray text = collapseByteByByte(crlfByteByByte(raw));
    QList<QByteArray> lines;
    QByteArray current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            lines.append(current);
            current.clear();
            ++i;
        } else {
            current += text[i];
        }
    }
    // The last piece counts only if it is not made of blanks alone. An empty piece passes the
    // count test and is dropped as well, while a tab keeps it.
    if (current.count(' ') != current.size()) lines.append(current);
    // Trimming and cutting are the stored fields' rules.
    const auto fit = [](const QByteArray& field, int width, qint64* cuts) {
        const QByteArray trimmed = trimBlanks(field);
        const QByteArray kept = cutUtf8(trimmed, width);
        if (kept.size() < trimmed.size()) ++*cuts;
        return kept;
    };
    QByteArray out;
    for (const QByteArray& line : lines) {
        const qsizetype sep = line.indexOf('\t');
        const QByteArray title = sep < 0 ? line : line.left(sep);
        const QByteArray body = sep < 0 ? QByteArray() : line.mid(sep + 1);
        out +=
            "[" + fit(title, TitleWidth, titlesCut) + "|" + fit(body, BodyWidth, bodiesCut) + "]";
    }
    return out;
}

// Text that is not UTF-8 read as Windows-1252, a byte at a time.
QByteArray windows1252ByteByByte(const QByteArray& text) {
    // Maps each byte through windows1252Char on its own, even bytes that could start a UTF-8
    // sequence.
    QString out;
    for (char c : text) out += QChar(windows1252Char(uchar(c)));
    return out.toUtf8();
}

QByteArray describe(const DelimitedNotes& notes) {
    QByteArray out;
    for (const ImportedNote& x : notes.notes) out += "[" + x.Title + "|" + x.Body + "]";
    return out;
}

// A text drawn from the bytes that matter to the rules, in runs long enough to cross the
// eight-byte steps of a scan.
QByteArray generatedText(QRandomGenerator& rng, int maxLength, bool utf8Only) {
    // The first 17 pieces are valid UTF-8, including NUL and "\n\r". The last three are not, so
    // utf8Only draws only from the first 17.
    static const QByteArray pieces[] = {"a",
                                        "word",
                                        " ",
                                        "  ",
                                        "\t",
                                        "\r",
                                        "\n",
                                        "\r\n",
                                        "\"",
                                        "é",
                                        "€",
                                        "\xF0\x9F\x98\x80",
                                        QByteArray(1, '\0'),
                                        "\r\n\r\n",
                                        "x",
                                        "long run of plain text",
                                        "\n\r",
                                        "\xFF",
                                        "\xC3(",
                                        "\x80"};
    const int choices = utf8Only ? 17 : 20;
    QByteArray text;
    // The length can be anywhere from 0 to maxLength. The last piece may run past it by at most
    // one piece.
    const int length = int(rng.bounded(maxLength + 1));
    while (text.size() < length) text += pieces[rng.bounded(choices)];
    return text;
}

}  // namespace

class TestDelimitedTextSpans : public QObject {
    Q_OBJECT
  private slots:
    void exportLine_data() {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty title, body")
            << QByteArray() << QByteArray("B") << QByteArray("\tB\r\n");
        QTest::newRow("title, empty body")
            << QByteArray("T") << QByteArray() << QByteArray("T\t\r\n");
        QTest::newRow("CR, LF and tabs in the title")
            << QByteArray("\ta\r\nb\n\t") << QByteArray() << QByteArray(" a  b  \t\r\n");
        QTest::newRow("body starts and ends with a break")
            << QByteArray("T") << QByteArray("\r\nmid\n") << QByteArray("T\t  mid  \r\n");
        QTest::newRow("body ends with a lone CR")
            << QByteArray("T") << QByteArray("a\r") << QByteArray("T\ta  \r\n");
        QTest::newRow("body only breaks")
            << QByteArray("T") << QByteArray("\r\r\n\n\r") << QByteArray("T\t        \r\n");
        QTest::newRow("LF CR is two breaks")
            << QByteArray("T") << QByteArray("a\n\rb") << QByteArray("T\ta    b\r\n");
        QTest::newRow("quotes stay as they are")
            << QByteArray("\"q\"") << QByteArray("say \"hi\"\t\"")
            << QByteArray("\"q\"\tsay \"hi\"\t\"\r\n");
        QTest::newRow("NUL bytes stay") << QByteArray("a\0b", 3) << QByteArray("\0\r\n\0", 4)
                                        << QByteArray("a\0b\t\0  \0\r\n", 10);
        QTest::newRow("bytes that are not UTF-8 stay")
            << QByteArray("\xFF\xFE") << QByteArray("\xC3(\x80\r\xFF")
            << QByteArray("\xFF\xFE\t\xC3(\x80  \xFF\r\n");
        QTest::newRow("long body with breaks far apart")
            << QByteArray("T") << QByteArray(70000, 'x') + "\r\n" + QByteArray(70000, 'y') + "\n"
            << QByteArray("T\t") + QByteArray(70000, 'x') + "  " + QByteArray(70000, 'y') +
                   "  \r\n";
    }
    void exportLine() {
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, line);
        QCOMPARE(delimitedLine(title, body), line);
        // Appended after other lines, the same bytes follow them.
        QByteArray buffer = "before\r\n";
        appendDelimitedLine(buffer, title, body);
        QCOMPARE(buffer, "before\r\n" + line);
    }

    void lineEnds_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("crlf");
        QTest::newRow("no break") << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("only CR LF") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
        // A lone LF after runs of CR LF checks that the scan does not assume the rest of the text
        // is CR LF.
        QTest::newRow("lone LF after CR LF runs")
            << QByteArray("a\r\nb\r\nc\nd") << QByteArray("a\r\nb\r\nc\r\nd");
        QTest::newRow("CR at the very end") << QByteArray("a\r\nb\r") << QByteArray("a\r\nb\r\n");
        QTest::newRow("LF at the very start") << QByteArray("\na") << QByteArray("\r\na");
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QByteArray("a\r\n\r\nb");
        QTest::newRow("LF CR") << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb");
        QTest::newRow("NUL bytes around breaks")
            << QByteArray("\0\r\0\n\0", 5) << QByteArray("\0\r\n\0\r\n\0", 7);
    }
    void lineEnds() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, crlf);
        QCOMPARE(crlfLineEnds(text), crlf);
    }

    void parse_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("notes");
        QTest::newRow("NUL bytes are kept")
            << QByteArray("a\0\tb\0\r\n", 7) << QByteArray("[a\0|b\0]", 7);
        // A single 0xFF byte turns the whole text to Windows-1252, so the 0xE9 before it is read
        // that way too.
        QTest::newRow("an 0xFF byte makes the text Windows-1252")
            << QByteArray("caf\xE9\t\xFF\r\n") << QByteArray("[café|ÿ]");
        // The invalid sequence comes after sixteen ASCII bytes, so a scan that skips ASCII runs
        // must still find it.
        QTest::newRow("invalid UTF-8 after a long ASCII run")
            << QByteArray("abcdefghijklmnop\tq\xC3(\r\n") << QByteArray("[abcdefghijklmnop|qÃ(]");
        QTest::newRow("a byte past 0x7F as the last of a text")
            << QByteArray("abcdefgh\t12345678\x80") << QByteArray("[abcdefgh|12345678€]");
        QTest::newRow("valid UTF-8 across the eight-byte steps")
            << QByteArray("1234567é\t12345678€\r\n") << QByteArray("[1234567é|12345678€]");
        QTest::newRow("quotes are plain text")
            << QByteArray("\"a\tb\"\r\n\"c\"\r\n") << QByteArray("[\"a|b\"][\"c\"|]");
        QTest::newRow("a separator first and last")
            << QByteArray("\tB\r\nT\t\r\n") << QByteArray("[|B][T|]");
        QTest::newRow("last line without a break, after blank lines")
            << QByteArray("A\r\n\r\n\r\nB\tb") << QByteArray("[A|][B|b]");
        // The CR and the CR LF are two breaks, which collapse to one, so no empty note lies
        // between A and B.
        QTest::newRow("CR CR LF between two lines")
            << QByteArray("A\r\r\nB") << QByteArray("[A|][B|]");
        // The tail after the last break holds a tab, so it is not blanks only and gives an empty
        // note.
        QTest::newRow("blanks only after the last break")
            << QByteArray("A\n  \t") << QByteArray("[A|][|]");
        QTest::newRow("a long line cut")
            << (QByteArray(100, 't') + '\t' + QByteArray(50000, 'b') + "\r\nx")
            << "[" + QByteArray(60, 't') + "|" + QByteArray(12000, 'b') + "][x|]";
    }
    void parse() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, notes);
        QCOMPARE(describe(parseDelimitedText(text)), notes);
    }

    // Many generated notes and texts: the rules working on runs give what the byte-by-byte
    // statements give.
    void generatedTextsAgreeWithTheRules() {
        // A fixed seed makes every run draw the same texts, so a failure can be repeated.
        QRandomGenerator rng(20261213);
        for (int round = 0; round < 3000; ++round) {
            const QByteArray title = generatedText(rng, 80, false);
            // Every fiftieth round uses long texts. These cross many eight-byte steps and exceed
            // the field widths.
            const QByteArray body = generatedText(rng, round % 50 == 0 ? 30000 : 400, false);
            QCOMPARE(delimitedLine(title, body), lineByteByByte(title, body));

            const QByteArray text = generatedText(rng, round % 50 == 0 ? 40000 : 600, false);
            const QByteArray crlf = crlfLineEnds(text);
            QCOMPARE(crlf, crlfByteByByte(text));
            QCOMPARE(collapseBlankLines(crlf), collapseByteByByte(crlf));
            // The text counts as valid UTF-8 when a round trip through QString leaves it
            // unchanged. Valid text must come back as it is; any other text is read byte by byte
            // as Windows-1252.
            const bool valid = QString::fromUtf8(text).toUtf8() == text;
            QCOMPARE(importTextAsUtf8(text), valid ? text : windows1252ByteByByte(text));

            // Valid UTF-8 is taken as it is, so the notes can be stated byte by byte.
            const QByteArray utf8 = generatedText(rng, round % 50 == 0 ? 40000 : 600, true);
            qint64 titlesCut = 0, bodiesCut = 0;
            const QByteArray expected = notesByteByByte(utf8, &titlesCut, &bodiesCut);
            const DelimitedNotes got = parseDelimitedText(utf8);
            QCOMPARE(describe(got), expected);
            QCOMPARE(got.titlesCut, titlesCut);
            QCOMPARE(got.bodiesCut, bodiesCut);
        }
    }
};

QTEST_APPLESS_MAIN(TestDelimitedTextSpans)
#include "tst_delimited_text_spans.moc"
