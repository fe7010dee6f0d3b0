// Editing the open file: adding, saving and deleting notes (checked on the file's bytes),
// the counter, copy and paste by the field last used, the length limits, the toolbar's
// delete question and the question about unsaved edits at exit.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMap>
#include <QTest>
#include <QWindow>

#include "app/document/category_commands.h"
#include "app/document/note_attachments.h"
#include "app/document/note_document.h"
#include "app/panes/panes.h"
#include "app/settings/registry.h"
#include "app/window/main_window.h"
#include "categories/ui/category_manager.h"
#include "categories/ui/category_pane.h"
#include "note_fixtures.h"
#include "scripted_prompt.h"
#include "store/note_file.h"
#include "store/note_layout.h"
#include "store/note_record.h"
#include "test_env.h"
#include "test_files.h"
#include "window_fixture.h"
#include "window_lists.h"

using namespace kavrix;
using namespace kavrix::test;

// Qt Test checks of the main window's editing: each slot builds a Fixture on a note file, drives
// the window through its menu and toolbar actions, the list combo and the editor fields, then
// reads the file back with noteRecordAt or fileBytes and compares stored bytes and header counts.
// Answers for any question a step asks are queued in f.prompt.answers before that step, and the
// recorded f.prompt.messages are checked after it. Data-driven slots pair a _data function that
// declares columns with a slot that fetches them. PromptAnswer is declared as a metatype here so
// it can serve as a QTest column type.
Q_DECLARE_METATYPE(kavrix::PromptAnswer)

