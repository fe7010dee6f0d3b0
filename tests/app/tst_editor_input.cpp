// What the editor takes from the user, through the real boxes: nothing while no note is
// current (and the status bar says why), a paste cut back to the title's or the body's limit
// from any starting text (and said so), and a title kept on one line.

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "../categories/category_fixture.h"
#include "app/document/note_document.h"
#include "app/panes/panes.h"
#include "app/window/main_window.h"
#include "categories/ui/category_pane.h"
#include "store/note_file.h"
#include "test_files.h"
#include "window_fixture.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
const QString NoNoteText = QStringLiteral("There is no note to type into. Add a note first.");
const QString BodyCutText = QStringLiteral(
    "The body holds at most 12000 bytes (a line break takes two): the text that "
    "did not fit was left out.");
const QString TitleCutText =
    QStringLiteral("The title holds at most 60 bytes: the text that did not fit was left out.");

// Looks the title box up by its object name inside the editor pane; it yields null if no such
// child exists, and every caller dereferences the result straight away.
QLineEdit* titleBox(MainWindow& w) {
    return editorPane(w)->findChild<QLineEdit*>("Text1");
}
QPlainTextEdit* bodyBox(MainWindow& w) {
    return editorPane(w)->findChild<QPlainTextEdit*>("Text2");
}
QTreeWidget* categoryTree(MainWindow& w) {
    return categoryPane(w)->findChild<QTreeWidget*>("TreeView3");
}

// Chooses which of the two paste paths paste() takes; the data rows name each path in their tag,
// ending in "command" or "Ctrl+V", and the tests read the path back from that tag.
enum PasteBy { ByCommand, ByKeys };

// Pastes the clipboard into a box as the user does: the Paste command after a click in the
// box, or Ctrl+V in it.
void paste(MainWindow& w, QWidget* box, EditorField field, const QString& text, PasteBy by) {
    // The clipboard is filled before either path runs, so the menu command and Ctrl+V both read
    // the same text.
    QGuiApplication::clipboard()->setText(text);
    if (by == ByCommand) {
        // On the command path the box argument goes unused: the Paste action pastes into whichever
        // field FocusField names, which stands for the user's last click in that box.
        w.FocusField = field;
        w.menuAction("MnuEditPaste")->trigger();
    } else {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
}

// Gives the bytes a body should have on disk: UTF-8 with each LF written as CR LF, so "a\nb"
// becomes the four bytes "a\r\nb"; this is why the body notice says a line break takes two.
QByteArray stored(const QString& editorText) {
    return editorText.toUtf8().replace("\n", "\r\n");
}

// Types `text` key by key into `box`: ASCII as QTest's key clicks, other characters (a
// surrogate pair as one key) as keys that carry the character, as a keyboard layout sends
// them. `afterEach` runs after every key.
void typeKeys(QWidget* box, const QString& text, const std::function<void()>& afterEach) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate with a unit after it is sent together with that unit as one key, so an
        // emoji arrives as a single keystroke; a high surrogate at the very end is sent alone.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString key = text.mid(i, n);
        // Only characters below 0x80 go through keyClicks; anything else is sent as Key_unknown
        // carrying the text, as a non-ASCII layout delivers it.
        if (key[0].unicode() < 0x80)
            QTest::keyClicks(box, key);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, key, Qt::NoModifier);
        afterEach();
        // Together with ++i this advances by n, skipping the low surrogate already sent.
        i += n - 1;
    }
}
}  // namespace

class TestEditorInput : public QObject {
    Q_OBJECT
  private slots:

