// The example library as the build writes it to share/kavrix/UserFiles: the note file, its
// category list, and each note's attachment folder with its link list and files.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include "categories/category_file.h"
#include "store/codec.h"
#include "store/note_file.h"
#include "store/note_record.h"
#include "store/note_table.h"
#include "store/record_file.h"

using namespace kavrix;

namespace {

// Paths point at the build output, so this test checks the library the build wrote rather than a
// copy.
const QString UserFiles = QStringLiteral(KAVRIX_BINARY_DIR "/share/kavrix/UserFiles");
const QString NoteFile = UserFiles + QStringLiteral("/Example.kvx");
const QString NoteFolder = UserFiles + QStringLiteral("/Example Library/");

// kind is 1 for a web link and 2 for an e-mail link, as the notes test checks; any other value
// fails there.
struct Link {
    qint16 kind = 0;
    QByteArray text;
};

// Reads Links.log the way the program does: count in record 1, records 1..count.
QList<Link> readLinks(const QString& path, qint16* count, qint64* size) {
    // Records are 300 bytes. Bytes 0-1 hold the count, which is only meaningful in record 1. Bytes
    // 2-3 hold the kind, and the 250-byte text field starts at byte 4. The loop stops at the count
    // or at the records present, whichever comes first. If the file cannot be opened, an empty
    // list is returned and count and size keep the caller's values.
    QList<Link> links;
    RecordFile f(path, 300);
    if (!f.openReadOnly()) return links;
    *size = f.fileSize();
    *count = readInt16(f.read(1).constData());
    for (int i = 1; i <= *count && i <= f.recordsPresent(); ++i) {
        const QByteArray rec = f.read(i);
        links.append({readInt16(rec.constData() + 2), readTextField(rec.constData() + 4, 250)});
    }
    return links;
}

// Returns the first row whose title matches exactly, or null when there is none. The pointer
// refers into rows, which must outlive it.
const NoteRow* findRow(const NoteRows& rows, const QByteArray& title) {
    for (const NoteRow& r : rows.rows)
        if (r.Title == title) return &r;
    return nullptr;
}

}  // namespace

class TestExampleLibrary : public QObject {
    Q_OBJECT

    NoteRows rows_;
    // Number of the last record; the header is record 1, so notes occupy 2..lastRecord_.
    qint16 lastRecord_ = 0;

  private slots:
    // Reads the note file once. Every test after it shares rows_ and lastRecord_, so a failure
    // here leaves them empty.
    void initTestCase() {
        QVERIFY2(QFileInfo(NoteFile).isFile(), qPrintable(NoteFile + " was not built"));
        NoteRecord header;
        QVERIFY(readNoteHeader(NoteFile, header));
        lastRecord_ = header.RecordNumber;
        QString error;
        QVERIFY2(readNoteRows(NoteFile, lastRecord_, rows_, &error), qPrintable(error));
    }

    void headerCountsTheNotesAndHasNoPassword() {
        NoteRecord header;
        QVERIFY(readNoteHeader(NoteFile, header));
        QCOMPARE(header.RecordNumber, qint16(8));  // seven notes at records 2..8
        QCOMPARE(rows_.count(), 7);
        // The example must open without a password prompt.
        QVERIFY(header.Title.isEmpty());
        // An empty title and body in the header record mean the library has no password.
        QVERIFY(header.Body.isEmpty());
        // Exactly the header and the notes: nothing stale after the last note.
        QCOMPARE(QFileInfo(NoteFile).size(), qint64(lastRecord_) * RecordLength);
    }

    void eachNoteStoresItsOwnRecordNumber() {
        RecordFile f(NoteFile, RecordLength);
        QVERIFY(f.openReadOnly());
        for (int n = 2; n <= lastRecord_; ++n) {
            const NoteRecord rec = unpackNoteRecord(f.read(n));
            QCOMPARE(rec.RecordNumber, qint16(n));
            // The flag must be 1 exactly when a folder name is stored.
            QCOMPARE(rec.HasAttachFolder, qint16(rec.AttachFolder.isEmpty() ? 0 : 1));
            // Notes made here from nothing.
            QVERIFY(rec.trailer() == freshNoteTrailer());
        }
    }

