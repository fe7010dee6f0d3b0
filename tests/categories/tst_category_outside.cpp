// The category list changed under the window (another machine's change brought by a file-sync
// engine): what the user does next is applied to the list as it now is and loses nothing;
// categories the notes carry but the list lacks are shown; a reload keeps the selection.

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>

#include "app/document/category_commands.h"
#include "app/document/note_document.h"
#include "app/panes/panes.h"
#include "app/window/main_window.h"
#include "categories/category_file.h"
#include "categories/ui/category_manager.h"
#include "categories/ui/category_pane.h"
#include "category_fixture.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// Sorted: Alpha (record 3), Beta (4), Gamma (2).
const QList<FixtureNote> Notes = {
    {"Gamma", "g", "Work"}, {"Alpha", "a", "Home"}, {"Beta", "b", "Travel"}};
const QList<QByteArray> Categories = {"Work", "Home", "Travel"};

// The other machine's list, put in place as a sync engine does: a new file renamed over it.
void theirList(const CategoryFixture& f, const QList<QByteArray>& names) {
    const QString temp = f.listPath + ".syncthing.tmp";
    qint16 count = 0;
    QVERIFY(appendCategory(temp, AllRecordsName, count));
    for (const QByteArray& n : names) QVERIFY(appendCategory(temp, n, count));
    QCOMPARE(
        ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(f.listPath).constData()),
        0);
}

CategoryManager* openManager(MainWindow& w) {
    w.OpenCategoryManager();
    return w.categoryManager();
}

CategoryRenameDialog* openRename(CategoryManager* m, const QString& category) {
    if (!clickNode(child<CategoryTree>(m, "TreeView1"), category, Qt::RightButton)) return nullptr;
    if (!child<QMenu>(m, "MnuPopUp")->isVisible()) return nullptr;
    child<QAction>(m, "MnuPopUpRename")->trigger();
    child<QMenu>(m, "MnuPopUp")->hide();
    return m->renameWindow();
}

QTreeWidget* paneTree(const CategoryFixture& f) {
    return categoryPane(f.w)->findChild<QTreeWidget*>("TreeView3");
}

QString selectedText(const QTreeWidget* tree) {
    const QTreeWidgetItem* item = tree->currentItem();
    return item && item->isSelected() ? item->text(0) : QString();
}

const QString GoneText =
    "The category %1 is no longer in the category list %2: it was renamed "
    "or deleted outside Kavrix. Nothing was changed; the list was reloaded.";
const QString TakenText = "There is already a category named %1. Please choose another name.";
}  // namespace

class TestCategoryOutside : public QObject {
    Q_OBJECT
  private slots:

