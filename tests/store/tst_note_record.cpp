// The note record's bytes as they land in a file.

#include <QTemporaryDir>
#include <QTest>

#include "store/codec.h"
#include "store/note_fields.h"
#include "store/note_layout.h"
#include "store/note_record.h"
#include "store/record_file.h"
#include "store_test_util.h"

using namespace kavrix;
using kavrix::test::fileBytes;

namespace {
// `raw` with its last TrailerWidth bytes replaced by `trailer`.
QByteArray withTrailer(QByteArray raw, const QByteArray& trailer) {
    // The position is counted from RecordLength rather than from raw.size(), so for a full-length
    // record the trailer is the final TrailerWidth bytes.
    raw.replace(RecordLength - TrailerWidth, TrailerWidth, trailer);
    return raw;
}
QByteArray bytesOf(const NoteTrailer& t) {
    // Copies the trailer into a QByteArray so QCOMPARE can set it against plain bytes.
    return QByteArray(t.data(), t.size());
}
// A note whose texts a file of either encoding holds (é is one byte in Windows-1252).
NoteRecord sampleNote(qint16 record) {
    // The texts are given as UTF-8 bytes, and each accented letter in them has a single-byte form
    // in Windows-1252, so packing in either encoding loses nothing.
    NoteRecord n = kavrix::test::note(record, "Caf\xc3\xa9 notes", "Line one\r\nna\xc3\xafve",
                                      "R\xc3\xa9sum\xc3\xa9");
    n.AttachFolder = "2024-05-01 10.11.12";
    n.HasAttachFolder = 1;
    return n;
}
}  // namespace

// Lets TextEncoding be a QTest data column.
Q_DECLARE_METATYPE(kavrix::TextEncoding)

class TestNoteRecord : public QObject {
    Q_OBJECT
  private slots:
    // Writing record 3 into a new file makes the file three records long; the first two records
    // are never written.
    void layoutInAWrittenFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("layout.kvx");
        NoteRecord n;
        n.RecordNumber = 3;
        n.Title = "Title";
        n.Body = "Line one\r\nLine two";
        n.Category = "Work";
        n.AttachFolder = "2024-05-01 10.11.12";
        n.HasAttachFolder = 1;
        RecordFile f(path, RecordLength);
        QVERIFY(f.open());
        QVERIFY(f.write(3, packNoteRecord(n)));
        f.close();

        const QByteArray file = fileBytes(path);
        QCOMPARE(file.size(), 3 * 12400);
        QCOMPARE(file.left(2 * 12400), QByteArray(2 * 12400, '\0'));  // the gap reads as zeros
        // Traced field offsets of the third record: number 0..1, title 2..61 (60 bytes), body
        // 62..12061, category 12062..12121, attach folder 12122..12321, flag 12322..12323. Texts
        // are padded with blanks to their width, so "Title" (5 bytes) is followed by 55 blanks.
        const QByteArray r = file.mid(2 * 12400);
        QCOMPARE(r.mid(0, 2), QByteArray("\x03\x00", 2));
        // Texts are compared in their EncodeText form, which is what lands in the file; the attach
        // folder at 12122 is compared as the plain bytes.
        QCOMPARE(r.mid(2, 5), EncodeText("Title"));
        QCOMPARE(r.mid(7, 55), QByteArray(55, ' '));
        QCOMPARE(r.mid(62, 18), EncodeText("Line one\r\nLine two"));
        QCOMPARE(r.mid(80, 12062 - 80), QByteArray(12062 - 80, ' '));
        QCOMPARE(r.mid(12062, 4), EncodeText("Work"));
        QCOMPARE(r.mid(12066, 56), QByteArray(56, ' '));
        QCOMPARE(r.mid(12122, 19), QByteArray("2024-05-01 10.11.12"));  // in clear
        QCOMPARE(r.mid(12141, 12322 - 12141), QByteArray(12322 - 12141, ' '));
        QCOMPARE(r.mid(12322, 2), QByteArray("\x01\x00", 2));
        QCOMPARE(r.mid(12324), QByteArray(76, '\0'));

