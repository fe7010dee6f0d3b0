// One commit over two record files (a note file and its category list): a crash at any step
// leaves both old or both new, whichever of the two is opened first afterwards.

#include <sys/resource.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>

#include "crash_at.h"
#include "pair_commit.h"
#include "store/note_table.h"
#include "store/record_file.h"
#include "store/store_paths.h"
#include "store_test_util.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// The journals, group journals and scratch files left for the files below `dir`.
QStringList leftovers(const QString& dir) {
    return storeLeftovers(dir);
}

struct Pair {
    QByteArray notes, categories;
    bool operator==(const Pair& o) const { return notes == o.notes && categories == o.categories; }
};
}  // namespace

class TestGroupCommit : public QObject {
    Q_OBJECT
  private:
    PrivateStateFolders state_;
    QTemporaryDir dir_;
    QString folder_, notes_, categories_;
    Pair before_, after_;

    void reset() {
        QVERIFY(writeFileBytes(notes_, before_.notes));
        QVERIFY(writeFileBytes(categories_, before_.categories));
        for (const QString& f : leftovers(folder_)) QFile::remove(f);
    }
    Pair now() const { return {fileBytes(notes_), fileBytes(categories_)}; }
    QString describe(const Pair& p) const {
        if (p == before_) return "both old";
        if (p == after_) return "both new";
        return QStringLiteral("notes %1, categories %2")
            .arg(p.notes == before_.notes  ? "old"
                 : p.notes == after_.notes ? "new"
                                           : "mixed",
                 p.categories == before_.categories  ? "old"
                 : p.categories == after_.categories ? "new"
                                                     : "mixed");
    }

    // Opens one of the two files as the program or kavrix-cli would next time. The read-only
    // ways read it as it is and change nothing (checked here); the next writable open of that
    // file then settles both.
    bool reopenOne(int how) {
        switch (how % 4) {
            case 0: {
                RecordFile f(notes_, RecordLength);
                return f.open();
            }
            case 1: {
                RecordFile f(categories_, PairCategoryLength);
                return f.open();
            }
            default:
                break;
        }
        const Pair bytes = now();
        const QStringList left = leftovers(folder_);
        bool read = false;
        if (how % 4 == 2) {
            NoteRows rows;
            read = readNoteRows(notes_, 5, rows, nullptr);
        } else {
            RecordFile f(categories_, PairCategoryLength);
            read = f.openReadOnly();
        }
        if (!read || !(now() == bytes) || leftovers(folder_) != left) {
            qWarning("reading changed a file, or failed");
            return false;
        }
        RecordFile f(how % 4 == 2 ? notes_ : categories_,
                     how % 4 == 2 ? RecordLength : PairCategoryLength);
        return f.open();
    }

    // After a crash at step k: opening either file alone settles both; opening the other then
    // changes nothing, and nothing is left behind.
    void checkAfterCrash(int k, int& olds, int& news) {
        QVERIFY2(reopenOne(k), qPrintable(QStringLiteral("reopening after step %1").arg(k)));
        const Pair settled = now();
        QVERIFY2(
            settled == before_ || settled == after_,
            qPrintable(QStringLiteral("a crash at step %1 left %2").arg(k).arg(describe(settled))));
        QVERIFY(reopenOne(k + 1));
        QVERIFY(now() == settled);
        QCOMPARE(leftovers(folder_), QStringList());
        (settled == before_ ? olds : news)++;
    }

    // Crashes the commit after the notes were changed, with the group journal in place.
    bool crashInTheMiddle(QString& group) {
        for (int k = 1;; ++k) {
            reset();
            QString error;
            if (!crashAt(k, [&] { commitPair(notes_, categories_, &error); })) return false;
            const QStringList groups = leftovers(folder_).filter(".group");
            if (groups.isEmpty() || fileBytes(notes_) == before_.notes) continue;
            group = groups.first();
            return true;
        }
    }

  private slots:
    void init() {
        folder_ = dir_.filePath(QTest::currentTestFunction());
        QVERIFY(QDir().mkpath(folder_ + "/notes Library"));
        notes_ = folder_ + "/notes.kvx";
        categories_ = folder_ + "/notes Library/category.log";
        before_ = {patternedFile(7, RecordLength, 51), patternedFile(5, PairCategoryLength, 52)};
        reset();
        QString error;
        QVERIFY2(commitPair(notes_, categories_, &error), qPrintable(error));
        after_ = now();
        QVERIFY(after_.notes != before_.notes && after_.categories != before_.categories);
        QCOMPARE(after_.categories.size(), 9 * PairCategoryLength);
        QCOMPARE(leftovers(folder_), QStringList());
        reset();
    }

