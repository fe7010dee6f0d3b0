// The category pane F2 in the real main window: its tree, the filter a click applies to the
// note list, "All Records", and what a damaged list shows.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>

#include "app/document/category_commands.h"
#include "app/document/note_attachments.h"
#include "app/document/note_document.h"
#include "app/panes/panes.h"
#include "app/window/main_window.h"
#include "categories/category_file.h"
#include "categories/ui/category_manager.h"
#include "categories/ui/category_pane.h"
#include "category_fixture.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// Titles sort as Alpha, Beta, Delta, Epsilon, Gamma; record numbers follow the list order.
const QList<FixtureNote> Notes = {{"Gamma", "g", "Personal"},   // record 2
                                  {"Alpha", "a", "Work"},       // 3
                                  {"Delta", "d", "work list"},  // 4
                                  {"Beta", "b", "Homework"},    // 5
                                  {"Epsilon", "e", ""}};        // 6
// These follow "All Records" in the fixture's list, so the pane counts 4 entries. Matching ignores
// case and looks for a substring: "work" selects Work, work list and Homework, "Personal" selects
// only Gamma, and "Travel" selects no note.
const QList<QByteArray> Categories = {"work", "Personal", "Travel"};

// Shows the note of this title as a pick in the full list does.
bool pick(CategoryFixture& f, const QString& title) {
    // The full list is sorted by title, so the position of a title in it is the combo index that a
    // user's pick would set. A title that is not listed returns false without touching the window.
    const int pos = f.fullList().indexOf(title);
    if (pos < 0) return false;
    // Setting the index goes through the same path as a pick made by hand in the full list.
    listPane(f.w)->findChild<SimpleCombo*>("Combo1")->setListIndex(pos);
    // The pick counts only if the document then holds a current note whose stored title bytes
    // match the title's UTF-8.
    return f.w.document().currentNote() && f.w.document().currentNote()->Title == title.toUtf8();
}

// Looks up the toolbar action by key and reports whether it is enabled. The tests use this to see
// whether "docs" and "links" can act on the shown note.
bool available(MainWindow& w, const char* key) {
    return w.toolbarAction(QLatin1String(key))->isEnabled();
}
}  // namespace

// Each slot builds its own fixture and main window, so no state carries over from one test to the
// next.
class TestCategoryPane : public QObject {
    Q_OBJECT
  private slots:

