// The note file an import makes holds, byte for byte, the header and one packed note record
// per imported note, however many buffers its writing takes.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "exchange/tab_import.h"
#include "store/note_record.h"

using namespace kavrix;

Q_DECLARE_METATYPE(DelimitedNotes)

namespace {
DelimitedNotes notesOf(std::vector<ImportedNote> notes) {
    DelimitedNotes d;
    d.notes = std::move(notes);
    return d;
}

QByteArray expectedFile(const DelimitedNotes& notes) {
    NoteRecord header;
    header.RecordNumber = qint16(notes.notes.size() + 1);
    QByteArray bytes = packNoteRecord(header);
    for (size_t i = 0; i < notes.notes.size(); ++i) {
        NoteRecord n;
        n.RecordNumber = qint16(i + 2);
        n.Title = notes.notes[i].Title;
        n.Body = notes.notes[i].Body;
        bytes += packNoteRecord(n);
    }
    return bytes;
}
}  // namespace

class TestImportRecords : public QObject {
    Q_OBJECT
  private slots:
    void newFileHoldsThePackedRecords_data() {
        QTest::addColumn<DelimitedNotes>("notes");
        QTest::newRow("one note") << notesOf({{"T", "B"}});
        QTest::newRow("empty fields") << notesOf({{"", ""}, {"T", ""}, {"", "B"}});
        QTest::newRow("NUL bytes and bytes past 0x7F")
            << notesOf({{QByteArray("a\0b", 3), QByteArray("\xFF\0\xC3\xA9", 4)}});
        // Fields made by hand rather than by the parse: blanks and overlong texts are trimmed
        // and cut as every stored field is.
        QTest::newRow("untrimmed and overlong fields")
            << notesOf({{"  T  ", " B "}, {QByteArray(70, 't'), QByteArray(13000, 'b')}});
        std::vector<ImportedNote> full;
        for (int i = 0; i < 250; ++i)
            full.push_back(
                {"Note " + QByteArray::number(i), QByteArray(12000 - i, char('a' + i % 26))});
        QTest::newRow("250 full notes, several megabytes") << notesOf(full);
    }
    void newFileHoldsThePackedRecords() {
        QFETCH(DelimitedNotes, notes);
        QTemporaryDir dir;
        const ImportResult r = createImportedNoteFile(dir.path() + "/", "Import", notes);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QFile f(dir.filePath("Import.kvx"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const QByteArray expected = expectedFile(notes);
        QCOMPARE(bytes.size(), expected.size());
        for (qsizetype at = 0; at < expected.size(); at += RecordLength)
            QVERIFY2(bytes.mid(at, RecordLength) == expected.mid(at, RecordLength),
                     qPrintable(QString("record %1 differs").arg(at / RecordLength + 1)));
    }
};

QTEST_GUILESS_MAIN(TestImportRecords)
#include "tst_import_records.moc"
