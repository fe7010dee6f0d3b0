// The example library writer: its source format, the link list it packs, and how it replaces
// an earlier library.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "categories/category_file.h"
#include "example_library.h"
#include "store/codec.h"
#include "store/note_file.h"
#include "store/note_table.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;
using namespace kavrix::example;

namespace {

// A 4 x 2 picture in XPM with two colours.
const QByteArray TinyXpm =
    "/* XPM */\n"
    "static const char *tiny[] = {\n"
    "\"4 2 2 1\",\n"
    "\"a c #FF0000\",\n"
    "\"b c #0000FF\",\n"
    "\"aabb\",\n"
    "\"bbaa\"\n"
    "};\n";

}  // namespace

class TestExampleSource : public QObject {
    Q_OBJECT

  private slots:
    void rejectsFaultySource_data() {
        QTest::addColumn<QByteArray>("source");
        // "line" is the 1-based line the error message must start with, and "reason" is text it
        // must contain. Faults that concern a note as a whole, such as missing folder, clash with
        // the link list or two files stored under one name, name the note's "Note:" line.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");

        const QByteArray longTitle(TitleWidth + 1, 't');
        const QByteArray longName(CategoryListWidth + 1, 'c');
        // The prefix already pushes the link past LinkTextWidth; each of the other values is one
        // byte over its limit.
        const QByteArray longLink = "https://www.example.com/" + QByteArray(LinkTextWidth, 'x');
        const QByteArray longBody(BodyWidth + 1, 'b');

        QTest::newRow("field before the first note")
            << QByteArray("Category: Work\n") << 1 << "before the first Note";
        QTest::newRow("unknown keyword")
            << QByteArray("Note: A\nColour: red\n") << 2 << "unknown keyword";
        QTest::newRow("line without keyword")
            << QByteArray("\n# fine\njust text\n") << 3 << "Keyword: value";
        QTest::newRow("body not closed")
            << QByteArray("Note: A\nBody:\ntext\n") << 2 << "no closing";
        QTest::newRow("text after Body:")
            << QByteArray("Note: A\nBody: text\n") << 2 << "next line";
        QTest::newRow("second body")
            << QByteArray("Note: A\nBody:\n.\nBody:\n.\n") << 4 << "second Body";
        QTest::newRow("undoubled leading dot")
            << QByteArray("Note: A\nBody:\n.x\n.\n") << 3 << "another \".\"";
        QTest::newRow("body too long")
            << QByteArray("Note: A\nBody:\n" + longBody + "\n.\n") << 2 << "longer than";
        QTest::newRow("empty title") << QByteArray("Note:\n") << 1 << "title";
        QTest::newRow("title too long") << QByteArray("Note: " + longTitle + "\n") << 1 << "title";
        QTest::newRow("category name too long")
            << QByteArray("List: " + longName + "\n") << 1 << "category name";
        QTest::newRow("All Records listed")
            << QByteArray("List: All Records\n") << 1 << "always first";
        QTest::newRow("category listed twice")
            << QByteArray("List: Work\nList: Work\n") << 2 << "twice";
        QTest::newRow("category not listed")
            << QByteArray("List: Work\nNote: A\nCategory: Home\n") << 3 << "not listed";
        QTest::newRow("second category")
            << QByteArray("List: Work\nNote: A\nCategory: Work\nCategory: Work\n") << 4
            << "second Category";
        QTest::newRow("links without folder")
            << QByteArray("Note: A\nWeb: https://www.example.com/\n") << 1 << "needs a Folder";
        QTest::newRow("file without folder")
            << QByteArray("Note: A\nFile: a.txt\nNote: B\n") << 1 << "needs a Folder";
        QTest::newRow("folder not digits") << QByteArray("Note: A\nFolder: 12a\n") << 2 << "digits";
        QTest::newRow("second folder")
            << QByteArray("Note: A\nFolder: 1\nFolder: 2\n") << 3 << "second Folder";
        QTest::newRow("folder shared by two notes")
            << QByteArray("Note: A\nFolder: 1\nNote: B\nFolder: 1\n") << 4 << "another note";
        QTest::newRow("file in another folder")
            << QByteArray("Note: A\nFolder: 1\nFile: ../x.txt\n") << 3 << "without a folder";
        QTest::newRow("hidden file")
            << QByteArray("Note: A\nFolder: 1\nFile: .x\n") << 3 << "without a folder";
        QTest::newRow("file named like the link list")
            << QByteArray("Note: A\nFolder: 1\nFile: links.LOG\n") << 1 << "Links.log";
        QTest::newRow("picture stored over a file")
            << QByteArray("Note: A\nFolder: 1\nFile: a.xpm\nFile: a.bmp\n") << 1
            << "two files are stored as \"a.bmp\"";
        QTest::newRow("link too long")
            << QByteArray("Note: A\nFolder: 1\nWeb: " + longLink + "\n") << 3 << "1 to 250 bytes";
        QTest::newRow("web link without scheme")
            << QByteArray("Note: A\nFolder: 1\nWeb: www.example.com\n") << 3 << "https://";
        QTest::newRow("e-mail without @")
            << QByteArray("Note: A\nFolder: 1\nEmail: example.com\n") << 3 << "e-mail";
        // 0xff never occurs in valid UTF-8; the error names the body line that holds it.
        QTest::newRow("invalid UTF-8") << QByteArray("Note: A\nBody:\nab\xff\n.\n") << 3 << "UTF-8";
    }