namespace {
// Used to show that a delete leaves the file the same length, because later records are moved down
// in place rather than cut out.
qint64 fileSize(const QString& path) {
    return QFileInfo(path).size();
}

// Types text as key presses, any character included (not only Latin-1).
void typeChars(QWidget* w, const QString& text) {
    // Each QChar is one UTF-16 unit, so a character outside the Basic Multilingual Plane would be
    // sent as two separate events.
    for (QChar ch : text) {
        // ASCII goes through QTest::keyClicks, which maps it to real keys; anything else is sent
        // as a press and release with key code 0 that carry the character only as event text, so
        // the widget inserts it from that text.
        if (ch.unicode() < 0x80) {
            QTest::keyClicks(w, QString(ch));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

// A main window on a file of the given notes.
struct Fixture : WindowFixture {
    // The count goes to WindowFixture unchanged; tests pass 1 for a file whose header counts no
    // notes while record 2 still holds data.
    explicit Fixture(std::initializer_list<FixtureNote> list, qint16 count = -1)
        : WindowFixture(QList<FixtureNote>(list), count) {}
    // Focus and select-all come first so the typed text replaces the whole title instead of being
    // added to the shown one.
    void typeTitle(const QString& t) {
        editorPane(w)->findChild<QLineEdit*>("Text1")->setFocus();
        editorPane(w)->findChild<QLineEdit*>("Text1")->selectAll();
        typeChars(editorPane(w)->findChild<QLineEdit*>("Text1"), t);
    }
    // Select-all makes the typed body replace the old one; line breaks are sent as Return presses
    // between the pieces, so they arrive as key input and not as a literal newline character.
    void typeBody(const QString& t) {
        editorPane(w)->findChild<QPlainTextEdit*>("Text2")->setFocus();
        editorPane(w)->findChild<QPlainTextEdit*>("Text2")->selectAll();
        const QStringList lines = t.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (i)
                QTest::keyClick(editorPane(w)->findChild<QPlainTextEdit*>("Text2"), Qt::Key_Return);
            QTest::keyClicks(editorPane(w)->findChild<QPlainTextEdit*>("Text2"), lines[i]);
        }
    }
};
}  // namespace

// Each private slot is a test case run by QTEST_MAIN; slots ending in _data supply the rows for
// the slot of the same name.
class TestEditing : public QObject {
    Q_OBJECT
  private slots:

    // Two notes fill records 2 and 3, with record 1 as the header, so the added note becomes
    // record 4.
    void addThenSaveWritesTheNewRecord() {
        Fixture f({{"beta", "b"}, {"alpha", "a"}});
        // The category chosen before the add is written into the new record at once, as record 4's
        // check below shows.
        f.w.document().setCurrentCategory("Work");
        f.w.AddNote();
        const NoteDocument& s = f.w.document();
        QCOMPARE(s.LastRecord(), qint16(4));
        QCOMPARE(s.CurrentRecord(), qint16(4));
        QVERIFY(s.AddingNote());
        // Listed in record order with the blank entry last; the header is not yet written.
        QCOMPARE(listed(f.w), QStringList({"beta", "alpha", ""}));
        // The header still counts 3 until the save; only after the save does it read 4.
        QCOMPARE(noteRecordAt(f.path, 1).RecordNumber, qint16(3));
        QCOMPARE(noteRecordAt(f.path, 4).Category, QByteArray("Work"));
        QCOMPARE(editorPane(f.w)->findChild<QLineEdit*>("Text1")->text(), QString());

        // The padded title is stored trimmed as "gamma", and the typed line break is stored as CR
        // LF.
        f.typeTitle("  gamma  ");
        f.typeBody("line one\nline two");
        f.w.SaveNote();
        QVERIFY(!s.AddingNote());
        QCOMPARE(s.NoteDirty(), qint16(0));
        const NoteRecord r = noteRecordAt(f.path, 4);
        QCOMPARE(r.RecordNumber, qint16(4));
        QCOMPARE(r.Title, QByteArray("gamma"));
        QCOMPARE(r.Body, QByteArray("line one\r\nline two"));
        QCOMPARE(noteRecordAt(f.path, 1).RecordNumber, qint16(4));
        // A changed title reloads and sorts; the first note is shown.
        QCOMPARE(listed(f.w), QStringList({"alpha", "beta", "gamma"}));
        // Shown titles carry one trailing blank, which is why "alpha " is expected and not
        // "alpha".
        QCOMPARE(editorPane(f.w)->findChild<QLineEdit*>("Text1")->text(), QString("alpha "));
    }

    // A new title leaves a body the editor can not show as stored (bare LF, a Windows-1252
    // letter) byte for byte as it was.
    void aNewTitleKeepsTheBodyBytes() {
        // Record 2 starts at offset RecordLength because record 1, the header, takes the first
        // RecordLength bytes.
        Fixture f({{"alpha", "one\ntwo caf\xe9\rthree"}});
        const QByteArray before = fileBytes(f.path);
        f.typeTitle("renamed");
        f.w.SaveNote();
        const QByteArray after = fileBytes(f.path);
        QCOMPARE(noteRecordAt(f.path, 2).Title, QByteArray("renamed"));
        // Compares only the body field of record 2, located at RecordLength plus noteoff::Body and
        // BodyWidth bytes long, so the title change can differ while the body must match exactly.
        QCOMPARE(after.mid(RecordLength + noteoff::Body, BodyWidth),
                 before.mid(RecordLength + noteoff::Body, BodyWidth));
    }

    // A file made on the format's home platform: its Windows-1252 text shows as it reads there,
    // a save stores single bytes again, and a character it can not hold is never dropped:
    // the save asks whether to convert the file to UTF-8 or to go back to editing.
    void aSingleByteFileKeepsItsEncoding_data() {
        // Each row types a title, lists the answers queued for a question, says whether a question
        // is expected, and gives the title bytes expected in the file.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<PromptAnswer>>("answers");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QByteArray>("storedTitle");  // as the file's bytes; empty: unchanged
        // Every character of this title exists in Windows-1252, so the save stores single bytes
        // and asks nothing.
        QTest::newRow("held: no question")
            << QString::fromUtf8("Cr\xc3\xa8me \xe2\x82\xac") << QList<PromptAnswer>{} << false
            << QByteArray("Cr\xe8me \x80");
        // The title has characters Windows-1252 lacks; answering No leaves the file as it was and
        // returns to editing.
        QTest::newRow("not held, back to editing")
            << QString::fromUtf8(
                   "\xc5\x81\xc3\xb3"
                   "d\xc5\xba")
            << QList<PromptAnswer>{PromptAnswer::No} << true << QByteArray();
        // The same title with Yes: the file becomes UTF-8 and the title is stored as the UTF-8
        // bytes given here.
        QTest::newRow("not held, converted") << QString::fromUtf8(
                                                    "\xc5\x81\xc3\xb3"
                                                    "d\xc5\xba")
                                             << QList<PromptAnswer>{PromptAnswer::Yes} << true
                                             << QByteArray(
                                                    "\xc5\x81\xc3\xb3"
                                                    "d\xc5\xba");
    }
    // The fixture's first note holds single-byte text in title and body; the second note is the
    // one whose body shows whether the whole file was converted.
    void aSingleByteFileKeepsItsEncoding() {
        QFETCH(QString, typed);
        QFETCH(QList<PromptAnswer>, answers);
        QFETCH(bool, asked);
        QFETCH(QByteArray, storedTitle);
        Fixture f({{"caf\xe9 r\xe9sum\xe9 na\xefve \x80"
                    "5",
                    "\x93quoted\x94"},
                   {"z", "zz"}});
        // Shown as it reads on the platform it came from, and found by a search.
        QCOMPARE(editorPane(f.w)->findChild<QLineEdit*>("Text1")->text().trimmed(),
                 QString::fromUtf8("caf\xc3\xa9 r\xc3\xa9sum\xc3\xa9 na\xc3\xafve \xe2\x82\xac"
                                   "5"));
        // The search is given in uppercase and still finds one note, so single-byte text is
        // matched after being read in its own encoding.
        QCOMPARE(f.w.document().SearchNotes(QString::fromUtf8("CAF\xc3\x89")), 1);
        // Brings back the full list after the search narrowed it, before the title is edited and
        // saved.
        f.w.document().showFullList();
        const QByteArray before = fileBytes(f.path);
        f.prompt.answers = answers;
        // Cleared so that only a question asked by this save is counted.
        f.prompt.messages.clear();
        f.typeTitle(typed);
        f.w.SaveNote();
        QCOMPARE(!f.prompt.messages.isEmpty(), asked);
        if (asked) {
            // The question has to name the characters that cannot be stored; the failure message
            // prints the text actually asked.
            QVERIFY2(f.prompt.lastText().contains(QString::fromUtf8("\xc5\x81\xc5\xba")),
                     qPrintable(f.prompt.lastText()));
            QCOMPARE(f.prompt.messages.last().buttons, PromptButtons::YesNo);
        }
        // An empty expected title marks the row answered No.
        if (storedTitle.isEmpty()) {
            // Back to editing: nothing written, the typed title still there and not saved.
            QCOMPARE(fileBytes(f.path), before);
            QCOMPARE(editorPane(f.w)->findChild<QLineEdit*>("Text1")->text(), typed);
            QVERIFY(f.w.document().hasUnsavedEdits());
            return;
        }
        const QList<NoteRecord> notes{noteRecordAt(f.path, 2), noteRecordAt(f.path, 3)};
        // Either record may hold the saved title, so both are checked.
        QVERIFY(notes[0].Title == storedTitle || notes[1].Title == storedTitle);
        // The untouched note's body: single bytes kept, or the whole file converted at once.
        const QByteArray body = notes[0].Title == storedTitle ? notes[0].Body : notes[1].Body;
        // After a conversion the untouched note's body is rewritten as UTF-8 as well; without one
        // it keeps its original single bytes.
        QCOMPARE(body, asked ? QByteArray("\xe2\x80\x9cquoted\xe2\x80\x9d")
                             : QByteArray("\x93quoted\x94"));
        QCOMPARE(f.w.document().textEncoding(),
                 asked ? TextEncoding::Utf8 : TextEncoding::Windows1252);
        QVERIFY(!f.w.document().hasUnsavedEdits());
    }

    // Index 1 selects "beta", which is record 3, so a body-only save rewrites record 3 and leaves
    // its title as it was.
    void savingTheBodyOnlyDoesNotReload() {
        Fixture f({{"alpha", "a"}, {"beta", "b"}});
        listPane(f.w)->findChild<SimpleCombo*>("Combo1")->setListIndex(1);
        f.typeBody("new body");
        f.w.SaveNote();
        QCOMPARE(noteRecordAt(f.path, 3).Body, QByteArray("new body"));
        QCOMPARE(noteRecordAt(f.path, 3).Title, QByteArray("beta"));
        // The table row at index 2 holds record 3 and already carries the new body, without the
        // list being reloaded.
        QCOMPARE(f.w.document().NoteTable().row(2).Body, QByteArray("new body"));
        QCOMPARE(listPane(f.w)->findChild<SimpleCombo*>("Combo1")->listIndex(),
                 1);  // still the edited note
        QCOMPARE(editorPane(f.w)->findChild<QLineEdit*>("Text1")->text(), QString("beta "));
    }

    // A note added and saved with nothing typed ends the adding state and leaves record 2's body
    // byte for byte as it was.
    void savingWithNothingChangedWritesNothing() {
        Fixture f({{"alpha", "a"}});
        const QByteArray before = noteRecordAt(f.path, 2).Body;
        f.w.AddNote();
        QVERIFY(f.w.document().AddingNote());
        f.w.SaveNote();
        QVERIFY(!f.w.document().AddingNote());
        QCOMPARE(noteRecordAt(f.path, 2).Body, before);
    }

    // Changing the list selection writes the shown note's unsaved body to record 2 before showing
    // "beta", whose body is "b".
    void pickingAnotherNoteSavesPendingEdits() {
        Fixture f({{"alpha", "a"}, {"beta", "b"}});
        f.typeBody("edited a");
        listPane(f.w)->findChild<SimpleCombo*>("Combo1")->setListIndex(1);
        QCOMPARE(noteRecordAt(f.path, 2).Body, QByteArray("edited a"));
        QCOMPARE(editorPane(f.w)->findChild<QPlainTextEdit*>("Text2")->toPlainText(), QString("b"));
    }

    // Four notes fill records 2 to 5, each with an attachment folder, so the shift on delete can
    // be followed field by field.
    void deleteMovesLaterRecordsDown() {
        Fixture f({{"n2", "2", "", "f2"},
                   {"n3", "3", "", "f3"},
                   {"n4", "4", "", "f4"},
                   {"n5", "5", "", "f5"}});
        const qint64 size = fileSize(f.path);
        // Index 1 is n3 in record 3.
        listPane(f.w)->findChild<SimpleCombo*>("Combo1")->setListIndex(1);  // n3
        QCOMPARE(f.w.document().CurrentRecord(), qint16(3));
        // Deleting record 3 moves n4 to record 3 and n5 to record 4, clears record 5 and lowers
        // the header count from 5 to 4.
        f.w.DeleteNote();
        QCOMPARE(f.w.document().LastRecord(), qint16(4));
        QCOMPARE(noteRecordAt(f.path, 1).RecordNumber, qint16(4));
        QCOMPARE(noteRecordAt(f.path, 3).Title, QByteArray("n4"));
        // Folders move with their notes.
        QCOMPARE(noteRecordAt(f.path, 3).AttachFolder, QByteArray("f4"));
        QCOMPARE(noteRecordAt(f.path, 4).Title, QByteArray("n5"));
        QCOMPARE(noteRecordAt(f.path, 5).Title, QByteArray());  // what followed: nothing
        QCOMPARE(fileSize(f.path), size);                       // the file never shrinks
        QCOMPARE(listed(f.w), QStringList({"n2", "n4", "n5"}));
        QCOMPARE(editorPane(f.w)->findChild<QLineEdit*>("Text1")->text(), QString("n2 "));
    }

    // Deleted notes stay deleted: a note added to a file whose notes were all deleted is its
    // only note, whatever the deletion left in record 2 (zeros, or the deleted note's text when
    // the file was emptied elsewhere).
    void addingToAFileWithoutNotesMakesOneNote_data() {
        // Each row names how the file came to have no notes.
        QTest::addColumn<QString>("emptied");
        QTest::newRow("deleted here") << "here";
        QTest::newRow("opened empty, a deleted note's text left behind") << "text left";
        QTest::newRow("opened empty, zeros left behind") << "zeros left";
    }
    // Only the "here" row gets a normal one-note file and deletes that note; the other rows open a
    // file whose header already counts 1, with either text or zeros left in record 2.
    void addingToAFileWithoutNotesMakesOneNote() {
        QFETCH(QString, emptied);
        const FixtureNote left =
            emptied == "zeros left" ? FixtureNote{"", ""} : FixtureNote{"only", "text"};
        Fixture f({left}, emptied == "here" ? qint16(-1) : qint16(1));
        QCOMPARE(f.w.windowTitle(), QString("Kavrix - Work.kvx"));
        if (emptied == "here") f.w.DeleteNote();
        const NoteDocument& s = f.w.document();
        // Header count 1 means only the header record; current record 0 means no note is shown.
        QCOMPARE(s.LastRecord(), qint16(1));
        QCOMPARE(s.CurrentRecord(), qint16(0));
        QCOMPARE(listed(f.w), QStringList());
        QCOMPARE(noteRecordAt(f.path, 1).RecordNumber, qint16(1));
        f.w.menuAction("MnuEditAdd")->trigger();
        // The add reuses record 2, so whatever the deletion left there is replaced rather than
        // counted as a second note.
        QCOMPARE(s.CurrentRecord(), qint16(2));
        QCOMPARE(listed(f.w), QStringList({""}));
        f.typeBody("fresh");
        f.w.SaveNote();
        QCOMPARE(noteRecordAt(f.path, 2).Body, QByteArray("fresh"));
        // Saved with a body and no title, the note keeps an empty title and the header rises to 2.
        QCOMPARE(noteRecordAt(f.path, 2).Title, QByteArray());
        QCOMPARE(noteRecordAt(f.path, 1).RecordNumber, qint16(2));
        QCOMPARE(listed(f.w), QStringList({""}));
        QCOMPARE(editorPane(f.w)->findChild<QPlainTextEdit*>("Text2")->toPlainText(),
                 QString("fresh"));
    }

    // With no note shown the delete refuses with an error prompt and the header still counts the
    // one note.
    void deleteWithoutAShownNoteRefuses() {
        Fixture f({{"only", "text"}});
        f.w.document().showNoNote();
        f.w.DeleteNote();
        QCOMPARE(f.prompt.lastText(), QString("Please select a record"));
        QCOMPARE(f.prompt.lastTitle(), QString("Error"));
        QCOMPARE(noteRecordAt(f.path, 1).RecordNumber, qint16(2));
    }

    // The toolbar delete asks OK/Cancel and Cancel keeps both notes; the menu delete asks nothing
    // and removes the shown note "a".
    void toolbarDeleteAsksMenuDoesNot() {
        Fixture f({{"a", "1"}, {"b", "2"}});
        f.prompt.answers = {PromptAnswer::Cancel};
        f.w.toolbarAction("delete")->trigger();
        QCOMPARE(f.prompt.lastText(), QString("Click OK to delete this record. Cancel to abort."));
        QCOMPARE(f.prompt.lastTitle(), QString("Warning! Confirm Delete..."));
        QCOMPARE(f.prompt.messages.last().buttons, PromptButtons::OkCancel);
        QCOMPARE(listed(f.w).size(), 2);
        f.prompt.messages.clear();
        f.w.menuAction("MnuEditDelete")->trigger();
        QVERIFY(f.prompt.messages.isEmpty());
        QCOMPARE(listed(f.w), QStringList({"b"}));
    }

    // Every note deleted in the window comes back, newest first, whole (category and
    // attachment folder included); the menu item names the note it brings back.
    void undoDeleteBringsBackEveryDeletedNote() {
        // Each note gets different extras (category, attachment folder, both, or none) so a
        // restore that loses any of them is caught.
        Fixture f({{"Salt & pepper", "s", "Kitchen", "Folder_1"},
                   {"beta", "b\r\nsecond line", "Work"},
                   {"gamma", "g", "", "Folder_3"},
                   {"delta", "d", "Home"}});
        QAction* undo = f.w.menuAction("MnuEditUndo");
        QVERIFY(!undo->isEnabled());
        QCOMPARE(undo->text(), QString("&Undo Delete"));
        // The snapshot is keyed by title because deletes and undos move notes to other record
        // numbers.
        QMap<QByteArray, NoteRecord> before;
        for (int r = 2; r <= 5; ++r)
            before[noteRecordAt(f.path, r).Title] = noteRecordAt(f.path, r);
        // Deleted in this order; the undo loop below restores them in reverse.
        const QStringList deleted = {"gamma", "Salt & pepper", "beta"};
        for (const QString& title : deleted) {
            // The list position is looked up afresh each time because every delete shifts the
            // remaining entries.
            listPane(f.w)->findChild<SimpleCombo*>("Combo1")->setListIndex(
                listed(f.w).indexOf(title));
            QCOMPARE(editorPane(f.w)->findChild<QLineEdit*>("Text1")->text(), title + " ");
            f.w.menuAction("MnuEditDelete")->trigger();
            QVERIFY(!listed(f.w).contains(title));
            QVERIFY(undo->isEnabled());
            // The ampersand is doubled in the expected text because a single "&" in a menu text
            // marks a shortcut letter.
            QCOMPARE(undo->text(),
                     QString("&Undo Delete \"%1\"").arg(QString(title).replace("&", "&&")));
        }
        QCOMPARE(listed(f.w), QStringList({"delta"}));
        // After three deletes only "delta" is left, so the header counts up to record 2.
        QCOMPARE(noteRecordAt(f.path, 1).RecordNumber, qint16(2));

        // Each undo brings back the most recently deleted note and shows it; the menu then names
        // the next note waiting, or reads plain "&Undo Delete" once none remain.
        for (int i = deleted.size() - 1; i >= 0; --i) {
            undo->trigger();
            QCOMPARE(editorPane(f.w)->findChild<QLineEdit*>("Text1")->text(), deleted[i] + " ");
            QCOMPARE(undo->isEnabled(), i > 0);
            QCOMPARE(
                undo->text(),
                i > 0
                    ? QString("&Undo Delete \"%1\"").arg(QString(deleted[i - 1]).replace("&", "&&"))
                    : QString("&Undo Delete"));
        }
        // All four notes back: header count 5, for records 2 to 5.
        QCOMPARE(noteRecordAt(f.path, 1).RecordNumber, qint16(5));
        // Back whole: each note as it was, under its own title.
        for (int r = 2; r <= 5; ++r) {
            const NoteRecord now = noteRecordAt(f.path, r);
            QVERIFY2(before.contains(now.Title), now.Title.constData());
            const NoteRecord& was = before[now.Title];
            QCOMPARE(now.Body, was.Body);
            QCOMPARE(now.Category, was.Category);
            QCOMPARE(now.HasAttachFolder, was.HasAttachFolder);
            QCOMPARE(now.AttachFolder, was.AttachFolder);
            before.remove(now.Title);
        }
        // An empty map means all four snapshots were matched exactly once.
        QVERIFY(before.isEmpty());
        QCOMPARE(listed(f.w), QStringList({"Salt & pepper", "beta", "delta", "gamma"}));
    }

    // The notes deleted belong to their file: another file forgets them.
    void anotherFileForgetsTheDeletedNotes() {
        // The menu delete removes the shown note, which enables the undo item.
        Fixture f({{"alpha", "a"}, {"beta", "b"}});
        f.w.menuAction("MnuEditDelete")->trigger();
        QVERIFY(f.w.menuAction("MnuEditUndo")->isEnabled());
        // The scripted prompt hands this path to the open dialog, so OpenFileCommand opens the
        // second file without a real dialog.
        f.prompt.fileNames = {writeNoteFile(f.env.library() + "Other.kvx", {{"o", "p"}})};
        f.w.files().OpenFileCommand();
        QCOMPARE(f.w.windowTitle(), QString("Kavrix - Other.kvx"));
        QVERIFY(!f.w.menuAction("MnuEditUndo")->isEnabled());
        QCOMPARE(f.w.menuAction("MnuEditUndo")->text(), QString("&Undo Delete"));
        // Besides the menu state, the document itself reports nothing to undo.
        QVERIFY(!f.w.document().UndoDelete());
    }

    // The caption carries the desktop's modified mark while the shown note has unsaved edits,
    // and reads as before once they are saved, dropped or left for another note or file.
    void modifiedMarkFollowsEdits_data() {
        // A caption ending in "*" means the window is expected to be marked modified after the
        // step in "then".
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("caption");
        QTest::newRow("body typed") << "body"
                                    << ""
                                    << "Kavrix - Work.kvx*";
        QTest::newRow("title typed") << "title"
                                     << ""
                                     << "Kavrix - Work.kvx*";
        QTest::newRow("saved") << "body"
                               << "save"
                               << "Kavrix - Work.kvx";
        QTest::newRow("another note") << "body"
                                      << "pick"
                                      << "Kavrix - Work.kvx";
        QTest::newRow("new note") << "title"
                                  << "add"
                                  << "Kavrix - Work.kvx";
        QTest::newRow("dropped") << "body"
                                 << "drop"
                                 << "Kavrix - Work.kvx";
        QTest::newRow("another file") << "body"
                                      << "open"
                                      << "Kavrix - Other.kvx";
        // Every change taken back: nothing is left to save.
        QTest::newRow("body undone") << "body"
                                     << "undo"
                                     << "Kavrix - Work.kvx";
        QTest::newRow("title undone") << "title"
                                      << "undo"
                                      << "Kavrix - Work.kvx";
        QTest::newRow("body typed away") << "body"
                                         << "erase"
                                         << "Kavrix - Work.kvx";
        // The body is cleared and then given text other than the original, so an edit remains and
        // the mark stays.
        QTest::newRow("body typed over with other text") << "body"
                                                         << "erase, other"
                                                         << "Kavrix - Work.kvx*";
    }
    // Each row types into one field, then leaves, saves, drops or takes back the edit, and
    // compares the caption with the expected one.
    void modifiedMarkFollowsEdits() {
        QFETCH(QString, field);
        QFETCH(QString, then);
        QFETCH(QString, caption);
        Fixture f({{"alpha", "a"}, {"beta", "b"}});
        // Shown and exposed so that a native window exists and windowHandle()->title() gives the
        // caption the desktop displays.
        f.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.w));
        QCOMPARE(f.w.windowTitle(), QString("Kavrix - Work.kvx"));
        QVERIFY(!f.w.isWindowModified());
        if (field == "title")
            f.typeTitle("typed");
        else
            f.typeBody("typed");
        // Typing alone must set the modified flag before any follow-up step runs.
        QVERIFY(f.w.isWindowModified());
        if (then == "save") {
            f.w.SaveNote();
        } else if (then == "pick") {
            listPane(f.w)->findChild<SimpleCombo*>("Combo1")->setListIndex(1);
        } else if (then == "add") {
            f.w.AddNote();
        } else if (then == "drop") {
            // The exit asks about unsaved edits; No drops them, which clears the mark.
            f.prompt.answers = {PromptAnswer::No};
            f.w.menuAction("MnuFileExit")->trigger();
        } else if (then == "open") {
            // No answers the unsaved-edits question that comes before the other file is opened.
            f.prompt.answers = {PromptAnswer::No};
            f.prompt.fileNames = {writeNoteFile(f.env.library() + "Other.kvx", {{"o", "p"}})};
            f.w.files().OpenFileCommand();
        } else if (then == "undo" || then.startsWith("erase")) {
            QWidget* box =
                field == "title"
                    ? static_cast<QWidget*>(editorPane(f.w)->findChild<QLineEdit*>("Text1"))
                    : editorPane(f.w)->findChild<QPlainTextEdit*>("Text2");
            // True when the field shows the note's original text again: "alpha " for the title,
            // "a" for the body.
            const auto shown = [&] {
                return field == "title"
                           ? editorPane(f.w)->findChild<QLineEdit*>("Text1")->text() == "alpha "
                           : editorPane(f.w)->findChild<QPlainTextEdit*>("Text2")->toPlainText() ==
                                 "a";
            };
            const bool back = then != "erase, other";
            if (then.startsWith("erase")) {
                // "typed" went over the selected text: typing it back restores the note.
                for (int i = 0; i < 5; ++i) QTest::keyClick(box, Qt::Key_Backspace);
                QTest::keyClicks(box, back ? "a" : "b");
            } else {
                // Undo is pressed until the original text shows again, with at most ten presses so
                // the loop cannot run forever.
                for (int i = 0; i < 10 && !shown(); ++i)
                    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            }
            QCOMPARE(shown(), back);
            // A field showing its stored text again must count as having nothing to save.
            QCOMPARE(f.w.document().hasUnsavedEdits(), !back);
        }
        const bool modified = caption.endsWith('*');
        QCOMPARE(f.w.isWindowModified(), modified);
        // What the desktop shows; the title itself reads exactly so while nothing is modified.
        QCOMPARE(f.w.windowHandle()->title(), caption);
        if (!modified) QCOMPARE(f.w.windowTitle(), caption);
    }

