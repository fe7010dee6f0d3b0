// The tab-delimited text: the line an exported note becomes, and the notes read out of a text.

#include <QTest>

#include "exchange/delimited_text.h"
#include "exchange/rich_text.h"
#include "store/note_record.h"

using namespace kavrix;

using Notes = std::vector<ImportedNote>;
// Registers the vector type so that it can be used as a QTest data column.
Q_DECLARE_METATYPE(Notes)

namespace {
// Builds an expected note. The body defaults to empty for lines that have no tab.
ImportedNote n(const QByteArray& title, const QByteArray& body = {}) {
    return {title, body};
}

// Flattens notes into "[title|body]" so that one comparison checks count, order and content, and a
// mismatch prints readable bytes.
QByteArray describe(const Notes& notes) {
    QByteArray out;
    for (const ImportedNote& x : notes) out += "[" + x.Title + "|" + x.Body + "]";
    return out;
}
}  // namespace

// Checks the line each exported note becomes, the collapsing of blank lines, the notes parsed out
// of a text with their cut counts, and the plain text taken from a rich-text file.
class TestDelimitedText : public QObject {
    Q_OBJECT
  private slots:
    void exportLine_data() {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("line");
        // Every exported line ends in CR LF. In the body, each line break becomes two blanks, and
        // CR LF counts as one break: "a\r\nb\r\n\r\nc" gives a, two blanks, b, four blanks, c. A
        // tab in the title becomes one blank; a tab in the body stays.
        QTest::newRow("plain") << QByteArray("T") << QByteArray("B") << QByteArray("T\tB\r\n");
        QTest::newRow("empty note") << QByteArray() << QByteArray() << QByteArray("\t\r\n");
        QTest::newRow("CR LF in the body")
            << QByteArray("T") << QByteArray("a\r\nb\r\n\r\nc") << QByteArray("T\ta  b    c\r\n");
        QTest::newRow("lone LF and CR in the body")
            << QByteArray("T") << QByteArray("a\nb\rc") << QByteArray("T\ta  b  c\r\n");
        QTest::newRow("tab in the body stays")
            << QByteArray("T") << QByteArray("a\tb") << QByteArray("T\ta\tb\r\n");
        QTest::newRow("tab in the title becomes a blank")
            << QByteArray("a\tb") << QByteArray("B") << QByteArray("a b\tB\r\n");
        QTest::newRow("UTF-8 kept")
            << QByteArray("Grüße") << QByteArray("naïve €") << QByteArray("Grüße\tnaïve €\r\n");
    }
    void exportLine() {
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, line);
        QCOMPARE(delimitedLine(title, body), line);
    }

    // The expected count is (b + 31) / 32. For example, 32 breaks leave 1, 33 leave 2, 64 leave 2,
    // 65 leave 3 and 100 leave 4.
    void collapse_data() {
        QTest::addColumn<int>("breaks");
        QTest::addColumn<int>("left");
        for (int b : {1, 2, 3, 4, 5, 31, 32, 33, 64, 65, 100})
            QTest::addRow("%d breaks", b) << b << (b + 31) / 32;
    }
    void collapse() {
        QFETCH(int, breaks);
        QFETCH(int, left);
        // The breaks sit between "a" and "b", so only the run in the middle can change.
        QByteArray text = "a";
        for (int i = 0; i < breaks; ++i) text += "\r\n";
        text += "b";
        QByteArray expected = "a";
        for (int i = 0; i < left; ++i) expected += "\r\n";
        expected += "b";
        QCOMPARE(collapseBlankLines(text), expected);
    }

    void parse_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Notes>("notes");
        // The rows state the split rules. A leading break gives an empty first note. A line
        // without a tab is all title. Only the first tab splits. Blanks are trimmed but tabs at
        // the edges of a field are kept, so "  B \t " keeps "B \t". An unterminated last line is a
        // note; a tail of blanks is not. A heading line is imported like any other.
        QTest::newRow("one line") << QByteArray("T1\tB1\r\n") << Notes{n("T1", "B1")};
        QTest::newRow("three breaks between two lines")
            << QByteArray("T1\tB1\r\n\r\n\r\nT2\tB2\r\n") << Notes{n("T1", "B1"), n("T2", "B2")};
        QTest::newRow("leading line break gives an empty first note")
            << QByteArray("\r\nT\tB\r\n") << Notes{n(""), n("T", "B")};
        QTest::newRow("missing tab: all title")
            << QByteArray("A\tx\r\nonly a title\r\nC\ty\r\n")
            << Notes{n("A", "x"), n("only a title"), n("C", "y")};
        QTest::newRow("extra tabs belong to the body")
            << QByteArray("T\ta\tb\t\r\n") << Notes{n("T", "a\tb\t")};
        QTest::newRow("only blanks are trimmed") << QByteArray("  T  \t  B \t \r\n\tT2\t\t\r\n")
                                                 << Notes{n("T", "B \t"), n("", "T2\t\t")};
        QTest::newRow("unterminated last line is imported")
            << QByteArray("T1\tB1\r\nT2\tB2") << Notes{n("T1", "B1"), n("T2", "B2")};
        QTest::newRow("a single unterminated line") << QByteArray("T\tB") << Notes{n("T", "B")};
        QTest::newRow("blank tail is not a note")
            << QByteArray("T\tB\r\n   ") << Notes{n("T", "B")};
        QTest::newRow("LF-only text") << QByteArray("T1\tB1\nT2\tB2\n\n\nT3\n")
                                      << Notes{n("T1", "B1"), n("T2", "B2"), n("T3")};
        QTest::newRow("CR-only text")
            << QByteArray("T1\tB1\rT2\tB2\r") << Notes{n("T1", "B1"), n("T2", "B2")};
        QTest::newRow("mixed line ends")
            << QByteArray("A\r\nB\nC\rD") << Notes{n("A"), n("B"), n("C"), n("D")};
        QTest::newRow("headings are a note")
            << QByteArray("Title\tBody\r\nT\tB\r\n") << Notes{n("Title", "Body"), n("T", "B")};
        // A text with a byte-order mark is converted to UTF-8 before it is split. The surrogate
        // row expects the pair to become one four-byte character, and the lone half not to take
        // the x after it. A text that is not UTF-8 and has no byte-order mark is read as
        // Windows-1252.
        QTest::newRow("byte-order mark dropped")
            << QByteArray("\xEF\xBB\xBFT\tB\r\n") << Notes{n("T", "B")};
        QTest::newRow("UTF-16 LE with its byte-order mark")
            << QByteArray("\xFF\xFET\0\xE9\0\t\0\xAC\x20\r\0\n\0T\0002\0", 18)
            << Notes{n("Té", "€"), n("T2")};
        QTest::newRow("UTF-16 BE with its byte-order mark")
            << QByteArray("\xFE\xFF\0T\0\xE9\0\t\x20\xAC\0\r\0\n\0T\0002", 18)
            << Notes{n("Té", "€"), n("T2")};
        QTest::newRow("UTF-16 surrogate pair, and one left alone")
            << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE\t\0\x3D\xD8x\0", 12)
            << Notes{n("\xF0\x9F\x98\x80", "\xEF\xBF\xBDx")};
        QTest::newRow("UTF-32 LE with its byte-order mark")
            << QByteArray("\xFF\xFE\0\0T\0\0\0\t\0\0\0B\0\0\0", 16) << Notes{n("T", "B")};
        QTest::newRow("Windows-1252 text read as such")
            << QByteArray("Caf\xE9\t\x93quoted\x94 \x80 5\r\n") << Notes{n("Café", "“quoted” € 5")};
        QTest::newRow("empty text") << QByteArray() << Notes{};
        QTest::newRow("blanks only") << QByteArray("    ") << Notes{};
        // The three breaks collapse to one, and the part before it gives the single empty note.
        QTest::newRow("line breaks only give one empty note")
            << QByteArray("\r\n\r\n\r\n") << Notes{n("")};
    }
    void parse() {
        QFETCH(QByteArray, text);
        QFETCH(Notes, notes);
        const DelimitedNotes got = parseDelimitedText(text);
        QCOMPARE(describe(got.notes), describe(notes));
        // noData must agree with an empty note list. None of these short texts leaves a line out.
        QCOMPARE(got.noData(), notes.empty());
        QCOMPARE(got.linesLeftOut, 0);
    }

    // The rows show a title kept to 60 bytes and a body to 12000, for example 70 becomes 60 and
    // 13000 becomes 12000. For the four-byte characters, 16 characters make 64 bytes and 15 fit
    // exactly into 60.
    void cuts_data() {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("storedTitle");
        QTest::addColumn<QByteArray>("storedBody");
        QTest::newRow("70-byte title, 13000-byte body")
            << QByteArray(70, 'x') << QByteArray(13000, 'y') << QByteArray(60, 'x')
            << QByteArray(12000, 'y');
        QTest::newRow("exact widths") << QByteArray(60, 'x') << QByteArray(12000, 'y')
                                      << QByteArray(60, 'x') << QByteArray(12000, 'y');
        // "é" is two bytes: a cut that would split it keeps the character out whole.
        QTest::newRow("cut on a character boundary")
            << QByteArray(59, 'x') + "é" << QByteArray(11999, 'y') + "éz" << QByteArray(59, 'x')
            << QByteArray(11999, 'y');
        QTest::newRow("four-byte characters")
            << QByteArray("\xF0\x9F\x98\x80").repeated(16) << QByteArray("b")
            << QByteArray("\xF0\x9F\x98\x80").repeated(15) << QByteArray("b");
    }
    void cuts() {
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, storedTitle);
        QFETCH(QByteArray, storedBody);
        const DelimitedNotes got = parseDelimitedText(title + '\t' + body + "\r\n");
        QCOMPARE(got.notes.size(), size_t(1));
        QCOMPARE(got.notes[0].Title, storedTitle);
        QCOMPARE(got.notes[0].Body, storedBody);
    }

    // The notes whose title or body did not fit are counted, so that the user can be told.
    void cutsAreCounted_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("titlesCut");
        QTest::addColumn<int>("bodiesCut");
        QTest::newRow("nothing cut")
            << (QByteArray(60, 'x') + '\t' + QByteArray(12000, 'y') + "\r\n") << 0 << 0;
        QTest::newRow("blanks trimmed are no cut")
            << (QByteArray(60, 'x') + "   \t" + QByteArray(12000, 'y') + "  \r\n") << 0 << 0;
        QTest::newRow("one body") << (QByteArray("a\t") + QByteArray(12001, 'y') + "\r\nb\tc\r\n")
                                  << 0 << 1;
        QTest::newRow("two bodies, one title")
            << (QByteArray(61, 'x') + '\t' + QByteArray(12001, 'y') + "\r\nb\t" +
                QByteArray(20000, 'z') + "\r\n")
            << 1 << 2;
        QTest::newRow("a line without a tab is all title")
            << (QByteArray(200, 'p') + "\r\n" + QByteArray(100, 'q')) << 2 << 0;
    }
    void cutsAreCounted() {
        QFETCH(QByteArray, text);
        QFETCH(int, titlesCut);
        QFETCH(int, bodiesCut);
        const DelimitedNotes got = parseDelimitedText(text);
        QCOMPARE(got.titlesCut, titlesCut);
        QCOMPARE(got.bodiesCut, bodiesCut);
    }

    // Five lines more than MaxImportedLines. The note list ends at line MaxImportedLines - 1, and
    // the five left over are counted in linesLeftOut.
    void atMostAFileOfLines() {
        QByteArray text;
        for (int i = 0; i < MaxImportedLines + 5; ++i) text += "L" + QByteArray::number(i) + "\r\n";
        const DelimitedNotes got = parseDelimitedText(text);
        QCOMPARE(int(got.notes.size()), MaxImportedLines);
        QCOMPARE(got.notes.back().Title, "L" + QByteArray::number(MaxImportedLines - 1));
        QCOMPARE(got.linesLeftOut, 5);
    }

    void richText_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("plain text is kept as it is")
            << QByteArray("a\tb\r\n{\\rtf not at the start")
            << QByteArray("a\tb\r\n{\\rtf not at the start");
        QTest::newRow("paragraphs and tabs")
            << QByteArray(
                   "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}\r\n"
                   "\\f0\\fs20 T1\\tab B1\\par\r\nT2\\tab B2\\par\r\n}")
            << QByteArray("T1\tB1\r\nT2\tB2\r\n");
        QTest::newRow("escapes and code page")
            << QByteArray("{\\rtf1 Caf\\'e9 \\{x\\} \\\\ \\'93q\\'94\\line end}")
            << QByteArray("Café {x} \\ “q”\r\nend");
        QTest::newRow("unicode with fallback")
            << QByteArray("{\\rtf1\\uc1 \\u8364?5 \\u-4064?x\\uc0\\u233 y}")
            << QByteArray("€5 \xEF\x80\xA0x\xC3\xA9y");
        QTest::newRow("hidden groups")
            << QByteArray(
                   "{\\rtf1{\\*\\generator Writer;}{\\info{\\title Secret}}A{\\pict 0a0b}B"
                   "{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt Link}}}")
            << QByteArray("ABLink");
        QTest::newRow("unbalanced and cut short")
            << QByteArray("{\\rtf1 a}}}b{{\\'4") << QByteArray("ab");
    }
    void richText() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, text);
        QCOMPARE(importFileText(file), text);
    }

    // A different separator follows the same rule: only the first one splits, and later ones stay
    // in the body.
    void otherSeparator() {
        const DelimitedNotes got = parseDelimitedText("a;b;c\r\n", ';');
        QCOMPARE(describe(got.notes), QByteArray("[a|b;c]"));
    }

    // Breaks in a body become blanks on export, so each exported note comes back as exactly one
    // note. The body's tab stays in the body because only the first tab splits.
    void exportThenImportKeepsNotesApart() {
        const QByteArray text = delimitedLine("One", "first\r\nsecond\tcol") +
                                delimitedLine("Two", "x\ny") + delimitedLine("Three", "");
        QCOMPARE(describe(parseDelimitedText(text).notes),
                 QByteArray("[One|first  second\tcol][Two|x  y][Three|]"));
    }
};

QTEST_APPLESS_MAIN(TestDelimitedText)
#include "tst_delimited_text.moc"
