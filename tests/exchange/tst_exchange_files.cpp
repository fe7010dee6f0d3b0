// The exchange's files: the export written whole or not at all, imports written into the open
// file or into a new one, and a merged note appended with a copy of its attachment folder.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "attachments/attachment_folder.h"
#include "categories/category_file.h"
#include "exchange/merge_source.h"
#include "exchange/tab_export.h"
#include "exchange/tab_import.h"
#include "note_fixtures.h"
#include "store/note_table.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
QStringList titlesOf(const NoteRows& rows) {
    QStringList out;
    for (const NoteRow& r : rows.rows) out << QString::fromUtf8(r.Title);
    return out;
}

NoteRows rowsOf(const QString& path) {
    NoteRows rows;
    readNoteRows(path, noteRecordAt(path, 1).RecordNumber, rows, nullptr);
    return rows;
}
}  // namespace

class TestExchangeFiles : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

  private slots:
    void init() {
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        setAttachmentClock([] { return QDateTime(QDate(2024, 3, 9), QTime(10, 20, 30)); });
    }

    void exportWritesEveryNoteInTableOrder() {
        const QString notes =
            writeNoteFile(path("n.kvx"), {{"b", "two\r\nlines"}, {"a", "first"}, {"c", ""}});
        QVERIFY(ExportNoteFile(notes, 4, path("out.txt"), nullptr));
        QCOMPARE(fileBytes(path("out.txt")), QByteArray("a\tfirst\r\nb\ttwo  lines\r\nc\t\r\n"));
        // No temporary file is left beside it.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void emptyFileExportsEmptyText() {
        NoteRows none;
        QString error;
        QVERIFY(ExportTabDelimited(path("empty.txt"), none, 0, &error));
        QVERIFY(QFileInfo(path("empty.txt")).isFile());
        QCOMPARE(QFileInfo(path("empty.txt")).size(), 0);
    }

    void failedExportLeavesTheOldFile() {
        QVERIFY(writeFileBytes(path("keep.txt"), "old"));
        NoteRows rows;
        rows.rows.push_back({2, "t", "b", {}, 0, {}});
        QString error;
        // A folder of that name can not be replaced by the text: the export fails, and says so.
        QDir().mkdir(path("folder.txt"));
        QVERIFY(!ExportTabDelimited(path("folder.txt"), rows, 1, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!ExportTabDelimited(path("missing/x.txt"), rows, 1, &error));
        QCOMPARE(fileBytes(path("keep.txt")), QByteArray("old"));
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.txt"});
    }

    void exportReplacesALinkNotItsTarget() {
        QVERIFY(writeFileBytes(path("target.txt"), "precious"));
        QVERIFY(QFile::link(path("target.txt"), path("link.txt")));
        NoteRows rows;
        rows.rows.push_back({2, "t", "b", {}, 0, {}});
        QVERIFY(ExportTabDelimited(path("link.txt"), rows, 1, nullptr));
        QCOMPARE(fileBytes(path("target.txt")), QByteArray("precious"));
        QVERIFY(!QFileInfo(path("link.txt")).isSymLink());
        QCOMPARE(fileBytes(path("link.txt")), QByteArray("t\tb\r\n"));
    }

    void pasteImportKeepsTheHeaderAndTheFirstNotesFields() {
        const QString notes =
            writeNoteFile(path("one.kvx"), 2, {{"old", "old body", "Work", "folderA"}}, "pw-hash");
        const ImportResult r =
            writeImportedNotes(notes, parseDelimitedText("T1\tB1\r\nT2\tB2\r\nT3\r\n"));
        QVERIFY(r.ok());
        QCOMPARE(r.LastRecord, qint16(4));
        const NoteRecord h = noteRecordAt(notes, 1);
        QCOMPARE(h.RecordNumber, qint16(4));
        QCOMPARE(h.Title, QByteArray("pw-hash"));
        const NoteRecord first = noteRecordAt(notes, 2);
        QCOMPARE(first.Title, QByteArray("T1"));
        QCOMPARE(first.Body, QByteArray("B1"));
        QCOMPARE(first.Category, QByteArray("Work"));
        QCOMPARE(first.AttachFolder, QByteArray("folderA"));
        QCOMPARE(first.HasAttachFolder, qint16(1));
        const NoteRecord second = noteRecordAt(notes, 3);
        QCOMPARE(second.Title, QByteArray("T2"));
        QCOMPARE(second.Category, QByteArray());
        QCOMPARE(second.HasAttachFolder, qint16(0));
        QCOMPARE(noteRecordAt(notes, 4).Title, QByteArray("T3"));
    }

    void pasteImportClearsStaleRecordsBeyondTheLastNote() {
        // Records left past the count by deleted notes carry old categories and folders.
        const QString notes =
            writeNoteFile(path("stale.kvx"), 2, {{"n", "b"}, {"gone", "x", "Old", "oldFolder"}});
        QVERIFY(writeImportedNotes(notes, parseDelimitedText("A\r\nB\r\n")).ok());
        const NoteRecord b = noteRecordAt(notes, 3);
        QCOMPARE(b.Title, QByteArray("B"));
        QCOMPARE(b.Category, QByteArray());
        QCOMPARE(b.AttachFolder, QByteArray());
        QCOMPARE(b.HasAttachFolder, qint16(0));
    }

    void noDataWritesNothing() {
        const QString notes = writeNoteFile(path("keep.kvx"), {{"n", "b"}});
        const QByteArray before = fileBytes(notes);
        QCOMPARE(writeImportedNotes(notes, parseDelimitedText("")).status, ImportResult::NoData);
        QCOMPARE(fileBytes(notes), before);
        QCOMPARE(createImportedNoteFile(path("UserFiles/"), "X", parseDelimitedText("  ")).status,
                 ImportResult::NoData);
        QVERIFY(!QFileInfo::exists(path("UserFiles")));
    }

    void newFileWithFolderAndCategoryList() {
        const ImportResult r = createImportedNoteFile(path("UserFiles/"), "Work",
                                                      parseDelimitedText("b\tB\r\na\tA\r\n"));
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.LastRecord, qint16(3));
        const QString file = path("UserFiles/Work.kvx");
        QCOMPARE(QFileInfo(file).size(), 3 * RecordLength);
        QCOMPARE(noteRecordAt(file, 1).RecordNumber, qint16(3));
        QCOMPARE(noteRecordAt(file, 1).Title, QByteArray());
        QCOMPARE(noteRecordAt(file, 2).Title, QByteArray("b"));
        QCOMPARE(noteRecordAt(file, 3).Body, QByteArray("A"));
        qint16 count = 0;
        QCOMPARE(readCategoryNames(path("UserFiles/Work Library/category.log"), &count),
                 QStringList{"All Records"});
        QCOMPARE(count, qint16(1));
        QCOMPARE(QDir(path("UserFiles"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"Work Library", "Work.kvx"}));
    }

    void newFileRefusesTakenNames_data() {
        QTest::addColumn<QString>("taken");
        QTest::addColumn<int>("status");
        QTest::newRow("note file") << "Work.kvx" << int(ImportResult::FileExists);
        QTest::newRow("note folder") << "Work Library" << int(ImportResult::FolderExists);
        QTest::newRow("dangling link") << "link:Work.kvx" << int(ImportResult::FileExists);
    }
    void newFileRefusesTakenNames() {
        QFETCH(QString, taken);
        QFETCH(int, status);
        QDir().mkpath(path("UF"));
        if (taken.startsWith("link:"))
            QVERIFY(QFile::link(path("nowhere"), path("UF/") + taken.mid(5)));
        else if (taken.endsWith(".kvx"))
            QVERIFY(writeFileBytes(path("UF/") + taken, "mine"));
        else
            QVERIFY(QDir().mkdir(path("UF/") + taken));
        const QStringList before =
            QDir(path("UF")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(
            int(createImportedNoteFile(path("UF/"), "Work", parseDelimitedText("a\r\n")).status),
            status);
        QCOMPARE(QDir(path("UF")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 before);
        if (taken == "Work.kvx") QCOMPARE(fileBytes(path("UF/Work.kvx")), QByteArray("mine"));
    }

    void exportImportRoundTrip() {
        QList<FixtureNote> notes;
        for (int i = 0; i < 300; ++i)
            notes << FixtureNote{"Note " + QByteArray::number(1000 + i),
                                 "body " + QByteArray::number(i) + "\twith tab" +
                                     (i % 7 ? QByteArray() : QByteArray(" ünïcode"))};
        const QString source = writeNoteFile(path("many.kvx"), notes);
        QVERIFY(ExportNoteFile(source, 301, path("many.txt"), nullptr));
        QVERIFY(createImportedNoteFile(path("UF/"), "Again",
                                       parseDelimitedText(fileBytes(path("many.txt"))))
                    .ok());
        const NoteRows a = rowsOf(source);
        const NoteRows b = rowsOf(path("UF/Again.kvx"));
        QCOMPARE(b.count(), 300);
        for (int i = 1; i <= 300; ++i) {
            QCOMPARE(b.row(i).Title, a.row(i).Title);
            QCOMPARE(b.row(i).Body, a.row(i).Body);
        }
    }

    void sourceIsReadOnlyAndSorted() {
        const QString src = writeNoteFile(path("src.kvx"), 0, {{"b", "B"}, {"a", "A"}, {"c", "C"}});
        const QByteArray before = fileBytes(src);
        MergeSource s;
        QVERIFY(openMergeSource(src, s, nullptr));
        QCOMPARE(s.SourceLastRecord, qint16(2));  // a header of 0 counts as one note
        QCOMPARE(s.SourceFileName, QString("src.kvx"));
        QCOMPARE(s.SourceFolder, path("src Library/"));
        NoteRows table;
        QVERIFY(LoadSourceFile(s, table, nullptr));
        QCOMPARE(titlesOf(table), QStringList{"b"});
        QCOMPARE(fileBytes(src), before);  // never written

        writeNoteFile(src, {{"b", "B"}, {"a", "A"}, {"c", "C"}});
        QVERIFY(openMergeSource(src, s, nullptr));
        QVERIFY(LoadSourceFile(s, table, nullptr));
        QCOMPARE(titlesOf(table), (QStringList{"a", "b", "c"}));

        QVERIFY(!openMergeSource(path("missing.kvx"), s, nullptr));
        QVERIFY(!QFileInfo::exists(path("missing.kvx")));
    }

    void appendCopiesTheFolderUnderAFreshName() {
        const QString src = writeNoteFile(path("src.kvx"), {{"pic", "body", "SrcCat", "F1"}});
        QDir().mkpath(path("src Library/F1/sub"));
        QVERIFY(writeFileBytes(path("src Library/F1/a.txt"), "A"));
        QVERIFY(writeFileBytes(path("src Library/F1/Links.log"), QByteArray(300, 'L')));
        QVERIFY(writeFileBytes(path("src Library/F1/sub/b.txt"), "B"));
        QVERIFY(QFile::link("/etc/passwd", path("src Library/F1/evil")));
        const QString dst = writeNoteFile(path("dst.kvx"), {{"x", "y"}});
        QDir().mkpath(path("dst Library"));
        const NoteRow note{2, "pic", "body", "SrcCat", 1, "F1"};
        const AppendResult r =
            AppendSourceNote(dst, path("dst Library"), 2, "Mine", note, path("src Library/"));
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.LastRecord, qint16(3));
        QCOMPARE(r.folderProblem, QString());
        const QString copy = path("dst Library/") + QString::fromUtf8(r.AttachFolder);
        QCOMPARE(fileBytes(copy + "/a.txt"), QByteArray("A"));
        QCOMPARE(fileBytes(copy + "/sub/b.txt"), QByteArray("B"));
        QCOMPARE(fileBytes(copy + "/Links.log"), QByteArray(300, 'L'));
        QVERIFY(!QFileInfo(copy + "/evil").exists() && !QFileInfo(copy + "/evil").isSymLink());
        const NoteRecord rec = noteRecordAt(dst, 3);
        QCOMPARE(rec.Title, QByteArray("pic"));
        QCOMPARE(rec.Category, QByteArray("Mine"));
        QCOMPARE(rec.AttachFolder, r.AttachFolder);
        QCOMPARE(rec.HasAttachFolder, qint16(1));
        QCOMPARE(noteRecordAt(dst, 1).RecordNumber, qint16(3));

        // Twice: a second copy under another name, the first left alone.
        const AppendResult again =
            AppendSourceNote(dst, path("dst Library"), 3, "", note, path("src Library/"));
        QVERIFY(again.ok);
        QVERIFY(again.AttachFolder != r.AttachFolder);
        QCOMPARE(noteRecordAt(dst, 4).AttachFolder, again.AttachFolder);
    }

    void appendWithoutAFolder_data() {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<bool>("makeLink");
        QTest::newRow("missing") << QByteArray("Gone") << false;
        QTest::newRow("unsafe name") << QByteArray("../escape") << false;
        QTest::newRow("symbolic link") << QByteArray("L") << true;
    }
    void appendWithoutAFolder() {
        QFETCH(QByteArray, folder);
        QFETCH(bool, makeLink);
        QDir().mkpath(path("src Library"));
        QDir().mkpath(path("elsewhere"));
        QVERIFY(writeFileBytes(path("elsewhere/secret"), "s"));
        if (makeLink) QVERIFY(QFile::link(path("elsewhere"), path("src Library/") + folder));
        const QString dst = writeNoteFile(path("dst.kvx"), {{"x", "y"}});
        const NoteRow note{2, "t", "b", {}, 1, folder};
        const AppendResult r =
            AppendSourceNote(dst, path("dst Library"), 2, "", note, path("src Library/"));
        QVERIFY(r.ok);
        QVERIFY(!r.folderProblem.isEmpty());
        QCOMPARE(noteRecordAt(dst, 3).HasAttachFolder, qint16(0));
        QCOMPARE(noteRecordAt(dst, 3).AttachFolder, QByteArray());
        QCOMPARE(QDir(path("dst Library")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void appendRefusedWhenTheFileIsFull() {
        const QString dst = writeNoteFile(path("full.kvx"), {{"x", "y"}});
        const QByteArray before = fileBytes(dst);
        const AppendResult r =
            AppendSourceNote(dst, path("full Library"), MaxLastRecord, "", NoteRow{}, {});
        QVERIFY(!r.ok);
        QVERIFY(r.error.contains("32766"));
        QCOMPARE(fileBytes(dst), before);
    }
};

QTEST_GUILESS_MAIN(TestExchangeFiles)
#include "tst_exchange_files.moc"