    // A note added and never typed into goes again when the user leaves it: it is not counted,
    // not listed, and no later save writes it as an empty note.
    void anUntouchedNewNoteGoesWhenLeft_data() {
        // Each row is a different way of leaving an untouched new note; afterwards the note must
        // be gone from the count, the list and the file.
        QTest::addColumn<QString>("leave");
        QTest::newRow("another note picked") << "pick";
        QTest::newRow("saved empty, then another note picked") << "save, pick";
        QTest::newRow("category manager opened") << "manager";
        QTest::newRow("a category clicked") << "category";
        QTest::newRow("a search") << "search";
        QTest::newRow("another note added") << "add";
        QTest::newRow("deleted") << "delete";
    }
    // "beta" carries the "Work" category so that clicking that category node has something to
    // show.
    void anUntouchedNewNoteGoesWhenLeft() {
        QFETCH(QString, leave);
        Fixture f({{"beta", "b", "Work"}, {"alpha", "a"}});
        // The header bytes are kept so the end of the test can prove the header was never
        // rewritten with a higher count.
        const QByteArray header = fileBytes(f.path).left(RecordLength);
        NoteDocument& doc = f.w.document();
        f.w.AddNote();
        QCOMPARE(listed(f.w), QStringList({"beta", "alpha", ""}));
        QCOMPARE(doc.LastRecord(), qint16(4));
        // A save with nothing typed does not keep the blank note; it still goes once another note
        // is picked.
        if (leave.startsWith("save")) f.w.SaveNote();
        if (leave.endsWith("pick")) {
            // Before any reload the list is in file order, beta then alpha, so index 1 is "alpha".
            listPane(f.w)->findChild<SimpleCombo*>("Combo1")->setListIndex(
                1);  // "alpha", file order
            QCOMPARE(editorPane(f.w)->findChild<QLineEdit*>("Text1")->text(), QString("alpha "));
        } else if (leave == "manager") {
            f.w.OpenCategoryManager();
            QVERIFY(f.w.categoryManager());
            f.w.categoryManager()->close();
        } else if (leave == "category") {
            f.w.CategoryNodeClick("Work");
        } else if (leave == "search") {
            f.w.findChild<QLineEdit*>("Text4")->setText("a");
            f.w.SearchFromCommand();
        } else if (leave == "add") {
            // A second add while the first new note is still blank leaves one blank entry and
            // record count 4, not 5.
            f.w.AddNote();
            QCOMPARE(listed(f.w), QStringList({"beta", "alpha", ""}));
            QCOMPARE(doc.LastRecord(), qint16(4));
            listPane(f.w)->findChild<SimpleCombo*>("Combo1")->setListIndex(0);
        } else {
            // The untouched note's removal leaves nothing to undo.
            f.w.menuAction("MnuEditDelete")->trigger();
            QVERIFY(!f.w.menuAction("MnuEditUndo")->isEnabled());
        }
        // The record count falls back from 4 to 3, the table holds the two real notes, and the
        // list is sorted again.
        QCOMPARE(doc.LastRecord(), qint16(3));
        QCOMPARE(doc.NoteTable().count(), 2);
        QCOMPARE(listed(f.w), QStringList({"alpha", "beta"}));
        QCOMPARE(f.w.panelText("Records"), QString(" 2 Records"));
        QVERIFY(!editorPane(f.w)->findChild<QLineEdit*>("Text1")->text().trimmed().isEmpty());
        // A save of the note shown now counts no empty note.
        editorPane(f.w)->findChild<QPlainTextEdit*>("Text2")->setFocus();
        // One typed character gives the save something to write, so the header is checked after a
        // real save.
        QTest::keyClicks(editorPane(f.w)->findChild<QPlainTextEdit*>("Text2"), "!");
        f.w.SaveNote();
        QCOMPARE(noteRecordAt(f.path, 1).RecordNumber, qint16(3));
        // Byte-equal to the header before the add, so no later step wrote a count that included
        // the blank note.
        QCOMPARE(fileBytes(f.path).left(RecordLength), header);
    }