    void treeShowsTheList() {
        CategoryFixture f(Notes, Categories);
        // TreeView3 is the pane's tree, found by object name.
        QTreeWidget* t = categoryPane(f.w)->findChild<QTreeWidget*>("TreeView3");
        // "All Records" heads the tree, and the list's entries follow in their stored order.
        QCOMPARE(f.paneNodes(), (QStringList{"All Records", "work", "Personal", "Travel"}));
        QCOMPARE(t->toolTip(), QString("Select category"));
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            // Each node carries its key in CategoryKeyRole, numbered by its place from 1. The
            // fourth node, for example, holds "r1-4".
            QCOMPARE(t->topLevelItem(i)->data(0, CategoryKeyRole).toString(),
                     QString("r1-%1").arg(i + 1));
            QVERIFY(!t->topLevelItem(i)->icon(0).isNull());
            // The tree is flat: no node has children.
            QCOMPARE(t->topLevelItem(i)->childCount(), 0);
        }
        // The count includes the "All Records" entry: the three listed categories plus one.
        QCOMPARE(f.w.categories().CategoryCount(), qint16(4));
    }

    void newFileHasAListOfAllRecords() {
        WindowFixture f;
        // An empty path opens a temporary file, and that file's category list is written anew.
        f.open(QString());  // the temporary file is made afresh
        const QString list = f.env.library() + "Temp Library/category.log";
        // The new list is exactly one entry long.
        QCOMPARE(QFileInfo(list).size(), qint64(CategoryRecordLength));
        qint16 count = 0;
        // The count that readCategoryNames reports must agree with the single name it returns.
        QCOMPARE(readCategoryNames(list, &count), QStringList{"All Records"});
        QCOMPARE(count, qint16(1));
        QCOMPARE(CategoryFixture::nodes(categoryPane(f.w)->findChild<QTreeWidget*>("TreeView3")),
                 QStringList{"All Records"});
        QCOMPARE(categoryPane(f.w)
                     ->findChild<QTreeWidget*>("TreeView3")
                     ->topLevelItem(0)
                     ->data(0, CategoryKeyRole)
                     .toString(),
                 QString("r1-1"));
    }

    // Each row names one kind of damage. "missing" writes no file at all, and every other row
    // writes its bytes over the list before it is loaded again.
    void damagedListShowsAllRecordsAlone_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("short") << QByteArray("\x10\x20\x30", 3) << true;
        QTest::newRow("count 0") << QByteArray(30, ' ') + QByteArray(5, '\0') + QByteArray(35, ' ')
                                 << true;
        QTest::newRow("negative count")
            << QByteArray(30, 'x') + QByteArray("\xff\xff\0\0\0", 5) << true;
    }
    void damagedListShowsAllRecordsAlone() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, present);
        // The fixture starts with no categories, so only the bytes of each row decide what the
        // load finds.
        CategoryFixture f(Notes, {}, false);
        // The "missing" row skips the write; "empty" writes zero bytes, which is not the same as
        // having no file.
        if (present) {
            QFile out(f.listPath);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
            out.close();
        }
        // Loading the tree again is what makes the pane read the damaged bytes.
        f.w.categories().LoadCategoryTree();
        QCOMPARE(f.paneNodes(), QStringList{"All Records"});
        // Whatever the damage, the pane and the count fall back to "All Records" alone.
        QCOMPARE(f.w.categories().CategoryCount(), qint16(1));
        // The list is usable again once a category is added. "Personal", which a note carries
        // and no entry lists, then shows after the list (a damaged list shows no such node).
        QVERIFY(f.w.categories().AddCategory("Work"));
        QCOMPARE(f.paneNodes(), (QStringList{"All Records", "Work", "Personal"}));
        // The file stores only "All Records" and the added entry. "Personal" shows in the tree
        // only because a note carries it.
        QCOMPARE(readCategoryNames(f.listPath, nullptr), (QStringList{"All Records", "Work"}));
    }

    void clickFiltersBySubstringInListOrder() {
        CategoryFixture f(Notes, Categories);
        // The search text is set before the click; a click on a category must clear it.
        f.w.findChild<QLineEdit*>("Text4")->setText("search words");
        QVERIFY(clickNode(categoryPane(f.w)->findChild<QTreeWidget*>("TreeView3"), "work"));
        QVERIFY(listPane(f.w)->filteredListShowing());
        QVERIFY(listPane(f.w)->findChild<SimpleCombo*>("Combo1")->isHidden());
        // The filtered list is sorted by title, not by record order.
        QCOMPARE(f.filteredList(), (QStringList{"Alpha", "Beta", "Delta"}));
        QCOMPARE(f.w.panelText("Notes"), QString("There are 3 records in the work category"));
        // The first listed note is shown.
        QCOMPARE(listPane(f.w)->filteredListIndex(), 0);
        QCOMPARE(editorPane(f.w)->findChild<QLineEdit*>("Text1")->text(), QString("Alpha "));
        // Alpha, the first listed title, is record 3, as the Notes table gives.
        QCOMPARE(f.w.document().CurrentRecord(), qint16(3));
        QCOMPARE(f.w.findChild<QLineEdit*>("Text4")->text(), QString());
        QCOMPARE(f.w.document().FilterCategory(), QString("work"));
        QCOMPARE(f.w.document().CurrentCategory(), QString("work"));
        QCOMPARE(f.w.LastNodeText, QString("work"));
        // Picking a listed note shows that note, not the row at the same place in the table.
        listPane(f.w)->setFilteredListIndex(2);
        QCOMPARE(editorPane(f.w)->findChild<QLineEdit*>("Text1")->text(), QString("Delta "));
        QCOMPARE(f.w.document().CurrentRecord(), qint16(4));
    }

    void categoryNoNoteCarriesLeavesNoNoteCurrent() {
        CategoryFixture f(Notes, Categories);
        // No note carries a category containing "travel", so the filtered list is empty.
        QVERIFY(clickNode(categoryPane(f.w)->findChild<QTreeWidget*>("TreeView3"), "Travel"));
        QVERIFY(listPane(f.w)->filteredListShowing());
        QCOMPARE(f.filteredList(), QStringList{});
        QCOMPARE(f.w.panelText("Notes"), QString("There are 0 records in the Travel category"));
        NoteEditorPane* o = editorPane(f.w);
        QCOMPARE(o->findChild<QLineEdit*>("Text1")->text(), QString());
        QCOMPARE(o->findChild<QPlainTextEdit*>("Text2")->toPlainText(), QString());
        QVERIFY(o->findChild<QTreeWidget*>("TreeView1")->isHidden());
        QVERIFY(o->findChild<QTreeWidget*>("TreeView2")->isHidden());
        QVERIFY(o->findChild<QLabel*>("Image1")->isHidden());
        QVERIFY(!available(f.w, "docs"));
        QVERIFY(!available(f.w, "links"));
        // Record 0 means no note is current. Later steps depend on this, since they check that
        // nothing is written.
        QCOMPARE(f.w.document().CurrentRecord(), qint16(0));
        QCOMPARE(f.w.document().NoteDirty(), qint16(0));
        // With no note current, attaching acts on no note.
        const QByteArray before = f.fileBytes();
        f.w.attachments().CreateAttachmentFolder();
        QCOMPARE(f.fileBytes(), before);
        // Attaching must not make a folder in the library for the missing note either.
        QCOMPARE(
            QDir(f.env.library() + "Work Library").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{});
        // Nor does saving write anything.
        o->findChild<QPlainTextEdit*>("Text2")->setPlainText("typed into nothing");
        // The note is marked dirty by force, so the save cannot skip its work for being clean. Any
        // write that then appears would have come from there being no note.
        f.w.document().setNoteDirty();
        f.w.SaveNote();
        QCOMPARE(f.fileBytes(), before);
    }

    void allRecordsShowsTheFullList() {
        CategoryFixture f(Notes, Categories);
        // Clicking Travel first means "All Records" has to restore both the empty view and the
        // disabled actions.
        QVERIFY(clickNode(categoryPane(f.w)->findChild<QTreeWidget*>("TreeView3"), "Travel"));
        QVERIFY(clickNode(categoryPane(f.w)->findChild<QTreeWidget*>("TreeView3"), "All Records"));
        QVERIFY(!listPane(f.w)->filteredListShowing());
        QVERIFY(!listPane(f.w)->findChild<SimpleCombo*>("Combo1")->isHidden());
        QCOMPARE(f.fullList(), (QStringList{"Alpha", "Beta", "Delta", "Epsilon", "Gamma"}));
        // The full list goes back to its first entry, Alpha.
        QCOMPARE(listPane(f.w)->findChild<SimpleCombo*>("Combo1")->listIndex(), 0);
        QCOMPARE(editorPane(f.w)->findChild<QLineEdit*>("Text1")->text(), QString("Alpha "));
        QCOMPARE(editorPane(f.w)->findChild<QPlainTextEdit*>("Text2")->toPlainText(), QString("a"));
        // Alpha is second in the table and first in the sorted list: its table row is 1 and its
        // record is 3.
        QCOMPARE(f.w.document().CurrentRow(), TableRow(1));
        QCOMPARE(f.w.document().CurrentRecord(), qint16(3));
        QCOMPARE(f.w.panelText("Notes"), QString("All records are displayed."));
        QCOMPARE(f.w.document().CurrentCategory(), QString("All Records"));
        // "docs" becomes available again once a note is shown.
        QVERIFY(available(f.w, "docs"));
    }

    // Both a category and "All Records" must save pending edits before they change the list.
    void pendingEditsAreSavedBeforeFiltering_data() {
        QTest::addColumn<QString>("node");
        QTest::newRow("a category") << "Personal";
        QTest::newRow("All Records") << "All Records";
    }
    void pendingEditsAreSavedBeforeFiltering() {
        QFETCH(QString, node);
        CategoryFixture f(Notes, Categories);
        // Index 1 of the sorted full list is Beta, whose body is "b".
        listPane(f.w)->findChild<SimpleCombo*>("Combo1")->setListIndex(1);  // Beta, record 5
        editorPane(f.w)->findChild<QPlainTextEdit*>("Text2")->setFocus();
        // Pressing End before typing makes the text land after the stored body, which gives "b
        // more".
        QTest::keyClick(editorPane(f.w)->findChild<QPlainTextEdit*>("Text2"), Qt::Key_End);
        QTest::keyClicks(editorPane(f.w)->findChild<QPlainTextEdit*>("Text2"), " more");
        // Checking the dirty flag first confirms that the edit is still unsaved when the click
        // happens.
        QVERIFY(f.w.document().NoteDirty());
        QVERIFY(clickNode(categoryPane(f.w)->findChild<QTreeWidget*>("TreeView3"), node));
        // The record is read back from the file, so the click itself must have saved the edit.
        QCOMPARE(f.record(5).Body, QByteArray("b more"));
    }

    void keyboardChoosesNodes() {
        CategoryFixture f(Notes, Categories);
        QTreeWidget* t = categoryPane(f.w)->findChild<QTreeWidget*>("TreeView3");
        // Starting from "All Records" makes the Down key step to "work" and then to "Personal".
        QVERIFY(clickNode(t, "All Records"));
        t->setFocus();
        QTest::keyClick(t, Qt::Key_Down);
        QCOMPARE(f.w.document().FilterCategory(), QString("work"));
        QCOMPARE(f.filteredList(), (QStringList{"Alpha", "Beta", "Delta"}));
        QTest::keyClick(t, Qt::Key_Down);
        // "Personal" filters the list down to Gamma alone.
        QCOMPARE(f.filteredList(), QStringList{"Gamma"});
    }

    void fileWithoutNotes() {
        // The single note is record 2. Deleting it leaves LastRecord at 1, the header alone.
        CategoryFixture f({{"Only", "o", "work"}}, Categories);
        f.w.DeleteNote();
        QCOMPARE(f.w.document().LastRecord(), qint16(1));
        // The status is captured so that a click with nothing to show can be seen to leave it
        // unchanged.
        const QString status = f.w.panelText("Notes");
        f.w.findChild<QLineEdit*>("Text4")->setText("x");
        QVERIFY(clickNode(categoryPane(f.w)->findChild<QTreeWidget*>("TreeView3"), "work"));
        QCOMPARE(f.w.findChild<QLineEdit*>("Text4")->text(), QString());
        QCOMPARE(f.w.document().FilterCategory(), QString("work"));
        QCOMPARE(f.w.document().CurrentCategory(), QString("work"));
        QCOMPARE(f.filteredList(), QStringList{});
        // Unlike Travel, where notes exist but none match, a file with no notes does not switch to
        // the filtered list.
        QVERIFY(!listPane(f.w)->filteredListShowing());
        QCOMPARE(f.w.panelText("Notes"), status);
        QVERIFY(clickNode(categoryPane(f.w)->findChild<QTreeWidget*>("TreeView3"), "All Records"));
        // "All Records" in a file with no notes leaves no note current and the title blank.
        QCOMPARE(f.w.document().CurrentRecord(), qint16(0));
        QCOMPARE(editorPane(f.w)->findChild<QLineEdit*>("Text1")->text(), QString());
        QCOMPARE(f.w.panelText("Notes"), QString("All records are displayed."));
    }

    void newNotesTakeTheClickedCategory() {
        CategoryFixture f(Notes, Categories);
        QVERIFY(clickNode(categoryPane(f.w)->findChild<QTreeWidget*>("TreeView3"), "Personal"));
        // The file ends at record 6, so the added note becomes record 7.
        f.w.AddNote();
        QCOMPARE(f.record(7).Category, QByteArray("Personal"));
    }

    // The note just added is marked where the list that is shown lists it: in a category's
    // list at its own place (the list is in record order while the note is being added),
    // never at the place the full list would give it.
    void aNoteAddedIsMarkedInTheListShown_data() {
        // `listed` is the list as shown after the add, ending in the new note's empty title.
        // `marked` is that note's row. For "work", the notes are Alpha (3), Delta (4) and Beta
        // (5), which puts the new note at row 3.
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<int>("marked");
        QTest::newRow("one note") << "Personal" << QStringList{"Gamma", ""} << 1;
        QTest::newRow("several") << "work" << QStringList{"Alpha", "Delta", "Beta", ""} << 3;
        QTest::newRow("all records")
            << "All Records" << QStringList{"Gamma", "Alpha", "Delta", "Beta", "Epsilon", ""} << 5;
    }
    void aNoteAddedIsMarkedInTheListShown() {
        QFETCH(QString, category);
        QFETCH(QStringList, listed);
        QFETCH(int, marked);
        CategoryFixture f(Notes, Categories);
        QVERIFY(clickNode(categoryPane(f.w)->findChild<QTreeWidget*>("TreeView3"), category));
        f.w.AddNote();
        // Whatever node was clicked, the new note is record 7.
        QCOMPARE(f.w.document().CurrentRecord(), qint16(7));
        const bool filtered = listPane(f.w)->filteredListShowing();
        // Only a category click leaves the filtered list showing.
        QCOMPARE(filtered, category != "All Records");
        QCOMPARE(filtered ? f.filteredList() : f.fullList(), listed);
        // The filtered view is List1 and the full list's popup view is Combo1List; the check reads
        // whichever of the two is showing.
        auto* list = child<QListView>(listPane(f.w), filtered ? "List1" : "Combo1List");
        QCOMPARE(list->currentIndex().row(), marked);
        // The document's position for the current row must agree with the row that the view marks.
        QCOMPARE(f.w.document().listPositionOf(f.w.document().CurrentRow()), marked);
    }

    // The chooser beside the title shows the shown note's category; one that the list does
    // not hold is listed first, as the note carries it.
    void chooserShowsTheShownNotesCategory_data() {
        // `items` is the chooser's entries in order, and `shown` is the text it selects.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("shown");
        // "All Records" lists every note: no note can be given it.
        const QStringList list = {"work", "Personal", "Travel"};
        QTest::newRow("in the list") << "Gamma" << list << "Personal";
        // Alpha carries "Work", which the list holds only as "work". Because the case differs,
        // "Work" is added first.
        QTest::newRow("not in the list") << "Alpha" << (QStringList{"Work"} + list) << "Work";
        // Epsilon's empty category is listed first as an empty entry.
        QTest::newRow("none") << "Epsilon" << (QStringList{""} + list) << "";
    }
    void chooserShowsTheShownNotesCategory() {
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        QFETCH(QString, shown);
        CategoryFixture f(Notes, Categories);
        QVERIFY(pick(f, title));
        auto* chooser = child<QComboBox>(editorPane(f.w), "Combo2");
        QStringList listed;
        for (int i = 0; i < chooser->count(); ++i) listed << chooser->itemText(i);
        QCOMPARE(listed, items);
        QCOMPARE(chooser->currentText(), shown);
        QVERIFY(chooser->isEnabled());
        // The status panel's "Category" field shows the same text as the chooser.
        QCOMPARE(f.w.panelText("Category"), shown);
    }

    // Choosing a category rewrites the shown note's category field and nothing else; unsaved
    // edits of the note stay in the editor and are saved with it later.
    void chooserSetsTheCategoryInOneStep() {
        CategoryFixture f(Notes, Categories);
        QVERIFY(pick(f, "Alpha"));  // record 3
        auto* body = child<QPlainTextEdit>(editorPane(f.w), "Text2");
        body->setFocus();
        // The typed text lands before the stored "a", as the later startsWith check shows.
        QTest::keyClicks(body, "more ");
        QVERIFY(f.w.document().hasUnsavedEdits());
        // These bytes come from before the category change; after is compared with them to find
        // exactly what changed.
        const QByteArray before = f.fileBytes();
        // The manager, open meanwhile, follows.
        f.w.OpenCategoryManager();
        auto* chooser = child<QComboBox>(editorPane(f.w), "Combo2");
        chooser->setFocus();
        // Typing "Tr" in the chooser selects Travel by keyboard search, and the category is stored
        // at once without a save.
        QTest::keyClicks(chooser, "Tr");
        QCOMPARE(f.categoryOf(3), QByteArray("Travel"));
        const QAbstractItemModel* managed =
            child<QTreeView>(f.w.categoryManager(), "ListView1")->model();
        QStringList managedCategories;
        // In the manager's list, column 0 holds the title and column 1 the category. The loop
        // gathers the category of every row titled Alpha.
        for (int i = 0; i < managed->rowCount(); ++i)
            if (managed->index(i, 0).data().toString() == "Alpha")
                managedCategories << managed->index(i, 1).data().toString();
        QCOMPARE(managedCategories, QStringList{"Travel"});
        QCOMPARE(chooser->currentText(), QString("Travel"));
        QCOMPARE(f.w.panelText("Category"), QString("Travel"));
        // Only the category field of record 3 changed.
        const QByteArray after = f.fileBytes();
        QCOMPARE(after.size(), before.size());
        // Record n starts at (n - 1) times RecordLength, so record 3 starts at twice RecordLength.
        const qsizetype from = qsizetype(RecordLength) * 2;  // record 3
        // Everything before and after record 3 must be unchanged.
        QCOMPARE(after.left(from), before.left(from));
        QCOMPARE(after.mid(from + RecordLength), before.mid(from + RecordLength));
        QCOMPARE(f.record(3).Title, QByteArray("Alpha"));
        // The body stored in the file is still "a", because the typed text has not been saved.
        QCOMPARE(f.record(3).Body, QByteArray("a"));
        // The body's edit is still the user's, unsaved, and saving keeps the new category.
        QVERIFY(f.w.document().hasUnsavedEdits());
        // Saving writes the body but keeps the category that the chooser set.
        f.w.SaveNote();
        QCOMPARE(f.categoryOf(3), QByteArray("Travel"));
        QVERIFY(f.record(3).Body.startsWith("more "));
    }

    // "All Records" is no category: neither the chooser nor a note added while it is the
    // clicked node gives a note that category, and the trees show it once, as the list's head.
    void allRecordsIsGivenToNoNote_data() {
        // The three rows try the chooser, a note added under "All Records", and the manager's
        // queue.
        QTest::addColumn<QString>("way");
        QTest::newRow("chooser") << "chooser";
        QTest::newRow("note added after clicking All Records") << "add";
        QTest::newRow("manager's queue") << "manager";
    }
    void allRecordsIsGivenToNoNote() {
        QFETCH(QString, way);
        CategoryFixture f(Notes, Categories);
        QVERIFY(pick(f, "Alpha"));  // record 3, "Work"
        const QByteArray before = f.fileBytes();
        int record = 3;
        if (way == "chooser") {
            auto* chooser = child<QComboBox>(editorPane(f.w), "Combo2");
            // "All Records" is never offered as an item in the chooser.
            QCOMPARE(chooser->findText("All Records"), -1);
            chooser->setFocus();
            // With no item starting "All", typing it selects nothing and writes nothing.
            QTest::keyClicks(chooser, "All");
            QCOMPARE(f.fileBytes(), before);
        } else if (way == "add") {
            QVERIFY(
                clickNode(categoryPane(f.w)->findChild<QTreeWidget*>("TreeView3"), "All Records"));
            f.w.AddNote();
            // The new note is record 7, and its category stays empty after the save.
            record = 7;
            auto* body = child<QPlainTextEdit>(editorPane(f.w), "Text2");
            body->setFocus();
            QTest::keyClicks(body, "new");
            f.w.SaveNote();
            QCOMPARE(f.record(7).Body, QByteArray("new"));
            QCOMPARE(f.w.panelText("Category"), QString());
        } else {
            f.w.OpenCategoryManager();
            CategoryManager* m = f.w.categoryManager();
            // Alpha's row and the "All Records" node are selected before Command3 is pressed.
            QVERIFY(clickRow(child<QTreeView>(m, "ListView1"), "Alpha"));
            QVERIFY(clickNode(child<CategoryTree>(m, "TreeView1"), "All Records"));
            QTest::mouseClick(child<QToolButton>(m, "Command3"), Qt::LeftButton);
            // The queue stays empty, and the prompt explains why the category is refused.
            QCOMPARE(child<QListWidget>(m, "List2")->count(), 0);
            QCOMPARE(f.prompt.lastText(),
                     QString("\"All Records\" lists every note: it is not a category a note can "
                             "be given. Please select another category."));
            // After Command2 is pressed, the file must still match its bytes from before.
            QTest::mouseClick(child<QPushButton>(m, "Command2"), Qt::LeftButton);
            QCOMPARE(f.fileBytes(), before);
        }
        // In every row, the record checked does not carry "All Records".
        QVERIFY(f.categoryOf(record) != "All Records");
        // The pane's tree still shows "All Records" exactly once.
        QCOMPARE(f.paneNodes().count("All Records"), 1);
    }

    void chooserTakesNothingWithoutANote() {
        CategoryFixture f({{"Only", "o", "work"}}, Categories);
        auto* chooser = child<QComboBox>(editorPane(f.w), "Combo2");
        // The chooser is enabled while the single note is shown.
        QVERIFY(chooser->isEnabled());
        f.w.DeleteNote();
        QVERIFY(!f.w.document().currentNote());
        // After the delete leaves no note, the chooser is disabled and blank.
        QVERIFY(!chooser->isEnabled());
        QCOMPARE(chooser->currentText(), QString());
    }
};

// QTEST_MAIN runs every private slot inside a widget application, which the main window needs.
QTEST_MAIN(TestCategoryPane)
#include "tst_category_pane.moc"