    // The manager shows All Records, Work, Home, Travel. Meanwhile the other machine renamed
    // Home to House, which moved it to the end of its list; this machine's "Alpha" still
    // carries Home. Every change made here then lands on the list as it now is.
    void changesAfterARenameOnAnotherMachine_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QByteArray>("travelNote");  // the category of Beta (record 4)
        QTest::addColumn<QString>("message");        // "gone", "taken" or none
        const QStringList theirs{"All Records", "Work", "Travel", "House"};
        QTest::newRow("create") << "create"
                                << ""
                                << "Recipes" << theirs + QStringList{"Recipes"}
                                << QByteArray("Travel") << "";
        QTest::newRow("create a name they added")
            << "create"
            << ""
            << "house" << theirs << QByteArray("Travel") << "taken";
        QTest::newRow("rename one that moved")
            << "rename"
            << "Travel"
            << "Trips" << QStringList{"All Records", "Work", "House", "Trips"}
            << QByteArray("Trips") << "";
        QTest::newRow("rename one in place")
            << "rename"
            << "Work"
            << "Job" << QStringList{"All Records", "Travel", "House", "Job"} << QByteArray("Travel")
            << "";
        QTest::newRow("rename onto a name they added")
            << "rename"
            << "Travel"
            << "House" << theirs << QByteArray("Travel") << "taken";
        QTest::newRow("rename the one they renamed")
            << "rename"
            << "Home"
            << "Flat" << theirs << QByteArray("Travel") << "gone";
        QTest::newRow("delete one that moved")
            << "delete"
            << "Travel"
            << "" << QStringList{"All Records", "Work", "House"} << QByteArray() << "";
        QTest::newRow("delete the one they renamed")
            << "delete"
            << "Home"
            << "" << theirs << QByteArray("Travel") << "gone";
    }
    void changesAfterARenameOnAnotherMachine() {
        QFETCH(QString, action);
        QFETCH(QString, category);
        QFETCH(QString, name);
        QFETCH(QStringList, list);
        QFETCH(QByteArray, travelNote);
        QFETCH(QString, message);
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        if (!category.isEmpty()) QVERIFY(clickNode(child<CategoryTree>(m, "TreeView1"), category));
        theirList(f, {"Work", "Travel", "House"});
        const QByteArray theirBytes = f.listBytes();

        if (action == "create") {
            QTest::mouseClick(child<QLabel>(m, "Label1"), Qt::LeftButton);
            QTest::keyClicks(child<QLineEdit>(m, "Text1"), name);
            QTest::mouseClick(child<QToolButton>(m, "Command4"), Qt::LeftButton);
        } else if (action == "rename") {
            CategoryRenameDialog* r = openRename(m, category);
            QVERIFY(r);
            child<QLineEdit>(r, "Text1")->setText(name);
            QTest::mouseClick(child<QPushButton>(r, "Command1"), Qt::LeftButton);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            QTest::mouseClick(child<QLabel>(m, "Label2"), Qt::LeftButton);
        }

        QCOMPARE(readCategoryNames(f.listPath, nullptr), list);
        QCOMPARE(f.categoryOf(4), travelNote);
        QCOMPARE(f.categoryOf(2), QByteArray(action == "rename" && category == "Work"   ? "Job"
                                             : action == "delete" && category == "Work" ? ""
                                                                                        : "Work"));
        // Alpha keeps Home, which the list no longer names: both trees show it after the list.
        QCOMPARE(f.categoryOf(3), QByteArray("Home"));
        QCOMPARE(f.paneNodes(), list + QStringList{"Home"});
        QCOMPARE(CategoryFixture::nodes(child<CategoryTree>(m, "TreeView1")),
                 list + QStringList{"Home"});
        if (message.isEmpty()) {
            QCOMPARE(f.prompt.messages.size(), 0);
            return;
        }
        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.prompt.lastText(),
                 message == "gone" ? GoneText.arg(category, f.listPath) : TakenText.arg(name));
        QCOMPARE(f.listBytes(), theirBytes);
    }

    // The count written is the list's own: a category added here after one was added on the
    // other machine keeps both, whether that change was written into the list or brought as a
    // new file.
    void addingAfterAnAdditionOnAnotherMachine_data() {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("written in place") << false;
        QTest::newRow("new file renamed over") << true;
    }
    void addingAfterAnAdditionOnAnotherMachine() {
        QFETCH(bool, replaced);
        CategoryFixture f(Notes, Categories);
        if (replaced) {
            theirList(f, {"Work", "Home", "Travel", "Garden"});
        } else {
            qint16 count = 4;
            QVERIFY(appendCategory(f.listPath, "Garden", count));
        }
        QVERIFY(f.w.categories().AddCategory("Books"));
        const QStringList expected{"All Records", "Work", "Home", "Travel", "Garden", "Books"};
        QCOMPARE(readCategoryNames(f.listPath, nullptr), expected);
        QCOMPARE(f.paneNodes(), expected);
        QCOMPARE(f.w.categories().CategoryCount(), qint16(6));
        // The same name added on both machines is there once.
        theirList(f, {"Work", "Home", "Travel", "Garden", "Books", "Music"});
        QVERIFY(f.w.categories().AddCategory("Music"));
        QCOMPARE(readCategoryNames(f.listPath, nullptr), expected + QStringList{"Music"});
    }

    // RemoveCategory knows a category only by its record number in the picture the trees
    // show: after an outside change it removes nothing, says so, and shows the list as it is.
    void removingByANumberFromAnOutdatedPicture() {
        CategoryFixture f(Notes, Categories);
        theirList(f, {"Work", "Travel", "House"});
        const QByteArray theirs = f.listBytes();
        QVERIFY(!f.w.categories().RemoveCategory(3));
        QCOMPARE(f.listBytes(), theirs);
        QCOMPARE(f.prompt.lastText(),
                 QString("The category list %1 was changed outside Kavrix, so nothing was "
                         "removed. The list was reloaded.")
                     .arg(f.listPath));
        QCOMPARE(f.paneNodes(), (QStringList{"All Records", "Work", "Travel", "House", "Home"}));
        // Shown as it is now, record 3 is Travel.
        QVERIFY(f.w.categories().RemoveCategory(3));
        QCOMPARE(readCategoryNames(f.listPath, nullptr),
                 (QStringList{"All Records", "Work", "House"}));
        QCOMPARE(f.w.categories().CategoryCount(), qint16(3));
    }

    // Notes whose category the list does not name (renamed or deleted on another machine, or
    // merged in) show it in the trees after the list, marked, instead of being out of sight.
    void aCategoryMissingFromTheListIsShown() {
        CategoryFixture f({{"Gamma", "g", "Work"},
                           {"Alpha", "a", "Lost"},
                           {"Beta", "b", "Homework"},
                           {"Delta", "d", "lost"}},
                          {"Work", "Home"});
        QTreeWidget* t = paneTree(f);
        QCOMPARE(f.paneNodes(), (QStringList{"All Records", "Work", "Home", "Lost"}));
        QTreeWidgetItem* lost = t->topLevelItem(3);
        QVERIFY(CategoryTree::isMissingNode(lost));
        QCOMPARE(lost->data(0, CategoryKeyRole).toString(), QString("missing-1"));
        QCOMPARE(lost->toolTip(0), QString("Not in the category list"));
        QVERIFY(lost->font(0).italic());
        QVERIFY(!lost->icon(0).isNull());
        QCOMPARE(static_cast<CategoryTree*>(t)->nodeIndex(lost), 0);
        // The list's own nodes are as they always were.
        QCOMPARE(t->topLevelItem(2)->data(0, CategoryKeyRole).toString(), QString("r1-3"));
        QVERIFY(!CategoryTree::isMissingNode(t->topLevelItem(2)));
        QVERIFY(!t->topLevelItem(2)->font(0).italic());
        QCOMPARE(f.w.categories().CategoryCount(), qint16(3));

        // A click lists its notes, as for any category.
        QVERIFY(clickNode(t, "Lost"));
        QCOMPARE(f.filteredList(), (QStringList{"Alpha", "Delta"}));
        QCOMPARE(f.w.panelText("Notes"), QString("There are 2 records in the Lost category"));

        // The manager shows it too; its notes can be given another category, but it has no
        // entry to delete or rename.
        CategoryManager* m = openManager(f.w);
        QCOMPARE(CategoryFixture::nodes(child<CategoryTree>(m, "TreeView1")), f.paneNodes());
        const QByteArray notes = f.fileBytes(), list = f.listBytes();
        const QString refusal =
            "The category Lost is not in the category list: only its notes carry it, so it can "
            "not be deleted or renamed here. Create a category of that name to add it to the "
            "list, or assign its notes to another category.";
        QVERIFY(clickNode(child<CategoryTree>(m, "TreeView1"), "Lost"));
        QVERIFY(m->selectedMissingCategory());
        QCOMPARE(m->assignCategory(), QString("Lost"));
        QTest::mouseClick(child<QLabel>(m, "Label2"), Qt::LeftButton);
        QCOMPARE(f.prompt.lastText(), refusal);
        QVERIFY(!openRename(m, "Lost"));
        QCOMPARE(f.prompt.messages.size(), 2);
        QCOMPARE(f.prompt.lastText(), refusal);
        QCOMPARE(f.fileBytes(), notes);
        QCOMPARE(f.listBytes(), list);

        // Created under its name, it is in the list and no longer marked.
        QTest::mouseClick(child<QLabel>(m, "Label1"), Qt::LeftButton);
        QTest::keyClicks(child<QLineEdit>(m, "Text1"), "Lost");
        QTest::mouseClick(child<QToolButton>(m, "Command4"), Qt::LeftButton);
        QCOMPARE(readCategoryNames(f.listPath, nullptr),
                 (QStringList{"All Records", "Work", "Home", "Lost"}));
        QCOMPARE(f.paneNodes(), (QStringList{"All Records", "Work", "Home", "Lost"}));
        QVERIFY(!CategoryTree::isMissingNode(t->topLevelItem(3)));
        QCOMPARE(t->topLevelItem(3)->data(0, CategoryKeyRole).toString(), QString("r1-4"));
    }

    // The last note of a missing category given a listed one: the marked node goes.
    void aMissingCategoryLeavesWithItsLastNote() {
        CategoryFixture f({{"Gamma", "g", "Work"}, {"Alpha", "a", "Lost"}}, {"Work"});
        QCOMPARE(f.paneNodes(), (QStringList{"All Records", "Work", "Lost"}));
        CategoryManager* m = openManager(f.w);
        QVERIFY(clickRow(child<QTreeView>(m, "ListView1"), "Alpha"));
        QVERIFY(clickNode(child<CategoryTree>(m, "TreeView1"), "Work"));
        QTest::mouseClick(child<QToolButton>(m, "Command3"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(m, "Command2"), Qt::LeftButton);
        QCOMPARE(f.categoryOf(3), QByteArray("Work"));
        QCOMPARE(f.paneNodes(), (QStringList{"All Records", "Work"}));
        QCOMPARE(CategoryFixture::nodes(child<CategoryTree>(m, "TreeView1")),
                 (QStringList{"All Records", "Work"}));
    }

    // A reload after an outside change shows the new list and keeps what the user selected,
    // by its name, wherever it now is.
    void reloadKeepsTheSelection() {
        CategoryFixture f(Notes, Categories);
        QTreeWidget* t = paneTree(f);
        QVERIFY(clickNode(t, "Travel"));
        QCOMPARE(f.filteredList(), QStringList{"Beta"});
        CategoryManager* m = openManager(f.w);
        QVERIFY(clickNode(child<CategoryTree>(m, "TreeView1"), "Travel"));
        QPointer<CategoryRenameDialog> r = openRename(m, "Travel");
        QVERIFY(r);

        // The other machine deleted Home and added Garden; Alpha still carries Home.
        theirList(f, {"Travel", "Work", "Garden"});
        f.w.categories().reloadFromOutside();
        const QStringList shown{"All Records", "Travel", "Work", "Garden", "Home"};
        QCOMPARE(f.paneNodes(), shown);
        QCOMPARE(CategoryFixture::nodes(child<CategoryTree>(m, "TreeView1")), shown);
        QCOMPARE(selectedText(t), QString("Travel"));
        QVERIFY(listPane(f.w)->filteredListShowing());
        QCOMPARE(f.filteredList(), QStringList{"Beta"});
        QCOMPARE(m->selectedCategoryName(), QString("Travel"));
        QCOMPARE(m->selectedCategoryIndex(), 2);
        QCOMPARE(child<QLineEdit>(m, "Text1")->text(), QString("Travel"));
        QCOMPARE(m->assignCategory(), QString("Travel"));
        // The rename window still open renames Travel where it now is.
        QVERIFY(r && r->isVisible());
        QCOMPARE(r->categoryIndex(), 2);
        child<QLineEdit>(r, "Text1")->setText("Trips");
        QTest::mouseClick(child<QPushButton>(r, "Command1"), Qt::LeftButton);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(readCategoryNames(f.listPath, nullptr),
                 (QStringList{"All Records", "Work", "Garden", "Trips"}));
        QCOMPARE(f.categoryOf(4), QByteArray("Trips"));
        QCOMPARE(f.prompt.messages.size(), 0);
    }

    // A selected category that is gone after the reload is no longer selected, and nothing
    // acts on it; one still carried by notes stays, marked.
    void reloadDropsASelectionThatIsGone_data() {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("stays");
        QTest::newRow("no note carries it") << "Garden" << false;
        QTest::newRow("notes still carry it") << "Home" << true;
    }
    void reloadDropsASelectionThatIsGone() {
        QFETCH(QString, selected);
        QFETCH(bool, stays);
        CategoryFixture f(Notes, {"Work", "Home", "Travel", "Garden"});
        CategoryManager* m = openManager(f.w);
        QVERIFY(clickNode(paneTree(f), selected));
        QPointer<CategoryRenameDialog> r = openRename(m, selected);
        QVERIFY(r);
        theirList(f, {"Work", "Travel"});
        f.w.categories().reloadFromOutside();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(selectedText(paneTree(f)), stays ? selected : QString());
        QCOMPARE(m->selectedCategoryName(), stays ? selected : QString());
        QCOMPARE(m->selectedMissingCategory(), stays);
        QCOMPARE(child<QLineEdit>(m, "Text1")->text(), stays ? selected : QString());
        QCOMPARE(m->assignCategory(), stays ? selected : QString());
        // A rename window for a category that has no entry any more is closed either way.
        QVERIFY(!r || !r->isVisible());
    }

    // A reload that finds what the trees show (the window's own write seen by the watcher)
    // leaves the trees and what is selected and open in them alone.
    void reloadOfAnUnchangedListChangesNothing() {
        CategoryFixture f(Notes, Categories);
        CategoryManager* m = openManager(f.w);
        QPointer<CategoryRenameDialog> r = openRename(m, "Home");
        QVERIFY(r);
        QSignalSpy changed(&f.w.categories(), &CategoryCommands::categoriesChanged);
        f.w.categories().reloadFromOutside();
        QCOMPARE(changed.count(), 0);
        QVERIFY(r && r->isVisible());
        QCOMPARE(m->selectedCategoryName(), QString("Home"));
    }
};

QTEST_MAIN(TestCategoryOutside)
#include "tst_category_outside.moc"