    // Typed into, the new note is a note: leaving it saves it, as always.
    void aNewNoteTypedIntoStays() {
        // A typed body makes the new note real: picking another note saves it as record 4 and the
        // header rises to 4.
        Fixture f({{"beta", "b"}, {"alpha", "a"}});
        f.w.AddNote();
        f.typeBody("kept");
        listPane(f.w)->findChild<SimpleCombo*>("Combo1")->setListIndex(0);
        QCOMPARE(noteRecordAt(f.path, 1).RecordNumber, qint16(4));
        QCOMPARE(noteRecordAt(f.path, 4).Body, QByteArray("kept"));
        QCOMPARE(f.w.document().NoteTable().count(), 3);
    }

    // A new note saved with a body and no title is counted like any other.
    void aNewNoteWithoutATitleIsCounted() {
        // Saved with only a body, the note still counts: two in the list, the panel and a header
        // of 3.
        Fixture f({{"beta", "b"}});
        f.w.AddNote();
        f.typeBody("kept");
        f.w.SaveNote();
        QCOMPARE(listed(f.w).size(), 2);
        QCOMPARE(f.w.panelText("Records"), QString(" 2 Records"));
        QCOMPARE(noteRecordAt(f.path, 1).RecordNumber, qint16(3));
    }

    // The first window adds a note and is destroyed without saving; a second window on the same
    // file lists only the original note.
    void addedNoteNotSavedIsGoneNextTime() {
        TestEnv env;
        QDir().mkpath(env.library());
        const QString path = writeNoteFile(env.library() + "A.kvx", {{"keep", "k"}});
        {
            MainWindow w;
            w.load(path);
            w.AddNote();
        }
        MainWindow w;
        w.load(path);
        QCOMPARE(listed(w), QStringList({"keep"}));
    }

