// A search's hits in the shown note, through the real main window: marked in the title and
// the body, the first brought into view, F3 and Shift+F3 from hit to hit and from note to note
// of the result, the marks gone with the result; none of it counts as an edit.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include "app/document/note_document.h"
#include "app/panes/panes.h"
#include "app/window/main_window.h"
#include "note_fixtures.h"
#include "store/note_record.h"
#include "test_files.h"
#include "window_fixture.h"
#include "window_lists.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {

QByteArray lines(const char* text, int count) {
    QByteArray out;
    for (int i = 0; i < count; ++i) out += QByteArray(text) + " " + QByteArray::number(i) + "\r\n";
    return out;
}

// Listed by title: "Alpha sea" (a hit in the title and two far down the body), "Beta" (no
// hit), "Delta" (found by its category only), "Gamma" (two hits on one line).
const QByteArray AlphaBody =
    lines("filler line", 60) + "Sea one\r\n" + lines("more", 40) + "last SEA";
const QList<FixtureNote> Notes = {{"Gamma", "undersea and seal", "Food"},
                                  {"Alpha sea", AlphaBody, "Trips"},
                                  {"Beta", "nothing here", "Trips"},
                                  {"Delta", "plain", "Seaside"}};

struct Fixture : WindowFixture {
    Fixture() : WindowFixture(Notes) { active = showActive(); }
    bool active = false;
    QLineEdit* title() const { return child<QLineEdit>(editor(), "Text1"); }
    QPlainTextEdit* body() const { return child<QPlainTextEdit>(editor(), "Text2"); }
    QString status() const { return w.panelText("Notes"); }
    void search(const QString& key) {
        child<QLineEdit>(&w, "Text4")->setText(key);
        w.menuAction("MnuEditSearch")->trigger();
    }
    void press(bool next) {
        QTest::keyClick(
            QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(&w),
            Qt::Key_F3, next ? Qt::NoModifier : Qt::ShiftModifier);
    }
    // Where the body's marks stand, as "start+length".
    QStringList bodyMarks() const {
        QStringList out;
        for (const QTextEdit::ExtraSelection& s : body()->extraSelections())
            out << QStringLiteral("%1+%2")
                       .arg(s.cursor.selectionStart())
                       .arg(s.cursor.selectionEnd() - s.cursor.selectionStart());
        return out;
    }
    // Nothing of the marks counts as an edit: no unsaved edit, no modified mark, no undo.
    bool untouched() {
        return !w.document().hasUnsavedEdits() && !w.isWindowModified() &&
               !w.windowTitle().contains("[*]") && !editor()->titleEdited() &&
               !editor()->bodyEdited() && !title()->isUndoAvailable() &&
               !body()->document()->isUndoAvailable();
    }
};

int bodyIndex(const char* text) {
    return int(QString::fromUtf8(AlphaBody).replace("\r\n", "\n").indexOf(QLatin1String(text)));
}

}  // namespace

class TestSearchHits : public QObject {
    Q_OBJECT
  private slots:
    // The shown note marks every hit, in the title and the body; the first is current and the
    // body shows its own first hit, far down.
    void searchMarksTheShownNote() {
        Fixture f;
        QVERIFY(f.active);
        f.search("SEA");
        QCOMPARE(listedFiltered(f.w), QStringList({"Alpha sea", "Delta", "Gamma"}));
        QCOMPARE(f.title()->text(), QString("Alpha sea "));
        QVERIFY(f.editor()->titleHits() == QList<TextHit>({{6, 3}}));
        const int one = bodyIndex("Sea one"), last = bodyIndex("SEA");
        QCOMPARE(f.bodyMarks(), QStringList({QString("%1+3").arg(one), QString("%1+3").arg(last)}));
        QCOMPARE(f.editor()->currentHit(), 0);
        QCOMPARE(f.title()->cursorPosition(), 6);
        QCOMPARE(f.body()->textCursor().position(), one);
        QVERIFY(f.body()->verticalScrollBar()->value() > 0);
        QVERIFY(f.body()->viewport()->rect().contains(f.body()->cursorRect()));
        QVERIFY(f.untouched());

        // The title's marks are drawn, and gone with the result.
        const QImage marked = f.title()->grab().toImage();
        f.w.menuAction("MnuEditReset")->trigger();
        QCOMPARE(f.editor()->hitCount(), 0);
        QVERIFY(f.body()->extraSelections().isEmpty());
        QCOMPARE(f.title()->text(), QString("Alpha sea "));  // the first note of the full list
        QVERIFY(f.title()->grab().toImage() != marked);
        QVERIFY(f.untouched());
    }

