// The record file: reads past the end, and every way a write can fail being reported with the
// file left as it was.

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <optional>

#include "store/note_file.h"
#include "store/note_table.h"
#include "store/record_file.h"
#include "store/record_journal.h"
#include "store/store_paths.h"
#include "store_test_util.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
constexpr int Len = 100;

// Files may grow to `bytes` and no further while it lives, as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lim = old_;
        lim.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }

  private:
    rlimit old_{};
};
// What takes the place of a record file or of its journal in the tests of names that are not
// regular files.
enum class Stand { LinkToFile, DanglingLink, Fifo, Folder, Device };
}  // namespace

Q_DECLARE_METATYPE(Stand)

class TestRecordFile : public QObject {
    Q_OBJECT
  private:
    PrivateStateFolders state_;
    QTemporaryDir dir_;
    QString folder_, path_;

  private slots:
    void init() {
        folder_ = dir_.filePath(QTest::currentTestFunction());
        QDir().mkpath(folder_);
        path_ = folder_ + "/records.dat";
    }

    void readsPastTheEndAreZeros() {
        QVERIFY(writeFileBytes(path_, QByteArray(Len, 'a') + QByteArray(30, 'b')));
        RecordFile f(path_, Len);
        QVERIFY(f.openReadOnly());
        QCOMPARE(f.recordsPresent(), 2);
        QCOMPARE(f.read(1), QByteArray(Len, 'a'));
        QCOMPARE(f.read(2), QByteArray(30, 'b') + QByteArray(Len - 30, '\0'));
        QCOMPARE(f.read(3), QByteArray(Len, '\0'));
        QCOMPARE(f.read(30000), QByteArray(Len, '\0'));
    }

