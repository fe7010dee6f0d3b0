// Atomic multi-record rewrites: a crash at any moment leaves the old file or the new one.

#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <functional>

#include "crash_at.h"
#include "store/journal_format.h"
#include "store/note_file.h"
#include "store/note_record.h"
#include "store/note_table.h"
#include "store/record_file.h"
#include "store/store_paths.h"
#include "store_test_util.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
enum class Reopen { ReadWrite, ReadOnly, Recover, Load };

// Opens the file the way the program would next time. The read-only ways read the file as it is
// and change nothing (checked here); the next writable open then undoes an interrupted batch.
bool reopen(const QString& path, int recordLength, Reopen how) {
    switch (how) {
        case Reopen::ReadWrite: {
            RecordFile f(path, recordLength);
            return f.open();
        }
        case Reopen::Recover:
            return recoverRecordFile(path);
        case Reopen::ReadOnly:
        case Reopen::Load:
            break;
    }
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray bytes = fileBytes(path);
    const QStringList left = storeLeftovers(folder);
    bool read = false;
    if (how == Reopen::ReadOnly) {
        RecordFile f(path, recordLength);
        read = f.openReadOnly();
    } else {
        NoteRows rows;
        read = readNoteRows(path, 3, rows, nullptr);
    }
    if (!read || fileBytes(path) != bytes || storeLeftovers(folder) != left) {
        qWarning("reading %s changed it, or failed", qPrintable(path));
        return false;
    }
    RecordFile f(path, recordLength);
    return f.open();
}

const char* describe(const QByteArray& now, const QByteArray& before, const QByteArray& after) {
    return now == before ? "old" : now == after ? "new" : "a mixture";
}

// What may happen to a file outside the program between a crash and the next open.
enum class Outside {
    ReplacedByACopy,         // the same bytes, written anew and renamed into place (a sync)
    RestoredFromABackup,     // the bytes before the change, renamed into place
    GrownInPlace,            // a record appended to the same file
    CutShorter,              // the last record cut off
    JournalledRecordEdited,  // a record the change writes, edited in place
    JournalOfAnotherFile,    // the journal of another file found under this one's name
};

// Replaces the file at `path` the way a file-sync engine does: a new file renamed over it.
bool replaceByRename(const QString& path, const QByteArray& bytes) {
    const QString temp = QFileInfo(path).absolutePath() + "/.syncing.tmp";
    return writeFileBytes(temp, bytes) &&
           ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0;
}

bool writeInPlace(const QString& path, qint64 at, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.seek(at) && f.write(bytes) == bytes.size();
}

// A journal of the earlier format (beside the file) that keeps `kept` as the bytes of each of
// `records`; `finished` false leaves its header's checksum wrong, as a crash while writing it
// would. With a token it names the group journal `group` beside the file.
QByteArray earlierJournal(int recordLength, qint64 originalSize, const QList<int>& records,
                          const QByteArray& kept, bool finished, const QByteArray& token = {},
                          const QByteArray& group = {}) {
    using namespace kavrix::detail;
    QByteArray data;
    char w[8];
    if (!token.isEmpty()) {
        putU32(w, 0);
        putU32(w + 4, quint32(group.size()));
        data.append(w, 8).append(group);
    }
    for (int n : records) {
        putU32(w, quint32(n));
        putU32(w + 4, 1);
        data.append(w, 8).append(kept.left(recordLength).leftJustified(recordLength, '\0'));
    }
    QByteArray head(64, '\0');
    std::memcpy(head.data(), "KVXJRNL1", 8);
    putU32(head.data() + 8, quint32(recordLength));
    putU32(head.data() + 12, quint32(records.size()));
    putU64(head.data() + 16, quint64(originalSize));
    putU64(head.data() + 24, quint64(data.size()));
    Checksum sum;
    sum.add(data.constData(), data.size());
    putU64(head.data() + 32, sum.value());
    if (!token.isEmpty()) std::memcpy(head.data() + 40, token.constData(), 16);
    Checksum h;
    h.add(head.constData(), 56);
    putU64(head.data() + 56, h.value() + (finished ? 0 : 1));
    return head + data;
}
}  // namespace

Q_DECLARE_METATYPE(Outside)