    // The title limit is 60 (5 used plus 55 remaining) and the body limit 12000 (6 plus 11994).
    void counter() {
        Fixture f({{"alpha", "a"}});
        editorPane(f.w)->findChild<QLineEdit*>("Text1")->setText("Hello");
        QCOMPARE(f.w.panelText("Notes"), QString("5 characters used (55 remaining)"));
        editorPane(f.w)->findChild<QLineEdit*>("Text1")->setFocus();
        editorPane(f.w)->findChild<QLineEdit*>("Text1")->end(false);
        QTest::keyClick(editorPane(f.w)->findChild<QLineEdit*>("Text1"), Qt::Key_X);
        // After a key is released the trailing blank of a shown title is not counted.
        QCOMPARE(f.w.panelText("Notes"), QString("5 characters used (55 remaining)"));
        // "abc", a line break and "d" are four letters and one break but count as 6, so the break
        // counts as two, matching the CR LF it is stored as.
        f.typeBody("abc\nd");
        QCOMPARE(f.w.panelText("Notes"), QString("6 characters used (11994 remaining)"));
    }

    // The limit is in UTF-8 bytes: 58 ASCII bytes plus a two-byte character make 60, and a second
    // two-byte character would make 62, so it is refused whole.
    void titleLimitNeverSplitsACharacter() {
        Fixture f({{"alpha", "a"}});
        f.typeTitle(QString(58, 'x') + QString::fromUtf8("éé"));
        const QByteArray t = editorPane(f.w)->findChild<QLineEdit*>("Text1")->text().toUtf8();
        QCOMPARE(t.size(), 60);  // 58 + one two-byte character; the second does not fit
        QVERIFY(t.endsWith("é"));
        // Seventy single-byte characters are cut at the limit, leaving 60.
        f.typeTitle(QString(70, 'y'));
        QCOMPARE(editorPane(f.w)->findChild<QLineEdit*>("Text1")->text(), QString(60, 'y'));
    }

