// The note file changed under an open window, as a file-sync engine, a restored backup or a
// second program changes it: the document reads it again, finds the shown note by its content,
// and never writes a count or a record number from its old picture; an edit whose note is gone
// is kept as a note of its own. The watch notices such changes by itself, and the window keeps
// the user's unsaved text through the reload.

#include <fcntl.h>
#include <sys/stat.h>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>

#include "app/document/category_commands.h"
#include "app/document/note_attachments.h"
#include "app/document/note_document.h"
#include "app/document/outside_changes.h"
#include "app/panes/panes.h"
#include "app/window/main_window.h"
#include "categories/category_file.h"
#include "note_fixtures.h"
#include "scripted_prompt.h"
#include "store/note_record.h"
#include "store/record_file.h"
#include "test_env.h"
#include "test_files.h"
#include "window_fixture.h"
#include "window_lists.h"

using namespace kavrix;
using namespace kavrix::test;

Q_DECLARE_METATYPE(QList<FixtureNote>)

namespace {

const QList<FixtureNote> ThreeNotes = {
    {"beta", "b", "Work"}, {"alpha", "a", "Home"}, {"gamma", "g", "Work"}};

// What a sync engine does: the new version is written under a temporary name beside the file
// and renamed over it (the open window's file is replaced, not written).
void replaceByRename(const QString& path, qint16 headerCount, const QList<FixtureNote>& notes) {
    const QString temp = path + ".synctmp";
    QVERIFY(!writeNoteFile(temp, headerCount, notes).isEmpty());
    QCOMPARE(std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()),
             0);
}
void replaceByRename(const QString& path, const QList<FixtureNote>& notes) {
    replaceByRename(path, qint16(notes.size() + 1), notes);
}

// Another writer appends a note in place: the record after the last, then the header's count.
void appendInPlace(const QString& path, const FixtureNote& note) {
    RecordFile f(path, RecordLength);
    QVERIFY(f.open());
    NoteRecord header = unpackNoteRecord(f.read(1));
    NoteRecord r;
    r.RecordNumber = qint16(header.RecordNumber + 1);
    r.Title = note.title;
    r.Body = note.body;
    r.Category = note.category;
    QVERIFY(f.write(r.RecordNumber, packNoteRecord(r)));
    header.RecordNumber = r.RecordNumber;
    QVERIFY(f.write(1, packNoteRecord(header)));
}

// The notes of a note file as "title: body" in record order, up to its header's count.
QStringList notesIn(const QString& path) {
    const qint16 count = noteRecordAt(path, 1).RecordNumber;
    QStringList notes;
    for (int n = 2; n <= count; ++n) {
        const NoteRecord r = noteRecordAt(path, n);
        notes << QString::fromUtf8(r.Title + ": " + r.Body);
    }
    return notes;
}

// A document with the given notes open (read-only when asked), and spies on what it tells.
struct Doc {
    TestEnv env;
    QString path;
    NoteDocument doc;
    QSignalSpy status{&doc, &NoteDocument::statusText};
    QSignalSpy refusals{&doc, &NoteDocument::refused};
    QSignalSpy failures{&doc, &NoteDocument::failed};
    QSignalSpy reloads{&doc, &NoteDocument::reloadedFromOutside};
    QSignalSpy kept{&doc, &NoteDocument::noteKept};
    explicit Doc(const QList<FixtureNote>& notes = ThreeNotes) {
        QDir().mkpath(env.library() + "Work Library");
        path = writeNoteFile(env.library() + "Work.kvx", notes);
        qint16 count = 0;
        appendCategory(env.library() + "Work Library/category.log", AllRecordsName, count);
        [&] { QCOMPARE(doc.OpenNoteFile(path, "Work.kvx"), NoteDocument::OpenResult::Loaded); }();
    }
    // Shows the note titled `title`.
    void show(const QByteArray& title) {
        for (int row = 1; row <= doc.NoteTable().count(); ++row)
            if (doc.NoteTable().row(row).Title == title) doc.ShowNoteRow(row);
        QCOMPARE(doc.currentNote()->Title, title);
    }
    QStringList titles() const {
        QStringList t;
        for (const NoteRow& r : doc.NoteTable().rows) t << QString::fromUtf8(r.Title);
        return t;
    }
    QString lastStatus() const {
        return status.isEmpty() ? QString() : status.last().at(0).toString();
    }
};