    void rejectsFaultySource() {
        QFETCH(QByteArray, source);
        QFETCH(int, line);
        QFETCH(QString, reason);
        ExampleSource parsed;
        QString error;
        QVERIFY(!parseExampleSource(source, parsed, &error));
        // Messages take the form "line N: reason".
        QVERIFY2(error.startsWith(QStringLiteral("line %1: ").arg(line)), qPrintable(error));
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    void readsNotesCategoriesFilesAndLinks() {
        // Covers CRLF input, a comment before the first note, and a Web value with blanks around
        // it. The body keeps its blank and "#" lines and its indentation. In the body, ".."
        // becomes "." and "...dots" becomes "..dots", while a lone "." closes the body. "List:"
        // lines after the last note still count.
        const QByteArray source =
            "# comment\r\n"
            "Note: First note\r\n"
            "Category: Work\r\n"
            "Folder: 123\r\n"
            "File: a.txt\r\n"
            "File: pic.XPM\r\n"
            "Email: someone@example.com\r\n"
            "Web:   https://www.example.com/a   \r\n"
            "Body:\r\n"
            "  indented line\r\n"
            "\r\n"
            "# not a comment in a body\r\n"
            "..\r\n"
            "...dots\r\n"
            ".\r\n"
            "\r\n"
            "Note: Second note\r\n"
            "List: Work\r\n"
            "List: Home\r\n";
        ExampleSource parsed;
        QString error;
        QVERIFY2(parseExampleSource(source, parsed, &error), qPrintable(error));
        // Categories keep source order, even when listed after the notes.
        QCOMPARE(parsed.Categories, (std::vector<QByteArray>{"Work", "Home"}));
        QCOMPARE(parsed.Notes.size(), size_t(2));

        const ExampleNote& a = parsed.Notes[0];
        QCOMPARE(a.Title, QByteArray("First note"));
        QCOMPARE(a.Category, QByteArray("Work"));
        QCOMPARE(a.Folder, QByteArray("123"));
        QCOMPARE(a.Files, (std::vector<QString>{"a.txt", "pic.XPM"}));
        // Links keep source order across kinds, and the Web value is trimmed of its surrounding
        // blanks.
        QCOMPARE(a.Links, (std::vector<ExampleLink>{{EmailLink, "someone@example.com"},
                                                    {WebLink, "https://www.example.com/a"}}));
        QCOMPARE(a.Body,
                 QByteArray("  indented line\r\n\r\n# not a comment in a body\r\n.\r\n..dots"));
        // Line is the note's "Note:" line, here 2 because a comment comes first.
        QCOMPARE(a.Line, 2);

        const ExampleNote& b = parsed.Notes[1];
        QCOMPARE(b.Title, QByteArray("Second note"));
        QVERIFY(b.Category.isEmpty());
        QVERIFY(b.Folder.isEmpty());
        QVERIFY(b.Body.isEmpty());
    }

    void acceptsFieldsAtTheirFullWidth() {
        const QByteArray source =
            "List: " + QByteArray(CategoryListWidth, 'c') +
            "\nNote: " + QByteArray(TitleWidth, 't') + "\nFolder: 1\nWeb: https://" +
            QByteArray(LinkTextWidth - 8, 'w') + "\nBody:\n" + QByteArray(BodyWidth, 'b') + "\n.\n";
        ExampleSource parsed;
        QString error;
        QVERIFY2(parseExampleSource(source, parsed, &error), qPrintable(error));
        QCOMPARE(parsed.Notes[0].Body.size(), BodyWidth);
    }

    void shippedSourceIsValid() {
        ExampleSource parsed;
        QString error;
        QVERIFY2(parseExampleSource(fileBytes(KAVRIX_SOURCE_DIR "/resources/example/notes.txt"),
                                    parsed, &error),
                 qPrintable(error));
        // Reads the source shipped in the source tree; the test only asks for at least five notes
        // in it.
        QVERIFY(parsed.Notes.size() >= 5);
    }

    void storedFileName_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("stored");
        // Only a final ".xpm", in any case, becomes ".bmp". A name that merely contains "xpm" is
        // kept as given.
        QTest::newRow("xpm becomes bmp") << "lake.xpm"
                                         << "lake.bmp";
        QTest::newRow("capital XPM") << "Lake.XPM"
                                     << "Lake.bmp";
        QTest::newRow("text kept") << "agenda.txt"
                                   << "agenda.txt";
        QTest::newRow("xpm inside the name") << "a.xpm.txt"
                                             << "a.xpm.txt";
        QTest::newRow("no extension") << "xpm"
                                      << "xpm";
    }

