// Files in two encodings: UTF-8 (made here) and single-byte Windows-1252 (made on the format's
// home platform). The rules of the encoding, and the note file read, kept, written and
// converted in its own encoding. The fixtures are built byte by byte: a Windows-1252 text is
// given as its single bytes and stored with nothing but the codec's shift.

#include <QTemporaryDir>
#include <QTest>

#include "store/codec.h"
#include "store/note_file.h"
#include "store/note_layout.h"
#include "store/note_record.h"
#include "store/note_table.h"
#include "store_test_util.h"

using namespace kavrix;
using namespace kavrix::test;

Q_DECLARE_METATYPE(kavrix::TextEncoding)
Q_DECLARE_METATYPE(kavrix::NoteRecord)

namespace {
const QByteArray Accents1252 =
    "caf\xe9 r\xe9sum\xe9 na\xefve \x80"
    "5";
const QByteArray AccentsUtf8 =
    "caf\xc3\xa9 r\xc3\xa9sum\xc3\xa9 na\xc3\xafve \xe2\x82\xac"
    "5";
const QByteArray Quotes1252 = "\x93quoted\x94 \x91single\x92";
const QByteArray QuotesUtf8 = "\xe2\x80\x9cquoted\xe2\x80\x9d \xe2\x80\x98single\xe2\x80\x99";
// The five bytes Windows-1252 leaves undefined, and the C1 controls they read as.
const QByteArray Undefined1252 = "\x81\x8d\x8f\x90\x9d";
const QByteArray UndefinedUtf8 = "\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d";
const QByteArray LWithStroke = "\xc5\x82";  // ł, not in Windows-1252
const QByteArray Sun = "\xe6\x97\xa5";      // 日

// A note file of hand-built records: each note as its stored bytes (before the shift).
QByteArray fileOf(const QList<NoteRecord>& notes) {
    QByteArray bytes = headerBytes(qint16(notes.size() + 1));
    for (int i = 0; i < notes.size(); ++i) {
        NoteRecord n = notes[i];
        n.RecordNumber = qint16(i + 2);
        bytes += packNoteRecord(n);  // UTF-8 packing stores the given bytes as they are
    }
    return bytes;
}

// The stored bytes (the shift undone, fill trimmed) of a field of record n of a file.
QByteArray storedField(const QString& path, int n, int offset, int width) {
    const QByteArray field = recordOf(fileBytes(path), n).mid(offset, width);
    return DecodeText(trimFill(field.constData(), width));
}
QByteArray storedTitle(const QString& path, int n) {
    return storedField(path, n, noteoff::Title, TitleWidth);
}
QByteArray storedBody(const QString& path, int n) {
    return storedField(path, n, noteoff::Body, BodyWidth);
}
}  // namespace