    // FocusField 2 sends the paste to the body; 11999 bytes of "z" plus a three-byte character
    // would reach 12002, so both three-byte characters are refused and 11999 bytes remain.
    void bodyLimitStopsPasting() {
        Fixture f({{"alpha", "a"}});
        f.w.FocusField = EditorField(2);
        editorPane(f.w)->findChild<QPlainTextEdit*>("Text2")->setFocus();
        editorPane(f.w)->findChild<QPlainTextEdit*>("Text2")->selectAll();
        QGuiApplication::clipboard()->setText(QString(11999, 'z') + QString::fromUtf8("€€"));
        f.w.PasteText();
        const QString body = editorPane(f.w)->findChild<QPlainTextEdit*>("Text2")->toPlainText();
        QCOMPARE(body.toUtf8().size(), 11999);
        // Even though it was cut short, the paste marks the note as edited.
        QCOMPARE(f.w.document().NoteDirty(), qint16(1));
    }

    // Field numbers follow EditorField: 0 before any field is used, 1 title, 2 body, 4 search box,
    // 5 last clicked category node.
    void copyAndPasteByFocusField_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("copied");
        // The clipboard starts as "old", so an empty result shows that the copy cleared it instead
        // of doing nothing.
        QTest::newRow("nothing clicked yet") << 0 << "";
        QTest::newRow("title") << 1 << "Tit";
        QTest::newRow("body") << 2 << "Bod";
        QTest::newRow("search box") << 4 << "Sea";
        // The last node is copied as its whole text, not as a selection.
        QTest::newRow("last node") << 5 << "Recipes";
    }
    // Every field gets its first three characters selected, so the copied text shows which field
    // the copy used.
    void copyAndPasteByFocusField() {
        QFETCH(int, field);
        QFETCH(QString, copied);
        Fixture f({{"Title", "Body"}});
        f.w.findChild<QLineEdit*>("Text4")->setText("Search");
        editorPane(f.w)->findChild<QLineEdit*>("Text1")->setSelection(0, 3);
        QTextCursor c = editorPane(f.w)->findChild<QPlainTextEdit*>("Text2")->textCursor();
        c.setPosition(0);
        c.setPosition(3, QTextCursor::KeepAnchor);
        editorPane(f.w)->findChild<QPlainTextEdit*>("Text2")->setTextCursor(c);
        f.w.findChild<QLineEdit*>("Text4")->setSelection(0, 3);
        f.w.LastNodeText = "Recipes";
        f.w.FocusField = EditorField(field);
        QGuiApplication::clipboard()->setText("old");
        f.w.CopyText();
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }

    // The pasted text replaces the selected title, and the save writes it, so a paste counts as an
    // edit.
    void pasteIntoTitleMarksItEdited() {
        Fixture f({{"Title", "Body"}});
        f.w.FocusField = EditorField(1);
        editorPane(f.w)->findChild<QLineEdit*>("Text1")->selectAll();
        QGuiApplication::clipboard()->setText("Pasted");
        f.w.PasteText();
        QCOMPARE(editorPane(f.w)->findChild<QLineEdit*>("Text1")->text(), QString("Pasted"));
        QCOMPARE(f.w.panelText("Notes"), QString("5 characters used (55 remaining)"));
        f.w.SaveNote();
        QCOMPARE(noteRecordAt(f.path, 2).Title, QByteArray("Pasted"));
    }

    // With no field recorded, the paste leaves the note unedited.
    void pasteWithNoFieldDoesNothing() {
        Fixture f({{"Title", "Body"}});
        f.w.FocusField = EditorField(0);
        QGuiApplication::clipboard()->setText("x");
        f.w.PasteText();
        QCOMPARE(f.w.document().NoteDirty(), qint16(0));
    }

    // The window is shown so that focus changes produce real focus events; QTRY waits for them to
    // update FocusField.
    void focusAndTab() {
        Fixture f({{"Title", "Body"}});
        f.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.w));
        editorPane(f.w)->findChild<QLineEdit*>("Text1")->setFocus();
        QTRY_COMPARE(f.w.FocusField, 1);
        QTest::keyClick(editorPane(f.w)->findChild<QLineEdit*>("Text1"), Qt::Key_Tab);
        QTRY_VERIFY(editorPane(f.w)->findChild<QPlainTextEdit*>("Text2")->hasFocus());
        QCOMPARE(f.w.FocusField, 2);
        QCOMPARE(f.w.document().NoteDirty(),
                 qint16(0));  // Tab moves the focus and edits nothing
    }

    // Yes saves the typed body and ends; No ends and keeps the stored body; Cancel keeps the
    // window open and the body unchanged.
    void exitQuestion_data() {
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("yes saves") << PromptAnswer::Yes << true << QByteArray("typed");
        QTest::newRow("no drops") << PromptAnswer::No << true << QByteArray("Body");
        QTest::newRow("cancel stays") << PromptAnswer::Cancel << false << QByteArray("Body");
    }
    // An unsaved body edit must cause exactly one Yes/No/Cancel question when exiting from the
    // menu.
    void exitQuestion() {
        QFETCH(PromptAnswer, answer);
        QFETCH(bool, ended);
        QFETCH(QByteArray, stored);
        Fixture f({{"Title", "Body"}});
        f.typeBody("typed");
        f.prompt.answers = {answer};
        f.w.menuAction("MnuFileExit")->trigger();
        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.prompt.messages.last().buttons, PromptButtons::YesNoCancel);
        QCOMPARE(f.w.exiting, ended);
        QCOMPARE(noteRecordAt(f.path, 2).Body, stored);
    }

    // Closing with no edits asks nothing and sets the exiting flag straight away.
    void exitWithoutEditsDoesNotAsk() {
        Fixture f({{"Title", "Body"}});
        f.w.close();
        QVERIFY(f.prompt.messages.isEmpty());
        QVERIFY(f.w.exiting);
    }
};

// QTEST_MAIN provides main() and runs every private slot; the moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