    // A crash simulated in this process at every step; the write it interrupts is left half
    // done.
    void crashAtEveryStep() {
        int olds = 0, news = 0, k = 1;
        for (;; ++k) {
            reset();
            QString error;
            if (!crashAt(k, [&] { commitPair(notes_, categories_, &error); })) break;
            checkAfterCrash(k, olds, news);
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY(now() == after_);
        qInfo("%d steps; the crashes left both old %d times, both new %d times", k - 1, olds, news);
        QVERIFY2(olds > 0 && news > 0, "the crashes should fall both before and after the change");
        QVERIFY2(k > 20, "too few steps to say much");
    }

    // The same with real deaths: a child doing the commit is killed at every step.
    void childKilledAtEveryStep() {
        int olds = 0, news = 0, k = 1;
        for (;; ++k) {
            reset();
            QProcess child;
            child.start(QStringLiteral(KAVRIX_CRASH_CHILD),
                        {"--pair", notes_, categories_, QString::number(k)});
            QVERIFY(child.waitForFinished(60000));
            if (child.exitStatus() == QProcess::NormalExit) {
                QCOMPARE(child.exitCode(), 0);
                break;
            }
            checkAfterCrash(k, olds, news);
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY(now() == after_);
        qInfo("%d steps; the kills left both old %d times, both new %d times", k - 1, olds, news);
        QVERIFY2(olds > 0 && news > 0, "the kills should fall both before and after the change");
        QVERIFY2(k > 20, "too few steps to say much");
    }

    // A crash while undoing a crashed group commit: the next open still finishes the job.
    void crashDuringTheGroupsRecovery() {
        int checked = 0;
        for (int k = 1;; ++k) {
            reset();
            QString error;
            if (!crashAt(k, [&] { commitPair(notes_, categories_, &error); })) break;
            const Pair crashed = now();
            const QStringList left = leftovers(folder_);
            QMap<QString, QByteArray> saved;
            for (const QString& f : left) saved[f] = fileBytes(f);
            QVERIFY(reopenOne(0));
            const Pair settled = now();
            for (int m = 1;; ++m) {
                QVERIFY(writeFileBytes(notes_, crashed.notes));
                QVERIFY(writeFileBytes(categories_, crashed.categories));
                for (const QString& f : leftovers(folder_)) QFile::remove(f);
                for (auto it = saved.begin(); it != saved.end(); ++it)
                    QVERIFY(writeFileBytes(it.key(), it.value()));
                if (!crashAt(m, [&] { reopenOne(m); })) break;
                QVERIFY(reopenOne(m + 1));
                QVERIFY2(now() == settled,
                         qPrintable(QStringLiteral("crash at %1, then at %2 of the recovery: %3")
                                        .arg(k)
                                        .arg(m)
                                        .arg(describe(now()))));
                QVERIFY(reopenOne(m + 2));
                QCOMPARE(leftovers(folder_), QStringList());
                ++checked;
            }
        }
        qInfo("%d crashes during a recovery checked", checked);
        QVERIFY(checked > 10);
    }

    // A write that fails part way (the category list can not grow once the group journal is
    // there): both files are put back at once, and nothing is left behind.
    void failureWhileApplyingLeavesBothAsTheyWere() {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        bool limited = false;
        testing::setRecordFileStepHook([&](int) {
            if (limited || leftovers(folder_).filter(".group").isEmpty()) return;
            rlimit lim = old;
            lim.rlim_cur = rlim_t(before_.categories.size());
            ::setrlimit(RLIMIT_FSIZE, &lim);
            limited = true;
        });
        QString error;
        const bool committed = commitPair(notes_, categories_, &error);
        testing::setRecordFileStepHook({});
        ::setrlimit(RLIMIT_FSIZE, &old);
        QVERIFY(limited);
        QVERIFY(!committed);
        QVERIFY2(error.contains("left as they were"), qPrintable(error));
        QVERIFY(now() == before_);
        QCOMPARE(leftovers(folder_), QStringList());
    }

    // A member's journal whose group journal is gone, or belongs to another commit, is left
    // over and is never applied: the file stays as the crash left it.
    void memberJournalWithoutItsGroupIsDropped_data() {
        QTest::addColumn<bool>("otherCommit");
        QTest::newRow("group journal gone") << false;
        QTest::newRow("group journal of another commit") << true;
    }
    void memberJournalWithoutItsGroupIsDropped() {
        QFETCH(bool, otherCommit);
        QString group;
        QVERIFY(crashInTheMiddle(group));
        const QByteArray firstGroup = fileBytes(group);
        QVERIFY(crashInTheMiddle(group));
        if (otherCommit)
            QVERIFY(writeFileBytes(group, firstGroup));  // same files, another token
        else
            QVERIFY(QFile::remove(group));
        const Pair crashed = now();
        QVERIFY(crashed.notes != before_.notes);
        QVERIFY(reopenOne(0));
        QVERIFY(reopenOne(1));
        QVERIFY(now() == crashed);
        QStringList left = leftovers(folder_);
        if (otherCommit) QCOMPARE(left.removeAll(group), 1);  // not ours to remove
        QCOMPARE(left, QStringList());
    }

    // A member replaced outside after the crash (a file-sync engine put a file in its place):
    // its journal is set aside and the file left as it is; the other member is still undone,
    // and nothing else is left behind.
    void memberReplacedOutsideIsSetAside() {
        QString group;
        QVERIFY(crashInTheMiddle(group));
        const Pair crashed = now();
        const QString synced = folder_ + "/notes Library/.synced.tmp";
        QVERIFY(writeFileBytes(synced, crashed.categories));
        QCOMPARE(::rename(QFile::encodeName(synced).constData(),
                          QFile::encodeName(categories_).constData()),
                 0);
        takeUnappliedJournals();
        RecordFile f(notes_, RecordLength);
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        f.close();
        QCOMPARE(fileBytes(notes_), before_.notes);
        QCOMPARE(fileBytes(categories_), crashed.categories);
        QCOMPARE(f.unappliedJournals().size(), 1);
        QCOMPARE(f.unappliedJournals().first().file, canonicalFilePath(categories_));
        QCOMPARE(takeUnappliedJournals().size(), 1);
        const QStringList aside = setAsideJournals();
        QCOMPARE(aside.size(), 1);
        QCOMPARE(leftovers(folder_), aside);
        QVERIFY(reopenOne(1));
        QVERIFY(reopenOne(0));
        QCOMPARE(fileBytes(categories_), crashed.categories);
        QCOMPARE(fileBytes(notes_), before_.notes);
        QVERIFY(QFile::remove(aside.first()));
    }
};

QTEST_GUILESS_MAIN(TestGroupCommit)
#include "tst_group_commit.moc"
