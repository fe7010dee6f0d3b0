// The Security dialog: setting, changing and removing the open file's password.

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QPointer>
#include <QTest>

#include "app/dialogs/password_dialogs.h"
#include "app/dialogs/password_gate.h"
#include "app/document/note_document.h"
#include "app/panes/panes.h"
#include "app/window/main_window.h"
#include "note_fixtures.h"
#include "scripted_prompt.h"
#include "security/password_hash.h"
#include "store/codec.h"
#include "store/note_file.h"
#include "test_env.h"
#include "test_files.h"
#include "window_fixture.h"
#include "window_lists.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {

// A main window on a file with two notes; `password` (plain) and `reminder` in its header.
struct Fixture {
    TestEnv env;
    ScriptedPrompt prompt;
    QString path;
    // Held by pointer so that open() can replace the window, which reopens the file from disk.
    std::unique_ptr<MainWindow> w;
    explicit Fixture(const QByteArray& password = {}, const QByteArray& reminder = {}) {
        QDir().mkpath(env.library());
        path = env.library() + "Work.kvx";
        writeNoteFile(path, 3, {{"Beta", "second"}, {"Alpha", "first"}}, password);
        if (!reminder.isEmpty()) writeHeaderPassword(path, password, reminder);
        open();
        // If the file asks for a password, the plain one from the header is entered, so every test
        // starts with the notes loaded.
        if (PasswordPrompt* p = passwordPrompt()) {
            child<QLineEdit>(p, "Text10")->setText(QString::fromUtf8(password));
            child<QPushButton>(p, "Command1")->click();
        }
    }
    void open() {
        // The old window is destroyed before the new one is built, so the two never exist at once.
        w.reset();
        w = std::make_unique<MainWindow>();
        w->load(path);
    }
    PasswordSetupDialog* dialog() {
        w->menuAction("MnuOptionsPassword")->trigger();
        return securityDialog();
    }
    // Record 1 holds the password in Title and the reminder in Body.
    NoteRecord header() const { return noteRecordAt(path, 1); }
};

// sendEvent delivers the FocusIn event straight to the widget's handler, so the dialog's focus
// behaviour runs whether or not its window is active.
void focusIn(QWidget* widget) {
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &e);
}

}  // namespace

class TestSecurityDialog : public QObject {
    Q_OBJECT
  private slots:

    void opensWithTheExampleOrTheReminder_data() {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("reminder");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no password")
            << QByteArray() << QByteArray() << "Example: mother's maiden name";
        QTest::newRow("no password, old reminder")
            << QByteArray() << QByteArray("left over") << "Example: mother's maiden name";
        QTest::newRow("password") << QByteArray("secret") << QByteArray("a hint") << "a hint";
        // A stored "\r\n" comes back as a single line break in the reminder box.
        QTest::newRow("password, two lines")
            << QByteArray("secret") << QByteArray("line one\r\nline two") << "line one\nline two";
    }
    void opensWithTheExampleOrTheReminder() {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, reminder);
        QFETCH(QString, shown);
        Fixture f(password, reminder);
        PasswordSetupDialog* dlg = f.dialog();
        QVERIFY(dlg);
        QVERIFY(dlg->isVisible());
        QVERIFY(!dlg->isModal());
        QCOMPARE(dlg->windowTitle(), QString("Security"));
        QCOMPARE(child<QLabel>(dlg, "Label2")->text(), QString("Enter Password"));
        QCOMPARE(child<QLabel>(dlg, "Label3")->text(), QString("Repeat Password"));
        QCOMPARE(child<QLabel>(dlg, "Label4")->text(), QString("Reminder"));
        // The dialog says plainly that the password is no encryption.
        QVERIFY(child<QLabel>(dlg, "Label5")->isVisible());
        QVERIFY(child<QLabel>(dlg, "Label5")->text().contains("not encrypted"));
        QCOMPARE(child<QPushButton>(dlg, "Command1")->text(), QString("Ok"));
        QCOMPARE(child<QPushButton>(dlg, "Command3")->text(), QString("Clear"));
        QCOMPARE(child<QPushButton>(dlg, "Command2")->text(), QString("Cancel"));
        QCOMPARE(child<QLineEdit>(dlg, "Text2")->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QLineEdit>(dlg, "Text3")->echoMode(), QLineEdit::Password);
        QVERIFY(child<QLineEdit>(dlg, "Text2")->text().isEmpty());
        QVERIFY(child<QLineEdit>(dlg, "Text3")->text().isEmpty());
        QCOMPARE(child<QPlainTextEdit>(dlg, "Text4")->toPlainText(), shown);
        QVERIFY(f.prompt.messages.isEmpty());
        child<QPushButton>(dlg, "Command2")->click();
    }

    void setsTheHashedPasswordAndTrimmedReminder() {
        Fixture f;
        const NoteRecord before = f.header();
        PasswordSetupDialog* dlg = f.dialog();
        QVERIFY(dlg);
        // Both password boxes have blanks around them, and so does the reminder; the header keeps
        // the trimmed reminder, and the hash matches only the trimmed password in its exact case.
        child<QLineEdit>(dlg, "Text2")->setText("  Secret Word ");
        child<QLineEdit>(dlg, "Text3")->setText("  Secret Word ");
        child<QPlainTextEdit>(dlg, "Text4")->setPlainText("  the usual one  ");
        QPointer<PasswordSetupDialog> guard(dlg);
        child<QPushButton>(dlg, "Command1")->click();
        QVERIFY(f.prompt.messages.isEmpty());
        // QTRY_VERIFY waits for the close to take effect, and the guard covers a dialog that has
        // been deleted.
        QTRY_VERIFY(!guard || !guard->isVisible());
        QVERIFY(editorPane(*f.w)->isVisible());
        const NoteRecord h = f.header();
        // Only the password and the reminder change; the record number and category stay as they
        // were.
        QCOMPARE(h.RecordNumber, before.RecordNumber);
        QCOMPARE(h.Category, before.Category);
        QCOMPARE(h.Body, QByteArray("the usual one"));
        QVERIFY(isHashedPassword(h.Title));
        QVERIFY(passwordMatches(h.Title, "Secret Word"));
        QVERIFY(!passwordMatches(h.Title, "  Secret Word "));
        QVERIFY(!passwordMatches(h.Title, "secret word"));
        // Neither the password nor its encoded form is anywhere in the file.
        const QByteArray bytes = fileBytes(f.path);
        QVERIFY(!bytes.contains("Secret Word"));
        // Checks the file bytes for the plain password and for its EncodeText form, and neither
        // may appear.
        QVERIFY(!bytes.contains(EncodeText("Secret Word")));
        // The notes are as they were.
        QCOMPARE(noteRecordAt(f.path, 2).Title, QByteArray("Beta"));
        QCOMPARE(noteRecordAt(f.path, 3).Body, QByteArray("first"));
    }

    void theExampleReminderIsStoredWhenLeft() {
        Fixture f;
        PasswordSetupDialog* dlg = f.dialog();
        QVERIFY(dlg);
        child<QLineEdit>(dlg, "Text2")->setText("pw");
        child<QLineEdit>(dlg, "Text3")->setText("pw");
        child<QPushButton>(dlg, "Command1")->click();
        // The example text is stored as the reminder when it is left in the box.
        QCOMPARE(f.header().Body, QByteArray("Example: mother's maiden name"));
    }

    void aPlainPasswordIsReplacedByItsHash() {
        Fixture f("OldPlain", "old hint");
        // The fixture entered the plain password, so the prompt is gone and the notes are listed.
        QVERIFY(!passwordPrompt());
        QCOMPARE(listed(*f.w), QStringList({"Alpha", "Beta"}));
        QCOMPARE(f.header().Title, QByteArray("OldPlain"));
        // Setting a password needs no knowledge of the present one.
        PasswordSetupDialog* dlg = f.dialog();
        QVERIFY(dlg);
        child<QLineEdit>(dlg, "Text2")->setText("NewOne");
        child<QLineEdit>(dlg, "Text3")->setText("NewOne");
        child<QPushButton>(dlg, "Command1")->click();
        const NoteRecord h = f.header();
        QVERIFY(isHashedPassword(h.Title));
        QVERIFY(passwordMatches(h.Title, "NewOne"));
        QVERIFY(!passwordMatches(h.Title, "OldPlain"));
        QCOMPARE(h.Body, QByteArray("old hint"));
        // After the change, not even the old plain password's encoded form stays in the file.
        QVERIFY(!fileBytes(f.path).contains(EncodeText("OldPlain")));
    }

    void mismatchedEntriesStoreNothing_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("different") << "one"
                                   << "two";
        // Comparing the two boxes is exact: case, a trailing blank or one empty box each count as
        // a mismatch.
        QTest::newRow("letter case") << "Secret"
                                     << "secret";
        QTest::newRow("blanks") << "Secret"
                                << "Secret ";
        QTest::newRow("one empty") << "Secret"
                                   << "";
    }
    void mismatchedEntriesStoreNothing() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        Fixture f;
        const QByteArray before = fileBytes(f.path);
        PasswordSetupDialog* dlg = f.dialog();
        QVERIFY(dlg);
        child<QLineEdit>(dlg, "Text2")->setText(first);
        child<QLineEdit>(dlg, "Text3")->setText(second);
        child<QPlainTextEdit>(dlg, "Text4")->setPlainText("hint");
        child<QPushButton>(dlg, "Command1")->click();
        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.prompt.lastText(), QString("Passwords don't match. Please re-enter."));
        QCOMPARE(f.prompt.lastTitle(), QString("Error"));
        QCOMPARE(f.prompt.messages.last().buttons, PromptButtons::Ok);
        QVERIFY(dlg->isVisible());
        QVERIFY(child<QLineEdit>(dlg, "Text2")->text().isEmpty());
        QVERIFY(child<QLineEdit>(dlg, "Text3")->text().isEmpty());
        QCOMPARE(child<QPlainTextEdit>(dlg, "Text4")->toPlainText(), QString("hint"));
        QCOMPARE(fileBytes(f.path), before);
        child<QPushButton>(dlg, "Command2")->click();
    }

    void cancelStoresNothing() {
        Fixture f("secret", "hint");
        const QByteArray before = fileBytes(f.path);
        PasswordSetupDialog* dlg = f.dialog();
        QVERIFY(dlg);
        child<QLineEdit>(dlg, "Text2")->setText("other");
        child<QLineEdit>(dlg, "Text3")->setText("other");
        QPointer<PasswordSetupDialog> guard(dlg);
        child<QPushButton>(dlg, "Command2")->click();
        QTRY_VERIFY(!guard || !guard->isVisible());
        // Cancel writes nothing, even when the boxes hold matching entries.
        QCOMPARE(fileBytes(f.path), before);
    }

    void clearEmptiesTheBoxesAndStoresNothing() {
        Fixture f("secret", "hint");
        const QByteArray before = fileBytes(f.path);
        PasswordSetupDialog* dlg = f.dialog();
        QVERIFY(dlg);
        child<QLineEdit>(dlg, "Text2")->setText("a");
        child<QLineEdit>(dlg, "Text3")->setText("b");
        // Clear empties all three boxes, including the reminder, and moves focus to the first box;
        // the file stays unchanged until Ok.
        child<QPushButton>(dlg, "Command3")->click();
        QVERIFY(child<QLineEdit>(dlg, "Text2")->text().isEmpty());
        QVERIFY(child<QLineEdit>(dlg, "Text3")->text().isEmpty());
        QVERIFY(child<QPlainTextEdit>(dlg, "Text4")->toPlainText().isEmpty());
        QCOMPARE(dlg->focusWidget(), child<QLineEdit>(dlg, "Text2"));
        QCOMPARE(fileBytes(f.path), before);
        child<QPushButton>(dlg, "Command2")->click();
    }

    void removingThePassword_data() {
        QTest::addColumn<bool>("withClear");
        QTest::newRow("Clear") << true;
        QTest::newRow("empty boxes") << false;
    }
    void removingThePassword() {
        QFETCH(bool, withClear);
        Fixture f;
        // First stores a password, so that the second pass through the dialog has one to remove.
        PasswordSetupDialog* set = f.dialog();
        QVERIFY(set);
        child<QLineEdit>(set, "Text2")->setText("secret");
        child<QLineEdit>(set, "Text3")->setText("secret");
        child<QPushButton>(set, "Command1")->click();
        QVERIFY(!f.header().Title.isEmpty());

        PasswordSetupDialog* dlg = f.dialog();
        QVERIFY(dlg);
        if (withClear) {
            child<QPushButton>(dlg, "Command3")->click();
        } else {
            child<QLineEdit>(dlg, "Text2")->clear();
            child<QLineEdit>(dlg, "Text3")->clear();
        }
        child<QPushButton>(dlg, "Command1")->click();
        QVERIFY(f.prompt.messages.isEmpty());
        QVERIFY(f.header().Title.isEmpty());
        f.open();
        QVERIFY(!passwordPrompt());
        QVERIFY(f.w->isVisible());
        QCOMPARE(listed(*f.w), QStringList({"Alpha", "Beta"}));
    }

    void aSetPasswordGuardsTheNextOpening() {
        Fixture f;
        PasswordSetupDialog* dlg = f.dialog();
        QVERIFY(dlg);
        // Stored as "Tiger", since the blanks are trimmed.
        child<QLineEdit>(dlg, "Text2")->setText(" Tiger ");
        child<QLineEdit>(dlg, "Text3")->setText(" Tiger ");
        child<QPlainTextEdit>(dlg, "Text4")->setPlainText("striped");
        child<QPushButton>(dlg, "Command1")->click();
        f.open();
        PasswordPrompt* p = passwordPrompt();
        QVERIFY(p);
        QCOMPARE(child<QLabel>(p, "Label46")->text(), QString("Work.kvx"));
        // "tiger" fails on case three times, which brings up the reminder, "striped".
        for (int i = 0; i < 3; ++i) {
            child<QLineEdit>(p, "Text10")->setText("tiger");
            child<QPushButton>(p, "Command1")->click();
        }
        QCOMPARE(f.prompt.lastTitle(), QString("Password Reminder"));
        QCOMPARE(f.prompt.lastText(), QString("striped"));
        // Trailing blanks in the entry are trimmed, so this opens.
        child<QLineEdit>(p, "Text10")->setText("Tiger   ");
        child<QPushButton>(p, "Command1")->click();
        QVERIFY(!passwordPrompt());
        QCOMPARE(listed(*f.w), QStringList({"Alpha", "Beta"}));
    }

    // The dialog sets the password of the file it was opened for: once another file is open
    // it is gone, and neither file's header was touched.
    void theDialogClosesWhenAnotherFileOpens() {
        Fixture f;
        const QString other = f.env.library() + "Other.kvx";
        writeNoteFile(other, 2, {{"Only", "note"}});
        const QByteArray workBefore = fileBytes(f.path);
        const QByteArray otherBefore = fileBytes(other);
        QPointer<PasswordSetupDialog> dlg = f.dialog();
        QVERIFY(dlg);
        child<QLineEdit>(dlg, "Text2")->setText("pw");
        child<QLineEdit>(dlg, "Text3")->setText("pw");
        // File > Open picks Other.kvx while the dialog still holds matching entries.
        f.prompt.fileNames = {other};
        f.w->menuAction("MnuFileOpen")->trigger();
        QCOMPARE(f.w->document().CurrentFileName(), QString("Other.kvx"));
        // The dialog closes without storing its entries, and both files keep their bytes.
        QTRY_VERIFY(!dlg || !dlg->isVisible());
        QCOMPARE(fileBytes(f.path), workBefore);
        QCOMPARE(fileBytes(other), otherBefore);
    }

    void focusOnTheReminderTrimsAndSelectsIt() {
        Fixture f;
        PasswordSetupDialog* dlg = f.dialog();
        QVERIFY(dlg);
        QCOMPARE(child<QPlainTextEdit>(dlg, "Text4")->toPlainText(),
                 QString("Example: mother's maiden name"));
        // Gaining focus selects the whole reminder, here the example text.
        focusIn(child<QPlainTextEdit>(dlg, "Text4"));
        QCOMPARE(child<QPlainTextEdit>(dlg, "Text4")->textCursor().selectedText(),
                 QString("Example: mother's maiden name"));
        child<QPlainTextEdit>(dlg, "Text4")->setPlainText("   spaced out   ");
        // On focus, blanks around the reminder are trimmed first and then the rest is selected.
        focusIn(child<QPlainTextEdit>(dlg, "Text4"));
        QCOMPARE(child<QPlainTextEdit>(dlg, "Text4")->toPlainText(), QString("spaced out"));
        QCOMPARE(child<QPlainTextEdit>(dlg, "Text4")->textCursor().selectedText(),
                 QString("spaced out"));
        // Typing replaces the selection, so "typed" alone is left.
        QTest::keyClicks(child<QPlainTextEdit>(dlg, "Text4"), "typed");
        QCOMPARE(child<QPlainTextEdit>(dlg, "Text4")->toPlainText(), QString("typed"));
        child<QPushButton>(dlg, "Command2")->click();
    }

    void passwordBoxesTakeWhatFits() {
        Fixture f;
        PasswordSetupDialog* dlg = f.dialog();
        QVERIFY(dlg);
        // 70 characters against boxes that keep 60: setText cuts each to 60.
        const QString longer(70, QLatin1Char('p'));
        child<QLineEdit>(dlg, "Text2")->setText(longer);
        child<QLineEdit>(dlg, "Text3")->setText(longer);
        QCOMPARE(child<QLineEdit>(dlg, "Text2")->text().size(), 60);
        QCOMPARE(child<QLineEdit>(dlg, "Text3")->text().size(), 60);
        child<QPushButton>(dlg, "Command1")->click();
        const QByteArray stored = f.header().Title;
        // The stored hash fits in 60 bytes and matches the 60-character password that was kept.
        QVERIFY(stored.size() <= 60);
        QVERIFY(passwordMatches(stored, QByteArray(60, 'p')));
    }
};

QTEST_MAIN(TestSecurityDialog)
#include "tst_security_dialog.moc"