const QString Reloaded = "The file Work.kvx was changed outside Kavrix; the list was reloaded.";

}  // namespace

class TestOutsideChanges : public QObject {
    Q_OBJECT
  private slots:
    // The file replaced while a note is being edited: another machine added a note that sorts
    // first and moves every record. Noticed first (the watch) or only by the save itself, the
    // edit lands on the note it was made on, at its new record, and the other note stays.
    void anEditLandsOnItsNoteAfterAReplaceByRename_data() {
        QTest::addColumn<bool>("noticedFirst");
        QTest::newRow("noticed before the save") << true;
        QTest::newRow("found by the save") << false;
    }
    void anEditLandsOnItsNoteAfterAReplaceByRename() {
        QFETCH(bool, noticedFirst);
        Doc d;
        d.show("gamma");
        QCOMPARE(d.doc.CurrentRecord(), qint16(4));
        d.doc.setNoteDirty();
        replaceByRename(d.path, {{"aardvark", "from the laptop"},
                                 {"beta", "b", "Work"},
                                 {"alpha", "a", "Home"},
                                 {"gamma", "g", "Work"}});
        if (noticedFirst) {
            QVERIFY(d.doc.checkOutside());
            QCOMPARE(d.titles(), QStringList({"aardvark", "alpha", "beta", "gamma"}));
            QCOMPARE(d.lastStatus(), Reloaded);
            // The shown note is the same note, at its new record; the edit is still pending.
            QCOMPARE(d.doc.CurrentRecord(), qint16(5));
            QCOMPARE(d.doc.currentNote()->Title, QByteArray("gamma"));
            QCOMPARE(d.kept.last().at(0).toInt(), d.doc.CurrentRow());
            QCOMPARE(d.doc.NoteDirty(), qint16(1));
            QCOMPARE(d.doc.LastRecord(), qint16(5));
        }
        QVERIFY(d.doc.SaveNote("gamma", "g edited here", false));
        QCOMPARE(notesIn(d.path), QStringList({"aardvark: from the laptop", "beta: b", "alpha: a",
                                               "gamma: g edited here"}));
        QCOMPARE(d.reloads.size(), 1);
        QVERIFY(d.failures.isEmpty());
        // Its own write is not taken for a change made outside.
        QVERIFY(!d.doc.checkOutside());
        QCOMPARE(d.reloads.size(), 1);
    }