    void storedFileName() {
        QFETCH(QString, source);
        QFETCH(QString, stored);
        QCOMPARE(example::storedFileName(source), stored);
    }

    void packsTheLinkList() {
        // Three links pack into three records of LinkRecordLength bytes each.
        const QByteArray raw = packLinkList({{WebLink, "https://www.example.com/x"},
                                             {EmailLink, "a@example.com"},
                                             {WebLink, "https://www.example.com/y"}});
        QCOMPARE(raw.size(), 3 * LinkRecordLength);
        const char* r1 = raw.constData();
        const char* r2 = r1 + LinkRecordLength;
        const char* r3 = r2 + LinkRecordLength;
        // Record 1 carries the count and is the first link as well.
        QCOMPARE(readInt16(r1), qint16(3));
        QCOMPARE(readInt16(r1 + 2), qint16(WebLink));
        QCOMPARE(readTextField(r1 + 4, LinkTextWidth), QByteArray("https://www.example.com/x"));
        QCOMPARE(readInt16(r2), qint16(0));
        QCOMPARE(readInt16(r2 + 2), qint16(EmailLink));
        QCOMPARE(readTextField(r2 + 4, LinkTextWidth), QByteArray("a@example.com"));
        QCOMPARE(readInt16(r3 + 2), qint16(WebLink));
        // The text is stored encoded and blank padded, never in clear.
        QCOMPARE(QByteArray(r2 + 4, 13), EncodeText("a@example.com"));
        QCOMPARE(QByteArray(r2 + 4 + 13, LinkTextWidth - 13), QByteArray(LinkTextWidth - 13, ' '));
        QVERIFY(!raw.contains("example"));
        // An empty list gives no bytes at all, not a record holding a zero count.
        QVERIFY(packLinkList({}).isEmpty());
    }