    void notes_data() {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QByteArrayList>("webLinks");
        // Each row gives the expected category, folder name and attached files, plus links split
        // by kind. An empty folder means no files and no links.
        QTest::addColumn<QByteArrayList>("emailLinks");

        // The welcome note points nowhere: the project has no web site of its own.
        QTest::newRow("welcome, no attachments, no category")
            << QByteArray("Welcome to Kavrix") << QByteArray() << QByteArray() << QStringList{}
            << QByteArrayList{} << QByteArrayList{};
        QTest::newRow("text file and e-mail link")
            << QByteArray("Project kickoff meeting") << QByteArray("Work")
            << QByteArray("312202491704") << QStringList{"meeting-agenda.txt"} << QByteArrayList{}
            << QByteArrayList{"alex.morgan@example.com"};
        QTest::newRow("picture") << QByteArray("Lakeside evening") << QByteArray("Personal")
                                 << QByteArray("314202424011") << QStringList{"lakeside.bmp"}
                                 << QByteArrayList{} << QByteArrayList{};
        QTest::newRow("two web links")
            << QByteArray("Reading list") << QByteArray("Personal") << QByteArray("315202473245")
            << QStringList{}
            << QByteArrayList{"https://www.example.com/books/reading-list",
                              "https://www.example.com/library/opening-hours"}
            << QByteArrayList{};
        QTest::newRow("web and e-mail link")
            << QByteArray("Quarterly report checklist") << QByteArray("Work")
            << QByteArray("318202491102") << QStringList{}
            << QByteArrayList{"https://www.example.com/intranet/report-template"}
            << QByteArrayList{"finance@example.com"};
        QTest::newRow("recipe without attachments")
            << QByteArray("Lemon pancakes") << QByteArray("Recipes") << QByteArray()
            << QStringList{} << QByteArrayList{} << QByteArrayList{};
        QTest::newRow("second recipe")
            << QByteArray("Tomato soup") << QByteArray("Recipes") << QByteArray() << QStringList{}
            << QByteArrayList{} << QByteArrayList{};
    }

    void notes() {
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, category);
        QFETCH(QByteArray, folder);
        QFETCH(QStringList, files);
        QFETCH(QByteArrayList, webLinks);
        QFETCH(QByteArrayList, emailLinks);

        const NoteRow* row = findRow(rows_, title);
        QVERIFY2(row, title.constData());
        QCOMPARE(row->Category, category);
        QCOMPARE(row->AttachFolder, folder);
        QCOMPARE(row->HasAttachFolder, qint16(folder.isEmpty() ? 0 : 1));
        QVERIFY(!row->Body.isEmpty());
        // Line breaks are stored as CR LF, as the editor writes them.
        QVERIFY(row->Body.contains("\r\n"));
        // Equal counts mean every line feed is preceded by a carriage return; no bare LF is
        // stored.
        QCOMPARE(row->Body.count('\n'), row->Body.count("\r\n"));
        QVERIFY(row->Title.size() <= TitleWidth);
        QVERIFY(row->Body.size() <= BodyWidth);
        if (folder.isEmpty()) return;

        const QString dir = NoteFolder + QString::fromUtf8(folder);
        QVERIFY2(QFileInfo(dir).isDir(), qPrintable(dir));
        QStringList present = QDir(dir).entryList(QDir::Files, QDir::Name);
        const bool hasLinks = !webLinks.isEmpty() || !emailLinks.isEmpty();
        // removeAll returns how many entries it removed. Links.log must exist only when the note
        // has links, and the remaining entries must be the attachments alone.
        QCOMPARE(int(present.removeAll(QStringLiteral("Links.log"))), hasLinks ? 1 : 0);
        // entryList is sorted by name, so the expected list is sorted too and row order does not
        // matter.
        files.sort();
        QCOMPARE(present, files);
        for (const QString& f : files) QVERIFY(QFileInfo(dir + "/" + f).size() > 0);

