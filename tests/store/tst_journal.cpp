// Atomic multi-record rewrites: a crash at any moment leaves the old file or the new one.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "crash_at.h"
#include "store/note_file.h"
#include "store/note_record.h"
#include "store/note_table.h"
#include "store/record_file.h"
#include "store_test_util.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
enum class Reopen { ReadWrite, ReadOnly, Recover, Load };

// Opens the file the way the program would next time, which undoes an interrupted batch.
bool reopen(const QString& path, int recordLength, Reopen how) {
    switch (how) {
        case Reopen::ReadWrite: {
            RecordFile f(path, recordLength);
            return f.open();
        }
        case Reopen::ReadOnly: {
            RecordFile f(path, recordLength);
            return f.openReadOnly();
        }
        case Reopen::Recover:
            return recoverRecordFile(path);
        case Reopen::Load: {
            NoteRows rows;
            return readNoteRows(path, 3, rows, nullptr);
        }
    }
    return false;
}

const char* describe(const QByteArray& now, const QByteArray& before, const QByteArray& after) {
    return now == before ? "old" : now == after ? "new" : "a mixture";
}
}  // namespace

class TestJournal : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;

    // Crashes `op` at every step in turn; each time the reopened file must be `before` or
    // `after`, with no journal left.
    void crashEverywhere(const QString& path, int recordLength, const QByteArray& before,
                         const QByteArray& after, const std::function<void()>& op) {
        int olds = 0, news = 0, k = 1;
        for (;; ++k) {
            QVERIFY(writeFileBytes(path, before));
            QFile::remove(journalPathFor(path));
            if (!crashAt(k, op)) break;
            QVERIFY(reopen(path, recordLength, Reopen(k % 4)));
            const QByteArray now = fileBytes(path);
            QVERIFY2(now == before || now == after,
                     qPrintable(QStringLiteral("crash at step %1 left %2")
                                    .arg(k)
                                    .arg(describe(now, before, after))));
            QVERIFY(!QFile::exists(journalPathFor(path)));
            // A new copy that was not yet renamed into place is gone once the file is opened.
            {
                RecordFile f(path, recordLength);
                QVERIFY(f.open());
            }
            QVERIFY(!QFileInfo::exists(replacementPathFor(path)));
            QCOMPARE(fileBytes(path), now);
            (now == before ? olds : news)++;
        }
        QCOMPARE(fileBytes(path), after);  // the run that did not crash
        QVERIFY(!QFile::exists(journalPathFor(path)));
        QVERIFY(!QFileInfo::exists(replacementPathFor(path)));
        QVERIFY2(olds > 0 && news > 0, "the crashes should fall both before and after the change");
        // A commit by a new copy has few steps (write, sync, rename, folder sync); a journalled
        // one has many more.
        QVERIFY2(k > 4, "too few steps to say much");
    }

  private slots:
    void crashDuringADelete_data() {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("lastRecord");
        QTest::addColumn<int>("d");
        QTest::newRow("short file") << 5 << 5 << 2;
        QTest::newRow("several chunks") << 90 << 88 << 3;
        QTest::newRow("count beyond the records present") << 6 << 12 << 4;
        // Few records move: the journal instead of a new copy.
        QTest::newRow("near the end, journalled") << 40 << 40 << 37;
        QTest::newRow("past half, journalled") << 90 << 88 << 50;
    }
    void crashDuringADelete() {
        QFETCH(int, records);
        QFETCH(int, lastRecord);
        QFETCH(int, d);
        const QString path = dir_.filePath("delete.kvx");
        const QByteArray before = patternedFile(records, RecordLength, 1);
        const QByteArray after = deletedInPlace(before, lastRecord, d);
        crashEverywhere(path, RecordLength, before, after,
                        [&] { QVERIFY(deleteNoteRecord(path, qint16(lastRecord), qint16(d))); });
    }

    // Records of an odd length, written inside and past the end of the file.
    void crashDuringScatteredWrites() {
        const int len = 35;
        const QString path = dir_.filePath("category.log");
        const QByteArray before = patternedFile(10, len, 2);
        QByteArray after = before;
        const QList<int> written{1, 3, 4, 10, 12, 15};
        after.resize(15 * len, '\0');
        for (int n : written) after.replace((n - 1) * len, len, QByteArray(len, char('A' + n)));
        crashEverywhere(path, len, before, after, [&] {
            RecordFile f(path, len);
            QVERIFY(f.open());
            RecordBatch batch(f);
            for (int n : written) batch.write(n, QByteArray(len, char('A' + n)));
            QVERIFY(batch.commit());
        });
    }

    // A crash while undoing a crash: the next open still finishes the job.
    void crashDuringRecovery() {
        const QString path = dir_.filePath("twice.kvx");
        const QByteArray before = patternedFile(40, RecordLength, 3);
        // A delete near the end: the journal keeps the few records that move.
        const QByteArray after = deletedInPlace(before, 40, 38);
        auto del = [&] { deleteNoteRecord(path, 40, 38); };
        int checked = 0;
        for (int k = 1;; ++k) {
            QVERIFY(writeFileBytes(path, before));
            QFile::remove(journalPathFor(path));
            if (!crashAt(k, del)) break;
            if (!QFile::exists(journalPathFor(path))) continue;
            const QByteArray crashed = fileBytes(path);
            const QByteArray journal = fileBytes(journalPathFor(path));
            QVERIFY(recoverRecordFile(path));
            const QByteArray expected = fileBytes(path);
            for (int m = 1;; ++m) {
                QVERIFY(writeFileBytes(path, crashed));
                QVERIFY(writeFileBytes(journalPathFor(path), journal));
                if (!crashAt(m, [&] { recoverRecordFile(path); })) break;
                QVERIFY(recoverRecordFile(path));
                QCOMPARE(fileBytes(path), expected);
                QVERIFY(!QFile::exists(journalPathFor(path)));
                ++checked;
            }
        }
        QVERIFY(checked > 10);
    }

    void leftoverJournalThatWasNeverFinishedIsDropped_data() {
        QTest::addColumn<QByteArray>("journal");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("zero header") << QByteArray(64 + 8 + RecordLength, '\0');
        QTest::newRow("garbage") << patternedFile(3, 1000, 4);
        QTest::newRow("magic only") << QByteArray("KVXJRNL1").append(100, 'x');
    }
    void leftoverJournalThatWasNeverFinishedIsDropped() {
        QFETCH(QByteArray, journal);
        const QString path = dir_.filePath("untouched.kvx");
        const QByteArray before = patternedFile(4, RecordLength, 5);
        QVERIFY(writeFileBytes(path, before));
        QVERIFY(writeFileBytes(journalPathFor(path), journal));
        RecordFile f(path, RecordLength);
        QVERIFY(f.open());
        QCOMPARE(fileBytes(path), before);
        QVERIFY(!QFile::exists(journalPathFor(path)));
    }

    void somethingElseNamedLikeTheJournalIsIgnored() {
        const QString path = dir_.filePath("folder-beside.kvx");
        const QByteArray before = patternedFile(4, RecordLength, 8);
        QVERIFY(writeFileBytes(path, before));
        QVERIFY(QDir().mkpath(journalPathFor(path)));
        {
            RecordFile f(path, RecordLength);
            QVERIFY2(f.open(), qPrintable(f.errorString()));
            QVERIFY(f.openReadOnly());
        }
        QCOMPARE(fileBytes(path), before);
        QVERIFY(QDir().rmdir(journalPathFor(path)));
    }

    // A complete journal left beside a file that was since deleted must not be applied to a
    // new file of the same name.
    void journalOfAMissingFileIsNotApplied() {
        const QString path = dir_.filePath("gone.kvx");
        const QByteArray before = patternedFile(6, RecordLength, 6);
        QVERIFY(writeFileBytes(path, before));
        // Crash at the file's sync: the journal is complete and the file already changed.
        int steps = 0;
        testing::setRecordFileStepHook([&](int s) { steps = s; });
        QVERIFY(deleteNoteRecord(path, 6, 6));  // the last note: journalled
        testing::setRecordFileStepHook({});
        QVERIFY(writeFileBytes(path, before));
        QVERIFY(crashAt(steps - 3, [&] { deleteNoteRecord(path, 6, 6); }));
        QCOMPARE(fileBytes(path), deletedInPlace(before, 6, 6));
        QVERIFY(QFile::exists(journalPathFor(path)));
        QFile::remove(path);
        RecordFile f(path, RecordLength);
        QVERIFY(f.open());
        QCOMPARE(f.fileSize(), 0);
        QVERIFY(!QFile::exists(journalPathFor(path)));
    }

    // The same with real process deaths: a child deleting a note of a large file is killed at
    // points spread over the time the delete takes.
    void killedChildLeavesOldOrNew() {
        const QString path = dir_.filePath("large.kvx");
        const int records = 1500;
        const QByteArray before = patternedFile(records, RecordLength, 7);
        const QByteArray after = deletedInPlace(before, records, 2);
        const QStringList args{path, QString::number(records), QStringLiteral("2")};

        QVERIFY(writeFileBytes(path, before));
        QProcess child;
        QElapsedTimer timer;
        timer.start();
        child.start(QStringLiteral(KAVRIX_CRASH_CHILD), args);
        QVERIFY(child.waitForFinished(60000));
        const qint64 full = timer.elapsed();
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(fileBytes(path), after);

        const int kills = 12;
        int olds = 0, news = 0;
        for (int i = 0; i < kills; ++i) {
            QVERIFY(writeFileBytes(path, before));
            child.start(QStringLiteral(KAVRIX_CRASH_CHILD), args);
            QVERIFY(child.waitForStarted());
            QThread::usleep(ulong(full * 1000 * (i + 1) / (kills + 1)));
            child.kill();
            QVERIFY(child.waitForFinished(60000));
            {
                RecordFile f(path, RecordLength);
                QVERIFY(f.open());
            }
            const QByteArray now = fileBytes(path);
            QVERIFY2(
                now == before || now == after,
                qPrintable(
                    QStringLiteral("kill %1 left %2").arg(i).arg(describe(now, before, after))));
            QVERIFY(!QFile::exists(journalPathFor(path)));
            QVERIFY(!QFileInfo::exists(replacementPathFor(path)));
            (now == before ? olds : news)++;
        }
        qInfo("delete took %lld ms; kills left the old file %d times, the new one %d times", full,
              olds, news);
    }
};

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
