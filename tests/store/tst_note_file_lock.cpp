// One writer per note file: the writer lock shuts out the writes of every other process, lets
// the holder's own batches through, and never holds up a reader.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "cli_run.h"
#include "store/note_file.h"
#include "store/note_file_lock.h"
#include "store/note_table.h"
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

const QList<QByteArray> Titles{"b", "a", "c"};
const QByteArray Listed = "3\ta\n2\tb\n4\tc\n";
}  // namespace

class TestNoteFileLock : public QObject {
    Q_OBJECT
  private:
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
        QVERIFY(QFile::link(target, lockPathFor(path_)));
        QString error;
        const auto lock = NoteFileLock::acquireExclusive(path_, &error);
        QVERIFY2(lock, qPrintable(error));
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(!QFileInfo(lockPathFor(path_)).isSymLink());
        QCOMPARE(runChild({"acquire"}, path_).status, 3);
    }

    // A folder that can not take the lock file: no lock, and nobody else is said to hold one.
    void noLockWithoutWriteAccessToTheFolder() {
        FileAccess guard(path_, 0644, 0555);
        if (!guard.ok()) QSKIP("can not drop root's write access here");
        QString error;
        QVERIFY(!NoteFileLock::acquireExclusive(path_, &error));
        QVERIFY2(error.contains("lock file") && error.contains("Permission denied"),
                 qPrintable(error));
        QVERIFY(!NoteFileLock::isLockedByOther(path_));
    }
};

QTEST_GUILESS_MAIN(TestNoteFileLock)
#include "tst_note_file_lock.moc"