    void writesALibrary() {
        QTemporaryDir src, out;
        QVERIFY(writeFileBytes(src.filePath("a.txt"), "plain text\n"));
        QVERIFY(writeFileBytes(src.filePath("pic.xpm"), TinyXpm));
        ExampleSource source;
        QString error;
        QVERIFY(
            parseExampleSource("List: Work\n"
                               "Note: Zeta\nCategory: Work\nFolder: 42\nFile: a.txt\n"
                               "File: pic.xpm\nWeb: https://www.example.com/\nBody:\nz\n.\n"
                               "Note: Alpha\nBody:\none\ntwo\n.\n",
                               source, &error));
        // Files are read from src; the library is written under out.
        QVERIFY2(writeExampleLibrary(source, src.path(), out.path(), &error), qPrintable(error));

        const QString file = out.filePath("Example.kvx");
        NoteRecord header;
        QVERIFY(readNoteHeader(file, header));
        // 3 = the header plus two notes.
        QCOMPARE(header.RecordNumber, qint16(3));
        NoteRows rows;
        QVERIFY(readNoteRows(file, header.RecordNumber, rows, &error));
        QCOMPARE(rows.count(), 2);
        // Stored in source order, not sorted.
        QCOMPARE(rows.row(1).Title, QByteArray("Zeta"));
        QCOMPARE(rows.row(1).HasAttachFolder, qint16(1));
        QCOMPARE(rows.row(1).AttachFolder, QByteArray("42"));
        // Body lines are stored with CRLF between them.
        QCOMPARE(rows.row(2).Body, QByteArray("one\r\ntwo"));
        QCOMPARE(rows.row(2).HasAttachFolder, qint16(0));

        const QString folder = out.filePath("Example Library/");
        qint16 count = 0;
        QCOMPARE(readCategoryNames(folder + "category.log", &count),
                 (QStringList{"All Records", "Work"}));
        QCOMPARE(count, qint16(2));
        QCOMPARE(QDir(folder + "42").entryList(QDir::Files, QDir::Name),
                 (QStringList{"Links.log", "a.txt", "pic.bmp"}));
        QCOMPARE(fileBytes(folder + "42/a.txt"), QByteArray("plain text\n"));
        QCOMPARE(fileBytes(folder + "42/Links.log"),
                 packLinkList({{WebLink, "https://www.example.com/"}}));
        const QImage picture(folder + "42/pic.bmp", "BMP");
        QCOMPARE(picture.size(), QSize(4, 2));
        // The XPM's first row "aabb" gives red at x 0 and blue at x 3.
        QCOMPARE(picture.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(picture.pixel(3, 0), qRgb(0, 0, 255));
    }

    void aNewRunReplacesTheOldLibrary() {
        QTemporaryDir src, out;
        ExampleSource first, second;
        QString error;
        QVERIFY(
            parseExampleSource("Note: One\nFolder: 1\nWeb: https://www.example.com/\n"
                               "Note: Two\n",
                               first, &error));
        QVERIFY(writeExampleLibrary(first, src.path(), out.path(), &error));
        // A file added after the first run must vanish with its folder when the second run
        // replaces the library.
        QVERIFY(writeFileBytes(out.filePath("Example Library/1/stray.txt"), "left over"));

        QVERIFY(parseExampleSource("Note: Only\n", second, &error));
        QVERIFY2(writeExampleLibrary(second, src.path(), out.path(), &error), qPrintable(error));
        NoteRecord header;
        QVERIFY(readNoteHeader(out.filePath("Example.kvx"), header));
        QCOMPARE(header.RecordNumber, qint16(2));
        // The file is rewritten, not overwritten in place: no third record is left.
        QCOMPARE(QFileInfo(out.filePath("Example.kvx")).size(), qint64(2) * RecordLength);
        QVERIFY(!QFileInfo::exists(out.filePath("Example Library/1")));
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"Example Library", "Example.kvx"}));
    }

    void aFailedRunKeepsTheOldLibrary() {
        QTemporaryDir src, out;
        ExampleSource good, bad;
        QString error;
        QVERIFY(parseExampleSource("Note: Good\n", good, &error));
        QVERIFY(writeExampleLibrary(good, src.path(), out.path(), &error));
        const QByteArray before = fileBytes(out.filePath("Example.kvx"));

        QVERIFY(
            parseExampleSource("Note: A\nNote: Bad\nFolder: 7\nFile: missing.txt\n", bad, &error));
        QVERIFY(!writeExampleLibrary(bad, src.path(), out.path(), &error));
        QVERIFY2(error.contains("missing.txt"), qPrintable(error));
        QVERIFY2(error.startsWith("line 2: "), qPrintable(error));
        // The earlier library stays byte for byte, and no staging folder is left beside it.
        QCOMPARE(fileBytes(out.filePath("Example.kvx")), before);
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"Example Library", "Example.kvx"}));
    }

    void aPictureThatIsNotXpmFails() {
        QTemporaryDir src, out;
        QVERIFY(writeFileBytes(src.filePath("broken.xpm"), "not a picture"));
        ExampleSource source;
        QString error;
        QVERIFY(parseExampleSource("Note: A\nFolder: 1\nFile: broken.xpm\n", source, &error));
        // Content that is not a valid XPM fails only at write time. Since out was empty, no note
        // file may appear.
        QVERIFY(!writeExampleLibrary(source, src.path(), out.path(), &error));
        QVERIFY2(error.contains("broken.xpm"), qPrintable(error));
        QVERIFY(!QFileInfo::exists(out.filePath("Example.kvx")));
    }
};

QTEST_MAIN(TestExampleSource)
#include "tst_example_source.moc"
