// What the editor takes from the user, through the real boxes: nothing while no note is
// current (and the status bar says why), a paste cut back to the title's or the body's limit
// from any starting text (and said so), and a title kept on one line.

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTreeWidget>

#include "../categories/category_fixture.h"
#include "app/app_state.h"
#include "app/main_window.h"
#include "app/note_document.h"
#include "app/panes.h"
#include "categories/ui/category_pane.h"
#include "store/note_file.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
const QString NoNoteText = QStringLiteral("There is no note to type into. Add a note first.");
const QString BodyCutText = QStringLiteral(
    "The body holds at most 12000 characters: the text that did not fit was left out.");
const QString TitleCutText = QStringLiteral(
    "The title holds at most 60 characters: the text that did not fit was left out.");

QLineEdit* titleBox(MDIForm1& w) {
    return w.orvanes->findChild<QLineEdit*>("Text1");
}
QPlainTextEdit* bodyBox(MDIForm1& w) {
    return w.orvanes->findChild<QPlainTextEdit*>("Text2");
}
QTreeWidget* categoryTree(MDIForm1& w) {
    return w.f2->findChild<QTreeWidget*>("TreeView3");
}

enum PasteBy { ByCommand, ByKeys };

// Pastes the clipboard into a box as the user does: the Paste command after a click in the
// box, or Ctrl+V in it.
void paste(MDIForm1& w, QWidget* box, EditorField field, const QString& text, PasteBy by) {
    QGuiApplication::clipboard()->setText(text);
    if (by == ByCommand) {
        mainForm()->FocusField = field;
        w.menuAction("MnuEditPaste")->trigger();
    } else {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
}

QByteArray stored(const QString& editorText) {
    return editorText.toUtf8().replace("\n", "\r\n");
}
}  // namespace

class TestEditorInput : public QObject {
    Q_OBJECT
  private slots:
    void init() { resetState(); }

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
        QCOMPARE(mainForm()->document().CurrentRecord(), qint16(0));
        QLineEdit* title = titleBox(f.w);
        QPlainTextEdit* body = bodyBox(f.w);
        QVERIFY(title->isReadOnly());
        QVERIFY(body->isReadOnly());
        const QByteArray before = f.fileBytes();

        // Typing and pasting put nothing into the boxes, and the status bar says why.
        title->setFocus();
        QTest::keyClicks(title, "typed");
        QCOMPARE(title->text(), QString());
        QCOMPARE(f.w.panelText("Notes"), NoNoteText);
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
            paste(f.w, field == TitleField ? static_cast<QWidget*>(title) : body, field, "pasted",
                  ByCommand);
            QCOMPARE(f.w.panelText("Notes"), NoNoteText);
        }
        QCOMPARE(title->text(), QString());
        QCOMPARE(body->toPlainText(), QString());
        QCOMPARE(mainForm()->document().NoteDirty(), qint16(0));
        f.w.menuAction("MnuEditSave")->trigger();
        QCOMPARE(f.fileBytes(), before);

        // A new note makes both boxes take text again.
        f.w.menuAction("MnuEditAdd")->trigger();
        const qint16 record = mainForm()->document().CurrentRecord();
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
        QCOMPARE(titleBox(f.w)->text(), QString("Only "));
        QVERIFY(!titleBox(f.w)->isReadOnly());
        QVERIFY(!bodyBox(f.w)->isReadOnly());
        bodyBox(f.w)->moveCursor(QTextCursor::End);
        QTest::keyClicks(bodyBox(f.w), " more");
        f.w.menuAction("MnuEditSave")->trigger();
        QCOMPARE(f.record(2).Body, QByteArray("text more"));
    }

    void bodyPasteHeldToTheLimit_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("cursor");  // where the paste goes; -1 replaces everything
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("cut");
        const QString x27k(27000, 'x');
        const QString lines = QString("abcd\n").repeated(6000);
        const QString y12k(12000, 'y');
        const QString euro = QString(11999, 'z') + QString::fromUtf8("€€");
        for (PasteBy by : {ByCommand, ByKeys}) {
            const char* how = by == ByCommand ? "command" : "Ctrl+V";
            QTest::addRow("empty body, %s", how) << "" << 0 << x27k << QString(12000, 'x') << true;
            QTest::addRow("empty body, line breaks count as CR LF, %s", how)
                << "" << 0 << lines << QString("abcd\n").repeated(2000) << true;
            QTest::addRow("inside a text, %s", how)
                << "abc" << 1 << y12k << "a" + QString(11997, 'y') + "bc" << true;
            QTest::addRow("replacing it all, %s", how)
                << "old text" << -1 << x27k << QString(12000, 'x') << true;
            QTest::addRow("never half a character, %s", how)
                << "" << 0 << euro << QString(11999, 'z') << true;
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
        const PasteBy by = QString(QTest::currentDataTag()).endsWith("Ctrl+V") ? ByKeys : ByCommand;
        CategoryFixture f({{"Note", body.toUtf8(), ""}}, {});
        QPlainTextEdit* box = bodyBox(f.w);
        QCOMPARE(box->toPlainText(), body);
        box->setFocus();
        QTextCursor c = box->textCursor();
        if (cursor < 0) {
            c.select(QTextCursor::Document);
        } else {
            c.setPosition(cursor);
        }
        box->setTextCursor(c);
        paste(f.w, box, BodyField, pasted, by);

        QCOMPARE(box->toPlainText().size(), held.size());
        QCOMPARE(box->toPlainText(), held);
        if (cut)
            QCOMPARE(f.w.panelText("Notes"), BodyCutText);
        else
            QCOMPARE(f.w.panelText("Notes"), QString("100 characters used (11900 remaining)"));
        QCOMPARE(mainForm()->document().NoteDirty(), qint16(1));
        f.w.menuAction("MnuEditSave")->trigger();
        QCOMPARE(f.record(2).Body, stored(held));

        // The next key the user types ends the notice; the counter is back.
        if (cut) {
            box->moveCursor(QTextCursor::Start);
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
        QCOMPARE(box->toPlainText(), "abc" + QString(11997, 'x'));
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
            QTest::addRow("CR LF, %s", how) << "one\r\ntwo"
                                            << "one two" << false;
            QTest::addRow("line separator, %s", how) << QString("one") + QChar(0x2028) + "two"
                                                     << "one two" << false;
            QTest::addRow("paragraph separator, %s", how) << QString("one") + QChar(0x2029) + "two"
                                                          << "one two" << false;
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
        box->selectAll();
        paste(f.w, box, TitleField, pasted, by);
        QCOMPARE(box->text(), shown);
        if (cut) QCOMPARE(f.w.panelText("Notes"), TitleCutText);
        f.w.menuAction("MnuEditSave")->trigger();
        QCOMPARE(f.record(2).Title, shown.trimmed().toUtf8());
    }

    void shownTitleLosesItsLineBreakAtTheFirstEdit() {
        // A title shown with a line break (as an older file may hold) loses it at the first
        // edit, so a saved title never holds one.
        CategoryFixture f({{"two\nlines", "body", ""}}, {});
        QLineEdit* box = titleBox(f.w);
        box->setFocus();
        box->end(false);
        QTest::keyClicks(box, "x");
        QVERIFY(!box->text().contains('\n'));
        f.w.menuAction("MnuEditSave")->trigger();
        QCOMPARE(f.record(2).Title, QByteArray("two lines x"));
    }
};

QTEST_MAIN(TestEditorInput)
#include "tst_editor_input.moc"
