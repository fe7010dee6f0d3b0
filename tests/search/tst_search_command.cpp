// The search as the user gives it: from the menu, the toolbar or Enter in the search box,
// through the real main window on a note file of the test's own, with an attachment folder.

#include <QAction>
#include <QDir>
#include <QTest>

#include "app/document/category_commands.h"
#include "app/document/note_attachments.h"
#include "app/document/note_document.h"
#include "app/panes/panes.h"
#include "app/window/main_window.h"
#include "note_fixtures.h"
#include "scripted_prompt.h"
#include "search_fixture.h"
#include "store/note_file.h"
#include "store/note_record.h"
#include "store/record_file.h"
#include "test_env.h"
#include "window_fixture.h"
#include "window_lists.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {

// Records 2 to 6; listed by title: "Apple pie" (row 1), "Cherry jam" (2), "Straße" (3),
// "Zucchini" (4), "banana bread" (5).
struct Fixture : WindowFixture {
    Fixture() {
        makeFolderWithFiles(env.library() + "Work Library/f3", {"Oven manual.pdf"});
        writeLinkList(env.library() + "Work Library/f3", {{1, "https://flour.example/rye"}});
        open(writeFile({{"Apple pie", "Bake at 200.\r\nServe warm", "Recipes"},
                        {"banana bread", "Ripe bananas", "Recipes", "f3"},
                        {"Cherry jam", "Boil cherries", "Preserves"},
                        {"Zucchini", "Grate and squeeze"},
                        {"Stra\xC3\x9F"
                         "e",
                         "Map"}}));
    }
    QStringList listed() const { return listedFiltered(w); }
    QString status() const { return w.panelText("Notes"); }
    QString shownTitle() const { return editorPane(w)->findChild<QLineEdit*>("Text1")->text(); }
    void searchFromMenu(const QString& text) {
        w.findChild<QLineEdit*>("Text4")->setText(text);
        w.menuAction("MnuEditSearch")->trigger();
    }
    bool filteredShowing() const {
        return !listPane(w)->findChild<QListView*>("List1")->isHidden() &&
               listPane(w)->findChild<SimpleCombo*>("Combo1")->isHidden();
    }
};

}  // namespace

class TestSearchCommand : public QObject {
    Q_OBJECT
  private slots:

    // Menu and toolbar trim the box's text; Enter searches for it as it stands.
    void keyPerTrigger_data() {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("titles");
        const QStringList all{"Apple pie", "Cherry jam", "Straße", "Zucchini", "banana bread"};
        QTest::newRow("menu trims") << "menu"
                                    << "  e  "
                                    << "e" << all;
        QTest::newRow("toolbar trims") << "toolbar"
                                       << " e "
                                       << "e" << all;
        // "e " stands in "Apple pie Bake", "Straße Map", "Grate and" and "Ripe bananas" only.
        QTest::newRow("Enter keeps blanks")
            << "enter"
            << "e "
            << "e " << QStringList{"Apple pie", "Straße", "Zucchini", "banana bread"};
    }
    void keyPerTrigger() {
        QFETCH(QString, trigger);
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QFETCH(QStringList, titles);
        Fixture f;
        f.w.findChild<QLineEdit*>("Text4")->setText(typed);
        if (trigger == "menu") {
            f.w.menuAction("MnuEditSearch")->trigger();
        } else if (trigger == "toolbar") {
            f.w.toolbarAction("find")->trigger();
        } else {
            f.w.findChild<QLineEdit*>("Text4")->setFocus();
            QTest::keyClick(f.w.findChild<QLineEdit*>("Text4"), Qt::Key_Return);
            QCOMPARE(f.w.findChild<QLineEdit*>("Text4")->text(), typed);
        }
        QCOMPARE(f.w.document().SearchKey(), key);
        QCOMPARE(f.listed(), titles);
        QCOMPARE(f.status(), QString("The search found %1 matching records.").arg(titles.size()));
        QVERIFY(f.prompt.messages.isEmpty());
    }

    // The matches are listed in the full list's order, backed by FilterTable, and the first
    // one is shown; picking another shows the note its FilterTable entry names.
    void matchesListedAndFirstShown() {
        Fixture f;
        listPane(f.w)->findChild<SimpleCombo*>("Combo1")->setListIndex(3);
        QCOMPARE(f.shownTitle(), QString("Zucchini "));
        f.searchFromMenu("RECIPES");
        QVERIFY(f.filteredShowing());
        QCOMPARE(f.listed(), (QStringList{"Apple pie", "banana bread"}));
        const FilterRows& ft = f.w.document().FilterTable();
        QCOMPARE(ft.count(), 2);
        QCOMPARE(ft.row(1).NoteRow, 1);
        QCOMPARE(ft.row(2).NoteRow, 5);
        QCOMPARE(listPane(f.w)->filteredListIndex(), 0);
        QCOMPARE(f.shownTitle(), QString("Apple pie "));
        QCOMPARE(f.w.document().CurrentRecord(), qint16(2));
        QCOMPARE(f.status(), QString("The search found 2 matching records."));
        listPane(f.w)->setFilteredListIndex(1);
        QCOMPARE(f.shownTitle(), QString("banana bread "));
        QCOMPARE(f.w.document().CurrentRow(), TableRow(5));
        QCOMPARE(f.w.document().CurrentRecord(), qint16(3));
    }

