// What a user of a desktop program expects beyond the commands themselves: the standard
// keys of the menu items, Escape closing the small windows, taking back a deleted note, and
// the list and the editor agreeing on the shown note.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QShortcut>
#include <QTest>
#include <QTranslator>
#include <cmath>
#include <functional>

#include "app/dialogs/help_window.h"
#include "app/dialogs/libname_dialog.h"
#include "app/dialogs/password_dialogs.h"
#include "app/dialogs/password_gate.h"
#include "app/document/note_document.h"
#include "app/panes/panes.h"
#include "app/settings/appearance.h"
#include "app/settings/registry.h"
#include "app/settings/startup.h"
#include "app/window/main_window.h"
#include "attachments/ui/links_window.h"
#include "categories/ui/category_manager.h"
#include "english_plurals.h"
#include "note_fixtures.h"
#include "places/translations.h"
#include "scripted_prompt.h"
#include "store/note_record.h"
#include "test_env.h"
#include "test_files.h"
#include "window_fixture.h"
#include "window_lists.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// A main window on a file of the given notes, shown and active so its keys work.
struct Fixture : WindowFixture {
    // The window's keyboard shortcuts and the key clicks need the window shown and active, so each
    // Fixture makes itself the active window before a test sends keys.
    explicit Fixture(const QList<FixtureNote>& notes) : WindowFixture(notes) {
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
    }
    // The boxes and lists are looked up by object name; a renamed widget makes these return null.
    QLineEdit* title() const { return editorPane(w)->findChild<QLineEdit*>("Text1"); }
    QPlainTextEdit* body() const { return editorPane(w)->findChild<QPlainTextEdit*>("Text2"); }
    QLineEdit* search() const { return w.findChild<QLineEdit*>("Text4"); }
    SimpleCombo* combo() const { return listPane(w)->findChild<SimpleCombo*>("Combo1"); }
    QListView* list1() const { return listPane(w)->findChild<QListView*>("List1"); }
    // Trimmed, so comparisons ignore blanks around the title the box shows.
    QString shownTitle() const { return title()->text().trimmed(); }
    // The title the list pane has selected, from whichever list is showing.
    QString selectedTitle() const {
        // The list read depends on filteredListShowing(): the filtered list after a search or
        // category filter, otherwise the note list inside the combo.
        QListView* v =
            listPane(w)->filteredListShowing() ? list1() : child<QListView>(combo(), "Combo1List");
        const QModelIndex i = v->currentIndex();
        // An entry counts only if it is both current and selected. A current index without the
        // selection mark gives the empty string, which then fails to match a shown title.
        return i.isValid() && v->selectionModel()->isSelected(i) ? i.data().toString().trimmed()
                                                                 : QString();
    }
};

// The contrast ratio of two colours as the web's accessibility guidelines define it.
double contrast(const QColor& a, const QColor& b) {
    // lum gives a colour's relative luminance: ch linearises each channel, then the three are
    // weighted, green most.
    auto lum = [](const QColor& c) {
        auto ch = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
    };
    const double la = lum(a), lb = lum(b);
    // Adding 0.05 to both keeps the ratio finite for black. Black on white gives (1 + 0.05) / (0 +
    // 0.05) = 21 and two equal colours give 1; the order of a and b does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Light text on dark surfaces for the roles the windows read; roles not set keep QPalette's
// defaults.
QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    p.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
    p.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    return p;
}

// The light counterpart, used to start from a light desktop or switch to one.
QPalette lightPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, QColor(0xef, 0xef, 0xef));
    p.setColor(QPalette::ButtonText, Qt::black);
    return p;
}

// Three notes given as title, body and category. They become records 2, 3 and 4 in this order,
// while the list sorts them by title, so list positions 0, 1 and 2 show Autumn walk, Lakeside
// evening and Lemon pancakes.
const QList<FixtureNote> ThreeNotes = {{"Lemon pancakes", "flour", "Food"},
                                       {"Lakeside evening", "water", "Trips"},
                                       {"Autumn walk", "leaves", "Trips"}};
}  // namespace

class TestEverydayUse : public QObject {
    Q_OBJECT
  private slots:
    // Installs the English plural forms before any test, since texts such as " 1 Record" and " 2
    // Records" are compared literally.
    void initTestCase() { QVERIFY(installEnglishPlurals()); }

