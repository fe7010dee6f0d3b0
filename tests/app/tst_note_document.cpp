// The note operations on their own, without a window: a note document on a temporary file,
// checked on the file's bytes and on what it tells the views.

#include <QSignalSpy>
#include <QTest>

#include "app/document/note_document.h"
#include "categories/category_file.h"
#include "note_fixtures.h"
#include "store/note_layout.h"
#include "store/note_record.h"
#include "test_env.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {

// A document with the given notes open, and a spy on each thing it tells.
struct Doc {
    TestEnv env;
    QString path;
    NoteDocument doc;
    // Members are built in declaration order, so doc exists before each spy attaches to one of its
    // signals.
    QSignalSpy shown{&doc, &NoteDocument::noteShown};
    QSignalSpy reset{&doc, &NoteDocument::notesReset};
    QSignalSpy filtered{&doc, &NoteDocument::filterReset};
    QSignalSpy mode{&doc, &NoteDocument::listModeChanged};
    QSignalSpy none{&doc, &NoteDocument::noNoteShown};
    QSignalSpy notices{&doc, &NoteDocument::notice};
    QSignalSpy refusals{&doc, &NoteDocument::refused};
    QSignalSpy status{&doc, &NoteDocument::statusText};
    // Builds the "Work Library" note folder, writes the notes to Work.kvx, adds one category line
    // to that folder's category.log, then opens the file. All of this happens before any test step
    // runs.
    explicit Doc(const QList<FixtureNote>& notes) {
        QDir().mkpath(env.library() + "Work Library");
        path = writeNoteFile(env.library() + "Work.kvx", notes);
        qint16 count = 0;
        appendCategory(env.library() + "Work Library/category.log", AllRecordsName, count);
        open();
    }
    void open() {
        // A failed QCOMPARE inside a helper returns only from the helper. The failure is still
        // recorded, and the caller goes on.
        QCOMPARE(doc.OpenNoteFile(path, "Work.kvx"), NoteDocument::OpenResult::Loaded);
        // Opening emits several signals. Clearing the spies here means each test sees only what
        // its own steps caused.
        clearSpies();
    }
    void clearSpies() {
        for (QSignalSpy* s :
             {&shown, &reset, &filtered, &mode, &none, &notices, &refusals, &status})
            s->clear();
    }
    QStringList titles() const {
        QStringList t;
        // Titles come back in the table's current row order, read from the stored UTF-8 bytes.
        for (const NoteRow& r : doc.NoteTable().rows) t << QString::fromUtf8(r.Title);
        return t;
    }
    QString lastShownTitle() const {
        // The second argument of noteShown is the title. An empty string means no note was shown
        // since the last clear.
        return shown.isEmpty() ? QString() : shown.last().at(1).toString();
    }
};

// Each entry holds a title, a body and a category. The file stores beta, alpha, gamma as records
// 2, 3 and 4, out of title order, so every test that opens them also checks the sort.
const QList<FixtureNote> ThreeNotes = {
    {"beta", "b", "Work"}, {"alpha", "a", "Home"}, {"gamma", "g", "Work"}};

}  // namespace