        if (!hasLinks) return;
        qint16 count = 0;
        qint64 size = 0;
        const QList<Link> links = readLinks(dir + "/Links.log", &count, &size);
        QCOMPARE(int(count), webLinks.size() + emailLinks.size());
        // The link file holds exactly count records and nothing after them.
        QCOMPARE(size, qint64(count) * 300);
        QByteArrayList web, email;
        for (const Link& l : links) {
            QVERIFY2(l.kind == 1 || l.kind == 2, "a link of another kind is never shown");
            (l.kind == 1 ? web : email) << l.text;
        }
        QCOMPARE(web, webLinks);
        QCOMPARE(email, emailLinks);
    }

    void categoryListStartsWithAllRecords() {
        qint16 count = 0;
        // The count comes from record 1 of category.log, like the note file's header.
        const QStringList names = readCategoryNames(NoteFolder + "category.log", &count);
        QCOMPARE(names, (QStringList{"All Records", "Personal", "Work", "Recipes"}));
        QCOMPARE(count, qint16(4));
        // Four names at CategoryRecordLength bytes each and no extra records.
        QCOMPARE(QFileInfo(NoteFolder + "category.log").size(), qint64(4) * CategoryRecordLength);
    }

    void everyCategoryOfANoteIsListed() {
        const QStringList names = readCategoryNames(NoteFolder + "category.log", nullptr);
        QSet<QByteArray> used;
        for (const NoteRow& r : rows_.rows) {
            if (r.Category.isEmpty()) continue;
            used.insert(r.Category);
            QVERIFY2(names.contains(QString::fromUtf8(r.Category)), r.Category.constData());
        }
        // Each category besides "All Records" has notes to show.
        QCOMPARE(used.size(), names.size() - 1);
    }

    void foldersAreDistinctDigitNamesAndNothingElseIsThere() {
        // Expected entries: category.log plus one folder per note that has one, each name digits
        // only and used by a single note.
        QStringList expected{"category.log"};
        for (const NoteRow& r : rows_.rows) {
            if (r.AttachFolder.isEmpty()) continue;
            QVERIFY2(!expected.contains(QString::fromUtf8(r.AttachFolder)), "folder shared");
            for (char c : r.AttachFolder) QVERIFY(c >= '0' && c <= '9');
            expected << QString::fromUtf8(r.AttachFolder);
        }
        expected.sort();
        // Hidden is included so that dotfiles left in the folder would also make the comparison
        // fail.
        QCOMPARE(QDir(NoteFolder)
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
                 expected);
        // No staging folder of the writer is left behind.
        QCOMPARE(QDir(UserFiles).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                           QDir::Name),
                 (QStringList{"Example Library", "Example.kvx"}));
    }

    void pictureIsAReadableBitmap() {
        const QString path = NoteFolder + "314202424011/lakeside.bmp";
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // "BM" is the signature at the start of every BMP file.
        QCOMPARE(f.read(2), QByteArray("BM"));
        f.close();
        const QImage picture(path);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(120, 80));
        // A picture, not a blank: it has many colours.
        QSet<QRgb> colours;
        // Samples every fourth pixel of the 120x80 picture (30 x 20 = 600 samples); more than 20
        // distinct colours rules out a flat fill.
        for (int y = 0; y < picture.height(); y += 4)
            for (int x = 0; x < picture.width(); x += 4) colours.insert(picture.pixel(x, y));
        QVERIFY(colours.size() > 20);
    }

    void attachedTextFileIsTheSourceFile() {
        QFile copy(NoteFolder + "312202491704/meeting-agenda.txt");
        // The copy must match the source file byte for byte.
        QFile source(QStringLiteral(KAVRIX_SOURCE_DIR "/resources/example/meeting-agenda.txt"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), source.readAll());
    }
};

QTEST_MAIN(TestExampleLibrary)
#include "tst_example_library.moc"
