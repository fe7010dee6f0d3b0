// One writer per note file: the writer lock shuts out the writes of every other process, lets
// the holder's own batches through, and never holds up a reader.

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "cli_run.h"
#include "crash_at.h"
#include "store/note_file.h"
#include "store/note_file_lock.h"
#include "store/note_table.h"
#include "store/record_file.h"
#include "store/store_paths.h"
#include "store_test_util.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
struct ChildRun {
    int status = -1;
    QByteArray err;
};

// Runs the lock child with `args`, the note file put in as its second argument.
ChildRun runChild(QStringList args, const QString& path) {
    args.insert(1, path);
    QProcess p;
    p.start(QStringLiteral(KAVRIX_LOCK_CHILD), args);
    ChildRun r;
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) return r;
    r.status = p.exitCode();
    r.err = p.readAllStandardError();
    return r;
}

// A child process that holds the lock until it is let go or killed.
class Holder {
  public:
    explicit Holder(const QString& path) {
        p_.start(QStringLiteral(KAVRIX_LOCK_CHILD), {"hold", path});
        if (p_.waitForReadyRead(30000)) answer_ = p_.readLine().trimmed();
    }
    ~Holder() { letGo(); }
    bool holds() const { return answer_ == "held"; }
    void letGo() {
        p_.closeWriteChannel();
        p_.waitForFinished(30000);
    }
    void kill() {
        p_.kill();
        p_.waitForFinished(30000);
    }

  private:
    QProcess p_;
    QByteArray answer_;
};

quint64 inodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
}

// Puts a new file with `bytes` in place of `path` by rename, as a file-sync engine does.
bool replaceByRename(const QString& path, const QByteArray& bytes) {
    const QString temp = QFileInfo(path).absolutePath() + "/.syncing.tmp";
    return writeFileBytes(temp, bytes) &&
           ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0;
}

const QList<QByteArray> Titles{"b", "a", "c"};
const QByteArray Listed = "3\ta\n2\tb\n4\tc\n";
}  // namespace

class TestNoteFileLock : public QObject {
    Q_OBJECT
  private:
    PrivateStateFolders state_;
    QTemporaryDir dir_;
    QString path_;
    QByteArray before_;