    // Most keys are Qt's standard keys, which map to the platform's own binding. Exit and add note
    // use fixed Ctrl combinations, and add note also has Insert as a second key.
    void standardKeys_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("new file") << "MnuFileNew" << QKeySequence(QKeySequence::New);
        QTest::newRow("open file") << "MnuFileOpen" << QKeySequence(QKeySequence::Open);
        QTest::newRow("print") << "MnuFilePrint" << QKeySequence(QKeySequence::Print);
        QTest::newRow("exit") << "MnuFileExit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
        QTest::newRow("add note") << "MnuEditAdd" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N);
        QTest::newRow("add note, Insert") << "MnuEditAdd" << QKeySequence(Qt::Key_Insert);
        QTest::newRow("save note") << "MnuEditSave" << QKeySequence(QKeySequence::Save);
        QTest::newRow("undo delete") << "MnuEditUndo" << QKeySequence(QKeySequence::Undo);
        QTest::newRow("help") << "MnuHelpNotes" << QKeySequence(QKeySequence::HelpContents);
        QTest::newRow("find") << "ActFind" << QKeySequence(QKeySequence::Find);
        QTest::newRow("delete on the list")
            << "ActListDelete" << QKeySequence(QKeySequence::Delete);
    }
    void standardKeys() {
        QFETCH(QString, item);
        QFETCH(QKeySequence, key);
        // A standard key with no binding on the platform gives an empty sequence; checking this
        // first reports that case instead of a missing shortcut.
        QVERIFY(!key.isEmpty());
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        QAction* a = w.menuAction(item);
        QVERIFY2(a, qPrintable(item));
        // contains, not equality, so an item may carry further keys beside the expected one.
        QVERIFY2(a->shortcuts().contains(key), qPrintable(key.toString()));
    }

    // Every key that works in the whole window stands beside an item of the menus, where the
    // user can find it: no window-wide key is hidden in a shortcut object or a menuless action.
    void windowKeysAreShownInTheMenus() {
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        QSet<QAction*> inMenus;
        // A std::function lets the lambda call itself on each submenu, so every action reached
        // from the menu bar, at any depth, goes into inMenus.
        std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& list) {
            for (QAction* a : list) {
                inMenus.insert(a);
                if (a->menu()) walk(a->menu()->actions());
            }
        };
        walk(w.menuBar()->actions());
        // Only actions whose keys work window-wide or application-wide must be in a menu; keys
        // scoped to a single widget are let through.
        for (QAction* a : w.findChildren<QAction*>()) {
            if (a->shortcuts().isEmpty()) continue;
            const Qt::ShortcutContext c = a->shortcutContext();
            if (c != Qt::WindowShortcut && c != Qt::ApplicationShortcut) continue;
            QVERIFY2(inMenus.contains(a),
                     qPrintable(a->objectName() + " " + a->shortcut().toString() + " in no menu"));
        }
        // No QShortcut object may exist at all, since it could add a window-wide key that no menu
        // shows.
        QVERIFY(w.findChildren<QShortcut*>().isEmpty());
        // Ctrl+F stands in the Edit menu, beside the item that puts the cursor in the search box.
        auto* edit = w.menuBar()->findChild<QMenu*>("MnuEdit");
        QAction* find = w.menuAction("ActFind");
        QVERIFY(edit->actions().contains(find));
        QVERIFY(find->shortcuts().contains(QKeySequence(QKeySequence::Find)));
        // The popped-up menu is grabbed and saved as an image for a person to look at; nothing
        // compares it.
        edit->popup(w.mapToGlobal(QPoint(0, 0)));
        edit->grab().save("/tmp/kavrix-edit-menu.png");
        edit->hide();
    }

    // The category tree and the note lists show where the keyboard is: they take the focus
    // from Tab, no style sheet hides the mark, and the list looks different with the focus.
    void listsShowTheFocus_data() {
        QTest::addColumn<QString>("list");
        QTest::newRow("category tree") << "TreeView3";
        QTest::newRow("note list") << "Combo1List";
        QTest::newRow("filtered list") << "List1";
    }
    void listsShowTheFocus() {
        QFETCH(QString, list);
        Fixture f(ThreeNotes);
        QVERIFY(QTest::qWaitForWindowActive(&f.w));
        // The filtered list is visible only after a search, so that row searches for "a" first.
        if (list == "List1") {
            // A search shows its result in the filtered list.
            QTest::keyClicks(f.search(), "a");
            QTest::keyClick(f.search(), Qt::Key_Return);
            QVERIFY(listPane(f.w)->filteredListShowing());
        }
        auto* view = f.w.findChild<QAbstractItemView*>(list);
        QVERIFY(view && view->isVisible());
        QVERIFY(view->focusPolicy() & Qt::TabFocus);
        // The application and every ancestor of the view must have no style sheet, as a sheet
        // could draw over the focus mark.
        QVERIFY(qApp->styleSheet().isEmpty());
        for (QWidget* p = view; p; p = p->parentWidget())
            QVERIFY2(p->styleSheet().isEmpty(), qPrintable(p->objectName()));
        // The focus goes to the title first, so the first grab shows the view without focus.
        f.title()->setFocus(Qt::TabFocusReason);
        const QImage without = view->grab().toImage();
        view->setFocus(Qt::TabFocusReason);
        QVERIFY(view->hasFocus());
        const QImage with = view->grab().toImage();
        with.save("/tmp/kavrix-focus-" + list + ".png");
        // If the view looked the same with and without focus, the user could not see where the
        // keyboard is.
        QVERIFY(with != without);
    }

    // The items keep the captions they had; the keys only come beside them.
    void undoItemCaption() {
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        // The & marks the access letter. The item is disabled at start because nothing has been
        // deleted yet.
        QCOMPARE(w.menuAction("MnuEditUndo")->text(), QString("&Undo Delete"));
        QVERIFY(!w.menuAction("MnuEditUndo")->isEnabled());
    }

    void ctrlSSavesTheEdit() {
        Fixture f(QList<FixtureNote>{{"alpha", "a"}});
        f.body()->setFocus();
        // Selecting all before typing replaces the body "a", so the saved body of record 2, the
        // only note, is exactly "typed".
        f.body()->selectAll();
        QTest::keyClicks(f.body(), "typed");
        QTest::keyClick(f.body(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(noteRecordAt(f.path, 2).Body, QByteArray("typed"));
        // A dirty flag of 0 shows the save also cleared the pending edit.
        QCOMPARE(f.w.document().NoteDirty(), qint16(0));
    }

    void ctrlFPutsTheCursorInTheSearchBox() {
        Fixture f(QList<FixtureNote>{{"alpha", "a"}});
        f.body()->setFocus();
        // Ctrl+F is pressed with the focus in the body, so the move to the search box comes from
        // the shortcut, and the typed letters must land in that box.
        QTest::keyClick(f.body(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.search()));
        QTest::keyClicks(f.search(), "alp");
        QCOMPARE(f.search()->text(), QString("alp"));
    }

    void deleteKeyOnTheListAsksFirst() {
        Fixture f(ThreeNotes);
        child<QListView>(f.combo(), "Combo1List")->setFocus();
        // The scripted prompt answers the confirmations in turn: Cancel leaves all three notes,
        // then OK removes one. The prompt's last text shows the question was asked.
        f.prompt.answers = {PromptAnswer::Cancel};
        QTest::keyClick(child<QListView>(f.combo(), "Combo1List"), Qt::Key_Delete);
        QCOMPARE(f.prompt.lastText(), QString("Click OK to delete this record. Cancel to abort."));
        QCOMPARE(f.w.document().NoteTable().count(), 3);
        f.prompt.answers = {PromptAnswer::Ok};
        QTest::keyClick(child<QListView>(f.combo(), "Combo1List"), Qt::Key_Delete);
        QCOMPARE(f.w.document().NoteTable().count(), 2);
    }

    void escapeClosesTheSmallWindows() {
        Fixture f(QList<FixtureNote>{{"alpha", "a"}});
        f.w.MenuClick("MnuHelpAbout");
        // The About window is found by object name after the menu click; the help and links
        // windows are shown directly. Escape must hide each of them.
        auto* about = f.w.findChild<AboutWindow*>("About");
        QVERIFY(about);
        QTest::keyClick(about, Qt::Key_Escape);
        QVERIFY(!about->isVisible());

        HelpWindow* help = helpWindow();
        help->show();
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());

        LinksWindow* links = f.w.linksWindow();
        links->show();
        QTest::keyClick(links, Qt::Key_Escape);
        QVERIFY(!links->isVisible());
    }

    // The deleted note comes back whole: title, body, category and its attachment folder,
    // which the delete left on disk.
    void undoDeletePutsTheNoteBack() {
        Fixture f(QList<FixtureNote>{{"Lemon pancakes", "flour", "Food", "Lemon_1"},
                                     {"Autumn walk", "leaves", "Trips"}});
        // The attachment folder is created on disk first, so the test can show that the delete
        // leaves it there and the restored record names it again.
        const QString folder = f.w.document().NoteFolder() + "Lemon_1";
        QDir().mkpath(folder);
        // The list starts on its first entry, Autumn walk; picking position 1 shows Lemon
        // pancakes, the note deleted next.
        QCOMPARE(f.shownTitle(), QString("Autumn walk"));
        f.combo()->setListIndex(1);
        QCOMPARE(f.shownTitle(), QString("Lemon pancakes"));
        // The delete runs through the menu item itself, and the note panel then tells the user how
        // to take it back.
        f.w.menuAction("MnuEditDelete")->trigger();
        QCOMPARE(listed(f.w), QStringList({"Autumn walk"}));
        QCOMPARE(f.w.panelText("Notes"),
                 QString("Note deleted. Edit > Undo Delete brings it back."));
        QVERIFY(f.w.menuAction("MnuEditUndo")->isEnabled());
        // The folder outlives the delete, which is what lets the undo point to it again.
        QVERIFY(QFileInfo(folder).isDir());

        // Ctrl+Z with the focus in the list (not in a text box).
        child<QListView>(f.combo(), "Combo1List")->setFocus();
        QTest::keyClick(child<QListView>(f.combo(), "Combo1List"), Qt::Key_Z, Qt::ControlModifier);
        // The undo must restore the note, list it, mark it in the list and show its body in the
        // editor.
        QCOMPARE(listed(f.w), QStringList({"Autumn walk", "Lemon pancakes"}));
        QCOMPARE(f.shownTitle(), QString("Lemon pancakes"));
        QCOMPARE(f.selectedTitle(), QString("Lemon pancakes"));
        QCOMPARE(f.body()->toPlainText(), QString("flour"));
        // The restored note is written as record 3, the last, and record 1 carries that same last
        // number.
        QCOMPARE(f.w.document().LastRecord(), qint16(3));
        const NoteRecord r = noteRecordAt(f.path, 3);
        QCOMPARE(r.RecordNumber, qint16(3));
        QCOMPARE(r.Title, QByteArray("Lemon pancakes"));
        QCOMPARE(r.Category, QByteArray("Food"));
        QCOMPARE(r.AttachFolder, QByteArray("Lemon_1"));
        QCOMPARE(r.HasAttachFolder, qint16(1));
        QCOMPARE(noteRecordAt(f.path, 1).RecordNumber, qint16(3));
        // Once only.
        QVERIFY(!f.w.menuAction("MnuEditUndo")->isEnabled());
        // A second click on the now disabled item changes nothing: the last record stays 3.
        f.w.MenuClick("MnuEditUndo");
        QCOMPARE(f.w.document().LastRecord(), qint16(3));
    }

    // Ctrl+Z inside a text box stays the box's own undo of typing.
    void ctrlZInATextBoxUndoesTyping() {
        Fixture f(ThreeNotes);
        // After the delete, Undo Delete is available, yet Ctrl+Z in the title only undoes the
        // typed x, so two notes remain.
        f.w.menuAction("MnuEditDelete")->trigger();
        f.title()->setFocus();
        QTest::keyClicks(f.title(), "x");
        QTest::keyClick(f.title(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.w.document().NoteTable().count(), 2);
    }

    // The status bar counts the notes: one "Record", otherwise "Records".
    void recordsPanel_data() {
        QTest::addColumn<int>("notes");
        QTest::addColumn<QString>("shown");
        // The leading space belongs to the panel text, and only a count of 1 takes the singular.
        QTest::newRow("one") << 1 << " 1 Record";
        QTest::newRow("two") << 2 << " 2 Records";
        QTest::newRow("eleven") << 11 << " 11 Records";
    }
    void recordsPanel() {
        QFETCH(int, notes);
        QFETCH(QString, shown);
        QList<FixtureNote> list;
        for (int i = 0; i < notes; ++i)
            list.append({QByteArray("note ") + QByteArray::number(i), "b"});
        Fixture f(list);
        QCOMPARE(f.w.panelText("Records"), shown);
    }

    void undoDeleteOfTheOnlyNote() {
        Fixture f(QList<FixtureNote>{{"alpha", "a", "Work"}});
        f.w.menuAction("MnuEditDelete")->trigger();
        // With no note left the panel reads 0 in the plural. After the undo the note returns as
        // record 2 with its category, and record 1 holds 2.
        QCOMPARE(f.w.document().NoteTable().count(), 0);
        QCOMPARE(f.w.panelText("Records"), QString(" 0 Records"));
        f.w.MenuClick("MnuEditUndo");
        QCOMPARE(listed(f.w), QStringList({"alpha"}));
        QCOMPARE(noteRecordAt(f.path, 2).Category, QByteArray("Work"));
        QCOMPARE(noteRecordAt(f.path, 1).RecordNumber, qint16(2));
        QCOMPARE(f.shownTitle(), QString("alpha"));
        QCOMPARE(f.w.panelText("Records"), QString(" 1 Record"));
    }

    // Whatever the user did last, the entry the list marks is the note the editor shows.
    void listAndEditorAgree_data() {
        // Each step is one of: pick N (a note list position), pick filtered N, search TEXT
        // (followed by Find), reset, or category NAME. shown is the title expected at the end.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("notes");  // the status text afterwards ("" for any)
        QTest::newRow("search, then Reset")
            << QStringList{"pick 2", "search flour", "reset"} << "Autumn walk"
            << "All records are displayed.";
        QTest::newRow("second entry, search, Reset")
            << QStringList{"pick 1", "search leaves", "reset"} << "Autumn walk"
            << "All records are displayed.";
        QTest::newRow("a search that finds nothing keeps the shown note")
            << QStringList{"pick 2", "search nowhere"} << "Lemon pancakes"
            << "The search found 0 matching records.";
        QTest::newRow("filter by category")
            << QStringList{"pick 2", "category Trips"} << "Autumn walk"
            << "There are 2 records in the Trips category";
        QTest::newRow("filter, second entry, all records")
            << QStringList{"category Trips", "pick filtered 1", "category All Records"}
            << "Autumn walk"
            << "All records are displayed.";
        QTest::newRow("filter, then Reset")
            << QStringList{"category Trips", "pick filtered 1", "reset"} << "Autumn walk"
            << "All records are displayed.";
        QTest::newRow("Reset with the first note shown")
            << QStringList{"search walk", "reset"} << "Autumn walk"
            << "All records are displayed.";
    }
    void listAndEditorAgree() {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(QString, notes);
        Fixture f(ThreeNotes);
        for (const QString& step : steps) {
            // arg is everything after the first space, so "category All Records" passes "All
            // Records"; "pick filtered N" takes its number from the third word instead.
            const QString arg = step.section(' ', 1);
            // "pick filtered " must be tested before "pick ", which it also starts with.
            if (step.startsWith("pick filtered "))
                listPane(f.w)->setFilteredListIndex(step.section(' ', 2).toInt());
            else if (step.startsWith("pick "))
                f.combo()->setListIndex(arg.toInt());
            else if (step.startsWith("search ")) {
                f.search()->setText(arg);
                f.w.ToolbarClick("find");
            } else if (step == "reset")
                f.w.ToolbarClick("reset");
            else if (step.startsWith("category "))
                f.w.CategoryNodeClick(arg);
            // The list and the editor must agree after every step, not only at the end.
            QCOMPARE(f.selectedTitle(), f.shownTitle());
        }
        QCOMPARE(f.shownTitle(), shown);
        QCOMPARE(f.selectedTitle(), shown);
        // An empty expected text skips the status check; the category panel must always name the
        // shown note's category.
        if (!notes.isEmpty()) QCOMPARE(f.w.panelText("Notes"), notes);
        QCOMPARE(f.w.panelText("Category"),
                 QString::fromUtf8(f.w.document().currentNote()->Category));
    }

    // A click on the marked entry of the note being edited keeps the edits in the editor.
    void clickOnTheShownEntryKeepsEdits() {
        Fixture f(ThreeNotes);
        // Position 1 is Lakeside evening, and the typed "more " lands at the start of its body.
        f.combo()->setListIndex(1);
        f.body()->setFocus();
        QTest::keyClicks(f.body(), "more ");
        QListView* list = child<QListView>(f.combo(), "Combo1List");
        // A click on the entry already marked must not reload the note, so the edits and the dirty
        // flag of 1 stay.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(1, 0)).center());
        QCOMPARE(f.shownTitle(), QString("Lakeside evening"));
        QVERIFY(f.body()->toPlainText().startsWith("more "));
        QCOMPARE(f.w.document().NoteDirty(), qint16(1));
        // Another entry: the edits are saved and that note shown.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(2, 0)).center());
        QCOMPARE(f.shownTitle(), QString("Lemon pancakes"));
        QCOMPARE(f.selectedTitle(), QString("Lemon pancakes"));
        // Moving to another entry saves the edits first, so record 3, Lakeside evening, now starts
        // with "more ".
        QVERIFY(noteRecordAt(f.path, 3).Body.startsWith("more "));
    }

    void statusTextsStayTrue() {
        Fixture f(ThreeNotes);
        QCOMPARE(f.w.panelText("Records"), QString(" 3 Records"));
        QCOMPARE(f.w.panelText("Category"), QString("Trips"));  // Autumn walk
        // After Food is set as the current category and a note is added, the category panel shows
        // Food. The note panel counts the empty new note's characters, with no -1.
        f.w.document().setCurrentCategory("Food");
        f.w.MenuClick("MnuEditAdd");
        QVERIFY2(!f.w.panelText("Notes").contains("-1"), qPrintable(f.w.panelText("Notes")));
        QCOMPARE(f.w.panelText("Category"), QString("Food"));
        QVERIFY(f.w.panelText("Notes").startsWith("0 characters used"));
    }

    void longStatusTextsAreShortened() {
        Fixture f(ThreeNotes);
        const QString longText = QString("word ").repeated(60);
        // panelText gives back the full text. The label shows a shortened form ending in an
        // ellipsis (U+2026) and keeps the full text as its tooltip.
        f.w.setPanelText("Notes", longText);
        QCOMPARE(f.w.panelText("Notes"), longText);
        auto* label = f.w.findChild<QLabel*>("PanelNotes");
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QCOMPARE(label->toolTip(), longText);
        // The panels side by side stay inside the bar.
        int right = 0;
        // Each label must start at or after the right edge of the one before, and the last must
        // end inside the window.
        for (const char* key :
             {"PanelNotes", "PanelRecords", "PanelCategory", "PanelDate", "PanelTime"}) {
            auto* l = f.w.findChild<QLabel*>(key);
            QVERIFY2(l->x() >= right, key);
            right = l->x() + l->width();
        }
        QVERIFY(right <= f.w.width());
    }

    void windowSize_data() {
        QTest::addColumn<int>("op1");
        QTest::addColumn<int>("op2");
        QTest::newRow("tiny height stored") << 9000 << 100;
        QTest::newRow("larger than the screen") << 30000 << 30000;
        QTest::newRow("maximised") << 2 << 12000;
    }
    void windowSize() {
        QFETCH(int, op1);
        QFETCH(int, op2);
        // The registry values are written before load(), which reads them while building the
        // window.
        WindowFixture fx;
        WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op1", op1);
        WriteRegValue(HKEY_CURRENT_USER, OptionsKey, "Op2", op2);
        MainWindow& w = fx.w;
        w.load(QString());
        // The row with Op1 set to 2 is the maximised one. The window must come up maximised, and
        // showNormal must then give the default size within 15 twips.
        if (op1 == 2) {
            QVERIFY(w.windowState() & Qt::WindowMaximized);
            // Un-maximised: the default size, not what the window had before it was built.
            w.showNormal();
            QVERIFY2(qAbs(w.widthTwips() - 8680) <= 15,
                     qPrintable(QString::number(w.widthTwips())));
            QVERIFY2(qAbs(w.heightTwips() - 5000) <= 15,
                     qPrintable(QString::number(w.heightTwips())));
        }
        // Whatever was stored, even a size beyond the screen or a tiny height, the window ends
        // inside the screen's available area and no smaller than its minimum.
        const QSize avail = w.screen()->availableGeometry().size();
        QVERIFY(w.width() <= avail.width() && w.height() <= avail.height());
        QVERIFY(w.width() >= w.minimumWidth() && w.height() >= w.minimumHeight());
    }

    // Made as small as the window allows, every pane keeps a usable size.
    void minimumSizeKeepsThePanes() {
        Fixture f(ThreeNotes);
        f.w.showNormal();
        // resize(10, 10) is clamped to the minimum size, whose width must match MinimumWidthTwips.
        f.w.resize(10, 10);
        QCOMPARE(f.w.size(), f.w.minimumSize());
        QCOMPARE(f.w.widthTwips(), MainWindow::MinimumWidthTwips);
        for (QWidget* pane :
             {static_cast<QWidget*>(listPane(f.w)), static_cast<QWidget*>(categoryPane(f.w)),
              static_cast<QWidget*>(editorPane(f.w))}) {
            // Each pane must stay at least 100 pixels wide and 40 high at the window's smallest
            // size.
            QVERIFY2(pane->width() >= 100, qPrintable(pane->objectName()));
            QVERIFY2(pane->height() >= 40, qPrintable(pane->objectName()));
        }
        QVERIFY(f.body()->height() >= 40);
        QVERIFY(f.body()->width() >= 100);
        QVERIFY(child<QListView>(f.combo(), "Combo1List")->height() >= 40);
        // What is stored at exit is a size the next start takes as it is.
        f.w.endProgram(false);
        const auto op = [](const char* name) {
            return ReadRegValue(HKEY_CURRENT_USER, OptionsKey, name).toInt();
        };
        QVERIFY(op("Op1") >= 6000);
        QVERIFY(op("Op2") >= MainWindow::MinimumHeightTwips - 15);
    }

    // Every control the keyboard can reach has a name a screen reader can say.
    void focusableControlsHaveAccessibleNames() {
        Fixture f(ThreeNotes);
        // The tools pad and the category manager are opened and the dialogs built, so their
        // controls exist to be checked.
        f.w.MenuClick("MnuOptionsTools");  // the tools pad in the editor's place
        f.w.MenuClick("MnuEditCat");
        f.w.linksWindow()->show();
        PasswordSetupDialog security(&f.w);
        LibraryNameDialog libname(&f.w);
        CategoryRenameDialog rename(&f.w);
        PasswordPrompt password(&f.w);
        QStringList unnamed;
        QList<QWidget*> windows = {
            &f.w,     f.w.categoryManager(), f.w.linksWindow(), &security, &libname, &rename,
            &password};
        for (QWidget* window : windows) {
            QVERIFY(window);
            QList<QWidget*> all = window->findChildren<QWidget*>();
            for (QWidget* c : all) {
                // Controls that never take focus are skipped, as are those of another top-level
                // window, which is checked under its own entry.
                if (c->focusPolicy() == Qt::NoFocus || c->window() != window) continue;
                if (c->focusProxy()) continue;  // the proxy is what gets the focus
                // The name is what a screen reader gets from the control's accessible interface; a
                // control with no interface counts as unnamed.
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
                const QString name = a ? a->text(QAccessible::Name) : QString();
                // Every unnamed control is collected before failing, so one run lists them all by
                // window, class and object name.
                if (name.trimmed().isEmpty())
                    unnamed << QString("%1 %2 (%3)")
                                   .arg(window->objectName(), c->metaObject()->className(),
                                        c->objectName());
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join("\n")));
    }

    // The search label is the buddy of its box: Alt and its letter reach the box, and a screen
    // reader names the box by it.
    void searchLabelNamesItsBox() {
        Fixture f(ThreeNotes);
        auto* label = f.w.findChild<QToolBar*>("asxToolbar1")->findChild<QLabel*>("Label2");
        // The buddy link is what lets Alt plus the label's letter move the focus to the box.
        QCOMPARE(label->buddy(), static_cast<QWidget*>(f.search()));
        QCOMPARE(label->text(), QString("Search"));
    }

    // On a dark desktop theme the colours the windows set themselves stay readable.
    void darkThemeKeepsContrast() {
        // The application palette is saved and restored after the block, which destroys the
        // fixture first, so later tests get the desktop colours back.
        const QPalette before = QApplication::palette();
        QApplication::setPalette(darkPalette());
        {
            Fixture f(ThreeNotes);
            f.w.MenuClick("MnuEditCat");
            // The category manager must exist after its menu click; its labels are measured, and
            // so are those of the links window.
            QWidget* manager = f.w.categoryManager();
            QVERIFY(manager);
            QStringList poor;
            for (QWidget* window : {manager, static_cast<QWidget*>(f.w.linksWindow())}) {
                for (QLabel* l : window->findChildren<QLabel*>()) {
                    if (l->text().isEmpty()) continue;
                    // The label's text on the background it is drawn on.
                    QWidget* back = l;
                    // Walks up to the nearest ancestor that paints its own background, stopping at
                    // the window, so each label is measured against the colour actually behind it.
                    while (back != window && !back->autoFillBackground())
                        back = back->parentWidget();
                    const double ratio = contrast(l->palette().color(QPalette::WindowText),
                                                  back->palette().color(back->backgroundRole()));
                    // Ratios under 4.5 are collected with two decimals, so the failure lists every
                    // poor label at once.
                    if (ratio < 4.5)
                        poor << QString("%1: %2").arg(l->objectName()).arg(ratio, 0, 'f', 2);
                }
            }
            QVERIFY2(poor.isEmpty(), qPrintable(poor.join("\n")));
        }
        QApplication::setPalette(before);
    }

    // The body's text reads well on its background with a note shown, while typing and after
    // Add Note, on a light and on a dark desktop, also when the desktop's colours change while
    // the program runs; without colours of the user's own it takes the desktop's text-box
    // colours while typing.
    void editorBodyReadsWell_data() {
        QTest::addColumn<bool>("darkAtStart");
        QTest::addColumn<bool>("turnsOver");  // the desktop switches light/dark after the start
        QTest::addColumn<int>("noteBack");    // a background colour of the user's; -1: none
        QTest::newRow("light desktop") << false << false << -1;
        QTest::newRow("dark desktop") << true << false << -1;
        QTest::newRow("desktop turns dark") << false << true << -1;
        QTest::newRow("desktop turns light") << true << true << -1;
        QTest::newRow("dark desktop, a light background of the user's")
            << true << false << 0xC0FFFF;
    }
    void editorBodyReadsWell() {
        QFETCH(bool, darkAtStart);
        QFETCH(bool, turnsOver);
        QFETCH(int, noteBack);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(darkAtStart ? darkPalette() : lightPalette());
        {
            Fixture f(ThreeNotes);
            // A non-negative noteBack is applied as the user's own note background before any
            // check.
            if (noteBack >= 0) {
                AppearanceSettings look = f.w.appearance().settings();
                look.noteBack = quint32(noteBack);
                f.w.appearance().apply(look);
            }
            if (turnsOver) {
                // The windows hear of the desktop's new colours from the event loop.
                QApplication::setPalette(darkAtStart ? lightPalette() : darkPalette());
                // processEvents lets the palette change reach the windows before anything is
                // measured.
                QCoreApplication::processEvents();
            }
            QStringList poor;
            auto check = [&](const char* when, bool typing) {
                // Each check reads the body's own palette at that moment, not the application's.
                const QPalette p = f.body()->palette();
                const double ratio = contrast(p.color(QPalette::Text), p.color(QPalette::Base));
                if (ratio < 4.5) poor << QString("%1: %2").arg(when).arg(ratio, 0, 'f', 2);
                // Without a user background, the body must use exactly the application's Text and
                // Base colours while typing; with one, only the contrast counts.
                if (typing && noteBack < 0 &&
                    (p.color(QPalette::Text) != QApplication::palette().color(QPalette::Text) ||
                     p.color(QPalette::Base) != QApplication::palette().color(QPalette::Base)))
                    poor << QString("%1: not the desktop's text-box colours").arg(when);
            };
            check("note shown", false);
            f.body()->setFocus();
            QTest::keyClicks(f.body(), "typed ");
            check("typing", true);
            f.w.menuAction("MnuEditSave")->trigger();
            check("saved", false);
            f.w.menuAction("MnuEditAdd")->trigger();
            // A new, empty note counts as typing, so it too must take the desktop's colours.
            check("after Add Note", true);
            QTest::keyClicks(f.title(), "New");
            f.body()->setFocus();
            QTest::keyClicks(f.body(), "words");
            check("typing into the new note", true);
            // Showing another note must also leave readable colours.
            f.combo()->setListIndex(1);
            check("another note shown", false);
            QVERIFY2(poor.isEmpty(), qPrintable(poor.join('\n')));
        }
        QApplication::setPalette(before);
    }

    // A new title saved re-sorts the list, which shows its first note: the keyboard then is in
    // the list, so the next words land in no note the user did not pick.
    void savedTitleLeavesTheKeyboardInTheList_data() {
        QTest::addColumn<bool>("inBody");    // the caret in the body, not the title, at Ctrl+S
        QTest::addColumn<bool>("filtered");  // the notes of a category listed
        QTest::newRow("title box") << false << false;
        QTest::newRow("body box") << true << false;
        QTest::newRow("category listed") << true << true;
    }
    void savedTitleLeavesTheKeyboardInTheList() {
        QFETCH(bool, inBody);
        QFETCH(bool, filtered);
        Fixture f(ThreeNotes);
        // Filtering by Trips lists Autumn walk and Lakeside evening, so filtered position 1 is
        // Lakeside evening, the same note as in the unfiltered list.
        if (filtered) {
            f.w.CategoryNodeClick("Trips");
            listPane(f.w)->setFilteredListIndex(1);
        } else {
            f.combo()->setListIndex(1);
        }
        // Both routes start from the same note, Lakeside evening.
        QCOMPARE(f.shownTitle(), QString("Lakeside evening"));
        f.title()->setFocus();
        f.title()->selectAll();
        QTest::keyClicks(f.title(), "Zebra crossing");
        QWidget* box = inBody ? static_cast<QWidget*>(f.body()) : f.title();
        box->setFocus();
        // Ctrl+S from the title or the body saves the renamed note, record 3, which then sorts
        // last.
        QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(noteRecordAt(f.path, 3).Title, QByteArray("Zebra crossing"));
        // As the list is sorted again, its first note is shown.
        QCOMPARE(f.shownTitle(), QString("Autumn walk"));
        QListView* list = filtered ? f.list1() : child<QListView>(f.combo(), "Combo1List");
        // QTRY_VERIFY retries while processing events, so a focus change that arrives later
        // through the event loop still counts.
        QTRY_VERIFY(list->hasFocus());
        // Keys go to whatever holds the focus. Since that is the list, "qq" and Ctrl+S must leave
        // Autumn walk, record 4, unchanged and not dirty.
        QTest::keyClicks(QApplication::focusWidget(), "qq");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.w.document().NoteDirty(), qint16(0));
        // The editor still shows Autumn walk's own body, so none of the typed letters went into
        // it.
        QCOMPARE(f.body()->toPlainText(), QString("leaves"));
        QCOMPARE(noteRecordAt(f.path, 4).Title, QByteArray("Autumn walk"));
        QCOMPARE(noteRecordAt(f.path, 4).Body, QByteArray("leaves"));
    }

    // Qt's own dialogs speak the user's language; English needs no translation.
    void qtTranslationsFollowTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("file");  // empty: nothing installed
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << "de_DE"
                                << "qtbase_de.qm"
                                << "Abbrechen";
        QTest::newRow("French") << "fr_FR"
                                << "qtbase_fr.qm"
                                << "Annuler";
        QTest::newRow("English") << "en_GB"
                                 << ""
                                 << "Cancel";
        QTest::newRow("C") << "C"
                           << ""
                           << "Cancel";
    }
    void qtTranslationsFollowTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, file);
        QFETCH(QString, cancel);
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // Rows that need a Qt translation file are skipped when that file is not installed.
        if (!file.isEmpty() && !QFileInfo::exists(qtFolder + "/" + file))
            QSKIP("Qt's translations are not installed");
        TestEnv env;
        // installTranslations returns the files it installed. English and C install none, so a
        // row's file is expected only when one is named.
        const QStringList installed =
            installTranslations(*QCoreApplication::instance(), QLocale(locale));
        QCOMPARE(installed.contains(file), !file.isEmpty());
        // QPlatformTheme's "Cancel" is the text of Qt's standard dialog buttons, so it shows
        // whether Qt's own dialogs are translated.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        // The translators are found as children of the application, and a deleted QTranslator
        // removes itself, so the texts return to English before the next row.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    }

    // Another file can not take back a note deleted from the first.
    void undoEndsWithTheFile() {
        Fixture f(ThreeNotes);
        f.w.menuAction("MnuEditDelete")->trigger();
        QVERIFY(f.w.menuAction("MnuEditUndo")->isEnabled());
        // Opening another file must turn Undo Delete off.
        const QString other = f.env.library() + "Other.kvx";
        writeNoteFile(other, {{"other", "o"}});
        f.w.files().OpenNoteFile(other, "Other.kvx");
        QVERIFY(!f.w.menuAction("MnuEditUndo")->isEnabled());
        f.w.MenuClick("MnuEditUndo");
        // Clicking the item anyway must not bring the deleted note into the other file, which
        // still lists only its own note.
        QCOMPARE(listed(f.w), QStringList({"other"}));
    }
};

// QTEST_MAIN builds a QApplication, which the widgets here need.
QTEST_MAIN(TestEverydayUse)
#include "tst_everyday_use.moc"
