// The exchange's files: the export written whole or not at all, imports written into the open
// file or into a new one, and a merged note appended with a copy of its attachment folder.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "attachments/attachment_folder.h"
#include "categories/category_file.h"
#include "crash_at.h"
#include "exchange/merge_source.h"
#include "exchange/tab_export.h"
#include "exchange/tab_import.h"
#include "note_fixtures.h"
#include "store/note_table.h"
#include "store/record_file.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// Decodes each row's title bytes as UTF-8, in the order the table holds the rows, so a whole table
// can be compared against one list.
QStringList titlesOf(const NoteRows& rows) {
    QStringList out;
    for (const NoteRow& r : rows.rows) out << QString::fromUtf8(r.Title);
    return out;
}

// lstat reports on a symbolic link itself rather than the file it names; only the permission bits
// (07777) are kept, and -1 means the path could not be examined, for example when it does not
// exist.
int modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Every entry of a folder, hidden ones included.
QStringList everythingIn(const QString& dir) {
    // Sorting by name gives a fixed order, so a listing can be compared against a literal list;
    // any scratch file or folder left behind would show up as an extra entry.
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Record 1 is the header, and its RecordNumber holds the last record in use, which bounds how many
// rows are read.
NoteRows rowsOf(const QString& path) {
    NoteRows rows;
    readNoteRows(path, noteRecordAt(path, 1).RecordNumber, rows, nullptr);
    return rows;
}
}  // namespace