class TestTextEncoding : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    int files_ = 0;
    QString newFile(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("f%1.kvx").arg(++files_));
        writeFileBytes(path, bytes);
        return path;
    }

  private slots:
    // ---- The rules ----

    void windows1252Table_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<uint>("character");
        // Where Windows-1252 differs from Latin-1, and the undefined bytes.
        const std::pair<int, uint> high[] = {
            {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E},
            {0x85, 0x2026}, {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030},
            {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D},
            {0x8F, 0x008F}, {0x90, 0x0090}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C},
            {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC},
            {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153}, {0x9D, 0x009D},
            {0x9E, 0x017E}, {0x9F, 0x0178}};
        for (const auto& [b, c] : high) QTest::addRow("0x%02X", b) << b << c;
        QTest::newRow("ASCII") << 0x41 << 0x41u;
        QTest::newRow("no-break space") << 0xA0 << 0xA0u;
        QTest::newRow("e acute") << 0xE9 << 0xE9u;
        QTest::newRow("y diaeresis") << 0xFF << 0xFFu;
    }
    void windows1252Table() {
        QFETCH(int, byte);
        QFETCH(uint, character);
        const char b = char(byte);
        const QByteArray utf8 = utf8FromWindows1252(&b, 1);
        QCOMPARE(QString::fromUtf8(utf8).toUcs4(), QList<uint>{character});
        QCOMPARE(windows1252ByteOf(character), byte);
        QCOMPARE(fileBytesOf(utf8, TextEncoding::Windows1252), QByteArray(1, b));
    }

    // Every byte of a single-byte text comes back as it was after a read and a write.
    void everyByteRoundTrips() {
        QByteArray all;
        for (int b = 1; b < 256; ++b) all.append(char(b));
        const QByteArray text = utf8FromWindows1252(all.constData(), all.size());
        QVERIFY(isValidUtf8(text.constData(), text.size()));
        QVERIFY(charactersNotHeld(text, TextEncoding::Windows1252).isEmpty());
        QCOMPARE(fileBytesOf(text, TextEncoding::Windows1252), all);
    }

    void validUtf8_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("ASCII, long") << QByteArray(100, 'a') << true;
        QTest::newRow("two-byte") << AccentsUtf8 << true;
        QTest::newRow("four-byte") << QByteArray("\xf0\x9f\x98\x80") << true;
        QTest::newRow("Windows-1252 accents") << Accents1252 << false;
        QTest::newRow("Windows-1252 quotes") << Quotes1252 << false;
        QTest::newRow("lone continuation") << QByteArray("ab\x80") << false;
        QTest::newRow("cut short") << QByteArray("ab\xc3") << false;
        QTest::newRow("cut short after ASCII run")
            << QByteArray("abcdefghijklmnop\xe2\x82") << false;
        QTest::newRow("overlong") << QByteArray("\xc0\xaf") << false;
        QTest::newRow("overlong three-byte") << QByteArray("\xe0\x80\xaf") << false;
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
        QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
        QTest::newRow("0xF5") << QByteArray("\xf5\x80\x80\x80") << false;
        // Windows-1252 text that happens to be UTF-8: "Ã©" is read as é.
        QTest::newRow("1252 that looks like UTF-8") << QByteArray("\xc3\xa9") << true;
    }
    void validUtf8() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QCOMPARE(isValidUtf8(bytes.constData(), bytes.size()), valid);
        QCOMPARE(bytes.isValidUtf8(), valid);  // agrees with Qt's own check
    }

    void notHeldRule_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("missing");
        QTest::newRow("ASCII") << QByteArray("plain") << QString();
        QTest::newRow("accents and euro") << AccentsUtf8 << QString();
        QTest::newRow("curly quotes") << QuotesUtf8 << QString();
        QTest::newRow("C1 controls") << UndefinedUtf8 << QString();
        QTest::newRow("l with stroke, twice") << QByteArray(
                                                     "\xc5\x82\xc3\xb3"
                                                     "d\xc5\xba \xc5\x82")
                                              << QString::fromUtf8("łź");
        QTest::newRow("CJK") << QByteArray(Sun + "x" + Sun + "\xe6\x9c\xac")
                             << QString::fromUtf8("日本");
        QTest::newRow("outside the BMP")
            << QByteArray("a\xf0\x9f\x98\x80") << QString::fromUtf8("😀");
    }
    void notHeldRule() {
        QFETCH(QByteArray, text);
        QFETCH(QString, missing);
        QCOMPARE(kavrix::charactersNotHeld(text, TextEncoding::Windows1252), missing);
        QCOMPARE(kavrix::charactersNotHeld(text, TextEncoding::Utf8), QString());
    }

    // Widths are bytes of the file's encoding: a single-byte field of N bytes holds N characters.
    void fieldCut_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("utf8Cut");
        QTest::addColumn<QByteArray>("singleByteCut");
        const QByteArray e = "\xc3\xa9";
        QTest::newRow("fits") << QByteArray("abc") << 3 << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("four e-acute in 3") << e + e + e + e << 3 << e << e + e + e;
        QTest::newRow("euro in 2")
            << QByteArray("\xe2\x82\xac!") << 2 << QByteArray() << QByteArray("\xe2\x82\xac!");
        QTest::newRow("zero") << e << 0 << QByteArray() << QByteArray();
    }
    void fieldCut() {
        QFETCH(QByteArray, text);
        QFETCH(int, width);
        QFETCH(QByteArray, utf8Cut);
        QFETCH(QByteArray, singleByteCut);
        QCOMPARE(kavrix::cutToField(text, width, TextEncoding::Utf8), utf8Cut);
        QCOMPARE(kavrix::cutToField(text, width, TextEncoding::Windows1252), singleByteCut);
        QVERIFY(storedSizeOf(singleByteCut, TextEncoding::Windows1252) <= width);
    }

    // The check of a stored field goes piece by piece: a character across a piece's end is
    // still one character.
    void fieldCheckAcrossPieces() {
        for (int at = 250; at <= 260; ++at) {
            QByteArray text(at, 'a');
            text += "\xe2\x82\xac";
            text += QByteArray(300, 'b');
            QByteArray field(BodyWidth, ' ');
            writeTextField(field.data(), BodyWidth, text);
            QVERIFY2(textFieldIsUtf8(field.constData(), BodyWidth),
                     qPrintable(QString::number(at)));
            QByteArray bad = text;
            bad[at + 1] = 'x';  // the euro sign cut short
            writeTextField(field.data(), BodyWidth, bad);
            QVERIFY(!textFieldIsUtf8(field.constData(), BodyWidth));
        }
    }

    // ---- Reading a note file ----

    void fileEncodingDecided_data() {
        QTest::addColumn<QList<NoteRecord>>("notes");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QList<QByteArray>>("texts");  // title, body, category of each note
        QTest::newRow("pure ASCII")
            << QList<NoteRecord>{note(2, "Plain", "Only ASCII", "Work")} << TextEncoding::Utf8
            << QList<QByteArray>{"Plain", "Only ASCII", "Work"};
        QTest::newRow("UTF-8") << QList<NoteRecord>{note(2, AccentsUtf8, QuotesUtf8, "Caf\xc3\xa9")}
                               << TextEncoding::Utf8
                               << QList<QByteArray>{AccentsUtf8, QuotesUtf8, "Caf\xc3\xa9"};
        QTest::newRow("Windows-1252 accents, euro and quotes")
            << QList<NoteRecord>{note(2, Accents1252, Quotes1252, "Caf\xe9")}
            << TextEncoding::Windows1252
            << QList<QByteArray>{AccentsUtf8, QuotesUtf8, "Caf\xc3\xa9"};
        QTest::newRow("Windows-1252 undefined bytes")
            << QList<NoteRecord>{note(2, "x" + Undefined1252, "", "")} << TextEncoding::Windows1252
            << QList<QByteArray>{"x" + UndefinedUtf8, "", ""};
        // "ù" (0xF9) is stored as 0x00: a text that ends or starts with it is not cut, and it
        // alone makes the file single-byte.
        QTest::newRow("Windows-1252 u grave at the ends")
            << QList<NoteRecord>{note(2, "Je sais o\xf9",
                                      "\xf9"
                                      "a",
                                      "")}
            << TextEncoding::Windows1252
            << QList<QByteArray>{"Je sais o\xc3\xb9",
                                 "\xc3\xb9"
                                 "a",
                                 ""};
        // One text that is not UTF-8 decides for the whole file, also for notes read before it
        // whose bytes happen to be UTF-8.
        QTest::newRow("a later note decides")
            << QList<NoteRecord>{note(2, "\xc3\xa9t\xc3\xa9", "ASCII"),
                                 note(3, "Plain", "", "Caf\xe9")}
            << TextEncoding::Windows1252
            << QList<QByteArray>{
                   "\xc3\x83\xc2\xa9t\xc3\x83\xc2\xa9", "ASCII", "", "Plain", "", "Caf\xc3\xa9"};
    }
    void fileEncodingDecided() {
        QFETCH(QList<NoteRecord>, notes);
        QFETCH(TextEncoding, encoding);
        QFETCH(QList<QByteArray>, texts);
        const QString path = newFile(fileOf(notes));
        NoteRows rows;
        QString error;
        QVERIFY2(readNoteRows(path, int(notes.size() + 1), rows, &error), qPrintable(error));
        QCOMPARE(rows.encoding, encoding);
        QList<QByteArray> read;
        for (const NoteRow& r : rows.rows) read << r.Title << r.Body << r.Category;
        QCOMPARE(read, texts);
        TextEncoding scanned = TextEncoding::Utf8;
        QVERIFY(readNoteFileEncoding(path, int(notes.size() + 1), scanned, &error));
        QCOMPARE(scanned, encoding);
        // A list of titles only reads them as the whole file says.
        NoteRows titles;
        QVERIFY(readNoteTitles(path, int(notes.size() + 1), titles, &error));
        QCOMPARE(titles.encoding, encoding);
        for (int i = 1; i <= titles.count(); ++i) QCOMPARE(titles.row(i).Title, rows.row(i).Title);
        // One record read by itself, in the file's encoding.
        NoteRow one;
        QVERIFY(readNoteRow(path, 2, one, &error, encoding));
        QCOMPARE(one.Title, rows.row(1).Title);
        QCOMPARE(one.Body, rows.row(1).Body);
    }

    // A password reminder written on the format's home platform is read as such.
    void headerReminder() {
        NoteRecord header;
        header.RecordNumber = 1;
        header.Body = "Caf\xe9";
        const QString path = newFile(packNoteRecord(header));
        HeaderPassword password;
        QVERIFY(readHeaderPassword(path, password));
        QCOMPARE(password.reminder, QByteArray("Caf\xc3\xa9"));
    }

    // ---- Writing ----

    // A save of a single-byte file stores single bytes, and every field not saved keeps its
    // bytes: the program the file came from still reads it.
    void saveKeepsSingleBytes() {
        const QString path =
            newFile(fileOf({note(2, Accents1252, Quotes1252, "Caf\xe9"), note(3, "Other", "")}));
        NoteRows rows;
        QVERIFY(readNoteRows(path, 3, rows, nullptr));
        QCOMPARE(rows.encoding, TextEncoding::Windows1252);
        const QByteArray before = fileBytes(path);
        const QByteArray body =
            "Cr\xc3\xa8me br\xc3\xbbl\xc3\xa9"
            "e \xe2\x82\xac"
            "3";
        const NoteFileResult r = saveNoteRecord(path, 3, 2, nullptr, &body, nullptr, rows.encoding);
        QVERIFY2(r, qPrintable(r.error));
        QCOMPARE(storedBody(path, 2), QByteArray("Cr\xe8me br\xfbl\xe9"
                                                 "e \x80"
                                                 "3"));
        QCOMPARE(storedTitle(path, 2), Accents1252);
        QCOMPARE(recordOf(fileBytes(path), 3), recordOf(before, 3));
        // Read again: the same file, the same texts.
        QVERIFY(readNoteRows(path, 3, rows, nullptr));
        QCOMPARE(rows.encoding, TextEncoding::Windows1252);
        QCOMPARE(rows.row(1).Body, body);
        QCOMPARE(rows.row(1).Title, AccentsUtf8);
    }

    // A title of 60 single-byte characters fills its field: 60 characters, not 30.
    void singleByteWidths() {
        const QString path = newFile(fileOf({note(2, "Caf\xe9", "")}));
        QByteArray title;
        for (int i = 0; i < 61; ++i) title += "\xc3\xa9";
        QVERIFY(saveNoteRecord(path, 2, 2, &title, nullptr, nullptr, TextEncoding::Windows1252));
        QCOMPARE(storedTitle(path, 2), QByteArray(60, '\xe9'));
    }

    // A character the file can not hold is never dropped: nothing is written, and the result
    // says which characters.
    void characterNotHeld_data() {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QString>("missing");
        QTest::newRow("l with stroke") << QByteArray(
                                              "\xc5\x81\xc3\xb3"
                                              "d\xc5\xba")
                                       << QString::fromUtf8("Łź");
        QTest::newRow("CJK") << QByteArray(Sun + Sun) << QString::fromUtf8("日");
    }
    void characterNotHeld() {
        QFETCH(QByteArray, title);
        QFETCH(QString, missing);
        const QString path = newFile(fileOf({note(2, "Caf\xe9", "Body")}));
        const QByteArray before = fileBytes(path);
        const NoteFileResult r =
            saveNoteRecord(path, 2, 2, &title, nullptr, nullptr, TextEncoding::Windows1252);
        QVERIFY(!r);
        QCOMPARE(r.notHeld, missing);
        QVERIFY(r.error.contains(missing));
        QCOMPARE(fileBytes(path), before);
        // The same text in a UTF-8 file is stored as it is.
        QVERIFY(saveNoteRecord(path, 2, 2, &title, nullptr, nullptr, TextEncoding::Utf8));
        QCOMPARE(storedTitle(path, 2), title);
    }

    // Converting: one rewrite of every text in UTF-8; the rest of each record kept.
    void convertToUtf8() {
        NoteRecord header;
        header.RecordNumber = 3;
        header.Body = "Reminder: caf\xe9";
        QByteArray bytes = packNoteRecord(header);
        NoteRecord a = note(2, Accents1252, Quotes1252, "Caf\xe9");
        a.AttachFolder = "Folder 1";
        a.HasAttachFolder = 1;
        bytes += packNoteRecord(a) + packNoteRecord(note(3, "ASCII", "only"));
        // The unused bytes (the trailer) of a record stay as they are.
        bytes[RecordLength + noteoff::Unused + 3] = '\x5a';
        const QString path = newFile(bytes);
        QList<qint16> tooLong;
        const NoteFileResult r =
            convertNoteFileToUtf8(path, 3, TextEncoding::Windows1252, nullptr, &tooLong);
        QVERIFY2(r, qPrintable(r.error));
        QVERIFY(tooLong.isEmpty());
        const QByteArray after = fileBytes(path);
        QCOMPARE(after.size(), bytes.size());
        QCOMPARE(storedTitle(path, 2), AccentsUtf8);
        QCOMPARE(storedBody(path, 2), QuotesUtf8);
        QCOMPARE(after[RecordLength + noteoff::Unused + 3], '\x5a');
        QCOMPARE(recordOf(after, 3), recordOf(bytes, 3));
        NoteRows rows;
        QVERIFY(readNoteRows(path, 3, rows, nullptr));
        QCOMPARE(rows.encoding, TextEncoding::Utf8);
        QCOMPARE(rows.row(1).Title, AccentsUtf8);
        QCOMPARE(rows.row(1).Category, QByteArray("Caf\xc3\xa9"));
        QCOMPARE(rows.row(1).AttachFolder, QByteArray("Folder 1"));
        NoteRecord h;
        QVERIFY(readNoteHeader(path, h, true));
        QCOMPARE(h.Body, QByteArray("Reminder: caf\xc3\xa9"));
    }

    // A text that would no longer fit its field in UTF-8 refuses the conversion: nothing is
    // cut, nothing written.
    void convertRefusesWhatWouldNotFit() {
        const QString path =
            newFile(fileOf({note(2, "Caf\xe9", ""), note(3, QByteArray(40, '\xe9'), "")}));
        const QByteArray before = fileBytes(path);
        QList<qint16> tooLong;
        const NoteFileResult r =
            convertNoteFileToUtf8(path, 3, TextEncoding::Windows1252, nullptr, &tooLong);
        QVERIFY(!r);
        QCOMPARE(tooLong, QList<qint16>{3});
        QCOMPARE(fileBytes(path), before);
    }
};

QTEST_GUILESS_MAIN(TestTextEncoding)
#include "tst_text_encoding.moc"