    // What each key finds, through the whole chain from the search box.
    void whatIsFound_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("small letters") << "apple" << QStringList{"Apple pie"};
        QTest::newRow("capitals") << "APPLE" << QStringList{"Apple pie"};
        QTest::newRow("part of a word") << "ucch" << QStringList{"Zucchini"};
        QTest::newRow("title joined to the body") << "jam boil" << QStringList{"Cherry jam"};
        QTest::newRow("body joined to the category") << "squeeze " << QStringList{"Zucchini"};
        QTest::newRow("record number") << "5" << QStringList{"Zucchini"};
        QTest::newRow("digits in a body") << "200" << QStringList{"Apple pie"};
        QTest::newRow("only in a file name") << "OVEN MANUAL" << QStringList{"banana bread"};
        QTest::newRow("only in a link") << "flour.example/RYE" << QStringList{"banana bread"};
        QTest::newRow("sharp s by its capitals") << "STRASSE" << QStringList{"Straße"};
        QTest::newRow("sharp s") << "straße map" << QStringList{"Straße"};
    }
    void whatIsFound() {
        QFETCH(QString, key);
        QFETCH(QStringList, titles);
        Fixture f;
        f.searchFromMenu(key);
        QCOMPARE(f.listed(), titles);
        QVERIFY(f.filteredShowing());
        QCOMPARE(f.shownTitle(), titles.first() + ' ');
    }

    // No match: the message, the full list back, the note in the editor kept, 0 found.
    void noMatch() {
        Fixture f;
        f.searchFromMenu("recipes");
        QVERIFY(f.filteredShowing());
        listPane(f.w)->setFilteredListIndex(1);
        QCOMPARE(f.shownTitle(), QString("banana bread "));
        f.searchFromMenu("kiwi");
        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.prompt.lastText(), QString("Sorry! Search key not found."));
        QCOMPARE(f.prompt.lastTitle(), QString("Kavrix"));
        QCOMPARE(f.prompt.messages.last().buttons, PromptButtons::Ok);
        QVERIFY(listPane(f.w)->findChild<QListView*>("List1")->isHidden());
        QVERIFY(!listPane(f.w)->findChild<SimpleCombo*>("Combo1")->isHidden());
        QCOMPARE(f.listed(), QStringList{});
        QCOMPARE(f.w.document().FilterTable().count(), 0);
        QCOMPARE(f.shownTitle(), QString("banana bread "));
        QCOMPARE(f.status(), QString("The search found 0 matching records."));
    }

    // An empty key is not searched for: it is said so, and nothing else changes.
    void emptyKey() {
        Fixture f;
        f.searchFromMenu("recipes");
        const QString status = f.status();
        f.searchFromMenu("   ");
        QCOMPARE(f.w.document().SearchKey(), QString());
        QCOMPARE(f.prompt.lastText(), QString("Please type a search key."));
        QCOMPARE(f.prompt.lastTitle(), QString("Kavrix"));
        QVERIFY(f.filteredShowing());
        QCOMPARE(f.listed(), (QStringList{"Apple pie", "banana bread"}));
        QCOMPARE(f.status(), status);
    }

    // A file with no notes: the filtered list is emptied and nothing else happens.
    void fileWithoutNotes() {
        Fixture f;
        f.searchFromMenu("recipes");
        for (int i = 0; i < 5; ++i) {
            listPane(f.w)->findChild<SimpleCombo*>("Combo1")->setListIndex(0);
            f.w.DeleteNote();
        }
        QCOMPARE(f.w.document().LastRecord(), qint16(1));
        listPane(f.w)->showFilteredList();
        const QString status = f.status();
        f.searchFromMenu("apple");
        QVERIFY(f.prompt.messages.isEmpty());
        QCOMPARE(f.listed(), QStringList{});
        QCOMPARE(f.w.document().FilterTable().count(), 0);
        QCOMPARE(f.status(), status);
    }

    // Edits of the shown note are saved before the search, which then finds them.
    void pendingEditsSavedFirst() {
        Fixture f;
        listPane(f.w)->findChild<SimpleCombo*>("Combo1")->setListIndex(3);
        editorPane(f.w)->findChild<QPlainTextEdit*>("Text2")->setFocus();
        QTest::keyClicks(editorPane(f.w)->findChild<QPlainTextEdit*>("Text2"), " kumquat");
        QCOMPARE(f.w.document().NoteDirty(), qint16(1));
        f.searchFromMenu("KUMQUAT");
        QCOMPARE(f.w.document().NoteDirty(), qint16(0));
        QCOMPARE(f.listed(), QStringList{"Zucchini"});
        RecordFile file(f.path, RecordLength);
        QVERIFY(file.openReadOnly());
        QVERIFY(unpackNoteRecord(file.read(5)).Body.contains("kumquat"));
    }

    // Reset brings the full list back with its first note, and empties the search box.
    void resetAfterSearch() {
        Fixture f;
        f.searchFromMenu("zucchini");
        QCOMPARE(f.shownTitle(), QString("Zucchini "));
        f.w.findChild<QLineEdit*>("Text4")->setText("zucchini");
        f.w.toolbarAction("reset")->trigger();
        QVERIFY(listPane(f.w)->findChild<QListView*>("List1")->isHidden());
        QVERIFY(!listPane(f.w)->findChild<SimpleCombo*>("Combo1")->isHidden());
        QCOMPARE(listPane(f.w)->findChild<SimpleCombo*>("Combo1")->listIndex(), 0);
        QCOMPARE(f.w.findChild<QLineEdit*>("Text4")->text(), QString());
        // The list and the editor agree: the first entry is marked, so its note is shown (the
        // note found is not left in the editor under another note's mark).
        QCOMPARE(f.shownTitle(), QString("Apple pie "));
    }
};

QTEST_MAIN(TestSearchCommand)
#include "tst_search_command.moc"