    // Two ways to reach a state with no current note: deleting the only note, or choosing a
    // category that lists none.
    void noNoteCurrentTakesNoText_data() {
        QTest::addColumn<bool>("deleteLast");
        QTest::newRow("last note deleted") << true;
        QTest::newRow("category lists nothing") << false;
    }
    void noNoteCurrentTakesNoText() {
        QFETCH(bool, deleteLast);
        CategoryFixture f({{"Only", "text", "Work"}}, {"Work", "Travel"});
        if (deleteLast)
            f.w.menuAction("MnuEditDelete")->trigger();
        else
            QVERIFY(clickNode(categoryTree(f.w), "Travel"));
        // A current record of 0 is the no-note state that every check below depends on.
        QCOMPARE(f.w.document().CurrentRecord(), qint16(0));
        QLineEdit* title = titleBox(f.w);
        QPlainTextEdit* body = bodyBox(f.w);
        QVERIFY(title->isReadOnly());
        QVERIFY(body->isReadOnly());
        // Snapshot of the file, so that Save at the end can be shown to write nothing.
        const QByteArray before = f.fileBytes();

        // Typing and pasting put nothing into the boxes, and the status bar says why.
        title->setFocus();
        QTest::keyClicks(title, "typed");
        QCOMPARE(title->text(), QString());
        QCOMPARE(f.w.panelText("Notes"), NoNoteText);
        // Clearing the panel makes the next check prove that the body box sets the message itself
        // rather than leaving the title's message in place.
        f.w.setPanelText("Notes", QString());
        QTest::keyClicks(body, "typed");
        QCOMPARE(body->toPlainText(), QString());
        QCOMPARE(f.w.panelText("Notes"), NoNoteText);
        // Keys that type nothing leave the status bar alone.
        f.w.setPanelText("Notes", "kept");
        QTest::keyClick(body, Qt::Key_Left);
        QTest::keyClick(body, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(f.w.panelText("Notes"), QString("kept"));
        for (EditorField field : {TitleField, BodyField}) {
            f.w.setPanelText("Notes", QString());
            // The cast is needed because a conditional between QLineEdit* and QPlainTextEdit* has
            // no common type without it.
            paste(f.w, field == TitleField ? static_cast<QWidget*>(title) : body, field, "pasted",
                  ByCommand);
            QCOMPARE(f.w.panelText("Notes"), NoNoteText);
        }
        QCOMPARE(title->text(), QString());
        QCOMPARE(body->toPlainText(), QString());
        // Nothing was marked as changed, so Save has nothing to write.
        QCOMPARE(f.w.document().NoteDirty(), qint16(0));
        f.w.menuAction("MnuEditSave")->trigger();
        QCOMPARE(f.fileBytes(), before);

        // A new note makes both boxes take text again.
        f.w.menuAction("MnuEditAdd")->trigger();
        // Add makes the new note current with a positive record number; that number is then used
        // to read the note back after Save.
        const qint16 record = f.w.document().CurrentRecord();
        QVERIFY(record > 0);
        QVERIFY(!title->isReadOnly());
        QVERIFY(!body->isReadOnly());
        QTest::keyClicks(title, "fresh");
        QTest::keyClicks(body, "words");
        f.w.menuAction("MnuEditSave")->trigger();
        QCOMPARE(f.record(record).Title, QByteArray("fresh"));
        QCOMPARE(f.record(record).Body, QByteArray("words"));
    }

    void shownNoteTakesTextAgain() {
        CategoryFixture f({{"Only", "text", "Work"}}, {"Work", "Travel"});
        QVERIFY(!titleBox(f.w)->isReadOnly());
        QVERIFY(clickNode(categoryTree(f.w), "Travel"));
        QVERIFY(titleBox(f.w)->isReadOnly());
        QVERIFY(clickNode(categoryTree(f.w), "Work"));
        // The title is shown with a blank after it, and returning to Work brings back both the
        // note and editable boxes.
        QCOMPARE(titleBox(f.w)->text(), QString("Only "));
        QVERIFY(!titleBox(f.w)->isReadOnly());
        QVERIFY(!bodyBox(f.w)->isReadOnly());
        bodyBox(f.w)->moveCursor(QTextCursor::End);
        QTest::keyClicks(bodyBox(f.w), " more");
        f.w.menuAction("MnuEditSave")->trigger();
        // The fixture's single note is record 2 here and in the tests below.
        QCOMPARE(f.record(2).Body, QByteArray("text more"));
    }

    void bodyPasteHeldToTheLimit_data() {
        QTest::addColumn<QString>("body");
        // Any value other than -1 is a character position in the starting body; 1 in "abc" places
        // the paste between "a" and "bc".
        QTest::addColumn<int>("cursor");  // where the paste goes; -1 replaces everything
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("cut");
        const QString x27k(27000, 'x');
        // Each "abcd\n" is 5 characters but 6 stored bytes, so 12000 / 6 gives exactly the 2000
        // lines that are kept.
        const QString lines = QString("abcd\n").repeated(6000);
        const QString y12k(12000, 'y');
        // 11999 'z' leaves 1 byte free, and a euro sign needs 3, so neither euro is kept and the
        // body stays 11999 characters long.
        const QString euro = QString(11999, 'z') + QString::fromUtf8("€€");
        for (PasteBy by : {ByCommand, ByKeys}) {
            const char* how = by == ByCommand ? "command" : "Ctrl+V";
            QTest::addRow("empty body, %s", how) << "" << 0 << x27k << QString(12000, 'x') << true;
            QTest::addRow("empty body, line breaks count as CR LF, %s", how)
                << "" << 0 << lines << QString("abcd\n").repeated(2000) << true;
            // "abc" already takes 3 of the 12000 bytes, leaving 11997 for the pasted 'y'
            // characters.
            QTest::addRow("inside a text, %s", how)
                << "abc" << 1 << y12k << "a" + QString(11997, 'y') + "bc" << true;
            // With the whole body selected, the old text is replaced and does not count against
            // the limit, so 12000 'x' are kept.
            QTest::addRow("replacing it all, %s", how)
                << "old text" << -1 << x27k << QString(12000, 'x') << true;
            QTest::addRow("never half a character, %s", how)
                << "" << 0 << euro << QString(11999, 'z') << true;
            // 100 bytes fit; no notice appears, and the counter reads 100 used and 11900
            // remaining.
            QTest::addRow("fits whole, %s", how)
                << "" << 0 << QString(100, 'x') << QString(100, 'x') << false;
        }
    }
    void bodyPasteHeldToTheLimit() {
        QFETCH(QString, body);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, held);
        QFETCH(bool, cut);
        // The paste path is not a data column, so it is recovered from the row tag.
        const PasteBy by = QString(QTest::currentDataTag()).endsWith("Ctrl+V") ? ByKeys : ByCommand;
        CategoryFixture f({{"Note", body.toUtf8(), ""}}, {});
        QPlainTextEdit* box = bodyBox(f.w);
        QCOMPARE(box->toPlainText(), body);
        box->setFocus();
        QTextCursor c = box->textCursor();
        // -1 selects the whole document so that the paste replaces it; otherwise the cursor is
        // placed at that character position.
        if (cursor < 0) {
            c.select(QTextCursor::Document);
        } else {
            c.setPosition(cursor);
        }
        box->setTextCursor(c);
        paste(f.w, box, BodyField, pasted, by);

        // Comparing the lengths first gives a short failure message before the full comparison of
        // up to 12000 characters.
        QCOMPARE(box->toPlainText().size(), held.size());
        QCOMPARE(box->toPlainText(), held);
        if (cut)
            QCOMPARE(f.w.panelText("Notes"), BodyCutText);
        else
            QCOMPARE(f.w.panelText("Notes"), QString("100 characters used (11900 remaining)"));
        QCOMPARE(f.w.document().NoteDirty(), qint16(1));
        f.w.menuAction("MnuEditSave")->trigger();
        // The saved body equals the kept text with each LF stored as CR LF.
        QCOMPARE(f.record(2).Body, stored(held));

        // The next key the user types ends the notice; the counter is back.
        if (cut) {
            box->moveCursor(QTextCursor::Start);
            // Delete at the start removes one character; this is a key that edits, and it replaces
            // the notice with the counter.
            QTest::keyClick(box, Qt::Key_Delete);
            QVERIFY(f.w.panelText("Notes").endsWith("remaining)"));
        }
    }