    // F3 goes from hit to hit, on to the next note found (its first hit), and from the last
    // note back to the first; Shift+F3 goes back the same way, to each note's last hit.
    void f3WalksTheHitsOfTheNotesFound() {
        Fixture f;
        QVERIFY(f.active);
        f.search("sea");
        struct Step {
            bool next;
            const char* title;
            int current;       // -1: a note without hits
            const char* body;  // the text the body's cursor selects
        };
        const Step steps[] = {
            {true, "Alpha sea ", 1, "Sea"},  {true, "Alpha sea ", 2, "SEA"},
            {true, "Delta ", -1, ""},        {true, "Gamma ", 0, "sea"},
            {true, "Gamma ", 1, "sea"},      {true, "Alpha sea ", 0, ""},
            {false, "Gamma ", 1, "sea"},     {false, "Gamma ", 0, "sea"},
            {false, "Delta ", -1, ""},       {false, "Alpha sea ", 2, "SEA"},
            {false, "Alpha sea ", 1, "Sea"}, {false, "Alpha sea ", 0, ""},
        };
        for (const Step& s : steps) {
            const int step = int(&s - steps);
            f.press(s.next);
            QVERIFY2(f.title()->text() == s.title, qPrintable(QString::number(step)));
            QVERIFY2(f.editor()->currentHit() == s.current, qPrintable(QString::number(step)));
            QCOMPARE(f.body()->textCursor().selectedText(), QString(s.body));
            QVERIFY(f.body()->viewport()->rect().contains(f.body()->cursorRect()));
            // The list marks the note shown, as a pick does.
            QCOMPARE(listPane(f.w)->filteredListIndex(),
                     listedFiltered(f.w).indexOf(f.title()->text().chopped(1)));
            QVERIFY(f.untouched());
        }
        // Going past either end of the notes found says so.
        f.press(false);
        QCOMPARE(f.title()->text(), QString("Gamma "));
        QCOMPARE(f.status(), QString("Passed the first note found: went on from the last."));
        f.press(true);
        QCOMPARE(f.status(), QString("Passed the last note found: went on from the first."));
        QCOMPARE(f.editor()->currentHit(), 0);
        QCOMPARE(f.title()->cursorPosition(), 6);
    }

    // A note found by its category alone shows no marks; the Gamma note's marks cover exactly
    // its two hits, the current one apart from the other.
    void marksCoverExactlyTheHits() {
        Fixture f;
        f.search("sea");
        f.press(true);
        f.press(true);
        f.press(true);
        QCOMPARE(f.title()->text(), QString("Delta "));
        QCOMPARE(f.editor()->hitCount(), 0);
        QVERIFY(f.body()->extraSelections().isEmpty());
        f.press(true);
        QCOMPARE(f.bodyMarks(), QStringList({"5+3", "13+3"}));
        const QList<QTextEdit::ExtraSelection> marks = f.body()->extraSelections();
        QVERIFY(marks[0].format.background() != marks[1].format.background());
        QCOMPARE(f.body()->toPlainText(), QString("undersea and seal"));
    }

    // A category's notes and the full list show no marks; F3 then says there is nothing to
    // go through and changes nothing.
    void onlyASearchResultMarks() {
        Fixture f;
        f.search("sea");
        QVERIFY(f.editor()->hitCount() > 0);
        f.w.CategoryNodeClick("Trips");
        QCOMPARE(listedFiltered(f.w), QStringList({"Alpha sea", "Beta"}));
        QCOMPARE(f.title()->text(), QString("Alpha sea "));
        QCOMPARE(f.editor()->hitCount(), 0);
        QVERIFY(f.body()->extraSelections().isEmpty());
        f.press(true);
        QCOMPARE(f.status(), QString("There is no search result to go through."));
        QCOMPARE(f.title()->text(), QString("Alpha sea "));
        QVERIFY(f.untouched());
        // A search that finds nothing keeps the shown note, unmarked.
        f.search("sea");
        QVERIFY(f.editor()->hitCount() > 0);
        f.search("nowhere");
        QCOMPARE(f.prompt.messages.last().text, QString("Sorry! Search key not found."));
        QCOMPARE(f.editor()->hitCount(), 0);
        QVERIFY(f.body()->extraSelections().isEmpty());
    }

    // The user's edit takes the marks away (they would stand at the wrong places); F3 then
    // saves the edit as a pick in the list does and goes on to the next note found.
    void anEditEndsTheMarksAndF3SavesIt() {
        Fixture f;
        f.search("sea");
        f.body()->setFocus();
        f.body()->moveCursor(QTextCursor::End);
        QTest::keyClicks(f.body(), " sea");
        QVERIFY(f.w.document().hasUnsavedEdits());
        QCOMPARE(f.editor()->hitCount(), 0);
        QVERIFY(f.body()->extraSelections().isEmpty());
        f.press(true);
        QCOMPARE(f.title()->text(), QString("Delta "));
        QVERIFY(!f.w.document().hasUnsavedEdits());
        QVERIFY(noteRecordAt(f.path, 3).Body.endsWith("last SEA sea"));
    }

    // Find Next and Find Previous stand in the Edit menu with F3 and Shift+F3 beside them.
    void keysInTheEditMenu_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("next") << "ActFindNext"
                              << "Find &Next" << QKeySequence(Qt::Key_F3);
        QTest::newRow("previous") << "ActFindPrevious"
                                  << "Find Pre&vious" << QKeySequence(Qt::SHIFT | Qt::Key_F3);
    }
    void keysInTheEditMenu() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, key);
        WindowFixture fx(noFileNamed);
        QAction* a = fx.w.menuAction(item);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->shortcut(), key);
        QVERIFY(fx.w.menuBar()->findChild<QMenu*>("MnuEdit")->actions().contains(a));
    }
};

QTEST_MAIN(TestSearchHits)
#include "tst_search_hits.moc"