        // Unpacking the written bytes must give back every field that was set.
        QCOMPARE(unpackNoteRecord(r), n);
    }

    // Both 16-bit fields are stored low byte first and read back signed. For example, -2 is 0xFFFE
    // and lands as FE FF, and 0x0102 lands as 02 01.
    void integersAreLittleEndianSigned() {
        NoteRecord n;
        n.RecordNumber = -2;
        n.HasAttachFolder = 0x0102;
        const QByteArray r = packNoteRecord(n);
        QCOMPARE(r.mid(0, 2), QByteArray("\xFE\xFF", 2));
        QCOMPARE(r.mid(noteoff::HasAttachFolder, 2), QByteArray("\x02\x01", 2));
        QCOMPARE(unpackNoteRecord(r).RecordNumber, qint16(-2));
    }

    void shortRawReadsAsZeros() {
        QCOMPARE(unpackNoteRecord(QByteArray()), NoteRecord());
        QByteArray raw = packNoteRecord(kavrix::test::note(5, "Cut short", "body text here"));
        // Cutting to 70 bytes keeps the number (0..1), the whole title (2..61) and 8 body bytes;
        // the category at 12062 lies beyond the cut, so it reads as empty.
        NoteRecord cut = unpackNoteRecord(raw.left(70));
        QCOMPARE(cut.RecordNumber, qint16(5));
        QCOMPARE(cut.Title, QByteArray("Cut short"));
        QCOMPARE(cut.Body, QByteArray("body tex"));  // bytes 62..69: the first 8 of the body
        QCOMPARE(cut.Category, QByteArray());
    }

    // The trailer is read with the record and packed back as it was, whatever its bytes (fill
    // characters and zeros included) and whatever the file's encoding.
    void trailerRoundTrip_data() {
        // Each trailer is crossed with both encodings: 6 trailers give 12 rows.
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QByteArray>("trailer");
        const QList<QPair<const char*, QByteArray>> trailers = {
            {"zeros", QByteArray(TrailerWidth, '\0')},
            {"all 0xFF", QByteArray(TrailerWidth, '\xff')},
            {"blanks", QByteArray(TrailerWidth, ' ')},
            {"text then zeros", QByteArray("id:0042").leftJustified(TrailerWidth, '\0')},
            {"zeros then a byte", QByteArray(TrailerWidth - 1, '\0') + '\x01'},
            {"every byte value",
             [] {
                 QByteArray b;
                 // i * 37 + 11 wraps when cast to char, which yields a spread of low and high byte
                 // values.
                 for (int i = 0; i < TrailerWidth; ++i) b += char(i * 37 + 11);
                 return b;
             }()},
        };
        for (const auto& [name, trailer] : trailers) {
            QTest::addRow("UTF-8, %s", name) << TextEncoding::Utf8 << trailer;
            QTest::addRow("Windows-1252, %s", name) << TextEncoding::Windows1252 << trailer;
        }
    }
    void trailerRoundTrip() {
        QFETCH(TextEncoding, encoding);
        QFETCH(QByteArray, trailer);
        // The sample note is packed and its trailer overwritten. Unpacking and repacking must
        // reproduce these exact bytes.
        const QByteArray raw = withTrailer(packNoteRecord(sampleNote(5), encoding), trailer);
        NoteRecord n = unpackNoteRecord(raw, encoding);
        QCOMPARE(bytesOf(n.trailer()), trailer);
        QCOMPARE(n.Title, sampleNote(5).Title);
        QCOMPARE(packNoteRecord(n, encoding), raw);
        // A record read in place reads the same.
        QCOMPARE(StoredNote(raw.constData()).record(encoding), n);
        // Fields changed on the value: the trailer stays.
        n.RecordNumber = 9;
        n.Title = "Other";
        n.Body = "Other body";
        n.Category = "";
        n.AttachFolder = "";
        n.HasAttachFolder = 0;
        const QByteArray changed = packNoteRecord(n, encoding);
        QCOMPARE(changed.size(), RecordLength);
        QCOMPARE(changed.right(TrailerWidth), trailer);
        QCOMPARE(unpackNoteRecord(changed, encoding), n);
        // Fields changed on the raw record: the trailer stays.
        QByteArray edited = raw;
        // The title contains é, so it is encoded differently in each encoding row; only the
        // trailer has to stay put.
        setTitleField(edited, "T\xc3\xa9", encoding);
        setBodyField(edited, "B", encoding);
        setCategoryField(edited, "C", encoding);
        setAttachFolderField(edited, "F", true);
        setRecordNumber(edited, 7);
        QCOMPARE(edited.right(TrailerWidth), trailer);
        QCOMPARE(unpackNoteRecord(edited, encoding).Title, QByteArray("T\xc3\xa9"));
        // Converted to UTF-8: the trailer stays.
        QByteArray converted = raw;
        // For the UTF-8 rows this converts UTF-8 to UTF-8, and the trailer must survive that too.
        QVERIFY(reencodeNoteTexts(converted, encoding, TextEncoding::Utf8));
        QCOMPARE(converted.right(TrailerWidth), trailer);
    }

    // A record made as a value packs zeros; a new note takes the fresh trailer; a short raw
    // record reads its missing trailer bytes as zeros.
    void trailersOfRecordsNotRead() {
        // A default-constructed record packs a zero trailer, while newNoteRecord carries
        // freshNoteTrailer's bytes.
        QCOMPARE(packNoteRecord(NoteRecord()).right(TrailerWidth), QByteArray(TrailerWidth, '\0'));
        QCOMPARE(bytesOf(newNoteRecord().trailer()), bytesOf(freshNoteTrailer()));
        QCOMPARE(packNoteRecord(newNoteRecord()).right(TrailerWidth), bytesOf(freshNoteTrailer()));
        const QByteArray raw =
            withTrailer(packNoteRecord(sampleNote(3)), QByteArray(TrailerWidth, 'x'));
        // The record is cut 10 bytes short, so the trailer keeps TrailerWidth - 10 'x' bytes
        // followed by 10 zeros.
        QCOMPARE(bytesOf(unpackNoteRecord(raw.left(RecordLength - 10)).trailer()),
                 QByteArray(TrailerWidth - 10, 'x') + QByteArray(10, '\0'));
    }

    // The fields read and written in place agree with the whole record's decoding, in both
    // encodings.
    void fieldsInPlace_data() {
        QTest::addColumn<TextEncoding>("encoding");
        QTest::newRow("UTF-8") << TextEncoding::Utf8;
        QTest::newRow("Windows-1252") << TextEncoding::Windows1252;
    }
    void fieldsInPlace() {
        QFETCH(TextEncoding, encoding);
        const NoteRecord n = sampleNote(4);
        const QByteArray raw = packNoteRecord(n, encoding);
        // stored reads straight from raw's buffer, so raw must outlive it.
        const StoredNote stored(raw.constData());
        const QList<QPair<NoteField, QByteArray>> fields = {
            {NoteField::Title, n.Title},
            {NoteField::Body, n.Body},
            {NoteField::Category, n.Category},
            {NoteField::AttachFolder, n.AttachFolder}};
        // reused starts with unrelated text, so a passing compare shows that textInto replaces the
        // contents instead of appending.
        QByteArray reused("left over from another note");
        for (const auto& [field, text] : fields) {
            QCOMPARE(noteFieldText(raw, field, encoding), text);
            QCOMPARE(stored.text(field, encoding), text);
            stored.textInto(reused, field, encoding);
            QCOMPARE(reused, text);
            // The stored form of the text is what the record holds.
            const QByteArray form = storedNoteField(field, text, encoding);
            // storedNoteField gives the field's bytes as packing writes them, so they must appear
            // verbatim inside raw.
            QVERIFY(raw.contains(form));
        }
        QCOMPARE(stored.hasAttachFolder(), qint16(1));
        // A short record reads its missing bytes as zeros.
        QCOMPARE(noteFieldText(raw.left(12063), NoteField::Category, encoding), QByteArray("R"));
    }

    // A header as every writer leaves it, and what no header looks like.
    void noteHeaderLooks_data() {
        // records is the number of records the file holds. A header passes only when its count
        // fits that number, it holds no category or folder name, and it is full length; the title
        // and the trailer are not checked.
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<qint64>("records");
        QTest::addColumn<bool>("looks");
        NoteRecord h;
        h.RecordNumber = 3;
        h.Title = "password";
        const QByteArray header = packNoteRecord(h);
        QTest::newRow("written here") << header << qint64(3) << true;
        // An all-zero header counts 0, which fits a file of a single record.
        QTest::newRow("all zeros") << QByteArray(RecordLength, '\0') << qint64(1) << true;
        QTest::newRow("counts more than the file holds") << header << qint64(2) << false;
        QByteArray negative = header;
        // A count of -1 is refused even though the file holds more than enough records.
        setRecordNumber(negative, -1);
        QTest::newRow("a negative count") << negative << qint64(3) << false;
        QByteArray withCategory = header;
        setCategoryField(withCategory, "Work");
        QTest::newRow("a category") << withCategory << qint64(3) << false;
        QByteArray withFolder = header;
        setAttachFolderField(withFolder, "F", false);
        QTest::newRow("a folder name") << withFolder << qint64(3) << false;
        QTest::newRow("a trailer")
            << withTrailer(header, QByteArray(TrailerWidth, 'x')) << qint64(3) << true;
        QTest::newRow("too short") << header.left(RecordLength - 1) << qint64(3) << false;
    }
    void noteHeaderLooks() {
        QFETCH(QByteArray, header);
        QFETCH(qint64, records);
        QFETCH(bool, looks);
        // looksLikeNoteHeader returns a bool, compared here with the row's expectation.
        QCOMPARE(looksLikeNoteHeader(header, records), looks);
    }

    void fieldEditsKeepTheOtherBytes() {
        QByteArray raw = packNoteRecord(kavrix::test::note(4, "Old", "Old body", "Cat"));
        // Byte 12399 is the last byte of the record, inside the trailer. No field edit may touch
        // it.
        raw[12399] = 'Z';  // unused bytes survive an edit
        setTitleField(raw, "New");
        setBodyField(raw, "New body");
        setRecordNumber(raw, 9);
        // Each edit keeps the record at exactly 12400 bytes.
        QCOMPARE(raw.size(), 12400);
        const NoteRecord n = unpackNoteRecord(raw);
        QCOMPARE(n.Title, QByteArray("New"));
        QCOMPARE(n.Body, QByteArray("New body"));
        // The category was never edited, so it must still read back as set by note().
        QCOMPARE(n.Category, QByteArray("Cat"));
        QCOMPARE(n.RecordNumber, qint16(9));
        // recordNumberOf reads the number straight from the raw bytes and must agree with the full
        // decode.
        QCOMPARE(recordNumberOf(raw), qint16(9));
        QCOMPARE(raw[12399], 'Z');
    }
};

// The test class is declared in this .cpp file, so its moc output is included here.
QTEST_GUILESS_MAIN(TestNoteRecord)
#include "tst_note_record.moc"