    void undoTakesBackTheWholeCutPaste() {
        CategoryFixture f({{"Note", "abc", ""}}, {});
        QPlainTextEdit* box = bodyBox(f.w);
        box->setFocus();
        box->moveCursor(QTextCursor::End);
        paste(f.w, box, BodyField, QString(27000, 'x'), ByKeys);
        // "abc" plus 11997 'x' is exactly 12000 bytes.
        QCOMPARE(box->toPlainText(), "abc" + QString(11997, 'x'));
        // A single Ctrl+Z brings back "abc", so the cut paste is one undo step.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), QString("abc"));
    }

    void titlePasteOnOneLineAndHeld_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("cut");
        for (PasteBy by : {ByCommand, ByKeys}) {
            const char* how = by == ByCommand ? "command" : "Ctrl+V";
            QTest::addRow("LF, %s", how) << "one\ntwo"
                                         << "one two" << false;
            QTest::addRow("CR, %s", how) << "one\rtwo"
                                         << "one two" << false;
            // CR LF turns into one blank, not two.
            QTest::addRow("CR LF, %s", how) << "one\r\ntwo"
                                            << "one two" << false;
            QTest::addRow("line separator, %s", how) << QString("one") + QChar(0x2028) + "two"
                                                     << "one two" << false;
            QTest::addRow("paragraph separator, %s", how) << QString("one") + QChar(0x2029) + "two"
                                                          << "one two" << false;
            // A trailing line break becomes a trailing blank; Save trims it, as the check at the
            // end shows.
            QTest::addRow("trailing line break, %s", how) << "one two\r\n"
                                                          << "one two " << false;
            QTest::addRow("long, %s", how) << QString(100, 'x') << QString(60, 'x') << true;
            QTest::addRow("long lines, %s", how)
                << QString("ab\r\n").repeated(40) << QString("ab ").repeated(20) << true;
        }
    }
    void titlePasteOnOneLineAndHeld() {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(bool, cut);
        const PasteBy by = QString(QTest::currentDataTag()).endsWith("Ctrl+V") ? ByKeys : ByCommand;
        CategoryFixture f({{"Note", "body", ""}}, {});
        QLineEdit* box = titleBox(f.w);
        box->setFocus();
        // Selecting everything makes the paste replace the shown title instead of adding to it.
        box->selectAll();
        paste(f.w, box, TitleField, pasted, by);
        QCOMPARE(box->text(), shown);
        // The notice is checked only for rows that were cut; other rows leave the panel unchecked.
        if (cut) QCOMPARE(f.w.panelText("Notes"), TitleCutText);
        f.w.menuAction("MnuEditSave")->trigger();
        // The saved title is the shown text trimmed, so the shown title's trailing blank is not
        // stored.
        QCOMPARE(f.record(2).Title, shown.trimmed().toUtf8());
    }

    // Keys typed past the title's 60 bytes are refused one and all, whatever their bytes, and
    // so is a paste once the title is full; the counter never reads below 0, the status bar
    // says why, and the box holds exactly what Save then stores.
    void titleTypingStopsAtTheLimit_data() {
        QTest::addColumn<QString>("shown");  // the note's title; empty: a note just added
        // With -2 the cursor lands just before the shown title's trailing blank.
        QTest::addColumn<int>("cursor");     // where typing starts: 0 start, -1 end, -2 before
                                             // the shown title's blank
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("pasted");  // then pasted with Ctrl+V, each followed by a key
        QTest::addColumn<QString>("held");        // what the box holds in the end
        const QString sentence =
            "Typing a long title: the sixty character limit for sure is reached now";
        const QString e = QString::fromUtf8("é");
        const QString euro = QString::fromUtf8("€");
        const QString smile = QString::fromUtf8("😀");
        QTest::newRow("new note, letters")
            << "" << -1 << sentence << QStringList() << sentence.left(60);
        // é takes 2 bytes, so 30 of them fill the 60; the 31st é and both letters after it are
        // refused.
        QTest::newRow("new note, two-byte letters")
            << "" << -1 << e.repeated(31) + "ab" << QStringList() << e.repeated(30);
        QTest::newRow("new note, a three-byte character that does not fit")
            << "" << -1 << QString(58, 'x') + euro + "yz" + e << QStringList()
            << QString(58, 'x') + "yz";
        QTest::newRow("new note, a four-byte character that does not fit")
            << "" << -1 << QString(57, 'x') + smile + "abcd" << QStringList()
            << QString(57, 'x') + "abc";
        QTest::newRow("a blank after a full title, then letters")
            << "" << -1 << QString(60, 'v') + " ab" << QStringList() << QString(60, 'v');
        QTest::newRow("shown title, typed after it")
            << "Lemon" << -1 << sentence << QStringList() << ("Lemon " + sentence).left(60);
        QTest::newRow("shown title with room for one, typed before its blank")
            << QString(59, 'w') << -2 << "z" + sentence << QStringList() << QString(59, 'w') + "z ";
        QTest::newRow("full shown title, typed before it")
            << QString(60, 'w') << 0 << "abc" << QStringList() << QString(60, 'w') + " ";
        QTest::newRow("pasted after typing")
            << "" << -1 << sentence.left(50) << QStringList{"0123456789abc", "XYZ", "Q"}
            << sentence.left(50) + "0123456789";
        QTest::newRow("pasted near the limit")
            << "" << -1 << QString(55, 'p') << QStringList{"qrstuvw", "x"}
            << QString(55, 'p') + "qrstu";
    }
    void titleTypingStopsAtTheLimit() {
        QFETCH(QString, shown);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QStringList, pasted);
        QFETCH(QString, held);
        // An empty shown title stands for a new note, so the fixture note gets the title "Old" and
        // Add then makes a fresh note current.
        CategoryFixture f({{shown.isEmpty() ? QByteArray("Old") : shown.toUtf8(), "body", ""}}, {});
        QLineEdit* box = titleBox(f.w);
        if (shown.isEmpty()) f.w.menuAction("MnuEditAdd")->trigger();
        const qint16 record = f.w.document().CurrentRecord();
        box->setFocus();
        // The position is size + 1 + cursor: -1 gives the end of the text, and -2 gives one before
        // it, in front of the trailing blank.
        box->setCursorPosition(cursor == 0 ? 0 : int(box->text().size()) + 1 + cursor);
        QStringList negative;
        // Any status text containing "(-" is a counter below 0; it is collected after every key
        // and every paste so that the failure message can show it.
        auto readCounter = [&] {
            if (f.w.panelText("Notes").contains("(-")) negative << f.w.panelText("Notes");
        };
        typeKeys(box, typed, readCounter);
        for (const QString& p : pasted) {
            QGuiApplication::clipboard()->setText(p);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            readCounter();
            typeKeys(box, "k", readCounter);
        }
        QCOMPARE(box->text(), held);
        QVERIFY2(negative.isEmpty(), qPrintable(negative.join('\n')));
        // The last key was refused, and the status bar says why.
        QCOMPARE(f.w.panelText("Notes"), TitleCutText);
        f.w.menuAction("MnuEditSave")->trigger();
        QCOMPARE(f.record(record).Title, held.trimmed().toUtf8());
        // The saved title never exceeds the 60-byte limit.
        QVERIFY(f.record(record).Title.size() <= 60);
    }

    void shownTitleLosesItsLineBreakAtTheFirstEdit() {
        // A title shown with a line break (as an older file may hold) loses it at the first
        // edit, so a saved title never holds one.
        CategoryFixture f({{"two\nlines", "body", ""}}, {});
        QLineEdit* box = titleBox(f.w);
        box->setFocus();
        // end(false) moves the cursor to the end without selecting, so "x" is added after the
        // shown trailing blank.
        box->end(false);
        QTest::keyClicks(box, "x");
        QVERIFY(!box->text().contains('\n'));
        f.w.menuAction("MnuEditSave")->trigger();
        // The line break was stored as a blank, and the shown trailing blank comes before the
        // typed "x".
        QCOMPARE(f.record(2).Title, QByteArray("two lines x"));
    }
};

// QTEST_MAIN supplies a main that creates the application object, and the moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestEditorInput)
#include "tst_editor_input.moc"
