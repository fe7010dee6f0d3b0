// Words typed and not saved survive a crash: the window keeps a recovery copy of the shown
// note's unsaved edits while the user types, removes it once the edits are saved or dropped,
// and offers it back when the file is next opened. A termination signal keeps the edits and
// ends the program without a question.

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <csignal>
#include <memory>

#include "app/desktop/termination.h"
#include "app/document/note_document.h"
#include "app/document/recovery_copy.h"
#include "app/document/recovery_keeper.h"
#include "app/panes/panes.h"
#include "app/settings/registry.h"
#include "app/window/main_window.h"
#include "note_fixtures.h"
#include "scripted_prompt.h"
#include "store/note_file_lock.h"
#include "test_env.h"
#include "test_files.h"
#include "window_fixture.h"
#include "window_lists.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
const QString Question =
    QStringLiteral("Kavrix was closed before your changes to \"%1\" were saved. Restore them?");

QLineEdit* titleBox(MainWindow& w) {
    return editorPane(w)->findChild<QLineEdit*>("Text1");
}
QPlainTextEdit* bodyBox(MainWindow& w) {
    return editorPane(w)->findChild<QPlainTextEdit*>("Text2");
}
// Types at the end of the body, as a user does.
void typeIntoBody(MainWindow& w, const QString& text) {
    QPlainTextEdit* body = bodyBox(w);
    body->setFocus();
    body->moveCursor(QTextCursor::End);
    QTest::keyClicks(body, text);
}
void typeIntoTitle(MainWindow& w, const QString& text) {
    QLineEdit* title = titleBox(w);
    title->setFocus();
    title->setCursorPosition(0);
    QTest::keyClicks(title, text);
}
// The window's copy is on disk (at once instead of a second after the last key).
void keepNow(MainWindow& w) {
    QVERIFY(w.recoveryKeeper().keepNow());
}

// A library file of two notes, "Shopping" (record 2) and "Trip" (record 3).
struct Library {
    TestEnv env;
    ScriptedPrompt prompt;
    QString path;
    Library() {
        QDir().mkpath(env.library());
        path = writeNoteFile(env.library() + "Notes.kvx",
                             {{"Shopping", "eggs", "Home"}, {"Trip", "coast\r\nsea", "Away"}});
    }
    bool copyExists() const { return QFileInfo::exists(RecoveryCopy::pathFor(path)); }
};

// A window that ends as a crash ends it: nothing of the exit runs, the copy stays.
std::unique_ptr<MainWindow> openWindow(const QString& path) {
    auto w = std::make_unique<MainWindow>();
    w->load(path);
    return w;
}
}  // namespace

class TestRecovery : public QObject {
    Q_OBJECT
  private slots:
    // A second after the last key the copy holds what the editor shows, with the note's record
    // and its stored texts; saving removes it.
    void typingKeepsACopyUntilSaved() {
        Library lib;
        auto w = openWindow(lib.path);
        QCOMPARE(titleBox(*w)->text(), QString("Shopping "));
        typeIntoBody(*w, " and milk");
        QVERIFY(!lib.copyExists());  // not on every key
        QTRY_VERIFY_WITH_TIMEOUT(lib.copyExists(), 5000);
        const auto copy = RecoveryCopy::read(lib.path);
        QVERIFY(copy);
        QCOMPARE(copy->record, qint16(2));
        QCOMPARE(copy->storedTitle, QString("Shopping"));
        QCOMPARE(copy->storedBody, QString("eggs"));
        QCOMPARE(copy->title, QString("Shopping "));
        QCOMPARE(copy->body, QString("eggs and milk"));
        QVERIFY(copy->bodyEdited);
        QVERIFY(!copy->titleEdited);
        QVERIFY(!copy->newNote);
        // The note file itself is not touched by the copy.
        QCOMPARE(noteRecordAt(lib.path, 2).Body, QByteArray("eggs"));

        w->SaveNote();
        QCOMPARE(noteRecordAt(lib.path, 2).Body, QByteArray("eggs and milk"));
        QVERIFY(!lib.copyExists());
    }

    // Typing that never pauses for a second is still kept every two seconds.
    void typingWithoutPauseIsKeptToo() {
        Library lib;
        auto w = openWindow(lib.path);
        QDeadlineTimer typing(8000);
        int keys = 0;
        while (!lib.copyExists() && !typing.hasExpired()) {
            typeIntoBody(*w, "x");
            ++keys;
            QTest::qWait(200);
        }
        QVERIFY2(lib.copyExists(), "no copy while the typing went on");
        const auto copy = RecoveryCopy::read(lib.path);
        QVERIFY(copy);
        QVERIFY(copy->body.startsWith("eggsx"));
        QVERIFY(copy->body.size() <= 4 + keys);
    }