    // A window of records as loading reads it: the file's bytes where it has them, zeros
    // beyond, whatever part of the window lies past the end.
    void readWindow_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::newRow("inside the file") << 2 << 3;
        QTest::newRow("the whole file") << 1 << 5;
        QTest::newRow("over the partial last record") << 4 << 4;
        QTest::newRow("wholly past the end") << 9 << 2;
        QTest::newRow("no records") << 3 << 0;
    }
    void readWindow() {
        QFETCH(int, first);
        QFETCH(int, count);
        const QByteArray file = patternedFile(5, Len, 31).left(4 * Len + 30);
        QVERIFY(writeFileBytes(path_, file));
        RecordFile f(path_, Len);
        QVERIFY(f.openReadOnly());
        QByteArray window("stale bytes of an earlier window");
        QVERIFY(f.readWindow(first, count, window));
        QByteArray expected;
        for (int n = first; n < first + count; ++n) expected += recordOf(file, n, Len);
        QCOMPARE(window, expected);
    }

    void writePastTheEndExtendsAndPadsTheRecord() {
        RecordFile f(path_, Len);
        QVERIFY(f.open());
        QVERIFY(f.write(3, "xyz"));
        QCOMPARE(fileBytes(path_), QByteArray(2 * Len, '\0') + "xyz" + QByteArray(Len - 3, '\0'));
        QVERIFY(f.write(1, QByteArray(Len + 10, 'q')));  // cut to the record length
        QCOMPARE(fileBytes(path_).size(), 3 * Len);
    }

    // More pending writes than the batch keeps in memory: the rest wait in a scratch file,
    // and the outcome is the same.
    void largeBatch() {
        const int records = 1000;  // 12.4 MB of pending writes
        QVERIFY(writeFileBytes(path_, patternedFile(10, RecordLength, 21)));
        QByteArray expected = patternedFile(records, RecordLength, 22);
        RecordFile f(path_, RecordLength);
        QVERIFY(f.open());
        RecordBatch batch(f);
        for (int n = 1; n <= records; ++n)
            batch.write(n, expected.mid(qsizetype(n - 1) * RecordLength, RecordLength));
        // Written again: one kept in memory, one in the scratch file.
        for (int n : {3, 900}) {
            const QByteArray again(RecordLength, char('a' + n % 26));
            batch.write(n, again);
            expected.replace(qsizetype(n - 1) * RecordLength, RecordLength, again);
            QCOMPARE(batch.read(n), again);
        }
        QCOMPARE(batch.read(800), recordOf(expected, 800));
        QVERIFY2(batch.commit(), qPrintable(batch.errorString()));
        f.close();
        QCOMPARE(fileBytes(path_), expected);
        QCOMPARE(QDir(folder_).entryList(QDir::Files), QStringList{"records.dat"});
    }

    void openReadOnlyNeverCreates() {
        RecordFile f(path_, Len);
        QVERIFY(!f.openReadOnly());
        QVERIFY(f.errorString().contains("No such file"));
        QVERIFY(!QFile::exists(path_));
        QVERIFY(!f.write(1, "x"));
    }

    void openReadOnlyRefusesAFolder() {
        RecordFile f(folder_, Len);
        QVERIFY(!f.openReadOnly());
        QVERIFY(!f.errorString().isEmpty());
    }

    void readOnlyFileReportsEveryWrite() {
        const QByteArray before = noteFileBytes(3, {"a", "b"});
        QVERIFY(writeFileBytes(path_, before));
        FileAccess guard(path_, 0444, 0755);
        if (!guard.ok()) QSKIP("can not drop root's write access here");
        RecordFile f(path_, RecordLength);
        QVERIFY(!f.open());
        QVERIFY2(f.errorString().contains("Permission denied"), qPrintable(f.errorString()));
        const QByteArray title = "t";
        const QByteArray body = "b";
        const NoteFileResult saved = saveNoteRecord(path_, 3, 2, &title, &body);
        QVERIFY(!saved);
        QVERIFY(saved.error.contains(path_));
        QVERIFY(!writeHeaderCount(path_, 2));
        QVERIFY(!writeBlankNote(path_, 4, {}));
        QVERIFY(!deleteNoteRecord(path_, 3, 2));
        QVERIFY(f.openReadOnly());  // reading still works
        QCOMPARE(f.read(2), before.mid(RecordLength, RecordLength));
        f.close();
        QCOMPARE(fileBytes(path_), before);
    }

    // The journal or the new copy can not be made: a batch fails before touching the file; a
    // single write, which needs neither, still goes through. The file's folder without write
    // access stops only the new copy: the journal is kept elsewhere.
    void folderWithoutWriteAccess_data() {
        QTest::addColumn<int>("d");
        QTest::addColumn<bool>("journalFolderClosed");  // else the file's folder
        QTest::addColumn<QString>("said");              // empty: the delete goes through
        QTest::newRow("first note: a new copy") << 2 << false << QStringLiteral("new copy");
        QTest::newRow("last note: the journal") << 4 << true << QStringLiteral("journal");
        QTest::newRow("last note, folder closed: journalled anyway") << 4 << false << QString();
    }
    void folderWithoutWriteAccess() {
        QFETCH(int, d);
        QFETCH(bool, journalFolderClosed);
        QFETCH(QString, said);
        // Records to spare after the notes: the last note's delete moves a small part of it.
        const QByteArray before =
            noteFileBytes(4, {"a", "b", "c"}) + QByteArray(4 * RecordLength, '\0');
        QVERIFY(writeFileBytes(path_, before));
        // A state folder any user may make its folders in (root runs the test as nobody).
        const QByteArray oldState = qgetenv("XDG_STATE_HOME");
        const QString state =
            dir_.filePath(QStringLiteral("state-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(state));
        QCOMPARE(::chmod(QFile::encodeName(state).constData(), journalFolderClosed ? 0555 : 0777),
                 0);
        qputenv("XDG_STATE_HOME", QFile::encodeName(state));
        NoteFileResult r;
        {
            FileAccess guard(path_, 0644, journalFolderClosed ? 0755 : 0555);
            if (!guard.ok()) QSKIP("can not drop root's write access here");
            r = deleteNoteRecord(path_, 4, qint16(d));
        }
        qputenv("XDG_STATE_HOME", oldState);
        ::chmod(QFile::encodeName(state).constData(), 0755);
        if (said.isEmpty()) {
            QVERIFY2(r, qPrintable(r.error));
            QCOMPARE(fileBytes(path_), deletedInPlace(before, 4, d));
            return;
        }
        QVERIFY(!r);
        QVERIFY2(r.error.contains(said), qPrintable(r.error));
        QVERIFY2(r.error.contains("Permission denied"), qPrintable(r.error));
        QCOMPARE(fileBytes(path_), before);
        QVERIFY(!QFileInfo::exists(replacementPathFor(path_)));
        QVERIFY(writeHeaderCount(path_, 3));
    }

    // A new copy left by a commit that crashed before its rename, under its name or the one it
    // once had: reading leaves it, the next writable open removes it.
    void leftoverCopiesAreRemovedByTheNextWritableOpen() {
        const QByteArray bytes = patternedFile(3, Len, 17);
        QVERIFY(writeFileBytes(path_, bytes));
        const QStringList copies{replacementPathFor(path_), legacyReplacementPathFor(path_)};
        for (const QString& c : copies) QVERIFY(writeFileBytes(c, "half a copy"));
        QVERIFY(isKavrixCompanion(QFileInfo(replacementPathFor(path_)).fileName()));
        QVERIFY(QFileInfo(replacementPathFor(path_)).fileName().startsWith('.'));
        RecordFile f(path_, Len);
        QVERIFY(f.openReadOnly());
        for (const QString& c : copies) QVERIFY(QFileInfo::exists(c));
        QVERIFY(f.open());
        for (const QString& c : copies) QVERIFY(!QFileInfo::exists(c));
        QCOMPARE(fileBytes(path_), bytes);
    }

    void removedFolder() {
        RecordFile f(path_, Len);
        QVERIFY(f.open());
        QVERIFY(f.write(1, "first"));
        QVERIFY(QDir(folder_).removeRecursively());
        // The open file is gone with its folder: the write lands nowhere and must say so.
        QVERIFY(!f.write(2, "lost"));
        QVERIFY2(f.errorString().contains("removed"), qPrintable(f.errorString()));
        RecordBatch batch(f);
        batch.write(1, "a");
        batch.write(2, "b");
        QVERIFY(!batch.commit());
        QVERIFY(!batch.errorString().isEmpty());
        f.close();
        QVERIFY(!f.open());
        QVERIFY(!QFile::exists(path_));
    }

    void diskFullOnASingleWrite() {
        QVERIFY(writeFileBytes(path_, QByteArray(2 * Len, 'a')));
        RecordFile f(path_, Len);
        QVERIFY(f.open());
        FileSizeLimit limit(3 * Len);
        QVERIFY(f.write(3, QByteArray(Len, 'b')));
        QVERIFY(!f.write(4, QByteArray(Len, 'c')));
        QVERIFY2(f.errorString().contains("record 4"), qPrintable(f.errorString()));
    }

    // A single write that does not land whole, cut short by a full disk or not synced by a
    // failing one, puts back what was there: the failure names the file and the reason, and
    // nothing changed.
    void aFailedSingleWriteChangesNothing_data() {
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("room");  // bytes the file may grow to; 0 for no limit
        QTest::addColumn<QString>("reason");
        QTest::newRow("sync fails, record overwritten") << 2 << 0 << "Input/output error";
        QTest::newRow("sync fails, file extended") << 4 << 0 << "Input/output error";
        QTest::newRow("disk full in the middle of the record")
            << 4 << 3 * Len + Len / 2 << "File too large";
    }
    void aFailedSingleWriteChangesNothing() {
        QFETCH(int, record);
        QFETCH(int, room);
        QFETCH(QString, reason);
        const QByteArray before = patternedFile(3, Len, 5);
        QVERIFY(writeFileBytes(path_, before));
        RecordFile f(path_, Len);
        QVERIFY(f.open());
        {
            std::optional<FileSizeLimit> limit;
            if (room > 0)
                limit.emplace(rlim_t(room));
            else
                testing::failSyncs(0, 1);
            QVERIFY(!f.write(record, QByteArray(Len, 'n')));
            testing::failSyncs(0, 0);
        }
        QVERIFY2(f.errorString().contains(path_) && f.errorString().contains(reason),
                 qPrintable(f.errorString()));
        f.close();
        QCOMPARE(fileBytes(path_), before);
    }

    // Whichever sync fails, once or from then on, a note operation that reports a failure has
    // changed nothing, now or at the next open; one that reports success has made its change.
    void aReportedFailureMeansNothingChanged_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("failing");  // syncs that fail, from the first that does
        for (const char* op : {"save", "delete", "blank note", "header count"}) {
            QTest::addRow("%s, one sync fails", op) << QString(op) << 1;
            QTest::addRow("%s, every sync fails", op) << QString(op) << 1000;
        }
    }
    void aReportedFailureMeansNothingChanged() {
        QFETCH(QString, operation);
        QFETCH(int, failing);
        const QByteArray title = "changed";
        const auto run = [&](const QString& path) {
            if (operation == "save") return saveNoteRecord(path, 4, 3, &title, &title);
            if (operation == "delete") return deleteNoteRecord(path, 4, 2);
            if (operation == "blank note") return writeBlankNote(path, 5, "cat");
            return writeHeaderCount(path, 3);
        };
        const QByteArray before = noteFileBytes(4, {"a", "b", "c"});
        const QString expectedPath = folder_ + "/expected.kvx";
        QVERIFY(writeFileBytes(expectedPath, before));
        QVERIFY(run(expectedPath));
        const QByteArray after = fileBytes(expectedPath);
        QVERIFY(after != before);
        int failures = 0;
        for (int ok = 0; ok < 12; ++ok) {
            QVERIFY(writeFileBytes(path_, before));
            testing::failSyncs(ok, failing);
            const NoteFileResult r = run(path_);
            testing::failSyncs(0, 0);
            const QByteArray now = fileBytes(path_);
            // The next open recovers whatever a failure left to undo.
            RecordFile reopened(path_, RecordLength);
            QVERIFY(reopened.open());
            reopened.close();
            const QByteArray next = fileBytes(path_);
            const QString where = QStringLiteral("after %1 good syncs: %2").arg(ok).arg(r.error);
            if (r) {
                QVERIFY2(now == after && next == after, qPrintable(where));
                continue;
            }
            ++failures;
            // The file, its new copy beside it or its journal is named.
            QVERIFY2(r.error.contains(QFileInfo(path_).fileName()) || r.error.contains("journal"),
                     qPrintable(where));
            QVERIFY2(now == before && next == before, qPrintable(where));
            QVERIFY(!QFile::exists(replacementPathFor(path_)));
        }
        QVERIFY(failures > 0);
    }

    // Only regular files are record files, and no symbolic link is followed: a record file's
    // name that is anything else is refused by every way of opening or writing it, without
    // waiting on a FIFO; a journal's name that is anything else is replaced by a real journal
    // (or, for a folder, makes the batch fail). Either way nothing is read, created or changed
    // at the other end of a link.
    void onlyRegularFilesAndNoLinks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("recordLength");
        QTest::addColumn<bool>("atJournal");  // at the journal's name, else the file's
        QTest::addColumn<Stand>("stand");
        const int notes = RecordLength, categories = 35;
        QTest::newRow("note file: link to a file")
            << "notes.kvx" << notes << false << Stand::LinkToFile;
        QTest::newRow("note file: dangling link")
            << "notes.kvx" << notes << false << Stand::DanglingLink;
        QTest::newRow("note file: FIFO") << "notes.kvx" << notes << false << Stand::Fifo;
        QTest::newRow("note file: folder") << "notes.kvx" << notes << false << Stand::Folder;
        QTest::newRow("note file: device") << "notes.kvx" << notes << false << Stand::Device;
        QTest::newRow("category.log: link to a file")
            << "category.log" << categories << false << Stand::LinkToFile;
        QTest::newRow("category.log: dangling link")
            << "category.log" << categories << false << Stand::DanglingLink;
        QTest::newRow("journal: dangling link")
            << "notes.kvx" << notes << true << Stand::DanglingLink;
        QTest::newRow("journal: link to a file")
            << "notes.kvx" << notes << true << Stand::LinkToFile;
        QTest::newRow("journal: FIFO") << "notes.kvx" << notes << true << Stand::Fifo;
        QTest::newRow("journal: folder") << "notes.kvx" << notes << true << Stand::Folder;
        QTest::newRow("category.log journal: dangling link")
            << "category.log" << categories << true << Stand::DanglingLink;
    }
    void onlyRegularFilesAndNoLinks() {
        QFETCH(QString, name);
        QFETCH(int, recordLength);
        QFETCH(bool, atJournal);
        QFETCH(Stand, stand);
        // Each row in a folder of its own; the other end of a link lies in another folder.
        const QString tag =
            QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-");
        const QString here = folder_ + "/" + tag;
        QVERIFY(QDir().mkpath(here));
        const QString file = here + "/" + name;
        const QString journal = journalPathFor(file);
        QVERIFY(QDir().mkpath(journalFolder()));
        const QString spot = atJournal ? journal : file;
        const QString outside = dir_.filePath(tag + "-outside");
        QVERIFY(QDir().mkpath(outside));
        const QString target = outside + "/target";
        const QByteArray targetBytes = patternedFile(3, recordLength, 41);
        const QByteArray before = patternedFile(4, recordLength, 42);
        if (atJournal) QVERIFY(writeFileBytes(file, before));
        switch (stand) {
            case Stand::LinkToFile:
                QVERIFY(writeFileBytes(target, targetBytes));
                QVERIFY(QFile::link(target, spot));
                break;
            case Stand::DanglingLink:
                QVERIFY(QFile::link(target, spot));
                break;
            case Stand::Fifo:
                QCOMPARE(::mkfifo(QFile::encodeName(spot).constData(), 0644), 0);
                break;
            case Stand::Folder:
                QVERIFY(QDir().mkpath(spot));
                break;
            case Stand::Device:
                if (!QFile::exists("/dev/full")) QSKIP("no /dev/full");
                break;
        }
        const QString path = stand == Stand::Device ? QStringLiteral("/dev/full") : file;
        const QByteArray record(recordLength, 'w');

        RecordFile f(path, recordLength);
        if (!atJournal) {
            auto refused = [](const QString& error) {
                return error.contains("not a regular file") ? QString()
                                                            : QStringLiteral("said: ") + error;
            };
            QVERIFY(!f.open());
            QCOMPARE(refused(f.errorString()), QString());
            QVERIFY(!f.openReadOnly());
            QCOMPARE(refused(f.errorString()), QString());
            QVERIFY(!f.write(1, record));
            if (recordLength == RecordLength) {
                QString error;
                NoteRows rows;
                QVERIFY(!readNoteRows(path, 3, rows, &error));
                QCOMPARE(refused(error), QString());
                const NoteFileResult r = deleteNoteRecord(path, 3, 2);
                QVERIFY(!r);
                QCOMPARE(refused(r.error), QString());
                QVERIFY(!writeHeaderCount(path, 2));
            }
        } else {
            QVERIFY2(f.open(), qPrintable(f.errorString()));
            RecordBatch batch(f);
            batch.write(2, record);
            batch.write(6, record);  // past the end
            QByteArray after = before;
            after.replace(recordLength, recordLength, record);
            after += QByteArray(recordLength, '\0') + record;
            if (stand == Stand::Folder) {
                QVERIFY(!batch.commit());
                QVERIFY2(batch.errorString().contains("journal"), qPrintable(batch.errorString()));
                QCOMPARE(fileBytes(file), before);
                QVERIFY(QFileInfo(journal).isDir());
            } else {
                QVERIFY2(batch.commit(), qPrintable(batch.errorString()));
                QCOMPARE(fileBytes(file), after);
                QVERIFY(!QFileInfo::exists(journal) && !QFileInfo(journal).isSymLink());
            }
            f.close();
            QVERIFY(f.openReadOnly());
        }
        // Nothing appeared or changed at the other end.
        if (stand == Stand::LinkToFile) QCOMPARE(fileBytes(target), targetBytes);
        if (stand == Stand::DanglingLink) QVERIFY(!QFileInfo::exists(target));
        if (stand == Stand::LinkToFile || stand == Stand::DanglingLink)
            QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
                     stand == Stand::LinkToFile ? 1 : 0);
        if (!atJournal && stand != Stand::Device) QVERIFY(!QFile::exists(journal));
    }

    // A delete that moves most records writes the new file beside the old one and renames it
    // into place: the file keeps its mode, and a record file open on it goes on with the new one.
    void deleteByANewCopyKeepsModeAndHandle() {
        const QByteArray before = patternedFile(12, RecordLength, 13);
        QVERIFY(writeFileBytes(path_, before));
        QVERIFY(QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner));
        const QByteArray after = deletedInPlace(before, 12, 2);
        RecordFile f(path_, RecordLength);
        QVERIFY(f.open());
        {
            RecordBatch batch(f);
            batch.shiftDown(2, 12);
            QByteArray h = before.left(RecordLength);
            setRecordNumber(h, 11);
            batch.write(1, h);
            QVERIFY2(batch.commit(), qPrintable(batch.errorString()));
        }
        QCOMPARE(fileBytes(path_), after);
        QCOMPARE(f.read(2), after.mid(RecordLength, RecordLength));
        QVERIFY(f.write(5, QByteArray(RecordLength, 'n')));
        f.close();
        QCOMPARE(fileBytes(path_).mid(4 * RecordLength, RecordLength),
                 QByteArray(RecordLength, 'n'));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path_).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
        QVERIFY(!QFileInfo::exists(replacementPathFor(path_)));
    }

    // A note file with a second name (a hard link) is changed in place, through the journal:
    // both names still name one file, and it holds the delete.
    void aFileWithTwoNamesIsChangedInPlace() {
        const QByteArray before = patternedFile(8, RecordLength, 16);
        QVERIFY(writeFileBytes(path_, before));
        const QString second = QDir(folder_).filePath("second name.kvx");
        QFile::remove(second);
        QCOMPARE(
            ::link(QFile::encodeName(path_).constData(), QFile::encodeName(second).constData()), 0);
        QVERIFY(deleteNoteRecord(path_, 8, 2));
        QCOMPARE(fileBytes(path_), deletedInPlace(before, 8, 2));
        QCOMPARE(fileBytes(second), fileBytes(path_));
        struct stat a {
        }, b{};
        QCOMPARE(::stat(QFile::encodeName(path_).constData(), &a), 0);
        QCOMPARE(::stat(QFile::encodeName(second).constData(), &b), 0);
        QCOMPARE(a.st_ino, b.st_ino);
        QVERIFY(!QFile::exists(journalPathFor(path_)));
    }

    // A record file opened before another one replaced the file may not commit into the old
    // file: no journal of it may be left beside the new one.
    void aFileReplacedMeanwhileIsNotWritten() {
        const QByteArray before = patternedFile(6, RecordLength, 14);
        QVERIFY(writeFileBytes(path_, before));
        RecordFile stale(path_, RecordLength);
        QVERIFY(stale.open());
        QVERIFY(deleteNoteRecord(path_, 6, 2));
        const QByteArray now = fileBytes(path_);
        RecordBatch batch(stale);
        batch.write(3, QByteArray(RecordLength, 's'));
        batch.write(4, QByteArray(RecordLength, 't'));
        QVERIFY(!batch.commit());
        QVERIFY2(batch.errorString().contains("replaced"), qPrintable(batch.errorString()));
        QVERIFY(!stale.write(3, QByteArray(RecordLength, 's')));
        QVERIFY(!QFile::exists(journalPathFor(path_)));
        QCOMPARE(fileBytes(path_), now);
    }

    // Whatever stands at the new copy's name: a file or a link left there is removed (a link
    // is never followed), a folder makes the delete fail with the file unchanged.
    void somethingAtTheNewCopysName_data() {
        QTest::addColumn<int>("stand");
        QTest::newRow("a leftover copy") << 0;
        QTest::newRow("a link to a file elsewhere") << 1;
        QTest::newRow("a dangling link") << 2;
        QTest::newRow("a folder") << 3;
    }
    void somethingAtTheNewCopysName() {
        QFETCH(int, stand);
        const QByteArray before = patternedFile(6, RecordLength, 15);
        QVERIFY(writeFileBytes(path_, before));
        const QString copy = replacementPathFor(path_);
        const QString target = QDir(folder_).filePath("elsewhere");
        const QByteArray targetBytes = "not a note file";
        QFile::remove(target);
        if (stand == 0) QVERIFY(writeFileBytes(copy, "half a copy"));
        if (stand == 1) {
            QVERIFY(writeFileBytes(target, targetBytes));
            QVERIFY(QFile::link(target, copy));
        }
        if (stand == 2) QVERIFY(QFile::link(target, copy));
        if (stand == 3) QVERIFY(QDir().mkpath(copy));
        const NoteFileResult r = deleteNoteRecord(path_, 6, 2);
        if (stand == 3) {
            QVERIFY(!r);
            QVERIFY2(r.error.contains("not a regular file"), qPrintable(r.error));
            QCOMPARE(fileBytes(path_), before);
            QVERIFY(QDir().rmdir(copy));
        } else {
            QVERIFY2(r, qPrintable(r.error));
            QCOMPARE(fileBytes(path_), deletedInPlace(before, 6, 2));
            QVERIFY(!QFileInfo::exists(copy) && !QFileInfo(copy).isSymLink());
            QVERIFY(QFileInfo(path_).isFile() && !QFileInfo(path_).isSymLink());
        }
        if (stand == 1) QCOMPARE(fileBytes(target), targetBytes);
        if (stand == 2) QVERIFY(!QFileInfo::exists(target));
        QVERIFY(!QFile::exists(journalPathFor(path_)));
    }

    // The journal itself does not fit: nothing is changed and nothing left behind.
    void diskFullWhileJournalling() {
        const int records = 20;
        const QByteArray before = patternedFile(records, RecordLength, 11);
        QVERIFY(writeFileBytes(path_, before));
        {
            FileSizeLimit limit(5 * RecordLength);
            const NoteFileResult r = deleteNoteRecord(path_, records, 2);
            QVERIFY(!r);
            QVERIFY2(r.error.contains("journal"), qPrintable(r.error));
        }
        QCOMPARE(fileBytes(path_), before);
        QVERIFY(!QFile::exists(journalPathFor(path_)));
        // The new copy, which did not fit first, is not left behind either.
        QVERIFY(!QFileInfo::exists(replacementPathFor(path_)));
    }

    // The journal fits but the file can not grow: the batch fails. The file is put back at
    // once where possible, else at the next open, which the journal allows.
    void diskFullWhileApplying() {
        const QByteArray before = patternedFile(3, Len, 12);
        QVERIFY(writeFileBytes(path_, before));
        RecordFile f(path_, Len);
        QVERIFY(f.open());
        {
            FileSizeLimit limit(4 * Len);
            RecordBatch batch(f);
            batch.write(2, QByteArray(Len, 'x'));
            batch.write(4, QByteArray(Len, 'y'));
            batch.write(5, QByteArray(Len, 'z'));
            QVERIFY(!batch.commit());
            QVERIFY2(batch.errorString().contains("record 5"), qPrintable(batch.errorString()));
        }
        f.close();
        QVERIFY(f.open());
        QCOMPARE(fileBytes(path_), before);
        QVERIFY(!QFile::exists(journalPathFor(path_)));
    }
};

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_record_file.moc"