    void listsAsBefore() {
        const CliRun r = runCli({"list", path_});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.out, Listed);
        NoteRows rows;
        QString error;
        QVERIFY2(readNoteRows(path_, 4, rows, &error), qPrintable(error));
        QCOMPARE(rows.count(), 3);
    }

  private slots:
    void init() {
        path_ = dir_.filePath(QStringLiteral("%1.kvx").arg(QTest::currentTestFunction()));
        before_ = noteFileBytes(4, Titles);
        QVERIFY(writeFileBytes(path_, before_));
    }

    // This process holds the lock; what another process tries.
    void anotherProcessWhileThisOneHolds_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("takes the lock too") << QStringList{"acquire"} << 3;
        QTest::newRow("a batch") << QStringList{"delete", "4", "2"} << 1;
        QTest::newRow("a single write") << QStringList{"write"} << 1;
        QTest::newRow("asks whether another holds it") << QStringList{"locked"} << 0;
    }
    void anotherProcessWhileThisOneHolds() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QString error;
        const auto lock = NoteFileLock::acquireExclusive(path_, &error);
        QVERIFY2(lock, qPrintable(error));
        const ChildRun r = runChild(args, path_);
        QCOMPARE(r.status, status);
        if (status != 0)
            QVERIFY2(r.err.contains("open for changes in another window or program"),
                     r.err.constData());
        QCOMPARE(fileBytes(path_), before_);
        listsAsBefore();
    }

    // The holder works on its file as usual; a second window of its own is refused.
    void theHolderWritesAndReadersRead() {
        QString error;
        auto lock = NoteFileLock::acquireExclusive(path_, &error);
        QVERIFY2(lock, qPrintable(error));
        QVERIFY(QFileInfo(lockPathFor(path_)).isFile());
        QVERIFY(!NoteFileLock::isLockedByOther(path_));
        QVERIFY(!NoteFileLock::acquireExclusive(path_, &error));
        QVERIFY2(error.contains("open for changes in another window or program"),
                 qPrintable(error));

        listsAsBefore();
        const QByteArray title = "renamed";
        const QByteArray body = "body";
        QVERIFY(saveNoteRecord(path_, 4, 3, &title, &body));
        const NoteFileResult deleted = deleteNoteRecord(path_, 4, 2);
        QVERIFY2(deleted, qPrintable(deleted.error));
        QCOMPARE(runCli({"list", path_}).out, QByteArray("3\tc\n2\trenamed\n"));
        // The delete put a new file in place of the old one: the lock still holds for it.
        QCOMPARE(runChild({"acquire"}, path_).status, 3);
        QCOMPARE(runChild({"write"}, path_).status, 1);
        QVERIFY(!NoteFileLock::isLockedByOther(path_));
        QVERIFY(writeHeaderCount(path_, 3));

        lock->release();
        QVERIFY(!QFileInfo::exists(lockPathFor(path_)));
        QCOMPARE(runChild({"acquire"}, path_).status, 0);
    }

    // Another process holds the lock: this one can not write, and can still read.
    void whileAnotherProcessHolds() {
        Holder other(path_);
        QVERIFY(other.holds());
        QVERIFY(NoteFileLock::isLockedByOther(path_));
        QString error;
        QVERIFY(!NoteFileLock::acquireExclusive(path_, &error));
        QVERIFY2(error.contains("open for changes in another window or program"),
                 qPrintable(error));
        const NoteFileResult deleted = deleteNoteRecord(path_, 4, 2);
        QVERIFY(!deleted);
        QVERIFY2(deleted.error.contains("Nothing was written"), qPrintable(deleted.error));
        QVERIFY(!writeHeaderCount(path_, 2));
        QCOMPARE(fileBytes(path_), before_);
        listsAsBefore();

        other.letGo();
        QVERIFY(!NoteFileLock::isLockedByOther(path_));
        QVERIFY(NoteFileLock::acquireExclusive(path_, &error));
    }

    // A holder that dies leaves its lock file, and no lock.
    void aKilledHolderLeavesNoLock() {
        Holder other(path_);
        QVERIFY(other.holds());
        other.kill();
        QVERIFY(QFileInfo::exists(lockPathFor(path_)));
        QVERIFY(!NoteFileLock::isLockedByOther(path_));
        QString error;
        QVERIFY2(NoteFileLock::acquireExclusive(path_, &error), qPrintable(error));
        QVERIFY(deleteNoteRecord(path_, 4, 2));
    }

    // The lock file is made like the store's other files: never through a link.
    void aLinkInPlaceOfTheLockFileIsNotFollowed() {
        const QString target = dir_.filePath("elsewhere");
        QVERIFY(QDir().mkpath(lockFolder()));
        QVERIFY(QFile::link(target, lockPathFor(path_)));
        QString error;
        const auto lock = NoteFileLock::acquireExclusive(path_, &error);
        QVERIFY2(lock, qPrintable(error));
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(!QFileInfo(lockPathFor(path_)).isSymLink());
        QCOMPARE(runChild({"acquire"}, path_).status, 3);
    }

    // The lock lives in the runtime folder, not beside the note file: a folder without write
    // access still lets the file be locked, and nothing of the lock lies in the library.
    void theLockIsNotInTheLibrary() {
        const QString folder = dir_.filePath("read-only");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/notes.kvx";
        QVERIFY(writeFileBytes(path, before_));
        // State and runtime folders any user may make folders in (root runs this as nobody).
        const QString open = dir_.filePath("open-state");
        QVERIFY(QDir().mkpath(open));
        QCOMPARE(::chmod(QFile::encodeName(open).constData(), 0777), 0);
        const QByteArray oldState = qgetenv("XDG_STATE_HOME");
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_STATE_HOME", QFile::encodeName(open));
        qunsetenv("XDG_RUNTIME_DIR");
        {
            FileAccess guard(path, 0644, 0555);
            if (guard.ok()) {
                QString error;
                auto lock = NoteFileLock::acquireExclusive(path, &error);
                QVERIFY2(lock, qPrintable(error));
                QVERIFY(lockPathFor(path).startsWith(open + "/kavrix/locks/"));
                QVERIFY(!NoteFileLock::acquireExclusive(path, &error));
                QVERIFY(lock->stillHolds());
                QCOMPARE(
                    QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                    QStringList{"notes.kvx"});
            }
        }
        qputenv("XDG_STATE_HOME", oldState);
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
    }

    // A lock folder that can not be made: no lock, and nobody else is said to hold one.
    void noLockWhenTheLockFolderCanNotBeMade() {
        QVERIFY(QDir(lockFolder()).removeRecursively());
        QVERIFY(QDir().mkpath(QFileInfo(lockFolder()).path()));
        QVERIFY(writeFileBytes(lockFolder(), "not a folder"));
        QString error;
        QVERIFY(!NoteFileLock::acquireExclusive(path_, &error));
        QVERIFY2(error.contains("lock file") && error.contains("Not a directory"),
                 qPrintable(error));
        QVERIFY(!NoteFileLock::isLockedByOther(path_));
        QVERIFY(QFile::remove(lockFolder()));
    }

    // A file-sync engine removes what it does not know beside the note file, and its other
    // machine never gets a lock: neither touches the lock. Should the lock file itself be
    // removed, the holder notices and takes it again.
    void removalsFromOutsideDoNotLoseTheLock() {
        QString error;
        auto lock = NoteFileLock::acquireExclusive(path_, &error);
        QVERIFY2(lock, qPrintable(error));
        const QString name = QFileInfo(path_).fileName();
        for (const QString& f : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden))
            if (f != name && (f.startsWith(name) || f.startsWith("." + name)))
                QVERIFY(QFile::remove(dir_.filePath(f)));
        QVERIFY(lock->stillHolds());
        QCOMPARE(runChild({"acquire"}, path_).status, 3);

        QVERIFY(QFile::remove(lockPathFor(path_)));
        QVERIFY(!lock->stillHolds());
        QVERIFY2(lock->relock(&error), qPrintable(error));
        QVERIFY(lock->stillHolds());
        QCOMPARE(runChild({"acquire"}, path_).status, 3);
        QCOMPARE(runChild({"write"}, path_).status, 1);
        QCOMPARE(fileBytes(path_), before_);
    }

    // The lock belongs to the file: a second name of it (a hard link) finds the same lock.
    void aHardLinkSharesTheLock() {
        const QString second = dir_.filePath("second name.kvx");
        QFile::remove(second);
        QCOMPARE(
            ::link(QFile::encodeName(path_).constData(), QFile::encodeName(second).constData()), 0);
        QString error;
        {
            auto lock = NoteFileLock::acquireExclusive(path_, &error);
            QVERIFY2(lock, qPrintable(error));
            QCOMPARE(lockPathFor(second), lockPathFor(path_));
            QVERIFY(!NoteFileLock::acquireExclusive(second, &error));
            QVERIFY2(error.contains("open for changes in another window or program"),
                     qPrintable(error));
            QCOMPARE(runChild({"acquire"}, second).status, 3);
            QCOMPARE(runChild({"write"}, second).status, 1);
            QCOMPARE(runChild({"locked"}, second).status, 0);
        }
        {
            Holder other(second);
            QVERIFY(other.holds());
            QVERIFY(NoteFileLock::isLockedByOther(path_));
            QVERIFY(!NoteFileLock::acquireExclusive(path_, &error));
            QVERIFY(!writeHeaderCount(path_, 2));
        }
        QCOMPARE(fileBytes(path_), before_);
        QVERIFY(NoteFileLock::acquireExclusive(second, &error));
    }

    // A batch that puts a new copy in place of the file carries the lock over to it: the lock
    // keeps holding the file its path names, and the old file's lock file goes.
    void theLockFollowsANewCopy() {
        QString error;
        auto lock = NoteFileLock::acquireExclusive(path_, &error);
        QVERIFY2(lock, qPrintable(error));
        const quint64 inode = inodeOf(path_);
        const QString oldLockFile = lockPathFor(path_);
        const NoteFileResult deleted = deleteNoteRecord(path_, 4, 2);  // most records move
        QVERIFY2(deleted, qPrintable(deleted.error));
        QVERIFY(inodeOf(path_) != inode);
        QVERIFY(lock->stillHolds());
        QVERIFY(!QFileInfo::exists(oldLockFile));
        QVERIFY(QFileInfo::exists(lockPathFor(path_)));
        QVERIFY(!NoteFileLock::isLockedByOther(path_));
        QCOMPARE(runChild({"acquire"}, path_).status, 3);
        QCOMPARE(runChild({"locked"}, path_).status, 0);
        QVERIFY(writeHeaderCount(path_, 3));
        lock->release();
        QVERIFY(!QFileInfo::exists(lockPathFor(path_)));
        QCOMPARE(runChild({"acquire"}, path_).status, 0);
    }

    // Something outside puts another file in place of the note file: the holder notices, and
    // takes the lock of the new file unless another window got it first.
    void anOutsideReplaceIsNoticed_data() {
        QTest::addColumn<bool>("anotherTakesIt");
        QTest::newRow("nobody else takes the new file") << false;
        QTest::newRow("another window takes the new file") << true;
    }
    void anOutsideReplaceIsNoticed() {
        QFETCH(bool, anotherTakesIt);
        QString error;
        auto lock = NoteFileLock::acquireExclusive(path_, &error);
        QVERIFY2(lock, qPrintable(error));
        QVERIFY(replaceByRename(path_, before_));
        QVERIFY(!lock->stillHolds());
        if (anotherTakesIt) {
            Holder other(path_);
            QVERIFY(other.holds());
            QVERIFY(!lock->relock(&error));
            QVERIFY2(error.contains("open for changes in another window or program"),
                     qPrintable(error));
            QVERIFY(!lock->stillHolds());
            QVERIFY(NoteFileLock::isLockedByOther(path_));
            QVERIFY(!writeHeaderCount(path_, 2));
        } else {
            QVERIFY2(lock->relock(&error), qPrintable(error));
            QVERIFY(lock->stillHolds());
            QCOMPARE(runChild({"acquire"}, path_).status, 3);
            QVERIFY(writeHeaderCount(path_, 3));
        }
    }

    // A file that is not there yet is locked by its name, and nothing is made: once the
    // holder's record file makes it, the lock is the file's.
    void aFileNotThereYetIsLockedByName() {
        const QString path = dir_.filePath("not yet.kvx");
        QString error;
        {
            const auto probe = NoteFileLock::acquireExclusive(path, &error);
            QVERIFY2(probe, qPrintable(error));
        }
        QVERIFY(!QFileInfo::exists(path));
        auto lock = NoteFileLock::acquireExclusive(path, &error);
        QVERIFY2(lock, qPrintable(error));
        QVERIFY(lock->stillHolds());
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(runChild({"acquire"}, path).status, 3);
        QCOMPARE(runChild({"locked"}, path).status, 0);
        QVERIFY(!NoteFileLock::acquireExclusive(path, &error));

        QVERIFY(writeHeaderCount(path, 1));  // makes the file
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(lock->stillHolds());
        QVERIFY(QFileInfo::exists(lockPathFor(path)));
        QCOMPARE(runChild({"acquire"}, path).status, 3);
        QCOMPARE(runChild({"write"}, path).status, 1);
        lock->release();
        QVERIFY(!QFileInfo::exists(lockPathFor(path)));
        QCOMPARE(QDir(lockFolder()).entryList({"name-*"}, QDir::Files), QStringList());
        QCOMPARE(runChild({"acquire"}, path).status, 0);
    }

    // The lock file of the earlier kind, beside the note file, is removed: it locks nothing.
    void theEarlierLockFileIsRemoved() {
        const QString earlier = path_ + "-lock";
        QVERIFY(writeFileBytes(earlier, {}));
        QString error;
        const auto lock = NoteFileLock::acquireExclusive(path_, &error);
        QVERIFY2(lock, qPrintable(error));
        QVERIFY(!QFileInfo::exists(earlier));
    }

    // An unfinished change of a file that another process holds for changes is that process's
    // to settle: a writable open here leaves it (and can not write); once the holder is gone,
    // the next writable open undoes it.
    void aPendingChangeIsLeftToTheHolder() {
        const QByteArray before = patternedFile(40, RecordLength, 81);
        QVERIFY(writeFileBytes(path_, before));
        int steps = 0;
        testing::setRecordFileStepHook([&](int s) { steps = s; });
        QVERIFY(deleteNoteRecord(path_, 40, 38));
        testing::setRecordFileStepHook({});
        QVERIFY(writeFileBytes(path_, before));
        QVERIFY(crashAt(steps - 3, [&] { deleteNoteRecord(path_, 40, 38); }));
        const QByteArray crashed = fileBytes(path_);
        QVERIFY(crashed != before);
        {
            Holder other(path_);
            QVERIFY(other.holds());
            RecordFile f(path_, RecordLength);
            QVERIFY2(f.open(), qPrintable(f.errorString()));
            QVERIFY(f.unfinishedChangePending());
            QVERIFY(!f.write(2, QByteArray(RecordLength, 'w')));
            f.close();
            QCOMPARE(fileBytes(path_), crashed);
            QVERIFY(recoverRecordFile(path_));
            QCOMPARE(fileBytes(path_), crashed);
        }
        RecordFile f(path_, RecordLength);
        QVERIFY(f.open());
        QVERIFY(!f.unfinishedChangePending());
        f.close();
        QCOMPARE(fileBytes(path_), before);
    }
};

QTEST_GUILESS_MAIN(TestNoteFileLock)
#include "tst_note_file_lock.moc"