    // Whatever ends the edits (saved, dropped, left for another note) removes the copy.
    void savedOrDroppedEditsRemoveTheCopy_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("saved") << "save" << QByteArray("eggs!");
        QTest::newRow("another note shown after its save") << "pick" << QByteArray("eggs!");
        QTest::newRow("yes at the exit question") << "exit yes" << QByteArray("eggs!");
        QTest::newRow("no at the exit question") << "exit no" << QByteArray("eggs");
        QTest::newRow("no before another file opens") << "open no" << QByteArray("eggs");
    }
    void savedOrDroppedEditsRemoveTheCopy() {
        QFETCH(QString, how);
        QFETCH(QByteArray, stored);
        Library lib;
        auto w = openWindow(lib.path);
        typeIntoBody(*w, "!");
        keepNow(*w);
        QVERIFY(lib.copyExists());
        if (how == "save") {
            w->menuAction("MnuEditSave")->trigger();
        } else if (how == "pick") {
            listPane(*w)->findChild<SimpleCombo*>("Combo1")->setListIndex(1);
            QCOMPARE(titleBox(*w)->text(), QString("Trip "));
        } else if (how == "exit yes" || how == "exit no") {
            lib.prompt.answers = {how == "exit yes" ? PromptAnswer::Yes : PromptAnswer::No};
            QVERIFY(w->ConfirmUnsavedEdits());
        } else {
            lib.prompt.answers = {PromptAnswer::No};
            lib.prompt.fileNames = {writeNoteFile(lib.env.library() + "Other.kvx", {{"o", "p"}})};
            w->files().OpenFileCommand();
            QCOMPARE(w->windowTitle(), QString("Kavrix - Other.kvx"));
        }
        QCOMPARE(noteRecordAt(lib.path, 2).Body, stored);
        QVERIFY(!lib.copyExists());
    }

    // After a crash the next window on the file asks; Yes puts the edits back as unsaved edits
    // of their note, No drops the copy. Neither writes the note file.
    void theNextOpenOffersTheEdits_data() {
        QTest::addColumn<PromptAnswer>("answer");
        QTest::newRow("yes") << PromptAnswer::Yes;
        QTest::newRow("no") << PromptAnswer::No;
    }
    void theNextOpenOffersTheEdits() {
        QFETCH(PromptAnswer, answer);
        Library lib;
        {
            auto crashed = openWindow(lib.path);
            listPane(*crashed)->findChild<SimpleCombo*>("Combo1")->setListIndex(1);
            typeIntoTitle(*crashed, "Summer ");
            typeIntoBody(*crashed, "");
            QTest::keyClick(bodyBox(*crashed), Qt::Key_Return);
            QTest::keyClicks(bodyBox(*crashed), "gulls");
            keepNow(*crashed);
        }
        const QByteArray before = fileBytes(lib.path);
        lib.prompt.answers = {answer};
        auto w = openWindow(lib.path);
        QCOMPARE(lib.prompt.messages.size(), 1);
        QCOMPARE(lib.prompt.messages.first().text, Question.arg("Summer Trip"));
        QCOMPARE(lib.prompt.messages.first().title, QString("Kavrix"));
        QCOMPARE(lib.prompt.messages.first().buttons, PromptButtons::YesNo);
        QCOMPARE(fileBytes(lib.path), before);
        const NoteDocument& doc = w->document();
        if (answer == PromptAnswer::No) {
            QVERIFY(!lib.copyExists());
            QCOMPARE(titleBox(*w)->text(), QString("Shopping "));
            QCOMPARE(doc.NoteDirty(), qint16(0));
            return;
        }
        QCOMPARE(doc.CurrentRecord(), qint16(3));
        QCOMPARE(titleBox(*w)->text(), QString("Summer Trip "));
        QCOMPARE(bodyBox(*w)->toPlainText(), QString("coast\nsea\ngulls"));
        QCOMPARE(doc.NoteDirty(), qint16(1));
        QVERIFY(editorPane(*w)->titleEdited());
        QVERIFY(editorPane(*w)->bodyEdited());
        QCOMPARE(listPane(*w)->findChild<SimpleCombo*>("Combo1")->listIndex(), 1);
        // Still unsaved: the copy stays until the user saves them.
        QVERIFY(lib.copyExists());
        w->SaveNote();
        QCOMPARE(noteRecordAt(lib.path, 3).Title, QByteArray("Summer Trip"));
        QCOMPARE(noteRecordAt(lib.path, 3).Body, QByteArray("coast\r\nsea\r\ngulls"));
        QCOMPARE(noteRecordAt(lib.path, 3).Category, QByteArray("Away"));
        QVERIFY(!lib.copyExists());
    }

    // The note is found again by its texts when its record moved; when it is gone, or was a
    // note never saved, a new note takes the whole edit.
    void theEditsFindTheirNote_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<qint16>("record");
        QTest::newRow("record moved") << "moved"
                                      << "Trip "
                                      << "coast\nsea, dunes" << qint16(2);
        QTest::newRow("note gone") << "gone"
                                   << "Trip"
                                   << "coast\nsea, dunes" << qint16(4);
        QTest::newRow("changed elsewhere") << "changed"
                                           << "Trip"
                                           << "coast\nsea, dunes" << qint16(5);
        QTest::newRow("a new note") << "new"
                                    << "Kites"
                                    << "windy" << qint16(4);
    }
    void theEditsFindTheirNote() {
        QFETCH(QString, change);
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(qint16, record);
        Library lib;
        {
            auto crashed = openWindow(lib.path);
            if (change == "new") {
                crashed->AddNote();
                typeIntoTitle(*crashed, "Kites");
                typeIntoBody(*crashed, "windy");
            } else {
                listPane(*crashed)->findChild<SimpleCombo*>("Combo1")->setListIndex(1);
                typeIntoBody(*crashed, ", dunes");
            }
            keepNow(*crashed);
            QCOMPARE(RecoveryCopy::read(lib.path)->newNote, change == "new");
        }
        if (change == "moved")
            writeNoteFile(lib.path, {{"Trip", "coast\r\nsea", "Away"}, {"Shopping", "eggs"}});
        else if (change == "gone")
            writeNoteFile(lib.path, {{"Shopping", "eggs"}, {"Plans", "none"}});
        else if (change == "changed")
            writeNoteFile(lib.path, {{"Shopping", "eggs"}, {"Trip", "by train"}, {"Z", "z"}});
        lib.prompt.answers = {PromptAnswer::Yes};
        auto w = openWindow(lib.path);
        QCOMPARE(lib.prompt.messages.size(), 1);
        QCOMPARE(titleBox(*w)->text().trimmed(), title.trimmed());
        QCOMPARE(bodyBox(*w)->toPlainText(), body);
        QCOMPARE(w->document().NoteDirty(), qint16(1));
        w->SaveNote();
        QCOMPARE(noteRecordAt(lib.path, record).Title, title.trimmed().toUtf8());
        QCOMPARE(noteRecordAt(lib.path, record).Body, body.toUtf8().replace("\n", "\r\n"));
        QVERIFY(!lib.copyExists());
    }

    // A window that can not save the edits does not offer them, and leaves the copy alone.
    void aReadOnlyWindowDoesNotOffer() {
        Library lib;
        {
            auto crashed = openWindow(lib.path);
            typeIntoBody(*crashed, "!");
            keepNow(*crashed);
        }
        auto otherWindow = NoteFileLock::acquireExclusive(lib.path);
        QVERIFY(otherWindow);
        lib.prompt.answers = {PromptAnswer::Yes};  // "open it read-only?"
        auto w = openWindow(lib.path);
        QVERIFY(w->document().readOnly());
        QCOMPARE(lib.prompt.messages.size(), 1);
        QCOMPARE(lib.prompt.messages.first().title, QString("File In Use"));
        QVERIFY(lib.copyExists());
    }

    // SIGTERM (a logout, a shutdown, `kill`): the edits are kept at once and the program ends
    // as File > Exit ends it, asking nothing. Last, since it ends the application's loop.
    void terminationKeepsTheEditsAndEnds() {
        Library lib;
        TerminationSignals termination;
        auto w = openWindow(lib.path);
        w->endOnTermination(termination);
        typeIntoBody(*w, " and bread");
        QVERIFY(!lib.copyExists());
        ::raise(SIGTERM);
        QTRY_VERIFY(w->exiting);
        QVERIFY(lib.prompt.messages.isEmpty());
        const auto copy = RecoveryCopy::read(lib.path);
        QVERIFY(copy);
        QCOMPARE(copy->body, QString("eggs and bread"));
        QCOMPARE(noteRecordAt(lib.path, 2).Body, QByteArray("eggs"));
        // The window's settings were written as at any exit.
        QCOMPARE(ReadRegValue(HKEY_CURRENT_USER, OptionsKey, "Op3").toString(), lib.path);
        w.reset();
        // Its writer lock went with it.
        QVERIFY(NoteFileLock::acquireExclusive(lib.path));
    }
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
