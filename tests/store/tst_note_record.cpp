// The note record's bytes as they land in a file.

#include <QTemporaryDir>
#include <QTest>

#include "store/codec.h"
#include "store/note_record.h"
#include "store/record_file.h"
#include "store_test_util.h"

using namespace kavrix;
using kavrix::test::fileBytes;

class TestNoteRecord : public QObject {
    Q_OBJECT
  private slots:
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
        const QByteArray r = file.mid(2 * 12400);
        QCOMPARE(r.mid(0, 2), QByteArray("\x03\x00", 2));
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

        QCOMPARE(unpackNoteRecord(r), n);
    }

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
        NoteRecord cut = unpackNoteRecord(raw.left(70));
        QCOMPARE(cut.RecordNumber, qint16(5));
        QCOMPARE(cut.Title, QByteArray("Cut short"));
        QCOMPARE(cut.Body, QByteArray("body tex"));  // bytes 62..69: the first 8 of the body
        QCOMPARE(cut.Category, QByteArray());
    }

    void fieldEditsKeepTheOtherBytes() {
        QByteArray raw = packNoteRecord(kavrix::test::note(4, "Old", "Old body", "Cat"));
        raw[12399] = 'Z';  // unused bytes survive an edit
        setTitleField(raw, "New");
        setBodyField(raw, "New body");
        setRecordNumber(raw, 9);
        QCOMPARE(raw.size(), 12400);
        const NoteRecord n = unpackNoteRecord(raw);
        QCOMPARE(n.Title, QByteArray("New"));
        QCOMPARE(n.Body, QByteArray("New body"));
        QCOMPARE(n.Category, QByteArray("Cat"));
        QCOMPARE(n.RecordNumber, qint16(9));
        QCOMPARE(recordNumberOf(raw), qint16(9));
        QCOMPARE(raw[12399], 'Z');
    }
};

QTEST_GUILESS_MAIN(TestNoteRecord)
#include "tst_note_record.moc"
