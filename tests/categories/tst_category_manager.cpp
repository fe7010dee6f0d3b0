// The category manager through its real controls: opening, creating, deleting, renaming,
// queuing and saving assignments, closing, and the refusals.

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolTip>

#include "app/document/category_commands.h"
#include "app/document/note_attachments.h"
#include "app/document/note_document.h"
#include "app/panes/panes.h"
#include "app/window/main_window.h"
#include "categories/category_file.h"
#include "categories/ui/category_manager.h"
#include "categories/ui/category_pane.h"
#include "category_fixture.h"
#include "held_work.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// Sorted: Alpha (record 3), Beta (5), Delta (4), Gamma (2).
const QList<FixtureNote> Notes = {{"Gamma", "g", "Work"},
                                  {"Alpha", "a", "Work"},
                                  {"Delta", "d", "Homework"},
                                  {"Beta", "b", "Work"}};
// The fixture puts "All Records" ahead of these, so the tree reads All Records, Work, Home,
// Travel. selectedCategoryIndex counts from 1 over that order: Home is tree row 2 but index 3, and
// Travel is index 4, as the tests below expect.
const QList<QByteArray> Categories = {"Work", "Home", "Travel"};

// Column `c` of ListView1, row by row.
QStringList column(CategoryManager* m, int c) {
    QStringList out;
    // The model's columns are Subject, Category and Index, as opensWithItsControls checks, so
    // column(m, 1) gives each row's category as the list currently shows it.
    const QAbstractItemModel* model = child<QTreeView>(m, "ListView1")->model();
    // Reads the display text of every row in model order, so results follow the list's sort
    // (Alpha, Beta, Delta, Gamma) rather than the record order in the file.
    for (int i = 0; i < model->rowCount(); ++i) out << model->index(i, c).data().toString();
    return out;
}

