// Merging through the main window: the pane F3 in the editor's place, a source opened through
// "Open Kavrix File" (with its password when it has one), a title chosen and added with
// "Add Note", the note's attachment folder copied, and "Close".

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "app/dialogs/password_gate.h"
#include "app/document/note_document.h"
#include "app/panes/merge_pane.h"
#include "attachments/attachment_folder.h"
#include "categories/ui/category_pane.h"
#include "exchange_fixture.h"
#include "test_files.h"
#include "window_fixture.h"
#include "window_lists.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
using Notes = QList<FixtureNote>;

// Looks up a control of the merge pane by type and object name; findChild returns nullptr when
// nothing matches, and the helpers below dereference the result directly, so each name they pass
// must be a widget of the pane.
template <typename T>
T* control(MainWindow& w, const char* name) {
    return mergePane(w)->findChild<T*>(QString::fromLatin1(name));
}
QListView* sourceList(MainWindow& w) {
    // The source's titles are shown in the QListView named Combo1List, not in a combo box.
    return control<QListView>(w, "Combo1List");
}
QStringList sourceTitles(MainWindow& w) {
    // The titles are read from the list's model in row order, so a comparison with this also
    // checks their sorting.
    return rowsOf(sourceList(w)->model());
}
bool addEnabled(MainWindow& w) {
    // "Add Note" is the QLabel named Label2. Its enabled state is what the tests take as "adding
    // is possible", and both it and Image1 add a note only while it is enabled.
    return control<QLabel>(w, "Label2")->isEnabled();
}

// File > Add Notes From Another Kavrix File, then "Open Kavrix File" choosing `source`.
void openSource(ExchangeFixture& f, const QString& source) {
    // The file name is queued on the prompt stub before the button is clicked, so the file dialog
    // opened by "Open Kavrix File" finds its answer waiting.
    f.w.menuAction("MnuFileInsert")->trigger();
    f.prompt.fileNames << source;
    control<QPushButton>(f.w, "Command3")->click();
}
}  // namespace