class TestNoteDocument : public QObject {
    Q_OBJECT
  private slots:
    void openingSortsAndShowsTheFirstNoteWithoutWriting() {
        TestEnv env;
        QDir().mkpath(env.library());
        const QString path = writeNoteFile(env.library() + "Work.kvx", ThreeNotes);
        const QByteArray before = fileBytes(path);
        NoteDocument doc;
        QSignalSpy shown(&doc, &NoteDocument::noteShown);
        QSignalSpy counted(&doc, &NoteDocument::recordsCounted);
        QCOMPARE(doc.OpenNoteFile(path, "Work.kvx"), NoteDocument::OpenResult::Loaded);
        // Three notes plus the first record, which holds the file's last record number, give 4.
        QCOMPARE(doc.LastRecord(), qint16(4));
        // Rows count from 1 in title order. Alpha, stored as record 3, becomes row 1 and is the
        // note shown on opening.
        QCOMPARE(doc.CurrentRow(), TableRow(1));
        QCOMPARE(doc.CurrentRecord(), qint16(3));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.last().at(1).toString(), QString("alpha"));
        QCOMPARE(counted.last().at(0).toInt(), 3);
        QCOMPARE(doc.NoteFolder(), env.library() + "Work Library/");
        // Showing notes never writes.
        doc.pickFullListEntry(2);
        doc.pickFullListEntry(1);
        QCOMPARE(fileBytes(path), before);
    }

    void addThenSaveWritesTheNewNoteAndSortsAgain() {
        Doc d(ThreeNotes);
        QSignalSpy blank(&d.doc, &NoteDocument::blankNoteStarted);
        // The new note takes the current category, and that category is written at once (checked
        // below, before any save).
        d.doc.setCurrentCategory("Work");
        QVERIFY(d.doc.AddNote());
        QCOMPARE(d.doc.LastRecord(), qint16(5));
        QCOMPARE(d.doc.CurrentRecord(), qint16(5));
        QVERIFY(d.doc.AddingNote());
        QCOMPARE(blank.last().at(0).toInt(), 3);  // listed last, unsorted
        // Until the save, rows keep their stored order and the blank note sits at the end.
        QCOMPARE(d.titles(), QStringList({"beta", "alpha", "gamma", ""}));
        QCOMPARE(noteRecordAt(d.path, 5).Category, QByteArray("Work"));

        d.doc.setNoteDirty();
        // The title is saved trimmed, and a bare LF in the body is stored as CR LF. The true
        // argument marks the title as edited.
        QVERIFY(d.doc.SaveNote("  delta  ", "one\ntwo", true));
        QCOMPARE(d.doc.NoteDirty(), qint16(0));
        QVERIFY(!d.doc.AddingNote());
        const NoteRecord r = noteRecordAt(d.path, 5);
        QCOMPARE(r.Title, QByteArray("delta"));
        QCOMPARE(r.Body, QByteArray("one\r\ntwo"));
        // The first record's RecordNumber tracks the last record: 5 after one add.
        QCOMPARE(noteRecordAt(d.path, 1).RecordNumber, qint16(5));
        // Only the save re-sorts, so delta lands between beta and gamma.
        QCOMPARE(d.titles(), QStringList({"alpha", "beta", "delta", "gamma"}));
    }

    void savingTheBodyOnlyKeepsTheListAndTheTitle() {
        Doc d(ThreeNotes);
        d.doc.pickFullListEntry(1);  // beta
        d.clearSpies();
        d.doc.setNoteDirty();
        // With false, the title passed in is not written. Only the body reaches both the file and
        // row 2.
        QVERIFY(d.doc.SaveNote("ignored title", "new body", false));
        QCOMPARE(noteRecordAt(d.path, 2).Title, QByteArray("beta"));
        QCOMPARE(noteRecordAt(d.path, 2).Body, QByteArray("new body"));
        QCOMPARE(d.doc.NoteTable().row(2).Body, QByteArray("new body"));
        // A body-only save emits no notesReset and keeps the current row, so the list views are
        // not rebuilt.
        QVERIFY(d.reset.isEmpty());
        QCOMPARE(d.doc.CurrentRow(), TableRow(2));
    }

    void savingWithoutAnEditWritesNothing() {
        Doc d(ThreeNotes);
        const QByteArray before = fileBytes(d.path);
        // The save reports success because nothing was marked dirty. That success does not mean
        // the file was written.
        QVERIFY(d.doc.SaveNote("other", "text", true));
        QCOMPARE(fileBytes(d.path), before);
    }

    void deleteRemovesTheShownNoteOrRefusesWithoutOne() {
        Doc d(ThreeNotes);
        QCOMPARE(d.doc.CurrentRecord(), qint16(3));  // alpha
        // Deleting alpha leaves beta and gamma. LastRecord and the first record's count both drop
        // from 4 to 3.
        QVERIFY(d.doc.DeleteNote());
        QCOMPARE(d.doc.LastRecord(), qint16(3));
        QCOMPARE(d.titles(), QStringList({"beta", "gamma"}));
        QCOMPARE(noteRecordAt(d.path, 1).RecordNumber, qint16(3));
        // After a delete, beta is shown: it is now first in title order.
        QCOMPARE(d.lastShownTitle(), QString("beta"));

        // With no note shown, delete has no target. It is refused with a message, and the bytes
        // stay the same.
        d.doc.showNoNote();
        const QByteArray before = fileBytes(d.path);
        QVERIFY(!d.doc.DeleteNote());
        QCOMPARE(d.refusals.last().at(0).toString(), QString("Please select a record"));
        QCOMPARE(fileBytes(d.path), before);
    }

    void search_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("found");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("notice");
        // "E" matches beta in its title and alpha in its category Home, and alpha is the note
        // shown. So the search covers title, body and category, and ignores case.
        QTest::newRow("two found") << "E" << 2 << "alpha" << QString();
        QTest::newRow("body text") << "g" << 1 << "gamma" << QString();
        QTest::newRow("category") << "home" << 1 << "alpha" << QString();
        QTest::newRow("nothing") << "zzz" << 0 << QString() << "Sorry! Search key not found.";
        // An empty key gets its own notice, unlike a key that matches nothing. Both leave the full
        // list shown.
        QTest::newRow("empty key") << "" << 0 << QString() << "Please type a search key.";
    }
    void search() {
        QFETCH(QString, key);
        QFETCH(int, found);
        QFETCH(QString, shown);
        QFETCH(QString, notice);
        Doc d(ThreeNotes);
        QCOMPARE(d.doc.SearchNotes(key), found);
        QCOMPARE(d.doc.FilterTable().count(), found);
        QCOMPARE(d.doc.filteredListShown(), found > 0);
        // The key is kept even when the search finds nothing or is refused.
        QCOMPARE(d.doc.SearchKey(), key);
        if (found > 0) {
            QCOMPARE(d.filtered.last().at(0).toInt(), found);
            QCOMPARE(d.lastShownTitle(), shown);
            QCOMPARE(d.status.last().at(0).toString(),
                     QString("The search found %1 matching records.").arg(found));
        } else {
            // When nothing is found, no note is shown at all. Only the notice comes out.
            QVERIFY(d.shown.isEmpty());
            QCOMPARE(d.notices.last().at(0).toString(), notice);
        }
    }

    // The category cells of notes rewritten by the category commands: by a list of records
    // (a rename) or record by record (assignments, a later one for a note winning); other
    // notes and records that are no note's keep theirs.
    void categoryCellsFollowTheRecordsGiven() {
        Doc d(ThreeNotes);  // records 2 beta (Work), 3 alpha (Home), 4 gamma (Work)
        // "(none)" separates a record with no row from a row whose category is empty.
        const auto categoryOf = [&d](qint16 record) {
            for (const NoteRow& r : d.doc.NoteTable().rows)
                if (r.Record == record) return r.Category;
            return QByteArray("(none)");
        };
        // Record numbers 99 and -1 belong to no note and are skipped. An empty list changes no
        // cell.
        d.doc.setCategoryCells(QList<qint16>{2, 4, 99, -1}, "Office");
        QCOMPARE(categoryOf(2), QByteArray("Office"));
        QCOMPARE(categoryOf(3), QByteArray("Home"));
        QCOMPARE(categoryOf(4), QByteArray("Office"));
        d.doc.setCategoryCells(QList<qint16>{}, "Nothing");
        QCOMPARE(categoryOf(2), QByteArray("Office"));

        QHash<qint16, QByteArray> cells;
        cells.insert(3, "Garden");
        cells.insert(4, "First");
        // A QHash insert on an existing key replaces its value, so record 4 gets only "Later".
        cells.insert(4, "Later");
        cells.insert(77, "Nobody");
        d.doc.setCategoryCells(cells);
        QCOMPARE(categoryOf(2), QByteArray("Office"));
        QCOMPARE(categoryOf(3), QByteArray("Garden"));
        QCOMPARE(categoryOf(4), QByteArray("Later"));
        // After the changes, only beta is in Office. The category filter ignores case.
        d.doc.ApplyCategoryFilter("office");
        QCOMPARE(d.doc.FilterTable().count(), 1);
    }

    void filterListsACategoryOrNothing() {
        Doc d(ThreeNotes);
        // "work" finds both notes in Work. Beta comes first in the filtered list, at position 0,
        // and is the note shown.
        d.doc.ApplyCategoryFilter("work");
        QCOMPARE(d.doc.FilterTable().count(), 2);
        QVERIFY(d.doc.filteredListShown());
        QCOMPARE(d.lastShownTitle(), QString("beta"));
        QCOMPARE(d.doc.listPositionOf(d.doc.CurrentRow()), 0);
        // The status text uses the key as typed, in lower case, not the stored category name.
        QCOMPARE(d.status.last().at(0).toString(),
                 QString("There are 2 records in the work category"));

        // A category no note has leaves an empty list. It emits noNoteShown, the current record
        // becomes 0, and there is no current note.
        d.doc.ApplyCategoryFilter("Travel");
        QCOMPARE(d.doc.FilterTable().count(), 0);
        QCOMPARE(d.none.size(), 1);
        QCOMPARE(d.doc.CurrentRecord(), qint16(0));
        QVERIFY(!d.doc.currentNote());

        // Going back to the full list shows alpha again, its first row.
        d.doc.showFullList();
        QVERIFY(!d.doc.filteredListShown());
        QCOMPARE(d.lastShownTitle(), QString("alpha"));
    }

    // Bytes the editor can not show as stored (a bare LF, a Windows-1252 letter, a NUL) stay
    // as they are unless the user edits that very field.
    void aFieldTheUserDidNotEditKeepsItsBytes_data() {
        QTest::addColumn<bool>("titleEdited");
        QTest::addColumn<bool>("bodyEdited");
        QTest::newRow("title edited") << true << false;
        QTest::newRow("body edited") << false << true;
    }
    void aFieldTheUserDidNotEditKeepsItsBytes() {
        QFETCH(bool, titleEdited);
        QFETCH(bool, bodyEdited);
        TestEnv env;
        QDir().mkpath(env.library());
        const QString path = writeNoteFile(env.library() + "Work.kvx", {{"old", "b"}});
        QByteArray bytes = fileBytes(path);
        // This holds a bare LF, a lone CR and byte 0xE9. The editor would not give these back byte
        // for byte.
        const QByteArray odd = "one\ntwo caf\xe9\rthree\0after";
        // RecordLength skips the first record, so the offsets land in record 2, the only note.
        bytes.replace(RecordLength + noteoff::Body, odd.size(), odd);
        // The five title bytes also get 0xE9 and a bare LF.
        bytes.replace(RecordLength + noteoff::Title, 5, "ti\xe9\nt");
        QVERIFY(writeFileBytes(path, bytes));
        NoteDocument doc;
        QCOMPARE(doc.OpenNoteFile(path, "Work.kvx"), NoteDocument::OpenResult::Loaded);
        doc.setNoteDirty();
        // The fourth argument marks the body as edited, separately from the title.
        QVERIFY(doc.SaveNote("new title", "new body", titleEdited, bodyEdited));
        const QByteArray after = fileBytes(path);
        auto field = [](const QByteArray& b, int off, int width) {
            return b.mid(RecordLength + off, width);
        };
        QCOMPARE(field(after, noteoff::Body, BodyWidth) == field(bytes, noteoff::Body, BodyWidth),
                 !bodyEdited);
        QCOMPARE(
            field(after, noteoff::Title, TitleWidth) == field(bytes, noteoff::Title, TitleWidth),
            !titleEdited);
        // The category and the rest of the record must come through unchanged in both rows of
        // data.
        QCOMPARE(field(after, noteoff::Category, RecordLength - noteoff::Category),
                 field(bytes, noteoff::Category, RecordLength - noteoff::Category));
    }

    void aSecondDocumentOnOneFileIsReadOnly() {
        Doc first(ThreeNotes);
        const QByteArray before = fileBytes(first.path);
        NoteDocument second;
        QSignalSpy refusals(&second, &NoteDocument::refused);
        // Before opening, the second document can already say why the file is not writable.
        QVERIFY(second.whyNotWritable(first.path).contains("another window or program"));
        // A file another document holds still loads, but only for reading.
        QCOMPARE(second.OpenNoteFile(first.path, "Work.kvx"), NoteDocument::OpenResult::Loaded);
        QVERIFY(second.readOnly());
        QVERIFY(!first.doc.readOnly());
        QCOMPARE(second.NoteTable().count(), 3);
        // Every change is refused with the reason, and nothing reaches the file.
        QVERIFY(!second.AddNote());
        QVERIFY(!second.DeleteNote());
        second.setNoteDirty();
        QVERIFY(!second.SaveNote("changed", "changed", true));
        // Add, delete and save each emit one refusal, and the last one names the read-only state.
        QCOMPARE(refusals.size(), 3);
        QVERIFY(refusals.last().at(0).toString().contains("read-only"));
        QCOMPARE(fileBytes(first.path), before);
        // The first document still writes; once it lets go, the file opens for changes.
        QVERIFY(first.doc.DeleteNote());
        // Opening another file makes the first document let go of Work.kvx. The second one then
        // opens it writable and sees the delete, with 2 notes.
        first.doc.OpenNoteFile(first.env.path("elsewhere.kvx"), "elsewhere.kvx");
        QVERIFY(second.whyNotWritable(first.path).isEmpty());
        QCOMPARE(second.OpenNoteFile(first.path, "Work.kvx"), NoteDocument::OpenResult::Loaded);
        QVERIFY(!second.readOnly());
        QCOMPARE(second.NoteTable().count(), 2);
    }

    void aDocumentOpenReadOnlyNeverCreatesTheFile() {
        TestEnv env;
        QDir().mkpath(env.library());
        NoteDocument doc;
        // The third argument asks for read-only. A missing file then fails to open instead of
        // being created.
        QCOMPARE(doc.OpenNoteFile(env.library() + "none.kvx", "none.kvx", true),
                 NoteDocument::OpenResult::Failed);
        QVERIFY(!QFile::exists(env.library() + "none.kvx"));
    }

    void aNewFileHasItsStarterNoteAndCategoryList() {
        TestEnv env;
        QDir().mkpath(env.library());
        NoteDocument doc;
        QSignalSpy opened(&doc, &NoteDocument::fileOpened);
        // The file is created in the given folder and opened at once, with a single fileOpened
        // signal.
        QVERIFY(doc.CreateNoteFile(env.library(), "Fresh.kvx"));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(doc.CurrentFilePath(), env.library() + "Fresh.kvx");
        QCOMPARE(doc.NoteTable().count(), 1);
        // The only row is a starter note with fixed text, and the new category list names only
        // "All Records".
        QCOMPARE(doc.NoteTable().row(1).Body, QByteArray("Enter notes here."));
        QCOMPARE(readCategoryList(doc.CategoryFilePath()).Names, QList<QByteArray>{"All Records"});
    }
};

QTEST_MAIN(TestNoteDocument)
#include "tst_note_document.moc"