// Gives the texts of List2's items, the assignments queued with Command3 but not yet written;
// tests use it to see what a save would apply.
QStringList queued(CategoryManager* m) {
    QStringList out;
    const QListWidget* list = child<QListWidget>(m, "List2");
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

CategoryManager* openManager(MainWindow& w) {
    // Opening again while the manager is shown returns the same window, so tests can call this
    // twice and compare the pointers.
    w.OpenCategoryManager();
    // Returns null when no manager is open, which lets tests check that Close really dropped the
    // window.
    return w.categoryManager();
}

void closeManager(CategoryManager* m) {
    // Command1 is the Close button.
    QTest::mouseClick(child<QPushButton>(m, "Command1"), Qt::LeftButton);
    // Runs pending deferred deletions so the closed window is gone before the test goes on;
    // opensWithItsControls then expects categoryManager() to be null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens the rename window for the category through a right-click and the pop-up menu.
CategoryRenameDialog* openRename(CategoryManager* m, const QString& category) {
    // Returns null at each step that fails, so every caller checks the result with QVERIFY before
    // using the dialog.
    if (!clickNode(child<CategoryTree>(m, "TreeView1"), category, Qt::RightButton)) return nullptr;
    // A right-click that did not land on a node opens no menu, and the rename is then not
    // attempted.
    if (!child<QMenu>(m, "MnuPopUp")->isVisible()) return nullptr;
    // Triggering the action directly takes the same path as choosing the menu entry.
    child<QAction>(m, "MnuPopUpRename")->trigger();
    // trigger() does not close the pop-up, so it is hidden here so that it cannot catch later
    // clicks.
    child<QMenu>(m, "MnuPopUp")->hide();
    // Null when the manager refused the rename, for example for All Records.
    return m->renameWindow();
}

// Types text as key presses, any character included (not only ASCII).
void typeChars(QWidget* w, const QString& text) {
    // Each character goes as its own press and release, so a length limit in the box is applied
    // per character as real typing would, and a multi-byte letter can be cut off whole.
    for (QChar ch : text) {
        // Key code 0 with the character as text makes the line edit insert the text as given, with
        // no key-to-character mapping in between.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

// Queuing needs a note row, then a category node, then Command3. A failed QVERIFY here marks the
// test failed and leaves only this helper, not the calling test.
void queue(CategoryManager* m, const QString& note, const QString& category) {
    QVERIFY(clickRow(child<QTreeView>(m, "ListView1"), note));
    QVERIFY(clickNode(child<CategoryTree>(m, "TreeView1"), category));
    // Command3 only adds the pair to List2; nothing reaches the file until Save (Command2).
    QTest::mouseClick(child<QToolButton>(m, "Command3"), Qt::LeftButton);
}
}  // namespace

// Each private slot is one test and builds its own CategoryFixture, so no state carries over
// between tests. A slot ending in _data gives the rows for the slot of the same name.
class TestCategoryManager : public QObject {
    Q_OBJECT
  private slots:

    void opensWithItsControls() {
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        QVERIFY(m);
        QVERIFY(m->isVisible());
        // The manager is modeless but kept above the main window, so the user can still work in
        // the main window while it is open.
        QVERIFY(!m->isModal());
        QVERIFY(m->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(m->windowTitle(), QString("Categories Control Panel"));
        QCOMPARE(child<QLabel>(m, "Label4")->text(),
                 QString("Use the control panel to add, delete, or rename categories and to assign "
                         "records. Right-click on a selected category to rename. "));
        QCOMPARE(child<QGroupBox>(m, "Frame1")->title(), QString("Select Category"));
        QCOMPARE(child<QGroupBox>(m, "Frame2")->title(), QString("Assign Record"));
        QCOMPARE(child<QLabel>(m, "Label1")->text(), QString("Create new category"));
        QCOMPARE(child<QLabel>(m, "Label2")->text(), QString("Delete selected category"));
        QCOMPARE(child<CategoryTree>(m, "TreeView1")->toolTip(),
                 QString("Right-click to rename a category"));
        QCOMPARE(child<QPushButton>(m, "Command2")->text(), QString("Save"));
        QCOMPARE(child<QPushButton>(m, "Command1")->text(), QString("Close"));
        QCOMPARE(child<QAction>(m, "MnuPopUpRename")->text(), QString("Rename Category"));
        // Text1 stays disabled until "Create new category" (Label1) is clicked. Its length limit
        // is the list's name limit.
        QVERIFY(!child<QLineEdit>(m, "Text1")->isEnabled());
        QCOMPARE(child<QLineEdit>(m, "Text1")->text(), QString());
        QCOMPARE(child<QLineEdit>(m, "Text1")->maxLength(), CategoryNameLimit);
        // List2 starts empty and disabled, because no assignment has been queued yet.
        QVERIFY(!child<QListWidget>(m, "List2")->isEnabled());
        QCOMPARE(child<QListWidget>(m, "List2")->count(), 0);
        QCOMPARE(child<QLabel>(m, "Label3")->text(), QString());
        QCOMPARE(CategoryFixture::nodes(child<CategoryTree>(m, "TreeView1")),
                 (QStringList{"All Records", "Work", "Home", "Travel"}));
        // Top-level item 3 is Travel, the fourth node after All Records. The check reads the key
        // stored under CategoryKeyRole exactly as given.
        QCOMPARE(child<CategoryTree>(m, "TreeView1")
                     ->topLevelItem(3)
                     ->data(0, CategoryKeyRole)
                     .toString(),
                 QString("r1-4"));
        // Only the All Records node's icon is checked here.
        QVERIFY(!child<CategoryTree>(m, "TreeView1")->topLevelItem(0)->icon(0).isNull());
        const QAbstractItemModel* model = child<QTreeView>(m, "ListView1")->model();
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("Subject"));
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("Category"));
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QString("Index"));
        QCOMPARE(column(m, 0), (QStringList{"Alpha", "Beta", "Delta", "Gamma"}));
        // The Category column shows each note's category as stored, including "Homework", which is
        // not in the list.
        QCOMPARE(column(m, 1), (QStringList{"Work", "Work", "Homework", "Work"}));
        // The Index column numbers the rows 1 to 4 in the sorted order, not by record number.
        QCOMPARE(column(m, 2), (QStringList{"1", "2", "3", "4"}));
        // A second "cat" brings the same window forward.
        QCOMPARE(openManager(f.w), m);
        closeManager(m);
        // After Close the main window holds no manager.
        QVERIFY(!f.w.categoryManager());
    }

    void selectingACategory() {
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        QVERIFY(clickNode(child<CategoryTree>(m, "TreeView1"), "Home"));
        QCOMPARE(child<QLineEdit>(m, "Text1")->text(), QString("Home"));
        // Selecting fills Text1 with the name but leaves it disabled; only Label1 makes it
        // editable.
        QVERIFY(!child<QLineEdit>(m, "Text1")->isEnabled());
        QCOMPARE(child<QGroupBox>(m, "Frame2")->title(), QString("Assign records to Home"));
        QCOMPARE(child<QLabel>(m, "Label3")->text(), QString("Home"));
        // Home is the third entry counting All Records as 1, so its index is 3.
        QCOMPARE(m->selectedCategoryIndex(), qint16(3));
        QCOMPARE(m->assignCategory(), QString("Home"));
    }

    void creating_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("added");
        // Leading and trailing spaces are trimmed before the name is added.
        QTest::newRow("a name") << "  Recipes "
                                << "Recipes";
        QTest::newRow("nothing") << ""
                                 << "";
        // ASCII letters are one byte each, so 40 typed letters keep 30.
        QTest::newRow("longer than 30") << QString(40, 'L') << QString(30, 'L');
        // 30 bytes: 15 two-byte letters; the 16th does not fit.
        QTest::newRow("accented, past 30 bytes")
            << QString(20, QChar(0xE9)) << QString(15, QChar(0xE9));
    }
    void creating() {
        QFETCH(QString, typed);
        QFETCH(QString, added);
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        // Clicking the "Create new category" label enables Text1 for typing.
        QTest::mouseClick(child<QLabel>(m, "Label1"), Qt::LeftButton);
        QVERIFY(child<QLineEdit>(m, "Text1")->isEnabled());
        // The focus check also passes when the application has no focus widget at all, as on a
        // display where the window never becomes active.
        QVERIFY(child<QLineEdit>(m, "Text1")->hasFocus() || !QApplication::focusWidget());
        // Image3 shows a box frame while a new name is being entered. It returns to no frame once
        // the name is added.
        QCOMPARE(child<QLabel>(m, "Image3")->frameShape(), QFrame::Box);
        typeChars(child<QLineEdit>(m, "Text1"), typed);
        // The box takes no more than the list holds, and says so as the title box does.
        QCOMPARE(child<QLineEdit>(m, "Text1")->text().trimmed(), added);
        // The tooltip is expected only when something was cut off. For "  Recipes " the trimmed
        // length 7 equals the 7 kept, so that row skips the check.
        if (added.size() < typed.trimmed().size())
            QCOMPARE(QToolTip::text(),
                     QString("A category name holds at most 30 bytes: the text that did not fit "
                             "was left out."));
        // Command4 adds the name. The tree, the main window's pane and the list file must all show
        // it as the last entry.
        QTest::mouseClick(child<QToolButton>(m, "Command4"), Qt::LeftButton);
        const QStringList expected{"All Records", "Work", "Home", "Travel", added};
        QCOMPARE(CategoryFixture::nodes(child<CategoryTree>(m, "TreeView1")), expected);
        QCOMPARE(f.paneNodes(), expected);
        QCOMPARE(readCategoryNames(f.listPath, nullptr), expected);
        QCOMPARE(child<QLineEdit>(m, "Text1")->text(), QString());
        QVERIFY(!child<QLineEdit>(m, "Text1")->isEnabled());
        QCOMPARE(child<QLabel>(m, "Image3")->frameShape(), QFrame::NoFrame);
        // After adding, no category is selected: the index goes back to 0.
        QCOMPARE(m->selectedCategoryIndex(), qint16(0));
    }

    void deletingACategoryCarriedByThreeNotes() {
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        QVERIFY(clickNode(child<CategoryTree>(m, "TreeView1"), "Work"));
        QTest::mouseClick(child<QLabel>(m, "Label2"), Qt::LeftButton);
        // Deleting asks no confirmation: no prompt is recorded.
        QCOMPARE(f.prompt.messages.size(), 0);
        const QStringList rest{"All Records", "Home", "Travel"};
        QCOMPARE(CategoryFixture::nodes(child<CategoryTree>(m, "TreeView1")), rest);
        QCOMPARE(f.paneNodes(), rest);
        QCOMPARE(readCategoryNames(f.listPath, nullptr), rest);
        // The three notes lose it; "Homework" only contains the name and keeps its own.
        QCOMPARE(f.categoryOf(2), QByteArray());
        QCOMPARE(f.categoryOf(3), QByteArray());
        QCOMPARE(f.categoryOf(5), QByteArray());
        QCOMPARE(f.categoryOf(4), QByteArray("Homework"));
        // Only the category field changes; the title and body of a note that lost its category
        // stay as they were.
        QCOMPARE(f.record(3).Title, QByteArray("Alpha"));
        QCOMPARE(f.record(3).Body, QByteArray("a"));
        // In list order Alpha, Beta, Delta, Gamma, only Delta (Homework) keeps a category.
        QCOMPARE(column(m, 1), (QStringList{"", "", "Homework", ""}));
        // The open document's own note table is cleared as well, not just the file on disk.
        QCOMPARE(f.w.document().NoteTable().row(1).Category, QByteArray());
        QCOMPARE(child<QLineEdit>(m, "Text1")->text(), QString());
        QVERIFY(!child<QLineEdit>(m, "Text1")->isEnabled());
        // Deleting also clears the selection and everything that showed it: Text1, Frame2's title
        // and Label3.
        QCOMPARE(child<QGroupBox>(m, "Frame2")->title(), QString());
        QCOMPARE(child<QLabel>(m, "Label3")->text(), QString());
        QCOMPARE(m->selectedCategoryIndex(), qint16(0));
    }

    void deletingWithThePicture() {
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        QVERIFY(clickNode(child<CategoryTree>(m, "TreeView1"), "Travel"));
        // Image4 is the picture beside "Delete selected category". It shows a box while the mouse
        // is held on it.
        QTest::mousePress(child<QLabel>(m, "Image4"), Qt::LeftButton);
        QCOMPARE(child<QLabel>(m, "Image4")->frameShape(), QFrame::Box);
        QTest::mouseRelease(child<QLabel>(m, "Image4"), Qt::LeftButton);
        // The frame goes back to none on release, and the deletion has happened by then.
        QCOMPARE(child<QLabel>(m, "Image4")->frameShape(), QFrame::NoFrame);
        QCOMPARE(CategoryFixture::nodes(child<CategoryTree>(m, "TreeView1")),
                 (QStringList{"All Records", "Work", "Home"}));
    }

    // Each refusal tells the user and changes no file.
    void refusals_data() {
        // Each row names the action, what is selected before it, and the message expected in the
        // single Error prompt.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("category");  // clicked first in TreeView1, if any
        QTest::addColumn<QString>("note");      // clicked first in ListView1, if any
        QTest::addColumn<QString>("message");
        const QString select = "Please select a category.";
        const QString cannot = "You cannot delete this default category.";
        // With nothing clicked, delete has no category to act on.
        QTest::newRow("delete, nothing selected") << "delete"
                                                  << ""
                                                  << "" << select;
        // All Records is refused for both delete and rename.
        QTest::newRow("delete All Records") << "delete"
                                            << "All Records"
                                            << "" << cannot;
        QTest::newRow("rename, nothing selected") << "rename"
                                                  << ""
                                                  << "" << select;
        QTest::newRow("rename All Records") << "rename"
                                            << "All Records"
                                            << "" << cannot;
        // For queue, a note alone is not enough and a category alone is not either. The two rows
        // test each case.
        QTest::newRow("queue, no category") << "queue"
                                            << ""
                                            << "Alpha" << select;
        QTest::newRow("queue, no note") << "queue"
                                        << "Home"
                                        << ""
                                        << "Please select a record";
    }
    void refusals() {
        QFETCH(QString, action);
        QFETCH(QString, category);
        QFETCH(QString, note);
        QFETCH(QString, message);
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        // Both files are read before anything is clicked, so the comparisons at the end catch any
        // write, even one that leaves the same category names.
        const QByteArray notes = f.fileBytes(), list = f.listBytes();
        if (!note.isEmpty()) QVERIFY(clickRow(child<QTreeView>(m, "ListView1"), note));
        // The note is clicked before the category, matching the order the queue helper uses.
        if (!category.isEmpty()) QVERIFY(clickNode(child<CategoryTree>(m, "TreeView1"), category));
        if (action == "delete") QTest::mouseClick(child<QLabel>(m, "Label2"), Qt::LeftButton);
        if (action == "rename") {
            // The rename action is triggered with no right-click first, so a refusal depends only
            // on the current selection.
            child<QAction>(m, "MnuPopUpRename")->trigger();
            // A refused rename opens no window.
            QVERIFY(!m->renameWindow());
        }
        if (action == "queue") {
            QTest::mouseClick(child<QToolButton>(m, "Command3"), Qt::LeftButton);
            // A refused queue adds nothing to List2.
            QCOMPARE(child<QListWidget>(m, "List2")->count(), 0);
            // Saving with an empty queue adds no prompt of its own: the prompt count checked next
            // is still 1.
            QTest::mouseClick(child<QPushButton>(m, "Command2"), Qt::LeftButton);
        }
        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.prompt.lastText(), message);
        QCOMPARE(f.prompt.lastTitle(), QString("Error"));
        // Each refusal is an Error prompt with only an OK button.
        QCOMPARE(f.prompt.messages.last().buttons, PromptButtons::Ok);
        QCOMPARE(f.fileBytes(), notes);
        QCOMPARE(f.listBytes(), list);
    }

    // "Create new category" empties Text1, but a deletion still names the category that the
    // tree shows selected, not the text typed since.
    void deleteActsOnTheSelectedNodeNotOnTyping() {
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        QVERIFY(clickNode(child<CategoryTree>(m, "TreeView1"), "Travel"));
        // Label1 empties Text1 but keeps Travel selected in the tree.
        QTest::mouseClick(child<QLabel>(m, "Label1"), Qt::LeftButton);
        // Typing "Work" into Text1 does not change which category is selected.
        QTest::keyClicks(child<QLineEdit>(m, "Text1"), "Work");
        QTest::mouseClick(child<QLabel>(m, "Label2"), Qt::LeftButton);
        QCOMPARE(readCategoryNames(f.listPath, nullptr),
                 (QStringList{"All Records", "Work", "Home"}));
        // Alpha keeps Work, so the typed text did not reach the notes.
        QCOMPARE(f.categoryOf(3), QByteArray("Work"));
    }

    // The index of a selection does not outlive the window that showed it.
    void reopenedManagerHasNoSelection() {
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        // Both a category and a note are selected before closing, so the reopened window must drop
        // both.
        QVERIFY(clickNode(child<CategoryTree>(m, "TreeView1"), "Home"));
        QVERIFY(clickRow(child<QTreeView>(m, "ListView1"), "Alpha"));
        closeManager(m);
        m = openManager(f.w);
        // Delete refuses on the reopened window, so the category selection did not survive.
        QTest::mouseClick(child<QLabel>(m, "Label2"), Qt::LeftButton);
        QCOMPARE(f.prompt.lastText(), QString("Please select a category."));
        QVERIFY(clickNode(child<CategoryTree>(m, "TreeView1"), "Home"));
        // Home is chosen again but no note is, so queuing refuses for want of a record.
        QTest::mouseClick(child<QToolButton>(m, "Command3"), Qt::LeftButton);
        QCOMPARE(f.prompt.lastText(), QString("Please select a record"));
        // All Records plus the three categories remain: neither refusal removed anything.
        QCOMPARE(readCategoryNames(f.listPath, nullptr).size(), 4);
    }

    void renamingTheSecondOfFour() {
        // The notes are records 2 to 6 in this order. n2's "work" differs from Work only in case,
        // and n3's Homework contains the name.
        CategoryFixture f({{"n1", "", "Work"},
                           {"n2", "", "work"},
                           {"n3", "", "Homework"},
                           {"n4", "", "Work"},
                           {"n5", "", "Home"}},
                          Categories);
        CategoryManager* m = openManager(f.w);
        CategoryRenameDialog* r = openRename(m, "Work");
        QVERIFY(r);
        QVERIFY(r->isVisible());
        QCOMPARE(r->windowTitle(), QString("Rename Category"));
        QVERIFY(r->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(child<QLineEdit>(r, "Text1")->text(), QString("Work"));
        QCOMPARE(child<QPushButton>(r, "Command1")->text(), QString("OK"));
        QCOMPARE(child<QPushButton>(r, "Command2")->text(), QString("Cancel"));
        // The spaces around " Job " are trimmed before the rename is applied.
        child<QLineEdit>(r, "Text1")->setText(" Job ");
        QTest::mouseClick(child<QPushButton>(r, "Command1"), Qt::LeftButton);
        // Flushes the closed dialog's deferred deletion so renameWindow() reports null.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m->renameWindow());
        // The renamed entry goes to the end of the list, after Home and Travel, rather than
        // staying in Work's place.
        const QStringList expected{"All Records", "Home", "Travel", "Job"};
        QCOMPARE(readCategoryNames(f.listPath, nullptr), expected);
        // n2 keeps "work", which no entry of the list lists any more: the trees show it after
        // the list, marked as not in it, so that its note stays in sight.
        QCOMPARE(CategoryFixture::nodes(child<CategoryTree>(m, "TreeView1")),
                 expected + QStringList{"work"});
        QCOMPARE(f.paneNodes(), expected + QStringList{"work"});
        // Top-level item 4 comes after the list's four entries and is the "work" node, marked as
        // missing from the list.
        QVERIFY(CategoryTree::isMissingNode(child<CategoryTree>(m, "TreeView1")->topLevelItem(4)));
        // Exactly the old name, letter case included.
        QCOMPARE(f.categoryOf(2), QByteArray("Job"));
        // n2's "work" stays because the match is exact, so the rename leaves it alone.
        QCOMPARE(f.categoryOf(3), QByteArray("work"));
        // Homework, which only contains "Work", keeps its own category.
        QCOMPARE(f.categoryOf(4), QByteArray("Homework"));
        QCOMPARE(f.categoryOf(5), QByteArray("Job"));
        QCOMPARE(f.categoryOf(6), QByteArray("Home"));
        QCOMPARE(column(m, 1), (QStringList{"Job", "work", "Homework", "Job", "Home"}));
        // The notes keep their order and titles; only their categories were rewritten.
        QCOMPARE(f.fullList(), (QStringList{"n1", "n2", "n3", "n4", "n5"}));
    }

    // A name the list holds already (letter case aside) is refused: two entries of one name
    // could not be told apart, and deleting one would clear the other's notes.
    void namesAlreadyInTheListAreRefused_data() {
        // An empty "renamed" field means the row types the name into Text1 and adds it with
        // Command4. Otherwise it renames the given category through the rename window.
        QTest::addColumn<QString>("renamed");  // empty: a new category is created instead
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("create, other case") << ""
                                            << "work" << true;
        // Spaces are trimmed before the comparison, so " HOME " meets Home.
        QTest::newRow("create, padded") << ""
                                        << " HOME " << true;
        // The fixed All Records entry counts as a name the list already holds.
        QTest::newRow("create, all records") << ""
                                             << "all records" << true;
        QTest::newRow("create, a new name") << ""
                                            << "Recipes" << false;
        QTest::newRow("rename onto another") << "Work"
                                             << "home" << true;
        // Renaming a category to its own name with different capitals is allowed, since only
        // another entry would clash.
        QTest::newRow("rename, own name in capitals") << "Work"
                                                      << "WORK" << false;
    }
    void namesAlreadyInTheListAreRefused() {
        QFETCH(QString, renamed);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        CategoryFixture f(Notes, Categories);
        // Both files are read before the manager opens, so nothing the manager writes when it
        // opens or refuses can slip past the comparison.
        const QByteArray listBefore = f.listBytes(), notesBefore = f.fileBytes();
        CategoryManager* m = openManager(f.w);
        if (renamed.isEmpty()) {
            QTest::mouseClick(child<QLabel>(m, "Label1"), Qt::LeftButton);
            // Unlike typeChars, keyClicks is enough here because these names are plain ASCII.
            QTest::keyClicks(child<QLineEdit>(m, "Text1"), name);
            QTest::mouseClick(child<QToolButton>(m, "Command4"), Qt::LeftButton);
        } else {
            CategoryRenameDialog* r = openRename(m, renamed);
            QVERIFY(r);
            child<QLineEdit>(r, "Text1")->setText(name);
            QTest::mouseClick(child<QPushButton>(r, "Command1"), Qt::LeftButton);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (refused) {
            QCOMPARE(f.prompt.messages.size(), 1);
            QCOMPARE(f.prompt.messages.first().text,
                     QString("There is already a category named %1. Please choose another name.")
                         .arg(name.trimmed()));
            QCOMPARE(f.listBytes(), listBefore);
            QCOMPARE(f.fileBytes(), notesBefore);
        } else {
            QVERIFY(f.prompt.messages.isEmpty());
            // The accepted name is stored trimmed.
            QVERIFY(readCategoryNames(f.listPath, nullptr).contains(name.trimmed()));
        }
    }

    // A list that can not be written is reported, never taken as done.
    void aListThatCanNotBeWrittenIsReported() {
        CategoryFixture f(Notes, Categories);
        const QString elsewhere = f.env.path("elsewhere.log");
        // Moves the list aside and puts a symbolic link to it at the list's path. The test expects
        // the manager to refuse to write through the link.
        QVERIFY(QFile::rename(f.listPath, elsewhere));
        QVERIFY(QFile::link(elsewhere, f.listPath));
        const QByteArray before = fileBytes(elsewhere);
        CategoryManager* m = openManager(f.w);
        QTest::mouseClick(child<QLabel>(m, "Label1"), Qt::LeftButton);
        QTest::keyClicks(child<QLineEdit>(m, "Text1"), "Recipes");
        QTest::mouseClick(child<QToolButton>(m, "Command4"), Qt::LeftButton);
        QCOMPARE(f.prompt.messages.size(), 1);
        // Only the start of the message is fixed; the rest may vary, and the full text is printed
        // if the check fails.
        QVERIFY2(f.prompt.messages.first().text.startsWith(
                     QString("The category list %1 could not be written.").arg(f.listPath)),
                 qPrintable(f.prompt.messages.first().text));
        // The file the link points to keeps its bytes, so nothing was written through the link.
        QCOMPARE(fileBytes(elsewhere), before);
    }

    // A long new name is held to what the list holds, in the list and in the notes alike, so
    // a second rename takes the notes along: typed or pasted, the box keeps 30 bytes.
    void renamingToALongName_data() {
        QTest::addColumn<QString>("how");
        // Each row fills the rename box a different way: key by key, by insert() as a paste does,
        // or by setText().
        QTest::newRow("typed") << "typed";
        QTest::newRow("pasted") << "pasted";
        QTest::newRow("set") << "set";  // a name the box was given whole
    }
    void renamingToALongName() {
        QFETCH(QString, how);
        CategoryFixture f({{"a", "", "Work"}, {"b", "", "Home"}}, Categories);
        CategoryManager* m = openManager(f.w);
        CategoryRenameDialog* r = openRename(m, "Work");
        QVERIFY(r);
        // 47 bytes; the first 30 end inside no character.
        const QString e(QChar(0xE9));
        const QString name47 =
            "Projets d'" + e + "t" + e + " et d'hiver pour l'ann" + e + "e 2026 o";
        QCOMPARE(name47.toUtf8().size(), 47);
        // Cuts at 30 bytes and decodes. A cut through a two-byte letter would not give back 30
        // bytes when encoded again.
        const QString cut = QString::fromUtf8(name47.toUtf8().left(30));
        QCOMPARE(cut.toUtf8().size(), 30);
        auto* box = child<QLineEdit>(r, "Text1");
        // Selects the old name so the new text replaces it instead of being added to it.
        box->selectAll();
        if (how == "typed") {
            typeChars(box, name47);
        } else if (how == "pasted") {
            // Deletes the selected text first; insert() then acts on an empty box, as a paste over
            // a selection would.
            box->del();
            box->insert(name47);  // as a paste inserts
        } else {
            box->setText(name47);
        }
        // A name given whole with setText() is not checked in the box; the list and the note are
        // still expected to hold only the 30-byte cut.
        if (how != "set") QCOMPARE(box->text(), cut);
        QTest::mouseClick(child<QPushButton>(r, "Command1"), Qt::LeftButton);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(readCategoryNames(f.listPath, nullptr).last(), cut);
        // The note gets the same 30 bytes as the list, so the two stay in step.
        QCOMPARE(f.categoryOf(2), cut.toUtf8());
        // Renamed again, the category takes its note along.
        r = openRename(m, cut);
        QVERIFY(r);
        child<QLineEdit>(r, "Text1")->setText("Seasons");
        QTest::mouseClick(child<QPushButton>(r, "Command1"), Qt::LeftButton);
        QCOMPARE(readCategoryNames(f.listPath, nullptr),
                 (QStringList{"All Records", "Home", "Travel", "Seasons"}));
        QCOMPARE(f.categoryOf(2), QByteArray("Seasons"));
        QCOMPARE(f.categoryOf(3), QByteArray("Home"));
    }

    // A file an older rename left split (47 bytes in the note, 30 in the list): a rename of the
    // list's entry takes those notes along.
    void renamingMendsASplitCategory() {
        // 47 ASCII bytes, so the list entry below is its first 30 characters.
        const QByteArray name47 = "Projects for the autumn and winter of the yearX";
        CategoryFixture f({{"a", "", name47}, {"b", "", "Home"}},
                          {"Work", "Home", name47.left(30)});
        CategoryManager* m = openManager(f.w);
        CategoryRenameDialog* r = openRename(m, QString::fromUtf8(name47.left(30)));
        QVERIFY(r);
        child<QLineEdit>(r, "Text1")->setText("Seasons");
        QTest::mouseClick(child<QPushButton>(r, "Command1"), Qt::LeftButton);
        // The note with the full 47-byte name takes the new name, though the list entry held only
        // its first 30 bytes.
        QCOMPARE(f.categoryOf(2), QByteArray("Seasons"));
        // The other note is untouched.
        QCOMPARE(f.categoryOf(3), QByteArray("Home"));
    }

    void renameWindowOnlyRenamesWhatIsSelected() {
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        // A QPointer becomes null if the dialog is deleted, so the checks below can tell "deleted"
        // apart from "hidden".
        QPointer<CategoryRenameDialog> r = openRename(m, "Home");
        QVERIFY(r);
        // Choosing another category while the window is open closes it.
        QVERIFY(clickNode(child<CategoryTree>(m, "TreeView1"), "Travel"));
        // Flushes any deferred deletion the change of selection caused.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The window may be deleted or only hidden; either counts as closed.
        QVERIFY(!r || !r->isVisible());
        QCOMPARE(readCategoryNames(f.listPath, nullptr),
                 (QStringList{"All Records", "Work", "Home", "Travel"}));
        // So does Cancel, changing nothing.
        r = openRename(m, "Home");
        QVERIFY(r);
        // Command2 is Cancel in the rename window.
        QTest::mouseClick(child<QPushButton>(r, "Command2"), Qt::LeftButton);
        QVERIFY(!r || !r->isVisible());
        QCOMPARE(readCategoryNames(f.listPath, nullptr),
                 (QStringList{"All Records", "Work", "Home", "Travel"}));
    }

    void rightClickSelectsTheNode() {
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        // A right-click selects the node it hits as well as opening the menu.
        QVERIFY(clickNode(child<CategoryTree>(m, "TreeView1"), "Travel", Qt::RightButton));
        QVERIFY(child<QMenu>(m, "MnuPopUp")->isVisible());
        child<QMenu>(m, "MnuPopUp")->hide();
        QCOMPARE(child<QLineEdit>(m, "Text1")->text(), QString("Travel"));
        QCOMPARE(child<QLabel>(m, "Label3")->text(), QString("Travel"));
        // Travel is the fourth entry counting All Records as 1, so its index is 4.
        QCOMPARE(m->selectedCategoryIndex(), qint16(4));
    }

    // A save, a rename and a delete rewrite the notes away from the window's thread: a dialog
    // modal to the manager tells it and offers no Cancel (a commit is not stopped halfway);
    // Escape does not close it; the notes and the list end as they always did.
    void rewritesOfTheNotesShowTheirDialog_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("label");
        // The categories of records 2 to 5 (Gamma, Alpha, Delta, Beta) after the action has run.
        QTest::addColumn<QStringList>("categories");  // of records 2..5 afterwards
        QTest::newRow("save") << "save"
                              << "Saving the categories of the notes in %1…"
                              << QStringList{"Work", "Work", "Travel", "Work"};
        QTest::newRow("rename") << "rename"
                                << "Renaming the category Work in %1…"
                                << QStringList{"Job", "Job", "Homework", "Job"};
        QTest::newRow("delete") << "delete"
                                << "Deleting the category Work in %1…"
                                << QStringList{"", "", "Homework", ""};
    }
    void rewritesOfTheNotesShowTheirDialog() {
        QFETCH(QString, action);
        QFETCH(QString, label);
        QFETCH(QStringList, categories);
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        // HeldWork reports each progress dialog through whenShown and records how many were shown,
        // their label, whether they had Cancel and whether they were window-modal.
        HeldWork held;
        QWidget* parent = nullptr;
        bool stillShown = false;
        // Runs while the dialog is up. It notes the parent, presses Escape, and records whether
        // the dialog stayed open.
        held.whenShown = [&](QProgressDialog* d) {
            parent = d->parentWidget();
            QTest::keyClick(d, Qt::Key_Escape);
            stillShown = d->isVisible();
        };
        if (action == "save") {
            // One queued assignment gives the save something to write.
            queue(m, "Delta", "Travel");
            QTest::mouseClick(child<QPushButton>(m, "Command2"), Qt::LeftButton);
        } else if (action == "rename") {
            CategoryRenameDialog* r = openRename(m, "Work");
            QVERIFY(r);
            child<QLineEdit>(r, "Text1")->setText("Job");
            QTest::mouseClick(child<QPushButton>(r, "Command1"), Qt::LeftButton);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            QVERIFY(clickNode(child<CategoryTree>(m, "TreeView1"), "Work"));
            QTest::mouseClick(child<QLabel>(m, "Label2"), Qt::LeftButton);
        }
        // Exactly one dialog, whichever action ran.
        QCOMPARE(held.dialogsShown, 1);
        // The label names the note file, whose path the fixture holds.
        QCOMPARE(held.label, label.arg(f.path));
        QVERIFY(!held.hadCancel);
        QVERIFY(held.windowModal);
        // The dialog's parent is the manager, so it is modal to that window.
        QCOMPARE(parent, static_cast<QWidget*>(m));
        // Escape left the dialog on screen.
        QVERIFY(stillShown);
        QCOMPARE(f.prompt.messages.size(), 0);
        QStringList now;
        for (int r = 2; r <= 5; ++r) now << QString::fromUtf8(f.categoryOf(r));
        QCOMPARE(now, categories);
        // No busy cursor is left set after the work ends.
        QVERIFY(!QApplication::overrideCursor());
    }

    void queuingTheSameNoteTwice() {
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        queue(m, "Delta", "Home");
        // The second pick for Delta is queued as a separate line, not merged with the first.
        queue(m, "Delta", "Travel");
        QCOMPARE(queued(m), (QStringList{"Delta", "Delta"}));
        QCOMPARE(f.categoryOf(4), QByteArray("Homework"));  // nothing written yet
        QTest::mouseClick(child<QPushButton>(m, "Command2"), Qt::LeftButton);
        QCOMPARE(f.prompt.messages.size(), 0);
        // The later queued entry wins: Delta ends as Travel, not Home.
        QCOMPARE(f.categoryOf(4), QByteArray("Travel"));
        // A successful save empties the queue.
        QCOMPARE(queued(m), QStringList{});
        QCOMPARE(child<QLabel>(m, "Label3")->text(), QString());
        // Frame2 goes back to its title with no category named.
        QCOMPARE(child<QGroupBox>(m, "Frame2")->title(), QString("Assign Record"));
        QCOMPARE(column(m, 1), (QStringList{"Work", "Work", "Travel", "Work"}));
        // Row 3 of the in-memory note table is updated as well as the file.
        QCOMPARE(f.w.document().NoteTable().row(3).Category, QByteArray("Travel"));
        // The category stays selected in the tree, but a new assignment needs a new click.
        QCOMPARE(child<QLineEdit>(m, "Text1")->text(), QString("Travel"));
        QVERIFY(clickRow(child<QTreeView>(m, "ListView1"), "Alpha"));
        QTest::mouseClick(child<QToolButton>(m, "Command3"), Qt::LeftButton);
        // Only the tree keeps Travel selected; queuing needs the category clicked again.
        QCOMPARE(f.prompt.lastText(), QString("Please select a category."));
    }

    void closingWithoutSavingWritesNothing() {
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        const QByteArray before = f.fileBytes();
        queue(m, "Alpha", "Home");
        queue(m, "Beta", "Travel");
        // Closing drops the queue without writing.
        closeManager(m);
        QCOMPARE(f.fileBytes(), before);
        m = openManager(f.w);
        // A reopened manager starts with no queued assignments.
        QCOMPARE(child<QListWidget>(m, "List2")->count(), 0);
        // Saving with nothing queued leaves the file byte for byte as it was.
        QTest::mouseClick(child<QPushButton>(m, "Command2"), Qt::LeftButton);
        QCOMPARE(f.fileBytes(), before);
    }

    void savingReappliesTheFilter() {
        CategoryFixture f(Notes, Categories);
        // Filters the main window's list by Home through the category pane's tree.
        QVERIFY(clickNode(categoryPane(f.w)->findChild<QTreeWidget*>("TreeView3"), "Home"));
        QCOMPARE(f.filteredList(), QStringList{"Delta"});
        CategoryManager* m = openManager(f.w);
        queue(m, "Alpha", "Home");
        QTest::mouseClick(child<QPushButton>(m, "Command2"), Qt::LeftButton);
        // After the save the filtered list is still the one shown, and it now includes Alpha.
        QVERIFY(listPane(f.w)->filteredListShowing());
        QCOMPARE(f.filteredList(), (QStringList{"Alpha", "Delta"}));
        // The status panel counts the notes in the refreshed filtered list.
        QCOMPARE(f.w.panelText("Notes"), QString("There are 2 records in the Home category"));
    }

    // Edits in the editor are saved, not dropped, when saving assignments reloads the list.
    void savingKeepsEditsInTheEditor() {
        CategoryFixture f(Notes, Categories);
        // The editor holds Alpha, the first note in sorted order, whose body is "a".
        editorPane(f.w)->findChild<QPlainTextEdit*>("Text2")->setFocus();
        QTest::keyClick(editorPane(f.w)->findChild<QPlainTextEdit*>("Text2"), Qt::Key_End);
        // Typed text makes the note dirty before the manager opens.
        QTest::keyClicks(editorPane(f.w)->findChild<QPlainTextEdit*>("Text2"), " typed");
        CategoryManager* m = openManager(f.w);
        queue(m, "Beta", "Home");
        QTest::mouseClick(child<QPushButton>(m, "Command2"), Qt::LeftButton);
        // The pending edit was written to record 3 together with the assignment, not lost when the
        // list was reloaded.
        QCOMPARE(f.record(3).Body, QByteArray("a typed"));
        QCOMPARE(f.categoryOf(5), QByteArray("Home"));
        closeManager(m);
        // Nothing is left unsaved after closing.
        QCOMPARE(f.w.document().NoteDirty(), qint16(0));
    }

    // A note deleted while the manager is open moves the later notes down: an assignment
    // queued for one of them must not land on its neighbour.
    void queuedNoteMovedByADeletionIsDropped() {
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        queue(m, "Beta", "Travel");                                         // record 5
        queue(m, "Alpha", "Home");                                          // record 3
        // Index 2 of the sorted list is Delta, record 4, which DeleteNote then removes.
        listPane(f.w)->findChild<SimpleCombo*>("Combo1")->setListIndex(2);  // Delta, record 4
        f.w.DeleteNote();
        // Beta, record 5, becomes record 4 after the deletion, so its queued line is dropped.
        // Alpha, record 3, did not move and stays queued.
        QCOMPARE(queued(m), QStringList{"Alpha"});
        // The manager's list follows the deletion at once.
        QCOMPARE(column(m, 0), (QStringList{"Alpha", "Beta", "Gamma"}));
        QTest::mouseClick(child<QPushButton>(m, "Command2"), Qt::LeftButton);
        QCOMPARE(f.record(3).Category, QByteArray("Home"));
        QCOMPARE(f.record(4).Title, QByteArray("Beta"));
        // The record that was Beta keeps Work, so no queued category landed on a shifted record.
        QCOMPARE(f.record(4).Category, QByteArray("Work"));
    }

    void fileWithoutNotes() {
        CategoryFixture f({{"Only", "", "Home"}}, Categories);
        // Deleting the only note leaves a file with no notes.
        f.w.DeleteNote();
        const QByteArray notes = f.fileBytes();
        CategoryManager* m = openManager(f.w);
        QCOMPARE(child<QTreeView>(m, "ListView1")->model()->rowCount(), 0);
        QVERIFY(clickNode(child<CategoryTree>(m, "TreeView1"), "Home"));
        // With no notes to rewrite, deleting Home changes only the list.
        QTest::mouseClick(child<QLabel>(m, "Label2"), Qt::LeftButton);
        QPointer<CategoryRenameDialog> r = openRename(m, "Work");
        QVERIFY(r);
        child<QLineEdit>(r, "Text1")->setText("Job");
        QTest::mouseClick(child<QPushButton>(r, "Command1"), Qt::LeftButton);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // After the flush the rename dialog is gone altogether, not just hidden.
        QVERIFY(!r);
        QCOMPARE(readCategoryNames(f.listPath, nullptr),
                 (QStringList{"All Records", "Travel", "Job"}));
        // The note file is unchanged: with no notes there was nothing to rewrite.
        QCOMPARE(f.fileBytes(), notes);
    }

    // Keys on the category selected in the tree act as the mouse does: Delete deletes, F2
    // renames, the menu key and Shift+F10 open the pop-up menu of a right-click.
    void keysOnTheSelectedCategory_data() {
        // Key and modifiers are stored as int columns and cast back to their Qt types when the
        // test runs.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("effect");
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << "deleted";
        QTest::newRow("F2") << int(Qt::Key_F2) << int(Qt::NoModifier) << "rename";
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier) << "menu";
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << "menu";
    }
    void keysOnTheSelectedCategory() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, effect);
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        // Key events and focus need an active window; the wait fails the test if the manager never
        // becomes active.
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m));
        auto* tree = child<CategoryTree>(m, "TreeView1");
        tree->setFocus();
        // The focus makes the first node current; three times Down reach Travel.
        for (int i = 0; i < 3; ++i) QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(m->selectedCategoryName(), QString("Travel"));
        // Sends the key or combination under test to the tree.
        QTest::keyClick(tree, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (effect == "deleted") {
            QCOMPARE(readCategoryNames(f.listPath, nullptr),
                     (QStringList{"All Records", "Work", "Home"}));
        } else if (effect == "rename") {
            QVERIFY(m->renameWindow());
            QCOMPARE(m->renameWindow()->oldName(), QString("Travel"));
            // F2 is the rename action's own shortcut, which is how the key reaches it.
            QCOMPARE(child<QAction>(m, "MnuPopUpRename")->shortcut(), QKeySequence(Qt::Key_F2));
        } else {
            auto* menu = child<QMenu>(m, "MnuPopUp");
            QVERIFY(menu->isVisible());
            // The menu opens at the node, not wherever the mouse is.
            const QRect node = tree->visualItemRect(tree->currentItem());
            // The menu's top-left corner is the bottom-left corner of the current node, in screen
            // coordinates.
            QCOMPARE(menu->pos(), tree->viewport()->mapToGlobal(node.bottomLeft()));
            QTest::keyClick(menu, Qt::Key_Down);
            // Down then Return choose the entry that opens the rename window, as the checks after
            // show.
            QTest::keyClick(menu, Qt::Key_Return);
            QVERIFY(!menu->isVisible());
            QVERIFY(m->renameWindow());
            QCOMPARE(m->renameWindow()->oldName(), QString("Travel"));
        }
        // None of the keys caused a prompt.
        QCOMPARE(f.prompt.messages.size(), 0);
    }

    // Tab reaches "Create new category" and "Delete selected category"; Space or Enter runs
    // them, and the new-name box opens for typing as after a click.
    void createAndDeleteWithTabAndSpace() {
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m));
        auto* tree = child<CategoryTree>(m, "TreeView1");
        tree->setFocus();
        QStringList chain;
        // Presses Tab from the tree up to 12 times and records each focused widget, stopping once
        // Label2 is reached.
        for (int i = 0; i < 12 && !chain.contains("Label2"); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            chain << QApplication::focusWidget()->objectName();
        }
        // Label1 must come before Label2 in the order; the recorded order is printed if not.
        QVERIFY2(chain.contains("Label1") && chain.indexOf("Label1") < chain.indexOf("Label2"),
                 qPrintable(chain.join(' ')));
        auto* label1 = child<QLabel>(m, "Label1");
        label1->setFocus();
        // Space on the focused label acts as a click: Text1 is enabled and takes the focus.
        QTest::keyClick(label1, Qt::Key_Space);
        auto* text1 = child<QLineEdit>(m, "Text1");
        QVERIFY(text1->isEnabled());
        QVERIFY(text1->hasFocus());
        QTest::keyClicks(text1, "Garden");
        // Return in Text1 adds the name as Command4 would.
        QTest::keyClick(text1, Qt::Key_Return);
        QCOMPARE(readCategoryNames(f.listPath, nullptr),
                 (QStringList{"All Records", "Work", "Home", "Travel", "Garden"}));
        QVERIFY(clickNode(tree, "Home"));
        auto* label2 = child<QLabel>(m, "Label2");
        label2->setFocus();
        // Return on the focused Label2 deletes the selected Home.
        QTest::keyClick(label2, Qt::Key_Return);
        QCOMPARE(readCategoryNames(f.listPath, nullptr),
                 (QStringList{"All Records", "Work", "Travel", "Garden"}));
        QCOMPARE(f.prompt.messages.size(), 0);
        m->grab().save("/tmp/kavrix-category-manager-keys.png");
    }

    // A screen reader names the picture-only controls by what they do.
    void picturesHaveNames() {
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        QStringList names;
        // These four controls show only a picture, so an accessible name is the only text a screen
        // reader has for them.
        for (const char* n : {"Command4", "Command3", "Image3", "Image4"})
            names << child<QWidget>(m, n)->accessibleName();
        // An empty name would mean the control has no accessible text.
        QVERIFY(!names.contains(QString()));
        // Putting the names in a set and comparing the sizes checks that no two controls share a
        // name.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    }

    void followsTheOpenFile() {
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        // An assignment is queued before the switch so the test can show it is dropped.
        queue(m, "Alpha", "Home");
        // Another file becomes the open file: the manager shows its categories and notes.
        const QString other = f.env.library() + "Other.kvx";
        writeNoteFile(other, {{"Zed", "", ""}});
        QDir().mkpath(f.env.library() + "Other Library");
        qint16 count = 0;
        // Builds a category list in "Other Library" with All Records and Misc; count is passed
        // along to both appends.
        appendCategory(f.env.library() + "Other Library/category.log", AllRecordsName, count);
        appendCategory(f.env.library() + "Other Library/category.log", "Misc", count);
        // Opening the other file makes the open manager reload that file's categories and notes.
        f.w.files().OpenNoteFile(other, "Other.kvx");
        QCOMPARE(CategoryFixture::nodes(child<CategoryTree>(m, "TreeView1")),
                 (QStringList{"All Records", "Misc"}));
        QCOMPARE(column(m, 0), QStringList{"Zed"});
        // The queued line for the previous file is cleared, so it cannot be saved into the new
        // one.
        QCOMPARE(queued(m), QStringList{});
    }
};

// Creates the application object and runs every slot in declaration order. The .moc include below
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCategoryManager)
#include "tst_category_manager.moc"