class TestMergePane : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        // Pins the attachment clock to one fixed moment, so anything the attachment code stamps
        // with the time is the same on every run.
        setAttachmentClock([] { return QDateTime(QDate(2024, 3, 9), QTime(10, 20, 30)); });
    }
    // After each test, no password dialog may be left open, so a prompt from one test cannot reach
    // the next.
    void cleanup() { QVERIFY(!passwordPrompt()); }

    void paneTakesTheEditorsPlace() {
        ExchangeFixture f(Notes{{"x", "y"}});
        f.w.menuAction("MnuFileInsert")->trigger();
        QVERIFY(mergePane(f.w)->isVisible());
        QVERIFY(editorPane(f.w)->isHidden());
        // The pane starts just past the list pane: QRect::right() is left + width - 1, so the
        // pane's left edge is one pixel beyond it, and both share the same top.
        QCOMPARE(mergePane(f.w)->geometry().left(), listPane(f.w)->geometry().right() + 1);
        QCOMPARE(mergePane(f.w)->geometry().top(), listPane(f.w)->geometry().top());
        QCOMPARE(control<QLabel>(f.w, "Label1")->text(),
                 QString("Add notes from another Kavrix file"));
        QCOMPARE(control<QPushButton>(f.w, "Command3")->text(), QString("Open Kavrix File"));
        QCOMPARE(control<QPushButton>(f.w, "Command2")->text(), QString("Close"));
        QCOMPARE(control<QLabel>(f.w, "Label2")->text(), QString("Add Note"));
        QCOMPARE(control<QLabel>(f.w, "Label2")->palette().color(QPalette::WindowText),
                 QColor(Qt::red));
        QCOMPARE(control<QWidget>(f.w, "Shape1")->width(), mergePane(f.w)->width());
        QVERIFY(!addEnabled(f.w));
        // Before any source, the picture does nothing.
        clickWidget(control<QLabel>(f.w, "Image1"));
        // With the one fixture note at record 2, LastRecord stays 2: nothing was added.
        QCOMPARE(f.w.document().LastRecord(), qint16(2));
        QVERIFY(f.prompt.messages.isEmpty());
        // Close: the editor comes back.
        control<QPushButton>(f.w, "Command2")->click();
        QVERIFY(mergePane(f.w)->isHidden());
        QVERIFY(editorPane(f.w)->isVisible());
    }

    void addsTheChosenNoteAtTheNewLastRecord() {
        ExchangeFixture f(Notes{{"x", "y"}});
        const QString src =
            writeNoteFile(f.env.library() + "Src.kvx", {{"b", "bee"}, {"a", "ay"}, {"c", "see"}});
        openSource(f, src);
        QCOMPARE(f.prompt.fileDialogTitles.last(), QString("Open"));
        QCOMPARE(f.prompt.fileDialogFilters.last(), QString("Kavrix files (*.kvx)|*.kvx"));
        // The notes are written as b, a, c and listed as a, b, c, so the list is sorted by title.
        QCOMPARE(sourceTitles(f.w), (QStringList{"a", "b", "c"}));
        QVERIFY(addEnabled(f.w));  // the first title is chosen
        QVERIFY(clickListRow(sourceList(f.w), "b"));
        clickWidget(control<QLabel>(f.w, "Label2"));
        // Record 1 carries the last record number: the file had one note at record 2, and the
        // added note goes to record 3, so record 1 now reads 3.
        QCOMPARE(noteRecordAt(f.path, 1).RecordNumber, qint16(3));
        QCOMPARE(noteRecordAt(f.path, 3).Title, QByteArray("b"));
        QCOMPARE(noteRecordAt(f.path, 3).Body, QByteArray("bee"));
        // The new note shows in the main list at once, while the merge pane stays in place of the
        // editor.
        QCOMPARE(listed(f.w), (QStringList{"b", "x"}));
        QVERIFY(mergePane(f.w)->isVisible());
        QVERIFY(editorPane(f.w)->isHidden());
        // Disabled after the addition: clicking again adds nothing.
        QVERIFY(!addEnabled(f.w));
        clickWidget(control<QLabel>(f.w, "Label2"));
        clickWidget(control<QLabel>(f.w, "Image1"));
        QCOMPARE(f.w.document().LastRecord(), qint16(3));
        // Chosen again, the same note is added a second time (through the picture).
        QVERIFY(clickListRow(sourceList(f.w), "b"));
        QVERIFY(addEnabled(f.w));
        clickWidget(control<QLabel>(f.w, "Image1"));
        QCOMPARE(listed(f.w), (QStringList{"b", "b", "x"}));
        QCOMPARE(noteRecordAt(f.path, 4).Title, QByteArray("b"));
        QVERIFY(f.prompt.messages.isEmpty());
        // The source was never written.
        QCOMPARE(noteRecordAt(src, 1).RecordNumber, qint16(4));
    }

    void addedNoteTakesTheChosenCategory() {
        // Note x is in Home. Choosing the Work category filters the list down to nothing before
        // the source is opened.
        ExchangeFixture f(Notes{{"x", "y", "Home"}}, {"Home", "Work"});
        const QString src =
            writeNoteFile(f.env.library() + "Src.kvx", {{"n", "from src", "Other"}});
        f.w.CategoryNodeClick("Work");
        QCOMPARE(listedFiltered(f.w), QStringList());
        openSource(f, src);
        clickWidget(control<QLabel>(f.w, "Label2"));
        // The new note takes the category being shown, Work, not the source note's Other.
        QCOMPARE(noteRecordAt(f.path, 3).Category, QByteArray("Work"));
        // The filter is applied again: the new note is listed under Work.
        QCOMPARE(listedFiltered(f.w), QStringList{"n"});
    }

    // From the keyboard: the open button has the focus, then the title list; arrows choose a
    // title and Enter adds it.
    void keyboardChoosesAndAdds() {
        ExchangeFixture f(Notes{{"x", "y"}});
        const QString src = writeNoteFile(f.env.library() + "Src.kvx", {{"b", "bee"}, {"a", "ay"}});
        // The window is activated so focus can be checked. QTRY_COMPARE waits because activation
        // and focus changes arrive through the event loop.
        f.w.activateWindow();
        f.w.menuAction("MnuFileInsert")->trigger();
        QTRY_COMPARE(QApplication::focusWidget(), control<QPushButton>(f.w, "Command3"));
        f.prompt.fileNames << src;
        // Space on the focused push button clicks it, which opens the queued source.
        QTest::keyClick(control<QPushButton>(f.w, "Command3"), Qt::Key_Space);
        QCOMPARE(sourceTitles(f.w), (QStringList{"a", "b"}));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(sourceList(f.w)));
        // Title a, the first, starts out chosen, so Down moves the choice to b and Return adds b.
        QTest::keyClick(sourceList(f.w), Qt::Key_Down);
        QTest::keyClick(sourceList(f.w), Qt::Key_Return);
        QCOMPARE(noteRecordAt(f.path, 3).Title, QByteArray("b"));
        // Enter again adds nothing until a title is chosen again.
        QTest::keyClick(sourceList(f.w), Qt::Key_Return);
        // LastRecord stays 3: the second Return added nothing.
        QCOMPARE(f.w.document().LastRecord(), qint16(3));
    }

    void passwordProtectedSource() {
        ExchangeFixture f(Notes{{"x", "y"}});
        const QString src =
            writeNoteFile(f.env.library() + "Locked.kvx", 2, {{"secret note", "s"}}, "pw");
        openSource(f, src);
        PasswordPrompt* dlg = passwordPrompt();
        QVERIFY(dlg);
        // The dialog names the locked file by its file name only.
        QCOMPARE(dlg->findChild<QLabel*>("Label46")->text(), QString("Locked.kvx"));
        QVERIFY(f.w.isVisible());  // the main window stays
        // No titles are listed while the password is pending; the source loads only once the
        // password is accepted.
        QCOMPARE(sourceTitles(f.w), QStringList());
        dlg->findChild<QLineEdit*>("Text10")->setText("wrong");
        dlg->findChild<QPushButton*>("Command1")->click();
        // A wrong password shows a message and keeps the dialog open, still with nothing listed.
        QCOMPARE(f.prompt.lastText(), QString("Incorrect password. Please try again"));
        QCOMPARE(sourceTitles(f.w), QStringList());
        dlg->findChild<QLineEdit*>("Text10")->setText("pw");
        dlg->findChild<QPushButton*>("Command1")->click();
        QVERIFY(!passwordPrompt());
        QCOMPARE(sourceTitles(f.w), QStringList{"secret note"});

        // Cancelled: the source listed before stays.
        openSource(f, src);
        QVERIFY(passwordPrompt());
        passwordPrompt()->findChild<QPushButton*>("Command2")->click();
        QVERIFY(!passwordPrompt());
        QCOMPARE(sourceTitles(f.w), QStringList{"secret note"});
        clickWidget(control<QLabel>(f.w, "Label2"));
        QCOMPARE(noteRecordAt(f.path, 3).Title, QByteArray("secret note"));
    }

    void attachmentFolderIsCopied() {
        ExchangeFixture f(Notes{{"x", "y"}});
        const QString src = writeNoteFile(f.env.library() + "Src.kvx", {{"pic", "p", {}, "F1"}});
        // The source's attachment folders sit in "Src Library" beside Src.kvx, and F1 is the
        // folder the source note names.
        const QString from = f.env.library() + "Src Library/F1/";
        QDir().mkpath(from);
        QVERIFY(writeFileBytes(from + "photo.jpg", "JPEG"));
        QVERIFY(writeFileBytes(from + "Links.log", QByteArray(300, 'L')));
        openSource(f, src);
        clickWidget(control<QLabel>(f.w, "Label2"));
        QVERIFY(f.prompt.messages.isEmpty());
        const NoteRecord rec = noteRecordAt(f.path, 3);
        // The copy is recorded on the new note under its own folder name, inside the open file's
        // "Work Library".
        QCOMPARE(rec.HasAttachFolder, qint16(1));
        QVERIFY(!rec.AttachFolder.isEmpty());
        const QString copy =
            f.env.library() + "Work Library/" + QString::fromUtf8(rec.AttachFolder) + "/";
        QCOMPARE(fileBytes(copy + "photo.jpg"), QByteArray("JPEG"));
        QCOMPARE(fileBytes(copy + "Links.log"), QByteArray(300, 'L'));
        // Copying leaves the source's files in place.
        QCOMPARE(fileBytes(from + "photo.jpg"), QByteArray("JPEG"));
    }

    // The open file as its own source: the note's folder is copied under a new name, never
    // onto itself, and the two notes do not share it.
    void theOpenFileAsItsOwnSource() {
        ExchangeFixture f(Notes{{"pic", "p", {}, "F1"}});
        const QString folder = f.env.library() + "Work Library/";
        QDir().mkpath(folder + "F1");
        QVERIFY(writeFileBytes(folder + "F1/a.txt", "A"));
        openSource(f, f.path);
        QCOMPARE(sourceTitles(f.w), QStringList{"pic"});
        clickWidget(control<QLabel>(f.w, "Label2"));
        QVERIFY(f.prompt.messages.isEmpty());
        const NoteRecord copy = noteRecordAt(f.path, 3);
        QCOMPARE(copy.Title, QByteArray("pic"));
        // The copy gets a folder name other than F1, and both folders end up holding a.txt.
        QVERIFY(copy.AttachFolder != "F1");
        QCOMPARE(fileBytes(folder + QString::fromUtf8(copy.AttachFolder) + "/a.txt"),
                 QByteArray("A"));
        QCOMPARE(fileBytes(folder + "F1/a.txt"), QByteArray("A"));
        QCOMPARE(listed(f.w), (QStringList{"pic", "pic"}));
    }

    void missingAttachmentFolderIsToldOnce() {
        ExchangeFixture f(Notes{{"x", "y"}});
        // Folder "Gone" is never created, so the attachments cannot be copied.
        const QString src = writeNoteFile(f.env.library() + "Src.kvx", {{"pic", "p", {}, "Gone"}});
        openSource(f, src);
        clickWidget(control<QLabel>(f.w, "Label2"));
        QCOMPARE(f.prompt.messages.size(), 1);
        QVERIFY(f.prompt.lastText().contains("attachments were not copied"));
        QCOMPARE(noteRecordAt(f.path, 3).Title, QByteArray("pic"));
        // The note is still added, but with no attachment folder, after exactly one message.
        QCOMPARE(noteRecordAt(f.path, 3).HasAttachFolder, qint16(0));
    }

    void sourceWithoutNotes() {
        ExchangeFixture f(Notes{{"x", "y"}});
        const QString src = writeNoteFile(f.env.library() + "Empty.kvx", 1, {});
        // A source with no notes lists nothing and leaves adding disabled, so even the picture
        // adds nothing.
        openSource(f, src);
        QCOMPARE(sourceTitles(f.w), QStringList());
        QVERIFY(!addEnabled(f.w));
        clickWidget(control<QLabel>(f.w, "Image1"));
        QCOMPARE(f.w.document().LastRecord(), qint16(2));
    }

    // Edits not saved before the source is opened are asked about (here: saved).
    void unsavedEditsAreAskedAbout() {
        ExchangeFixture f(Notes{{"x", "y"}});
        const QString src = writeNoteFile(f.env.library() + "Src.kvx", {{"n", "m"}});
        f.typeTitle("z");
        // The unsaved edit to x is made first and the Yes answer queued before opening, so the
        // prompt that comes up is answered with save.
        f.prompt.answers << PromptAnswer::Yes;
        openSource(f, src);
        QCOMPARE(f.prompt.messages.size(), 1);
        QVERIFY(f.prompt.lastText().startsWith("The shown note has changes that are not saved."));
        // The stored title reads "x z", so the edit was saved before the source was loaded.
        QCOMPARE(noteRecordAt(f.path, 2).Title, QByteArray("x z"));
        QCOMPARE(sourceTitles(f.w), QStringList{"n"});
    }

    void closingLetsTheSourceGo() {
        ExchangeFixture f(Notes{{"x", "y"}});
        openSource(f, writeNoteFile(f.env.library() + "Src.kvx", {{"n", "m"}}));
        QCOMPARE(sourceTitles(f.w), QStringList{"n"});
        // Close drops the loaded source and disables adding. The category pane and the editor come
        // back in place of the merge pane.
        control<QPushButton>(f.w, "Command2")->click();
        QCOMPARE(sourceTitles(f.w), QStringList());
        QVERIFY(!addEnabled(f.w));
        QVERIFY(categoryPane(f.w)->isVisible());
        QVERIFY(editorPane(f.w)->isVisible());
        QVERIFY(mergePane(f.w)->isHidden());
    }
};

// QTEST_MAIN creates a full QApplication, which these widget tests need.
QTEST_MAIN(TestMergePane)
#include "tst_merge_pane.moc"
