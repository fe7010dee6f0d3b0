// Renaming and deleting a category change the list and the notes in one commit: both files
// change, or (after a crash at any step, or a refusal) neither does.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "categories/category_file.h"
#include "categories/note_categories.h"
#include "crash_at.h"
#include "note_fixtures.h"
#include "store/codec.h"
#include "store/file_identity.h"
#include "store/note_file.h"
#include "store/note_layout.h"
#include "store/note_record.h"
#include "store/note_table.h"
#include "store/record_journal.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// Both files' bytes are kept and compared together, so a test can tell both old or both new from a
// mixture.
struct Pair {
    QByteArray notes, list;
    bool operator==(const Pair& o) const { return notes == o.notes && list == o.list; }
};

// Records 2..6: Work, Home, work, Work, (none).
const QList<FixtureNote> Notes = {{"n1", "a", "Work"},
                                  {"n2", "b", "Home"},
                                  {"n3", "c", "work"},
                                  {"n4", "d", "Work"},
                                  {"n5", "e"}};
// The five notes sit in records 2 to 6; this bound goes to every reader and writer of the note
// file.
constexpr qint16 LastRecord = 6;
}  // namespace

class TestCategoryChange : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    QString notes_, list_;
    Pair before_;

    // Each test function gets its own folder, emptied first so that every data row starts from the
    // same files; in the list, "Work" is entry 2 after "All Records".
    void writeFixture() {
        const QString folder = dir_.filePath(QTest::currentTestFunction());
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder + "/notes Library"));
        notes_ = writeNoteFile(folder + "/notes.kvx", Notes);
        list_ = folder + "/notes Library/category.log";
        qint16 count = 0;
        for (const char* name : {"All Records", "Work", "Home", "Travel"})
            QVERIFY(appendCategory(list_, name, count));
        // This snapshot is what restore() writes back and what "both old" is checked against.
        before_ = now();
    }
    Pair now() const { return {fileBytes(notes_), fileBytes(list_)}; }
    void restore() {
        QVERIFY(writeFileBytes(notes_, before_.notes));
        QVERIFY(writeFileBytes(list_, before_.list));
    }
    // Slots are indexed by record minus 2, so record 2 lands in slot 0; this assumes the rows are
    // numbered from 2 without gaps.
    QList<QByteArray> categoriesOfNotes() const {
        NoteRows rows;
        readNoteRows(notes_, LastRecord, rows, nullptr);
        QList<QByteArray> out(rows.count());
        for (const NoteRow& r : rows.rows) out[r.Record - 2] = r.Category;
        return out;
    }
    // What the program finds when it next opens the file for changes (which settles an
    // unfinished change): the notes, then the list.
    Pair reopened() const {
        // The results are thrown away: the reads are made, in this order, for their effect on the
        // files, and the bytes are taken after them.
        NoteRecord header;
        readNoteHeader(notes_, header);
        NoteRows rows;
        readNoteRows(notes_, LastRecord, rows, nullptr);
        readCategoryList(list_);
        return now();
    }
    // A null name becomes a null pointer, which asks for a deletion; the converted bytes outlive
    // the call.
    CategoryChange change(const QString& newName) {
        const QByteArray to = newName.toUtf8();
        return changeCategory(list_, 2, "Work", newName.isNull() ? nullptr : &to, notes_,
                              LastRecord);
    }

  private slots:
    void changesTheListAndTheNotes_data() {
        QTest::addColumn<QString>("newName");  // null: deleted
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QList<QByteArray>>("categories");
        // Renaming takes "Work" out of its place and puts "Job" last, and only records 2 and 5
        // change; record 4's "work" differs in case and is left.
        QTest::newRow("rename") << "Job" << QStringList{"All Records", "Home", "Travel", "Job"}
                                << QList<QByteArray>{"Job", "Home", "work", "Job", ""};
        QTest::newRow("delete") << QString() << QStringList{"All Records", "Home", "Travel"}
                                << QList<QByteArray>{"", "Home", "work", "", ""};
    }
    void changesTheListAndTheNotes() {
        QFETCH(QString, newName);
        QFETCH(QStringList, list);
        QFETCH(QList<QByteArray>, categories);
        writeFixture();
        const CategoryChange c = change(newName);
        QVERIFY2(c.Done, qPrintable(c.error));
        // The count is the list's new size: 4 after the rename, 3 after the deletion.
        QCOMPARE(c.Count, qint16(list.size()));
        QCOMPARE(c.Notes, (QList<qint16>{2, 5}));
        QCOMPARE(readCategoryNames(list_, nullptr), list);
        QCOMPARE(categoriesOfNotes(), categories);
        // Byte for byte what rewriting each whole record of the category would leave.
        QByteArray expected = before_.notes;
        // Record n begins at (n - 1) * RecordLength, so record 2 starts one record length in; for
        // a deletion the null name converts to empty bytes, which clear the field.
        for (qint16 n : c.Notes) {
            QByteArray rec = expected.mid(qint64(n - 1) * RecordLength, RecordLength);
            setCategoryField(rec, newName.toUtf8());
            expected.replace(qint64(n - 1) * RecordLength, RecordLength, rec);
        }
        QCOMPARE(fileBytes(notes_), expected);
    }

    // The list changed since the manager showed it: nothing is written.
    void aListThatChangedMeanwhileWritesNothing() {
        writeFixture();
        const QByteArray to = "Job";
        // Entry 3 is "Home", not "Work", so the list the caller believed in no longer matches.
        const CategoryChange c = changeCategory(list_, 3, "Work", &to, notes_, LastRecord);
        QVERIFY(!c.Done);
        QVERIFY(c.ListChanged);
        QVERIFY(now() == before_);
    }

    // The list, or the note file, changed outside since the caller read it: nothing is
    // written to either, and the caller is told which.
    void aFileChangedOutsideWritesNothing_data() {
        QTest::addColumn<QString>("changed");
        QTest::newRow("list") << "list";
        QTest::newRow("notes") << "notes";
    }
    void aFileChangedOutsideWritesNothing() {
        QFETCH(QString, changed);
        writeFixture();
        // The list's identity is taken by the reader as it reads the list, while the note file's
        // is taken directly.
        FileIdentity listSeen, notesSeen = identityOf(notes_);
        QVERIFY(readCategoryList(list_, &listSeen).Valid);
        // A sync engine puts a new file in place (here with the same bytes: the file is
        // another one all the same, and may hold anything).
        const QString target = changed == "list" ? list_ : notes_;
        // Same bytes under a new file: the guard has to notice a replaced file, not just changed
        // content.
        QVERIFY(writeFileBytes(target + ".tmp", fileBytes(target)));
        QVERIFY(QFile::remove(target));
        QVERIFY(QFile::rename(target + ".tmp", target));
        const Pair before = now();

        // The guards are copies, so the test can check that a refused change leaves them as they
        // were.
        FileIdentity listGuard = listSeen, notesGuard = notesSeen;
        const QByteArray to = "Job";
        const CategoryChange c =
            changeCategory(list_, 2, "Work", &to, notes_, LastRecord, &listGuard, &notesGuard);
        QVERIFY(!c.Done);
        QCOMPARE(c.ListChangedOutside, changed == "list");
        QCOMPARE(c.NotesChangedOutside, changed == "notes");
        QVERIFY(now() == before);
        QCOMPARE(listGuard, listSeen);
        QCOMPARE(notesGuard, notesSeen);

        // Bound to the files as they now are, the change is made, and the guards follow it.
        listGuard = identityOf(list_);
        notesGuard = identityOf(notes_);
        QVERIFY(changeCategory(list_, 2, "Work", &to, notes_, LastRecord, &listGuard, &notesGuard)
                    .Done);
        QCOMPARE(listGuard, identityOf(list_));
        QCOMPARE(notesGuard, identityOf(notes_));
        QCOMPARE(categoriesOfNotes(), (QList<QByteArray>{"Job", "Home", "work", "Job", ""}));
    }

    void aCrashAtAnyStepLeavesBothOldOrBothNew_data() {
        QTest::addColumn<QString>("newName");
        QTest::newRow("rename") << "Job";
        QTest::newRow("delete") << QString();
    }
    void aCrashAtAnyStepLeavesBothOldOrBothNew() {
        QFETCH(QString, newName);
        writeFixture();
        // One full run gives the "both new" bytes that every crash run is checked against.
        QVERIFY(change(newName).Done);
        const Pair after = now();
        int olds = 0, news = 0, k = 1;
        for (;; ++k) {
            restore();
            // crashAt returns false once the change finishes before reaching step k, which ends
            // the loop; k - 1 is then the number of steps.
            if (!crashAt(k, [&] { change(newName); })) break;
            const Pair settled = reopened();
            QVERIFY2(settled == before_ || settled == after,
                     qPrintable(QStringLiteral("a crash at step %1 left the files mixed").arg(k)));
            (settled == before_ ? olds : news)++;
        }
        qInfo("%d steps: both old %d times, both new %d times", k - 1, olds, news);
        // Both counts above zero show that crashes fell on both sides of the point where the
        // change commits.
        QVERIFY(olds > 0 && news > 0);
    }

    // Assigning writes only the Category field: the file ends byte for byte as rewriting each
    // whole record with setCategoryField left it. Entries: "RECORD TITLE CATEGORY" ("-" for
    // an empty category); `written` the records that change.
    void assignWritesWhatWholeRecordsWould_data() {
        QTest::addColumn<QStringList>("queue");
        QTest::addColumn<QList<qint16>>("written");
        QTest::newRow("one note") << QStringList{"4 n3 Home"} << QList<qint16>{4};
        QTest::newRow("every note")
            << QStringList{"2 n1 Job", "3 n2 Job", "4 n3 Job", "5 n4 Job", "6 n5 Job"}
            << QList<qint16>{2, 3, 4, 5, 6};
        QTest::newRow("a later assignment to the same note wins")
            << QStringList{"3 n2 Job", "5 n4 Travel", "3 n2 Travel"} << QList<qint16>{3, 5};
        QTest::newRow("back to what it was: nothing written")
            << QStringList{"2 n1 Job", "2 n1 Work"} << QList<qint16>{};
        // Record 6 has no category already, so clearing it changes nothing and only record 2 is
        // written.
        QTest::newRow("cleared") << QStringList{"2 n1 -", "6 n5 -"} << QList<qint16>{2};
        QTest::newRow("a note that no longer holds its title is skipped")
            << QStringList{"2 moved Job", "3 n2 Job"} << QList<qint16>{3};
        // Records 0 and 1 and those past 6 are outside 2 to LastRecord.
        QTest::newRow("records that are not notes of the file are skipped")
            << QStringList{"0 x Job", "1 x Job", "7 x Job", "99 x Job", "6 n5 Job"}
            << QList<qint16>{6};
        QTest::newRow("cut at 60 bytes")
            << QStringList{"5 n4 " + QString(70, QChar(0xe9))} << QList<qint16>{5};
    }
    void assignWritesWhatWholeRecordsWould() {
        QFETCH(QStringList, queue);
        QFETCH(QList<qint16>, written);
        writeFixture();
        QList<CategoryAssignment> assignments;
        QByteArray expected = before_.notes;
        for (const QString& entry : queue) {
            // Entries are split on spaces, so titles and categories in the table must not contain
            // one.
            const QStringList w = entry.split(' ');
            CategoryAssignment a{qint16(w[0].toInt()), w[1].toUtf8(),
                                 w[2] == "-" ? QByteArray() : w[2].toUtf8()};
            assignments << a;
            // The expected bytes follow the same rules as the writer: out-of-range records and
            // records whose trimmed title differs are left alone, and later entries overwrite
            // earlier ones.
            if (a.Record < 2 || a.Record > LastRecord) continue;
            QByteArray rec = expected.mid(qint64(a.Record - 1) * RecordLength, RecordLength);
            if (trimBlanks(readTextField(rec.constData() + noteoff::Title, TitleWidth)) != a.Title)
                continue;
            setCategoryField(rec, a.Category);
            expected.replace(qint64(a.Record - 1) * RecordLength, RecordLength, rec);
        }
        // Starting with a dummy element shows that the call replaces the list rather than
        // appending to it.
        QList<qint16> done{-1};
        FileIdentity guard = identityOf(notes_);
        const NoteFileResult r =
            assignNoteCategories(notes_, LastRecord, assignments, &done, &guard);
        QVERIFY2(r, qPrintable(r.error));
        // Only records whose bytes end up different are reported, so an assignment that restores
        // the old value reports nothing.
        QCOMPARE(done, written);
        QCOMPARE(fileBytes(notes_), expected);
        QCOMPARE(guard, identityOf(notes_));
    }

    // A crash at any step of assigning every note leaves the note file old or new.
    void aCrashAtAnyStepOfAnAssignLeavesOldOrNew() {
        writeFixture();
        const QList<CategoryAssignment> all{{2, "n1", "Job"},
                                            {3, "n2", "Job"},
                                            {4, "n3", "Job"},
                                            {5, "n4", "Job"},
                                            {6, "n5", "Job"}};
        QVERIFY(assignNoteCategories(notes_, LastRecord, all));
        const QByteArray after = fileBytes(notes_);
        int olds = 0, news = 0, k = 1;
        for (;; ++k) {
            restore();
            // The same loop as for the category change, but only the note file is checked, since
            // an assignment does not touch the list.
            if (!crashAt(k, [&] { assignNoteCategories(notes_, LastRecord, all); })) break;
            const QByteArray settled = reopened().notes;
            QVERIFY2(settled == before_.notes || settled == after,
                     qPrintable(QStringLiteral("a crash at step %1 left a mixture").arg(k)));
            (settled == before_.notes ? olds : news)++;
        }
        qInfo("%d steps: old %d times, new %d times", k - 1, olds, news);
        QVERIFY(olds > 0 && news > 0);
    }

    // The same with real deaths: a child renaming is killed at every step.
    void aKilledRenameLeavesBothOldOrBothNew() {
        writeFixture();
        QVERIFY(change("Job").Done);
        const Pair after = now();
        int olds = 0, news = 0, k = 1;
        for (;; ++k) {
            restore();
            QProcess child;
            // The arguments follow the child's usage: list, notes, index, old name, new name, last
            // record and the step to die at.
            child.start(QStringLiteral(KAVRIX_CATEGORY_CRASH_CHILD),
                        {list_, notes_, "2", "Work", "Job", QString::number(LastRecord),
                         QString::number(k)});
            QVERIFY(child.waitForFinished(60000));
            // A normal exit means the child finished before reaching step k; it must then report
            // success, and the loop ends.
            if (child.exitStatus() == QProcess::NormalExit) {
                QCOMPARE(child.exitCode(), 0);
                break;
            }
            const Pair settled = reopened();
            QVERIFY2(settled == before_ || settled == after,
                     qPrintable(QStringLiteral("a kill at step %1 left the files mixed").arg(k)));
            (settled == before_ ? olds : news)++;
        }
        // The last child ran to the end, so the files must hold exactly what the first full run
        // left.
        QVERIFY(now() == after);
        qInfo("%d steps: both old %d times, both new %d times", k - 1, olds, news);
        QVERIFY(olds > 0 && news > 0);
    }
};

QTEST_GUILESS_MAIN(TestCategoryChange)
#include "tst_category_change.moc"