    // Another writer appended a note in place; every change from the old picture then reads
    // the file again first, and goes after (or beside) the note appended there: the count
    // written is never the old one.
    void aChangeFromTheOldPictureKeepsTheNoteAppendedOutside_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("save") << "save"
                              << QStringList({"beta: b", "alpha: a edited", "gamma: g", "new: n"});
        QTest::newRow("add") << "add"
                             << QStringList({"beta: b", "alpha: a", "gamma: g", "new: n", ": "});
        QTest::newRow("undo delete")
            << "undo" << QStringList({"beta: b", "gamma: g", "new: n", "alpha: a"});
        QTest::newRow("delete") << "delete" << QStringList({"beta: b", "gamma: g", "new: n"});
    }
    void aChangeFromTheOldPictureKeepsTheNoteAppendedOutside() {
        QFETCH(QString, change);
        QFETCH(QStringList, notes);
        Doc d;
        d.show("alpha");
        if (change == "undo") QVERIFY(d.doc.DeleteNote());
        appendInPlace(d.path, {"new", "n"});
        if (change == "save") {
            d.doc.setNoteDirty();
            QVERIFY(d.doc.SaveNote("alpha", "a edited", false));
        } else if (change == "add") {
            QVERIFY(d.doc.AddNote());
            d.doc.setNoteDirty();
            QVERIFY(d.doc.SaveNote("", "", false, false));
        } else if (change == "undo") {
            QVERIFY(d.doc.UndoDelete());
        } else {
            QVERIFY(d.doc.DeleteNote());
        }
        QCOMPARE(notesIn(d.path), notes);
        QCOMPARE(d.doc.LastRecord(), qint16(notes.size() + 1));
        QCOMPARE(d.doc.NoteTable().count(), notes.size());
        QCOMPARE(d.reloads.size(), 1);
        QVERIFY(d.failures.isEmpty());
    }

    // The note being edited was deleted or changed on the other machine: the edit is kept as
    // a note of its own, marked as a conflict, after the notes the file holds now; nothing of
    // the other machine's is overwritten. Unedited fields come from the note as it was shown.
    void anEditWhoseNoteChangedOutsideBecomesAConflictNote_data() {
        QTest::addColumn<QList<FixtureNote>>("there");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("deleted there")
            << QList<FixtureNote>{{"alpha", "a", "Home"}, {"gamma", "g", "Work"}}
            << QStringList({"alpha: a", "gamma: g", "beta (conflict): mine"});
        QTest::newRow("body changed there")
            << QList<FixtureNote>{{"beta", "theirs", "Work"},
                                  {"alpha", "a", "Home"},
                                  {"gamma", "g", "Work"}}
            << QStringList({"beta: theirs", "alpha: a", "gamma: g", "beta (conflict): mine"});
    }
    void anEditWhoseNoteChangedOutsideBecomesAConflictNote() {
        QFETCH(QList<FixtureNote>, there);
        QFETCH(QStringList, notes);
        Doc d;
        d.show("beta");
        d.doc.setNoteDirty();
        replaceByRename(d.path, there);
        QVERIFY(d.doc.checkOutside());
        // Until saved the edit stays pending, bound to no record.
        QVERIFY(!d.doc.currentNote());
        QVERIFY(d.doc.hasUnsavedEdits());
        QVERIFY(d.lastStatus().startsWith(Reloaded));
        QVERIFY(d.lastStatus().contains("saving keeps your edit as a new note"));

        const QDateTime before = QDateTime::currentDateTime();
        QVERIFY(d.doc.SaveNote("beta", "mine", false, true));
        const QDateTime after = QDateTime::currentDateTime();
        QStringList written = notesIn(d.path);
        const QString conflictTitle =
            QString::fromUtf8(noteRecordAt(d.path, notes.size() + 1).Title);
        QVERIFY2(conflictTitle == QString::fromUtf8(NoteDocument::conflictTitle("beta", before)) ||
                     conflictTitle == QString::fromUtf8(NoteDocument::conflictTitle("beta", after)),
                 qPrintable(conflictTitle));
        QVERIFY(QRegularExpression(R"(^beta \(conflict \d{4}-\d\d-\d\d \d\d:\d\d\)$)")
                    .match(conflictTitle)
                    .hasMatch());
        written.last().replace(QRegularExpression(R"(conflict [^)]*)"), "conflict");
        QCOMPARE(written, notes);
        QCOMPARE(noteRecordAt(d.path, notes.size() + 1).Category, QByteArray("Work"));
        QCOMPARE(d.lastStatus(),
                 QString("The file Work.kvx was changed outside Kavrix; your edit was kept as "
                         "the new note \"%1\".")
                     .arg(conflictTitle));
        // The kept note is shown and nothing is pending any more.
        QCOMPARE(QString::fromUtf8(d.doc.currentNote()->Title), conflictTitle);
        QVERIFY(!d.doc.hasUnsavedEdits());
    }

    // A long title is cut so that the whole mark fits the title field.
    void theConflictMarkAlwaysFitsTheTitle() {
        const QDateTime when(QDate(2026, 12, 13), QTime(9, 5));
        QCOMPARE(NoteDocument::conflictTitle("beta", when),
                 QByteArray("beta (conflict 2026-12-13 09:05)"));
        const QByteArray longTitle = QString(30, QChar(0x00e9)).toUtf8();  // 60 bytes
        const QByteArray t = NoteDocument::conflictTitle(longTitle, when);
        QVERIFY(t.size() <= TitleWidth);
        QVERIFY(t.endsWith(" (conflict 2026-12-13 09:05)"));
        QVERIFY(QString::fromUtf8(t).startsWith(QString(15, QChar(0x00e9))));  // whole letters
    }

    // Without an edit the window simply shows the note as it is now.
    void anUneditedNoteChangedOutsideIsShownAsItIsNow() {
        Doc d;
        d.show("beta");
        QSignalSpy shown(&d.doc, &NoteDocument::noteShown);
        replaceByRename(d.path, {{"alpha", "a"}, {"beta", "theirs"}});
        QVERIFY(d.doc.checkOutside());
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.last().at(2).toString(), QString("theirs"));
        QCOMPARE(d.doc.CurrentRecord(), qint16(3));
        QVERIFY(!d.doc.hasUnsavedEdits());
    }

    // Deleting a note that was changed or deleted outside is refused after the reading; the
    // file stays as the other machine left it.
    void deletingANoteChangedOutsideIsRefused() {
        Doc d;
        d.show("beta");
        replaceByRename(d.path, {{"beta", "theirs"}, {"alpha", "a"}});
        const QByteArray there = fileBytes(d.path);
        QVERIFY(!d.doc.DeleteNote());
        QCOMPARE(fileBytes(d.path), there);
        QCOMPARE(d.refusals.size(), 1);
        QCOMPARE(d.refusals.last().at(0).toString(),
                 QString("The note \"beta\" was changed or deleted outside Kavrix, so it was not "
                         "deleted from Work.kvx. The list was reloaded."));
        QCOMPARE(d.titles(), QStringList({"alpha", "beta"}));
        QVERIFY(!d.doc.canUndoDelete());
    }

    // A note added here and not saved yet when the file was replaced: its blank record is not
    // in the new file, and the save appends it after the notes the file holds now instead of
    // writing over the note that took its record number.
    void aNoteAddedHereGoesAfterTheNotesWrittenThere() {
        Doc d;
        QVERIFY(d.doc.AddNote());
        QCOMPARE(d.doc.CurrentRecord(), qint16(5));
        d.doc.setNoteDirty();
        replaceByRename(d.path, {{"beta", "b"}, {"alpha", "a"}, {"gamma", "g"}, {"theirs", "t"}});
        QVERIFY(d.doc.SaveNote("mine", "m", true));
        QCOMPARE(notesIn(d.path),
                 QStringList({"beta: b", "alpha: a", "gamma: g", "theirs: t", "mine: m"}));
        QVERIFY(d.lastStatus().startsWith(Reloaded));
    }

    // Commands of other owners (categories, attachments, merging) ask mayChange first: from an
    // out-of-date picture they go no further, and the file is read again.
    void otherCommandsGoNoFurtherFromAnOldPicture() {
        Doc d;
        appendInPlace(d.path, {"new", "n"});
        QVERIFY(!d.doc.mayChange());
        QCOMPARE(d.refusals.last().at(0).toString(),
                 QString("The file Work.kvx was changed outside Kavrix, so nothing was changed. "
                         "The list was reloaded; please try again."));
        QCOMPARE(d.doc.NoteTable().count(), 4);
        QVERIFY(d.doc.mayChange());
    }

    // The cheap check sees a change that keeps the file's name, inode, size and modification
    // time: the count in the header, compared by the check of the file's first bytes.
    void aSameSizeChangeInPlaceIsSeenByTheHeadCheck() {
        TestEnv env;
        QDir().mkpath(env.library());
        // Four notes stored, the header counting three.
        const QString path = writeNoteFile(env.library() + "Work.kvx", 4,
                                           {{"b", "1"}, {"a", "2"}, {"c", "3"}, {"d", "4"}});
        NoteDocument doc;
        QCOMPARE(doc.OpenNoteFile(path, "Work.kvx"), NoteDocument::OpenResult::Loaded);
        QCOMPARE(doc.NoteTable().count(), 3);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        NoteRecord header;
        header.RecordNumber = 5;
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QCOMPARE(f.write(packNoteRecord(header).left(2)), qint64(2));
        }
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        QVERIFY(doc.checkOutside());
        QCOMPARE(doc.NoteTable().count(), 4);
        QCOMPARE(doc.LastRecord(), qint16(5));
    }

    // A window open read-only reads the file again the same way.
    void aReadOnlyDocumentReadsAgainToo() {
        Doc first;
        NoteDocument second;
        QCOMPARE(second.OpenNoteFile(first.path, "Work.kvx", true),
                 NoteDocument::OpenResult::Loaded);
        QVERIFY(second.readOnly());
        QVERIFY(first.doc.AddNote());
        first.doc.setNoteDirty();
        QVERIFY(first.doc.SaveNote("delta", "d", true));
        QVERIFY(second.checkOutside());
        QCOMPARE(second.NoteTable().count(), 4);
        QVERIFY(!first.doc.checkOutside());  // its own write
    }

    // The search or category list shown is built again for the notes read again.
    void theFilteredListFollowsTheReading() {
        Doc d;
        d.doc.ApplyCategoryFilter("Work");
        QCOMPARE(d.doc.FilterTable().count(), 2);
        appendInPlace(d.path, {"delta", "d", "Work"});
        QVERIFY(d.doc.checkOutside());
        QVERIFY(d.doc.filteredListShown());
        QCOMPARE(d.doc.FilterTable().count(), 3);
        d.doc.SearchNotes("a");
        const int found = d.doc.FilterTable().count();
        appendInPlace(d.path, {"zeta", "a"});
        QVERIFY(d.doc.checkOutside());
        QCOMPARE(d.doc.FilterTable().count(), found + 1);
    }

    // The watch: a replace-by-rename, again after it (the watch followed the new file), a
    // write in place, and a file that appears under a watched name are each reported; a folder
    // watched reports a file added to it.
    void theWatchReportsEachChange() {
        TestEnv env;
        QDir().mkpath(env.library() + "Work Library/Note1");
        const QString path = writeNoteFile(env.library() + "Work.kvx", ThreeNotes);
        const QString list = env.library() + "Work Library/category.log";
        const QString folder = env.library() + "Work Library/Note1";
        OutsideChanges watch;
        watch.watchNoteFile(path, list);
        watch.watchAttachmentFolder(folder, folder + "/Links.log");
        QSignalSpy changed(&watch, &OutsideChanges::changed);
        auto reported = [&changed](OutsideChanges::Kind kind, const QString& p) {
            for (const QList<QVariant>& c : changed)
                if (c.at(0).value<OutsideChanges::Kind>() == kind && c.at(1).toString() == p)
                    return true;
            return false;
        };
        replaceByRename(path, {{"one", "1"}});
        QTRY_VERIFY(reported(OutsideChanges::Kind::NoteFile, path));
        changed.clear();
        replaceByRename(path, {{"one", "1"}, {"two", "2"}});
        QTRY_VERIFY(reported(OutsideChanges::Kind::NoteFile, path));
        changed.clear();
        appendInPlace(path, {"three", "3"});
        QTRY_VERIFY(reported(OutsideChanges::Kind::NoteFile, path));
        qint16 count = 0;
        appendCategory(list, AllRecordsName, count);
        QTRY_VERIFY(reported(OutsideChanges::Kind::Categories, list));
        QVERIFY(writeFileBytes(folder + "/picture.png", "png"));
        QTRY_VERIFY(reported(OutsideChanges::Kind::Attachments, folder));
        QVERIFY(writeFileBytes(folder + "/Links.log", QByteArray(300, '\0')));
        QTRY_VERIFY(reported(OutsideChanges::Kind::Links, folder + "/Links.log"));
        // Nothing changed: nothing is reported, also when asked.
        QTest::qWait(2 * OutsideChanges::SettleMs);
        changed.clear();
        watch.checkNow();
        QVERIFY(changed.isEmpty());
        watch.watchAttachmentFolder({}, {});
        QCOMPARE(watch.watched(OutsideChanges::Kind::Attachments), QStringList());
        QCOMPARE(watch.watched(OutsideChanges::Kind::NoteFile), QStringList{path});
    }

    // The window: an outside replace reloads the list by itself, the status bar says so, and
    // the text being typed stays in the editor (still unsaved) until it is saved, onto its
    // note. The window's own saves are not taken for outside changes.
    void theWindowReloadsByItselfAndKeepsTheTextBeingTyped() {
        WindowFixture fx(ThreeNotes);
        auto [env, prompt, w] = fx.parts();
        const QString path = fx.path;
        NoteDocument& doc = w.document();
        QSignalSpy reloads(&doc, &NoteDocument::reloadedFromOutside);
        QCOMPARE(listed(w), QStringList({"alpha", "beta", "gamma"}));
        auto* body = editorPane(w)->findChild<QPlainTextEdit*>("Text2");
        body->setFocus();
        body->moveCursor(QTextCursor::End);
        QTest::keyClicks(body, " typed");
        QCOMPARE(doc.NoteDirty(), qint16(1));

        replaceByRename(path, {{"beta", "b"}, {"alpha", "a"}, {"gamma", "g"}, {"aardvark", "x"}});
        QTRY_COMPARE(listed(w), QStringList({"aardvark", "alpha", "beta", "gamma"}));
        QCOMPARE(w.panelText("Notes"), Reloaded);
        QCOMPARE(body->toPlainText(), QString("a typed"));
        QVERIFY(editorPane(w)->bodyEdited());
        QCOMPARE(doc.NoteDirty(), qint16(1));
        QCOMPARE(doc.currentNote()->Title, QByteArray("alpha"));
        QCOMPARE(w.panelText("Records"), QString(" 4 Records"));

        w.SaveNote();
        QCOMPARE(noteRecordAt(path, 3).Body, QByteArray("a typed"));
        QCOMPARE(noteRecordAt(path, 5).Title, QByteArray("aardvark"));
        QTest::qWait(4 * OutsideChanges::SettleMs);
        QCOMPARE(reloads.size(), 1);
    }

    // What the window's other commands write to the note file is its own: a category renamed
    // in the notes and an attachment folder recorded in the shown note read nothing again.
    void theWindowsOwnCommandsAreNotChangesMadeOutside() {
        WindowFixture fx;
        TestEnv& env = fx.env;
        QDir().mkpath(env.library() + "Work Library");
        const QString path = writeNoteFile(env.library() + "Work.kvx", ThreeNotes);
        const QString list = env.library() + "Work Library/category.log";
        qint16 count = 0;
        appendCategory(list, AllRecordsName, count);
        appendCategory(list, "Work", count);
        MainWindow& w = fx.w;
        w.load(path);
        QSignalSpy reloads(&w.document(), &NoteDocument::reloadedFromOutside);
        const QByteArray before = fileBytes(path);
        QVERIFY(w.categories().renameCategory(2, "Work", "Office"));
        QCOMPARE(noteRecordAt(path, 2).Category, QByteArray("Office"));
        w.attachments().CreateAttachmentFolder();
        QVERIFY(noteRecordAt(path, 3).HasAttachFolder);
        QVERIFY(!w.document().checkOutside());
        QVERIFY(w.document().mayChange());
        QTest::qWait(4 * OutsideChanges::SettleMs);
        QCOMPARE(reloads.size(), 0);
        QVERIFY(fileBytes(path) != before);
    }
};

QTEST_MAIN(TestOutsideChanges)
#include "tst_outside_changes.moc"