// Every slot works inside one temporary folder; init empties it before each test, so no test sees
// another's files.
class TestExchangeFiles : public QObject {
    Q_OBJECT
  private:
    // Lives as long as the test object and is shared by all slots; it is only emptied and
    // recreated between tests, never replaced.
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }
    // The merge source "src.kvx" with its note folder "src Library/".
    MergeSource source() const {
        MergeSource s;
        s.SourcePath = path("src.kvx");
        s.SourceFolder = path("src Library/");
        return s;
    }

  private slots:
    // Qt runs this before every test function: the folder is removed and made again so it starts
    // empty, and the attachment clock is pinned so attachment folder names come out the same on
    // every run.
    void init() {
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        setAttachmentClock([] { return QDateTime(QDate(2024, 3, 9), QTime(10, 20, 30)); });
    }

    // The notes are written in the order b, a, c but exported as a, b, c. The last record passed
    // is 4: the header plus three notes. The body's CRLF comes out as two spaces, so every note
    // stays on one output line, and the empty body leaves just the tab before the CRLF.
    void exportWritesEveryNoteInTableOrder() {
        const QString notes =
            writeNoteFile(path("n.kvx"), {{"b", "two\r\nlines"}, {"a", "first"}, {"c", ""}});
        QVERIFY(ExportNoteFile(notes, 4, path("out.txt"), nullptr));
        QCOMPARE(fileBytes(path("out.txt")), QByteArray("a\tfirst\r\nb\ttwo  lines\r\nc\t\r\n"));
        // No temporary file is left beside it.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // With no rows and a last record of 0, an output file is still created, and it is zero bytes
    // long.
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
        // The fields are record number, title, body, category, attachment-folder flag and folder
        // name, as in the NoteRow literals further down.
        rows.rows.push_back({2, "t", "b", {}, 0, {}});
        QString error;
        // A folder of that name can not be replaced by the text: the export fails, and says so.
        QDir().mkdir(path("folder.txt"));
        QVERIFY(!ExportTabDelimited(path("folder.txt"), rows, 1, &error));
        QVERIFY(!error.isEmpty());
        // A target whose parent folder does not exist fails as well, with nothing made.
        QVERIFY(!ExportTabDelimited(path("missing/x.txt"), rows, 1, &error));
        QCOMPARE(fileBytes(path("keep.txt")), QByteArray("old"));
        // Only keep.txt is left, so neither failed export left a temporary file or a partial
        // output behind.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.txt"});
    }

    // A link is neither replaced by the text nor followed to the file it names.
    void exportRefusesALinkToAFile() {
        QVERIFY(writeFileBytes(path("target.txt"), "precious"));
        QVERIFY(QFile::link(path("target.txt"), path("link.txt")));
        NoteRows rows;
        rows.rows.push_back({2, "t", "b", {}, 0, {}});
        QString error;
        // The error names the link's path, so the user can see which name was refused.
        QVERIFY(!ExportTabDelimited(path("link.txt"), rows, 1, &error));
        QVERIFY2(error.contains(path("link.txt")), qPrintable(error));
        QCOMPARE(fileBytes(path("target.txt")), QByteArray("precious"));
        QVERIFY(QFileInfo(path("link.txt")).isSymLink());
    }

    // The note file exported from is never the output, by whatever name it is given; the
    // notes are not even read then.
    void exportNeverWritesOverItsNoteFile() {
        const QString notes = writeNoteFile(path("n.kvx"), {{"a", "b"}});
        const QByteArray before = fileBytes(notes);
        // A hard link gives the same file a second name. The refusal therefore has to go by the
        // file's identity, not by comparing paths. The 2 is the last record: the header plus one
        // note.
        QVERIFY(::link(QFile::encodeName(notes).constData(),
                       QFile::encodeName(path("other name")).constData()) == 0);
        for (const QString& target : {notes, path("other name")}) {
            QString error;
            QVERIFY(!ExportNoteFile(notes, 2, target, &error));
            QVERIFY2(error.contains("is the note file itself"), qPrintable(error));
            QCOMPARE(fileBytes(notes), before);
        }
    }

    // Passing 2 sets the header's last record, and "pw-hash" becomes the header's title. The
    // import must keep that title while it replaces the notes.
    void pasteImportKeepsTheHeaderAndTheFirstNotesFields() {
        const QString notes =
            writeNoteFile(path("one.kvx"), 2, {{"old", "old body", "Work", "folderA"}}, "pw-hash");
        // Three lines give records 2 to 4, so the header's count goes from 2 to 4. "T3" has no
        // tab, so it is taken as a title with no body.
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
        // The first note keeps the old record's category and attachment folder, while the records
        // after it start with these fields empty.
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
        // Importing two rows reaches record 3, which held the deleted note "gone". Its category
        // and folder must be wiped, not inherited by "B".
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
        // Empty text gives NoData and leaves the file byte for byte as it was. Text of only blanks
        // also gives NoData, and no folder is created for the new file.
        QCOMPARE(writeImportedNotes(notes, parseDelimitedText("")).status, ImportResult::NoData);
        QCOMPARE(fileBytes(notes), before);
        QCOMPARE(createImportedNoteFile(path("UserFiles/"), "X", parseDelimitedText("  ")).status,
                 ImportResult::NoData);
        QVERIFY(!QFileInfo::exists(path("UserFiles")));
    }

    // The new file is three records long (the header plus two notes), and its header title is
    // empty. Rows keep their input order, b before a, and the new category list holds only "All
    // Records".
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
        // The "link:" prefix asks for a symbolic link that points nowhere. Even a dangling link
        // makes the note file's name count as taken.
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
        // QDir::System is included so that a dangling link appears in the listing. A plain listing
        // would leave it out.
        const QStringList before =
            QDir(path("UF")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(
            int(createImportedNoteFile(path("UF/"), "Work", parseDelimitedText("a\r\n")).status),
            status);
        // The refused import neither adds nor removes anything in UF, and a taken Work.kvx keeps
        // its own bytes.
        QCOMPARE(QDir(path("UF")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 before);
        if (taken == "Work.kvx") QCOMPARE(fileBytes(path("UF/Work.kvx")), QByteArray("mine"));
    }

    // An imported note file gets the mode any new note file gets (0644 less the umask).
    void importedNoteFileHasTheUsualMode_data() {
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("mode");
        QTest::newRow("022") << 022 << 0644;
        QTest::newRow("027") << 027 << 0640;
        QTest::newRow("077") << 077 << 0600;
    }
    void importedNoteFileHasTheUsualMode() {
        QFETCH(int, umask);
        QFETCH(int, mode);
        // The umask applies to the whole process, so it is restored right after the two files are
        // made. New.kvx is created by RecordFile, giving an ordinary new file to compare the
        // imported one against.
        const mode_t old = ::umask(mode_t(umask));
        const ImportResult r =
            createImportedNoteFile(path("UF/"), "Work", parseDelimitedText("a\tb\r\n"));
        RecordFile made(path("UF/New.kvx"), RecordLength);
        QVERIFY(made.open());
        made.close();
        ::umask(old);
        QVERIFY(r.ok());
        // For example, with umask 027, 0644 with 027 masked out gives 0640.
        QCOMPARE(modeOf(path("UF/Work.kvx")), mode);
        QCOMPARE(modeOf(path("UF/Work.kvx")), modeOf(path("UF/New.kvx")));
    }

    // What an import cut short by a kill left (its scratch folder with the note file half
    // written and the note folder made; an earlier version's hidden scratch file) is cleared by
    // the next import: the retry finds nothing in its way and leaves nothing beside.
    void importRetriedAfterAKill() {
        const QString scratch = path("UF/.kavrix-import-0123456789abcdef.kavrix-tmp/");
        QVERIFY(QDir().mkpath(scratch + "Work Library"));
        qint16 count = 0;
        QVERIFY(appendCategory(scratch + "Work Library/category.log", "All Records", count));
        QVERIFY(writeFileBytes(scratch + "Work.kvx", QByteArray(5000, 'x')));
        // The hidden scratch file of the older form sits directly in UF, not inside a scratch
        // folder.
        QVERIFY(
            writeFileBytes(path("UF/.kavrix-import-Ab12Cd"), QByteArray(2 * RecordLength, 'y')));
        const ImportResult r =
            createImportedNoteFile(path("UF/"), "Work", parseDelimitedText("a\tb\r\n"));
        QVERIFY2(r.ok(), qPrintable(r.error));
        // everythingIn lists hidden entries too, so a scratch folder or scratch file that survived
        // the retry would make this comparison fail.
        QCOMPARE(everythingIn(path("UF")), (QStringList{"Work Library", "Work.kvx"}));
        QCOMPARE(noteRecordAt(path("UF/Work.kvx"), 2).Title, QByteArray("a"));
    }

    // A crash at any disk step of an import leaves nothing under the new names, and nothing a
    // retry trips on.
    void importCrashedAtEveryStep() {
        const DelimitedNotes notes = parseDelimitedText("a\tb\r\nc\td\r\n");
        // Each round crashes at one more disk step, starting from an empty UF. The loop stops at
        // the first step number for which crashAt returns false.
        int step = 1;
        for (;; ++step) {
            QDir(path("UF")).removeRecursively();
            if (!crashAt(step, [&] { createImportedNoteFile(path("UF/"), "Work", notes); })) break;
            QVERIFY(!QFileInfo::exists(path("UF/Work.kvx")));
            QVERIFY(!QFileInfo::exists(path("UF/Work Library")));
            const ImportResult retry = createImportedNoteFile(path("UF/"), "Work", notes);
            QVERIFY2(retry.ok(), qPrintable(QString("step %1: %2").arg(step).arg(retry.error)));
            QCOMPARE(everythingIn(path("UF")), (QStringList{"Work Library", "Work.kvx"}));
        }
        // The check step > 1 shows that at least one crash was actually tried.
        QVERIFY(step > 1);
    }

    // Killed after the note file took its name, the import is finished at the next import or
    // open beside it: its note folder is moved into place. A scratch folder of an import still
    // running is left alone.
    void importCutShortAfterItsCommitIsFinished() {
        const QString scratch = path("UF/.kavrix-import-00000000000000aa.kavrix-tmp/");
        QVERIFY(QDir().mkpath(scratch + "Work Library"));
        qint16 count = 0;
        QVERIFY(appendCategory(scratch + "Work Library/category.log", "All Records", count));
        writeNoteFile(scratch + "Work.kvx", {{"a", "b"}});
        // The hard link stands for a commit that already gave the note file its final name while
        // its note folder was still in the scratch folder.
        QVERIFY(::link(QFile::encodeName(scratch + "Work.kvx").constData(),
                       QFile::encodeName(path("UF/Work.kvx")).constData()) == 0);
        const QString running = path("UF/.kavrix-import-00000000000000bb.kavrix-tmp");
        QVERIFY(QDir().mkdir(running));
        // An exclusive flock on the folder marks an import as still running.
        // finishUnfinishedImports must skip a folder held this way.
        const int lock = ::open(QFile::encodeName(running).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(lock >= 0 && ::flock(lock, LOCK_EX) == 0);

        // It returns 1 for the one import it completed. The aa scratch folder is gone and its note
        // folder has been moved into UF.
        QCOMPARE(finishUnfinishedImports(path("UF")), 1);
        QCOMPARE(everythingIn(path("UF")),
                 (QStringList{".kavrix-import-00000000000000bb.kavrix-tmp", "Work Library",
                              "Work.kvx"}));
        QCOMPARE(readCategoryNames(path("UF/Work Library/category.log"), &count),
                 QStringList{"All Records"});
        ::close(lock);
        // Once the lock is released, the bb folder is removed, but the count is 0 because there
        // was no committed note file in it to finish.
        QCOMPARE(finishUnfinishedImports(path("UF")), 0);
        QCOMPARE(everythingIn(path("UF")), (QStringList{"Work Library", "Work.kvx"}));
    }

    void exportImportRoundTrip() {
        QList<FixtureNote> notes;
        // There are 300 notes; every seventh body, starting with the first, carries non-ASCII
        // text, and every body contains a tab. The titles run from "Note 1000" to "Note 1299", so
        // their sorted order matches the order they were written in.
        for (int i = 0; i < 300; ++i)
            notes << FixtureNote{"Note " + QByteArray::number(1000 + i),
                                 "body " + QByteArray::number(i) + "\twith tab" +
                                     (i % 7 ? QByteArray() : QByteArray(" ünïcode"))};
        const QString source = writeNoteFile(path("many.kvx"), notes);
        // 301 is the header plus the 300 notes.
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
        // The header's count of 0 is read as last record 2, so only the first note, "b", is
        // loaded.
        QCOMPARE(s.SourceLastRecord, qint16(2));  // a header of 0 counts as one note
        QCOMPARE(s.SourceFileName, QString("src.kvx"));
        QCOMPARE(s.SourceFolder, path("src Library/"));
        NoteRows table;
        QVERIFY(LoadSourceFile(s, table, nullptr));
        QCOMPARE(titlesOf(table), QStringList{"b"});
        // Opening and loading the source leaves its bytes untouched.
        QCOMPARE(fileBytes(src), before);  // never written

        writeNoteFile(src, {{"b", "B"}, {"a", "A"}, {"c", "C"}});
        QVERIFY(openMergeSource(src, s, nullptr));
        QVERIFY(LoadSourceFile(s, table, nullptr));
        // After the file is written with a proper header, all three notes load, sorted by title.
        QCOMPARE(titlesOf(table), (QStringList{"a", "b", "c"}));

        // A missing source fails to open, and opening it does not create the file.
        QVERIFY(!openMergeSource(path("missing.kvx"), s, nullptr));
        QVERIFY(!QFileInfo::exists(path("missing.kvx")));
    }

    void appendCopiesTheFolderUnderAFreshName() {
        const QString src = writeNoteFile(path("src.kvx"), {{"pic", "body", "SrcCat", "F1"}});
        QDir().mkpath(path("src Library/F1/sub"));
        QVERIFY(writeFileBytes(path("src Library/F1/a.txt"), "A"));
        QVERIFY(writeFileBytes(path("src Library/F1/Links.log"), QByteArray(300, 'L')));
        QVERIFY(writeFileBytes(path("src Library/F1/sub/b.txt"), "B"));
        // This symbolic link leads outside the note folder, and the copy must not bring it along.
        QVERIFY(QFile::link("/etc/passwd", path("src Library/F1/evil")));
        const QString dst = writeNoteFile(path("dst.kvx"), {{"x", "y"}});
        QDir().mkpath(path("dst Library"));
        const NoteRow note{2, "pic", "body", "SrcCat", 1, "F1"};
        const AppendResult r =
            AppendSourceNote(dst, path("dst Library"), 2, "Mine", note, source());
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.LastRecord, qint16(3));
        QCOMPARE(r.folderProblem, QString());
        const QString copy = path("dst Library/") + QString::fromUtf8(r.AttachFolder);
        QCOMPARE(fileBytes(copy + "/a.txt"), QByteArray("A"));
        QCOMPARE(fileBytes(copy + "/sub/b.txt"), QByteArray("B"));
        QCOMPARE(fileBytes(copy + "/Links.log"), QByteArray(300, 'L'));
        // Both checks are needed: exists() alone is false for a dangling link, so isSymLink()
        // catches a link that was copied as a link.
        QVERIFY(!QFileInfo(copy + "/evil").exists() && !QFileInfo(copy + "/evil").isSymLink());
        const NoteRecord rec = noteRecordAt(dst, 3);
        QCOMPARE(rec.Title, QByteArray("pic"));
        QCOMPARE(rec.Category, QByteArray("Mine"));
        QCOMPARE(rec.AttachFolder, r.AttachFolder);
        QCOMPARE(rec.HasAttachFolder, qint16(1));
        QCOMPARE(noteRecordAt(dst, 1).RecordNumber, qint16(3));

        // Twice: a second copy under another name, the first left alone.
        const AppendResult again =
            AppendSourceNote(dst, path("dst Library"), 3, "", note, source());
        QVERIFY(again.ok);
        QVERIFY(again.AttachFolder != r.AttachFolder);
        QCOMPARE(noteRecordAt(dst, 4).AttachFolder, again.AttachFolder);
    }

    // Each case is a folder the append skips: one that is not there, a name that climbs out of the
    // library, and a link to a folder elsewhere.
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
        const AppendResult r = AppendSourceNote(dst, path("dst Library"), 2, "", note, source());
        // The note is still appended, but without a folder, and the reason is reported in
        // folderProblem.
        QVERIFY(r.ok);
        QVERIFY(!r.folderProblem.isEmpty());
        QCOMPARE(noteRecordAt(dst, 3).HasAttachFolder, qint16(0));
        QCOMPARE(noteRecordAt(dst, 3).AttachFolder, QByteArray());
        // No subfolder appears in the target's library, so nothing from "elsewhere" was copied.
        QCOMPARE(QDir(path("dst Library")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void appendRefusedWhenTheFileIsFull() {
        const QString dst = writeNoteFile(path("full.kvx"), {{"x", "y"}});
        const QByteArray before = fileBytes(dst);
        // Passing MaxLastRecord as the current last record leaves no room for another note.
        const AppendResult r =
            AppendSourceNote(dst, path("full Library"), MaxLastRecord, "", NoteRow{}, source());
        QVERIFY(!r.ok);
        // With MaxLastRecord at 32767 and record 1 used as the header, a file can hold 32767 - 1 =
        // 32766 notes, and the error message states that number.
        QVERIFY(r.error.contains("32766"));
        QCOMPARE(fileBytes(dst), before);
    }
};

// QTEST_GUILESS_MAIN builds a main function that runs these slots with a core application, so no
// display is needed.
QTEST_GUILESS_MAIN(TestExchangeFiles)
#include "tst_exchange_files.moc"