class TestJournal : public QObject {
    Q_OBJECT
  private:
    PrivateStateFolders state_;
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
            // Whatever a crash leaves beside the file has a companion's name.
            const QString name = QFileInfo(path).fileName();
            for (const QString& beside : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden))
                if (beside != name && (beside.startsWith(name) || beside.startsWith("." + name)))
                    QVERIFY2(isKavrixCompanion(beside), qPrintable(beside));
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

    // Leaves the file as a delete of note `d` left it when it crashed just before its sync:
    // the journal complete, the file changed.
    void crashInTheMiddleOfADelete(const QString& path, const QByteArray& before, int lastRecord,
                                   int d) {
        QVERIFY(writeFileBytes(path, before));
        int steps = 0;
        testing::setRecordFileStepHook([&](int s) { steps = s; });
        QVERIFY(deleteNoteRecord(path, qint16(lastRecord), qint16(d)));
        testing::setRecordFileStepHook({});
        QVERIFY(writeFileBytes(path, before));
        QVERIFY(crashAt(steps - 3, [&] { deleteNoteRecord(path, qint16(lastRecord), qint16(d)); }));
        QVERIFY(fileBytes(path) != before);
        QVERIFY(QFile::exists(journalPathFor(path)));
    }

  private slots:
    void cleanup() {
        for (const QString& j : setAsideJournals()) QFile::remove(j);
        takeUnappliedJournals();
    }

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

    // A shift with explicit writes inside and past it, in records of an odd length that share
    // sectors: each record is written once, with its final bytes, so every crash leaves pieces
    // that are old or new, and the journal applies.
    void crashDuringAShiftWithWritesInIt() {
        const int len = 35;
        const QString path = dir_.filePath("shifted.log");
        const QByteArray before = patternedFile(20, len, 9);
        QByteArray after = before;
        for (int n = 2; n <= 8; ++n) after.replace((n - 1) * len, len, before.mid(n * len, len));
        after.replace(3 * len, len, QByteArray(len, 'X'));
        after += QByteArray(3 * len, '\0') + QByteArray(len, 'Y');
        crashEverywhere(path, len, before, after, [&] {
            RecordFile f(path, len);
            QVERIFY(f.open());
            RecordBatch batch(f);
            batch.shiftDown(2, 8);
            batch.write(4, QByteArray(len, 'X'));
            batch.write(24, QByteArray(len, 'Y'));
            QVERIFY(batch.commit());
        });
    }

    // Patches write a few bytes of a record: the journal keeps only those, and the rest of the
    // record stays as the file has it. Ops: "p N OFFSET TEXT" patches record N, "w N C" writes
    // record N whole as the letter C. The expected file follows the same ops on the bytes.
    void crashDuringPatches_data() {
        QTest::addColumn<int>("len");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("cutLast");  // bytes cut off the last record before the batch
        QTest::addColumn<QStringList>("ops");
        QTest::newRow("one field in every record, sharing sectors")
            << 35 << 30 << 0
            << QStringList{"p 1 5 aaaa", "p 7 5 bbbb", "p 14 10 cccccccccccccccccccc",
                           "p 15 0 dddddddddddddddddddddddddddddddddd", "p 30 30 eeeee"};
        QTest::newRow("far apart, each written alone")
            << 70000 << 5 << 0 << QStringList{"p 1 100 far", "p 3 69990 at the end", "p 5 0 x"};
        QTest::newRow("touching in one record")
            << 35 << 6 << 0 << QStringList{"p 2 3 abc", "p 2 6 def", "p 2 0 xyz", "p 3 0 next"};
        QTest::newRow("overlapping: the later wins")
            << 35 << 6 << 0 << QStringList{"p 2 3 abcdef", "p 2 5 XY", "p 2 1 12345"};
        QTest::newRow("patched, then written whole")
            << 35 << 6 << 0 << QStringList{"p 2 3 abc", "w 2 Q"};
        QTest::newRow("written whole, then patched")
            << 35 << 6 << 0 << QStringList{"w 2 Q", "p 2 3 abc"};
        QTest::newRow("a record past the end")
            << 35 << 10 << 0 << QStringList{"p 3 1 in", "p 12 3 past"};
        QTest::newRow("the last record not whole")
            << 35 << 10 << 20 << QStringList{"p 4 1 in", "p 10 3 partial"};
        QTest::newRow("with notes' record length")
            << RecordLength << 6 << 0
            << QStringList{"p 2 12062 Work", "p 3 12062 Home", "p 6 12062 Travel"};
    }
    void crashDuringPatches() {
        QFETCH(int, len);
        QFETCH(int, records);
        QFETCH(int, cutLast);
        QFETCH(QStringList, ops);
        const QString path = dir_.filePath("patched.log");
        QByteArray before = patternedFile(records, len, 11);
        before.chop(cutLast);
        QByteArray after = before;
        for (const QString& op : ops) {
            const QStringList w = op.split(' ');
            const int n = w[1].toInt();
            const qint64 from = qint64(n - 1) * len;
            if (after.size() < from + len) after.resize(from + len, '\0');
            if (w[0] == "w")
                after.replace(from, len, QByteArray(len, w[2][0].toLatin1()));
            else
                after.replace(from + w[2].toInt(), op.section(' ', 3).size(),
                              op.section(' ', 3).toLatin1());
        }
        crashEverywhere(path, len, before, after, [&] {
            RecordFile f(path, len);
            QVERIFY(f.open());
            RecordBatch batch(f);
            for (const QString& op : ops) {
                const QStringList w = op.split(' ');
                if (w[0] == "w")
                    batch.write(w[1].toInt(), QByteArray(len, w[2][0].toLatin1()));
                else
                    batch.patch(w[1].toInt(), w[2].toInt(), op.section(' ', 3).toLatin1());
            }
            // Reads see the pending patches.
            for (int n = 1; n <= (after.size() + len - 1) / len; ++n)
                QCOMPARE(batch.read(n), recordOf(after, n, len).leftJustified(len, '\0'));
            QVERIFY(batch.commit());
        });
    }

    // A sealed journal of whole-record runs, as written before patches existed: it undoes the
    // change of record 2 (of `len` bytes) from `before` to `after` in the file at `path`.
    static QByteArray wholeRecordJournal(const QString& path, const QByteArray& before,
                                         const QByteArray& after, int len) {
        using namespace kavrix::detail;
        // Header, the path (rewritten by bindJournal), one run of record 2 with its bytes, one
        // check range [len, 2 len) in one piece.
        QByteArray body;
        char w[16];
        putU32(w, 1);
        body.append(w, 4).append('x');
        putU32(w, 2);
        putU32(w + 4, 1);
        body.append(w, 8).append(before.mid(len, len));
        putU64(w, quint64(len));
        putU64(w + 8, quint64(2 * len));
        body.append(w, 16);
        Checksum piece;
        piece.add(after.constData() + len, len);
        putU64(w, piece.value());
        body.append(w, 8);
        QByteArray head(128, '\0');
        std::memcpy(head.data(), "KVXJRNL2", 8);
        putU32(head.data() + 8, quint32(len));
        putU32(head.data() + 12, 1);
        putU64(head.data() + 16, quint64(before.size()));
        putU64(head.data() + 24, quint64(before.size()));
        putU32(head.data() + 48, 1);
        putU64(head.data() + 56, quint64(body.size()));
        return testing::bindJournal(head + body, path);
    }

    // The journal's header and body go to the disk under one sync, so a crash may leave the
    // header without all of the body. The file is untouched then, and such a journal must not
    // undo anything: it is dropped.
    void headerWithoutItsWholeBodyUndoesNothing_data() {
        QTest::addColumn<int>("cut");   // bytes of the body's end that never arrived
        QTest::addColumn<int>("lost");  // a byte, counted from the end, read back wrong (0: none)
        QTest::newRow("the body's end missing") << 20 << 0;
        // The body ends with the kept record (35 bytes), a check range (16) and its piece (8).
        QTest::newRow("a byte of the kept record lost") << 0 << 8 + 16 + 17;
        QTest::newRow("the body's last byte lost") << 0 << 1;
    }
    void headerWithoutItsWholeBodyUndoesNothing() {
        QFETCH(int, cut);
        QFETCH(int, lost);
        const int len = 35;
        const QString path = dir_.filePath("half-journal.log");
        const QByteArray before = patternedFile(6, len, 12);
        QByteArray after = before;
        after.replace(len, len, QByteArray(len, 'N'));
        QVERIFY(writeFileBytes(path, before));
        QByteArray journal = wholeRecordJournal(path, before, after, len);
        journal.chop(cut);
        if (lost > 0) journal[journal.size() - lost] = char(journal[journal.size() - lost] ^ 0x5A);
        QVERIFY(QDir().mkpath(journalFolder()));
        QVERIFY(writeFileBytes(journalPathFor(path), journal));
        RecordFile f(path, len);
        QVERIFY(f.open());
        f.close();
        QCOMPARE(fileBytes(path), before);
        QVERIFY(!QFile::exists(journalPathFor(path)));
        QCOMPARE(setAsideJournals(), QStringList());
    }

    // A journal written before patches existed (its runs whole records) still undoes an
    // interrupted batch, and still leaves a file that was not yet touched as it is.
    void journalOfWholeRecordsStillRecovers_data() {
        QTest::addColumn<bool>("fileChanged");
        QTest::newRow("the file already changed") << true;
        QTest::newRow("the file not yet touched") << false;
    }
    void journalOfWholeRecordsStillRecovers() {
        QFETCH(bool, fileChanged);
        const int len = 35;
        const QString path = dir_.filePath("earlier-runs.log");
        const QByteArray before = patternedFile(6, len, 12);
        QByteArray after = before;
        after.replace(len, len, QByteArray(len, 'N'));  // record 2
        QVERIFY(writeFileBytes(path, fileChanged ? after : before));
        QVERIFY(QDir().mkpath(journalFolder()));
        QVERIFY(writeFileBytes(journalPathFor(path), wholeRecordJournal(path, before, after, len)));
        QVERIFY(unfinishedChangePending(path));
        RecordFile f(path, len);
        QVERIFY(f.open());
        f.close();
        QCOMPARE(fileBytes(path), before);
        QVERIFY(!QFile::exists(journalPathFor(path)));
        QCOMPARE(setAsideJournals(), QStringList());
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
        QTest::newRow("magic only") << QByteArray("KVXJRNL2").append(200, 'x');
        QTest::newRow("magic of the earlier format") << QByteArray("KVXJRNL1").append(200, 'x');
    }
    void leftoverJournalThatWasNeverFinishedIsDropped() {
        QFETCH(QByteArray, journal);
        const QString path = dir_.filePath("untouched.kvx");
        const QByteArray before = patternedFile(4, RecordLength, 5);
        QVERIFY(writeFileBytes(path, before));
        QVERIFY(QDir().mkpath(journalFolder()));
        QVERIFY(writeFileBytes(journalPathFor(path), journal));
        RecordFile f(path, RecordLength);
        QVERIFY(f.open());
        QCOMPARE(fileBytes(path), before);
        QVERIFY(!QFile::exists(journalPathFor(path)));
        QCOMPARE(setAsideJournals(), QStringList());
    }

    void somethingElseNamedLikeTheJournalIsIgnored() {
        const QString path = dir_.filePath("folder-beside.kvx");
        const QByteArray before = patternedFile(4, RecordLength, 8);
        QVERIFY(writeFileBytes(path, before));
        QVERIFY(QDir().mkpath(journalPathFor(path)));
        QVERIFY(QDir().mkpath(legacyJournalPathFor(path)));
        {
            RecordFile f(path, RecordLength);
            QVERIFY2(f.open(), qPrintable(f.errorString()));
            QVERIFY(f.openReadOnly());
        }
        QCOMPARE(fileBytes(path), before);
        QVERIFY(QDir().rmdir(journalPathFor(path)));
        QVERIFY(QDir().rmdir(legacyJournalPathFor(path)));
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
        // Kept aside, not lost: the file it was written for is gone.
        QCOMPARE(f.unappliedJournals().size(), 1);
        QCOMPARE(setAsideJournals(), QStringList{f.unappliedJournals().first().setAsideAs});
        for (const QString& j : setAsideJournals()) QFile::remove(j);
    }

    // A journal is applied only to the file state it was written for. Whatever else the file
    // became outside the program, the journal is set aside under a name that says so, the
    // file is left byte for byte as it is, and the open says what happened.
    void journalForAnotherFileStateIsSetAside_data() {
        QTest::addColumn<Outside>("outside");
        QTest::newRow("replaced by a copy") << Outside::ReplacedByACopy;
        QTest::newRow("restored from a backup") << Outside::RestoredFromABackup;
        QTest::newRow("grown in place") << Outside::GrownInPlace;
        QTest::newRow("cut shorter") << Outside::CutShorter;
        QTest::newRow("a journalled record edited in place") << Outside::JournalledRecordEdited;
        QTest::newRow("the journal of another file") << Outside::JournalOfAnotherFile;
    }
    void journalForAnotherFileStateIsSetAside() {
        QFETCH(Outside, outside);
        const QString path = dir_.filePath("bound.kvx");
        const QByteArray before = patternedFile(40, RecordLength, 71);
        crashInTheMiddleOfADelete(path, before, 40, 38);
        const QByteArray crashed = fileBytes(path);
        const QString other = dir_.filePath("other.kvx");
        switch (outside) {
            case Outside::ReplacedByACopy:
                QVERIFY(replaceByRename(path, crashed));
                break;
            case Outside::RestoredFromABackup:
                QVERIFY(replaceByRename(path, before));
                break;
            case Outside::GrownInPlace:
                QVERIFY(writeInPlace(path, crashed.size(), QByteArray(RecordLength, 'A')));
                break;
            case Outside::CutShorter:
                QVERIFY(QFile::resize(path, crashed.size() - RecordLength));
                break;
            case Outside::JournalledRecordEdited:
                QVERIFY(writeInPlace(path, 38 * qint64(RecordLength) + 100, "edited elsewhere"));
                break;
            case Outside::JournalOfAnotherFile:
                crashInTheMiddleOfADelete(other, before, 40, 38);
                QVERIFY(QFile::remove(journalPathFor(path)));
                QVERIFY(QFile::rename(journalPathFor(other), journalPathFor(path)));
                QVERIFY(QFile::remove(other));
                break;
        }
        const QByteArray outsideBytes = fileBytes(path);
        const QByteArray journal = fileBytes(journalPathFor(path));
        QVERIFY(unfinishedChangePending(path));
        takeUnappliedJournals();

        RecordFile f(path, RecordLength);
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        f.close();
        QCOMPARE(fileBytes(path), outsideBytes);
        QVERIFY(!QFile::exists(journalPathFor(path)));
        QVERIFY(!unfinishedChangePending(path));
        const QStringList aside = setAsideJournals();
        QCOMPARE(aside.size(), 1);
        QVERIFY2(QFileInfo(aside.first())
                     .fileName()
                     .startsWith(QFileInfo(journalPathFor(path)).fileName() + ".not-applied-"),
                 qPrintable(aside.first()));
        QCOMPARE(fileBytes(aside.first()), journal);
        QCOMPARE(f.unappliedJournals().size(), 1);
        const UnappliedJournal told = f.unappliedJournals().first();
        QCOMPARE(told.file, path);
        QCOMPARE(told.setAsideAs, aside.first());
        QVERIFY(told.message().contains(path) && told.message().contains(aside.first()));
        QVERIFY2(told.message().contains("does not belong to the file as it is now"),
                 qPrintable(told.message()));
        QVERIFY(!told.why.isEmpty());
        const QList<UnappliedJournal> process = takeUnappliedJournals();
        QCOMPARE(process.size(), 1);
        QCOMPARE(process.first().setAsideAs, aside.first());
        // Nothing more happens at the next open.
        QVERIFY(f.open());
        f.close();
        QCOMPARE(fileBytes(path), outsideBytes);
        QVERIFY(f.unappliedJournals().isEmpty());
    }

    // An outside change to a record the change does not write leaves the file still one the
    // journal was written for: the change is undone and the outside edit is kept.
    void anOutsideEditElsewhereIsKept() {
        const QString path = dir_.filePath("elsewhere.kvx");
        const QByteArray before = patternedFile(40, RecordLength, 73);
        crashInTheMiddleOfADelete(path, before, 40, 38);
        QVERIFY(writeInPlace(path, 2 * qint64(RecordLength), "edited elsewhere"));
        QByteArray expected = before;
        expected.replace(2 * RecordLength, 16, "edited elsewhere");
        RecordFile f(path, RecordLength);
        QVERIFY(f.open());
        f.close();
        QCOMPARE(fileBytes(path), expected);
        QVERIFY(f.unappliedJournals().isEmpty());
        QCOMPARE(setAsideJournals(), QStringList());
    }

    // Reading never undoes, changes or removes anything: the file is read as it is, and the
    // pending change is reported. The next writable open undoes it.
    void readingNeverUndoes() {
        const QString path = dir_.filePath("pending.kvx");
        const QByteArray before = patternedFile(40, RecordLength, 72);
        crashInTheMiddleOfADelete(path, before, 40, 38);
        const QByteArray crashed = fileBytes(path);
        const QByteArray journal = fileBytes(journalPathFor(path));
        {
            RecordFile f(path, RecordLength);
            QVERIFY(f.openReadOnly());
            QVERIFY(f.unfinishedChangePending());
            QCOMPARE(f.read(39), recordOf(crashed, 39));
        }
        NoteRows rows;
        QVERIFY(readNoteRows(path, 3, rows, nullptr));
        NoteRecord header;
        QVERIFY(readNoteHeader(path, header, true));
        QCOMPARE(fileBytes(path), crashed);
        QCOMPARE(fileBytes(journalPathFor(path)), journal);
        QVERIFY(unfinishedChangePending(path));

        RecordFile f(path, RecordLength);
        QVERIFY(f.open());
        QVERIFY(!f.unfinishedChangePending());
        f.close();
        QCOMPARE(fileBytes(path), before);
        QVERIFY(!QFile::exists(journalPathFor(path)));
    }

    // A journal of the earlier format lies beside the file and says nothing of the file state
    // it belongs to: a finished one is never applied but set aside (with the group journal it
    // names), one that was never finished is removed; either way the file stays as it is.
    void earlierFormatJournalIsNeverApplied_data() {
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("inAGroup");
        QTest::newRow("finished, alone") << true << false;
        QTest::newRow("finished, in a group") << true << true;
        QTest::newRow("never finished") << false << false;
    }
    void earlierFormatJournalIsNeverApplied() {
        QFETCH(bool, finished);
        QFETCH(bool, inAGroup);
        const QString path = dir_.filePath("earlier.kvx");
        const QByteArray bytes = patternedFile(6, RecordLength, 74);
        QVERIFY(writeFileBytes(path, bytes));
        const QByteArray token = inAGroup ? QByteArray(16, 'T') : QByteArray();
        const QString group = path + "-group";
        const QByteArray journal =
            earlierJournal(RecordLength, 4 * RecordLength, {2, 3}, QByteArray(RecordLength, 'J'),
                           finished, token, QFile::encodeName(QFileInfo(group).fileName()));
        QVERIFY(writeFileBytes(legacyJournalPathFor(path), journal));
        if (inAGroup) QVERIFY(writeFileBytes(group, QByteArray("KVXGROUP") + token));
        QCOMPARE(unfinishedChangePending(path), finished);
        {
            RecordFile f(path, RecordLength);
            QVERIFY(f.openReadOnly());
        }
        QCOMPARE(fileBytes(legacyJournalPathFor(path)), journal);

        RecordFile f(path, RecordLength);
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        f.close();
        QCOMPARE(fileBytes(path), bytes);
        QVERIFY(!QFile::exists(legacyJournalPathFor(path)));
        QVERIFY(!QFile::exists(group));
        const QStringList aside = setAsideJournals();
        QCOMPARE(aside.size(), finished ? (inAGroup ? 2 : 1) : 0);
        QCOMPARE(f.unappliedJournals().size(), aside.size());
        if (finished) {
            QVERIFY2(aside.contains(journalFolder() + "/earlier.kvx-journal.not-applied-" +
                                    aside.first().section(".not-applied-", 1)),
                     qPrintable(aside.join(' ')));
            QCOMPARE(fileBytes(f.unappliedJournals().first().setAsideAs), journal);
        }
        QVERIFY(!unfinishedChangePending(path));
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
