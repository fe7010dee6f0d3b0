// Opening a file with a password: the prompt Password, its entries, attempts and Cancel.

#include <QDir>
#include <QPointer>
#include <QTest>

#include "app/dialogs/password_dialogs.h"
#include "app/dialogs/password_gate.h"
#include "app/document/category_commands.h"
#include "app/document/note_attachments.h"
#include "app/document/note_document.h"
#include "app/panes/panes.h"
#include "app/window/main_window.h"
#include "note_fixtures.h"
#include "scripted_prompt.h"
#include "store/note_file.h"
#include "test_env.h"
#include "test_files.h"
#include "window_fixture.h"
#include "window_lists.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {

const QList<FixtureNote> Notes = {{"Beta", "second"}, {"Alpha", "first"}};

// A note file in the library; `password` (plain, as a file made elsewhere holds it) and
// `reminder` go into its header.
QString lockedFile(const TestEnv& env, const QString& name, const QByteArray& password,
                   const QByteArray& reminder = {}, qint16 count = 3) {
    QDir().mkpath(env.library());
    const QString path = env.library() + name;
    // The header keeps `count` and the password in record 1's Title, stored as given here;
    // opensWithoutPrompt's "header count 0" row shows that a count of 0 opens on the starter note
    // alone, without a prompt, even with a password set.
    writeNoteFile(path, count, Notes, password);
    // The reminder is written in a second pass, and only when one is given; without it,
    // emptyReminderGivesAnEmptyMessage expects the Password Reminder box to come up with empty
    // text.
    if (!reminder.isEmpty()) writeHeaderPassword(path, password, reminder);
    return path;
}

// Sets the password as the Security dialog stores it (hashed).
void setPasswordWithDialog(MainWindow& w, const QString& password, const QString& reminder) {
    // Goes through the menu as a user would, so the header ends up with the dialog's hashed form
    // rather than the plain form that lockedFile writes.
    w.menuAction("MnuOptionsPassword")->trigger();
    auto* dlg = securityDialog();
    QVERIFY(dlg);
    child<QLineEdit>(dlg, "Text2")->setText(password);
    child<QLineEdit>(dlg, "Text3")->setText(password);
    child<QPlainTextEdit>(dlg, "Text4")->setPlainText(reminder);
    child<QPushButton>(dlg, "Command1")->click();
}

// The prompt's controls, by their names.
QLineEdit* entryBox(const PasswordPrompt* dlg) {
    return child<QLineEdit>(dlg, "Text10");
}
QString shownFileName(const PasswordPrompt* dlg) {
    return child<QLabel>(dlg, "Label46")->text();
}
void cancel(const PasswordPrompt* dlg) {
    child<QPushButton>(dlg, "Command2")->click();
}

// `withEnterKey` picks between Return in the entry box and the Submit button; entries runs every
// case both ways to show the two paths reach the same outcome.
void enter(PasswordPrompt* dlg, const QString& text, bool withEnterKey) {
    entryBox(dlg)->setText(text);
    if (withEnterKey)
        QTest::keyClick(entryBox(dlg), Qt::Key_Return);
    else
        child<QPushButton>(dlg, "Command1")->click();
}

}  // namespace

class TestPasswordGate : public QObject {
    Q_OBJECT
  private slots:
    // Runs after every test function, so each test must leave no prompt open; any branch that
    // leaves one showing ends by cancelling it.
    void cleanup() { QVERIFY(!passwordPrompt()); }

    void opensWithoutPrompt_data() {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("no password") << QByteArray() << 3 << QStringList({"Alpha", "Beta"});
        QTest::newRow("blanks only") << QByteArray("      ") << 3 << QStringList({"Alpha", "Beta"});
        // A header never written counts as holding the starter note alone.
        QTest::newRow("header count 0") << QByteArray("secret") << 0 << QStringList({"Beta"});
        // Plain text named .kvx: what stands where a password would is no typeable text.
        QTest::newRow("control characters") << QByteArray(
                                                   "not"
                                                   "\x03"
                                                   "a\tnote")
                                            << 3 << QStringList({"Alpha", "Beta"});
    }
    void opensWithoutPrompt() {
        QFETCH(QByteArray, password);
        QFETCH(int, count);
        QFETCH(QStringList, titles);
        WindowFixture f;
        const QString path = lockedFile(f.env, "Open.kvx", password, {}, qint16(count));
        // Record 1 is the header: checks that the file really holds the row's password before
        // opening it.
        QCOMPARE(noteRecordAt(path, 1).Title, password.trimmed());
        f.open(path);
        QVERIFY(!passwordPrompt());
        QVERIFY(f.w.isVisible());
        QCOMPARE(f.w.document().CurrentFileName(), QString("Open.kvx"));
        QCOMPARE(listed(f.w), titles);
    }

    void promptTakesOverTheOpening() {
        WindowFixture f;
        const QString path = lockedFile(f.env, "Locked.kvx", "secret");
        PasswordAttempts = 7;
        f.open(path);
        PasswordPrompt* dlg = passwordPrompt();
        QVERIFY(dlg);
        QVERIFY(dlg->isVisible());
        QVERIFY(!dlg->isModal());
        QVERIFY(!f.w.isVisible());
        QCOMPARE(shownFileName(dlg), QString("Locked.kvx"));
        QCOMPARE(child<QPushButton>(dlg, "Command1")->text(), QString("Submit"));
        QCOMPARE(child<QPushButton>(dlg, "Command2")->text(), QString("Cancel"));
        QCOMPARE(entryBox(dlg)->echoMode(), QLineEdit::Password);
        QCOMPARE(dlg->focusWidget(), entryBox(dlg));
        QCOMPARE(PasswordAttempts, qint16(0));
        QCOMPARE(f.w.document().NoteTable().count(), 0);
        QVERIFY(listed(f.w).isEmpty());
        // The scripted prompt records each message box, so an empty list means opening showed no
        // message.
        QVERIFY(f.prompt.messages.isEmpty());
        // The prompt has no control box: closing it any other way leaves it open.
        dlg->close();
        QVERIFY(dlg->isVisible());
        QTest::keyClick(dlg, Qt::Key_Escape);
        QVERIFY(dlg->isVisible());
        // Only Cancel closes the prompt, which cleanup() requires.
        cancel(dlg);
    }

    void entries_data() {
        QTest::addColumn<bool>("hashed");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("withEnterKey");
        QTest::addColumn<bool>("opens");
        // 2 storage kinds × 2 ways of entering × 5 entries gives 20 rows.
        for (bool hashed : {true, false}) {
            for (bool key : {false, true}) {
                const char* kind = hashed ? "hashed" : "plain";
                const char* how = key ? "Enter" : "Submit";
                QTest::addRow("%s, %s: right", kind, how) << hashed << "Open Sesame" << key << true;
                // The entry is trimmed at both ends before comparing, but letter case and inner
                // blanks must match exactly, and an empty entry counts as a wrong attempt.
                QTest::addRow("%s, %s: blanks around", kind, how)
                    << hashed << "  Open Sesame " << key << true;
                QTest::addRow("%s, %s: letter case", kind, how)
                    << hashed << "open sesame" << key << false;
                QTest::addRow("%s, %s: blank inside", kind, how)
                    << hashed << "Open  Sesame" << key << false;
                QTest::addRow("%s, %s: empty", kind, how) << hashed << "" << key << false;
            }
        }
    }
    void entries() {
        QFETCH(bool, hashed);
        QFETCH(QString, entry);
        QFETCH(bool, withEnterKey);
        QFETCH(bool, opens);
        WindowFixture f;
        const QString path = lockedFile(f.env, "Locked.kvx", hashed ? QByteArray() : "Open Sesame");
        if (hashed) {
            // A second window that lives only inside this block sets the password and is gone
            // before `f` opens the file, so the opening reads the header the dialog wrote.
            MainWindow setter;
            setter.load(path);
            setPasswordWithDialog(setter, "Open Sesame", "hint");
        }
        f.open(path);
        QPointer<PasswordPrompt> dlg = passwordPrompt();
        QVERIFY(dlg);
        enter(dlg, entry, withEnterKey);
        // Every submit, right or wrong, counts one attempt.
        QCOMPARE(PasswordAttempts, qint16(1));
        if (opens) {
            QVERIFY(f.prompt.messages.isEmpty());
            QVERIFY(!passwordPrompt());
            QVERIFY(!dlg || !dlg->isVisible());
            QVERIFY(f.w.isVisible());
            QVERIFY(f.editor()->isVisible());
            QCOMPARE(f.w.document().CurrentFileName(), QString("Locked.kvx"));
            QCOMPARE(listed(f.w), QStringList({"Alpha", "Beta"}));
            // The editor shows the first listed note, Alpha, once the file has opened.
            QCOMPARE(child<QLineEdit>(f.editor(), "Text1")->text().trimmed(), QString("Alpha"));
            QCOMPARE(f.w.document().CategoryFilePath(),
                     f.w.document().NoteFolder() + "category.log");
        } else {
            QCOMPARE(f.prompt.messages.size(), 1);
            QCOMPARE(f.prompt.lastText(), QString("Incorrect password. Please try again"));
            QCOMPARE(f.prompt.lastTitle(), QString("Error"));
            QVERIFY(dlg && dlg->isVisible());
            // A wrong entry empties the box for the next try, and the prompt stays up.
            QVERIFY(entryBox(dlg)->text().isEmpty());
            QVERIFY(!f.w.isVisible());
            QCOMPARE(f.w.document().NoteTable().count(), 0);
            cancel(dlg);
        }
    }

    void lineBreaksAreRemovedOnEnter() {
        WindowFixture f;
        f.open(lockedFile(f.env, "Locked.kvx", "secret"));
        PasswordPrompt* dlg = passwordPrompt();
        QVERIFY(dlg);
        // A line break inside the entry: "sec\nret" opens a file whose password is "secret", so
        // line breaks are removed before comparing.
        entryBox(dlg)->setText("sec\nret");
        dlg->enterPressed();
        QVERIFY(f.prompt.messages.isEmpty());
        QVERIFY(!passwordPrompt());
        QCOMPARE(listed(f.w), QStringList({"Alpha", "Beta"}));
    }

    void reminderFromTheThirdWrongEntry() {
        WindowFixture f;
        f.open(lockedFile(f.env, "Locked.kvx", "secret", "my cat's name"));
        PasswordPrompt* dlg = passwordPrompt();
        QVERIFY(dlg);
        // The first two wrong entries give the error, and the third and later ones give the stored
        // reminder instead, each as one new OK-only box.
        const QList<QPair<QString, QString>> expected = {
            {"Incorrect password. Please try again", "Error"},
            {"Incorrect password. Please try again", "Error"},
            {"my cat's name", "Password Reminder"},
            {"my cat's name", "Password Reminder"},
        };
        for (int i = 0; i < expected.size(); ++i) {
            enter(dlg, "wrong", false);
            QCOMPARE(PasswordAttempts, qint16(i + 1));
            QCOMPARE(f.prompt.messages.size(), i + 1);
            QCOMPARE(f.prompt.lastText(), expected[i].first);
            QCOMPARE(f.prompt.lastTitle(), expected[i].second);
            QCOMPARE(f.prompt.messages.last().buttons, PromptButtons::Ok);
            QVERIFY(entryBox(dlg)->text().isEmpty());
            QVERIFY(passwordPrompt() == dlg);
        }
        enter(dlg, "secret", true);
        QCOMPARE(f.prompt.messages.size(), expected.size());
        QVERIFY(!passwordPrompt());
        QVERIFY(f.w.isVisible());
        QCOMPARE(listed(f.w), QStringList({"Alpha", "Beta"}));
    }

    void emptyReminderGivesAnEmptyMessage() {
        WindowFixture f;
        f.open(lockedFile(f.env, "Locked.kvx", "secret"));
        PasswordPrompt* dlg = passwordPrompt();
        QVERIFY(dlg);
        // With no reminder stored, the third wrong entry still shows the Password Reminder box,
        // with empty text.
        for (int i = 0; i < 3; ++i) enter(dlg, "wrong", false);
        QCOMPARE(f.prompt.lastTitle(), QString("Password Reminder"));
        QCOMPARE(f.prompt.lastText(), QString());
        cancel(dlg);
    }

    void cancelAtStartUpOpensTheTemporaryFile() {
        WindowFixture f;
        f.open(lockedFile(f.env, "Locked.kvx", "secret"));
        QPointer<PasswordPrompt> dlg = passwordPrompt();
        QVERIFY(dlg);
        cancel(dlg);
        QVERIFY(!passwordPrompt());
        QVERIFY(!dlg || !dlg->isVisible());
        QVERIFY(f.w.isVisible());
        QVERIFY(f.list()->isVisible());
        QVERIFY(f.editor()->isVisible());
        // Cancelling at start-up loads Temp.kvx, whose single listed note is the starter title.
        QCOMPARE(f.w.document().CurrentFileName(), QString("Temp.kvx"));
        QCOMPARE(f.w.windowTitle(), QString("Kavrix - Temp.kvx"));
        QCOMPARE(listed(f.w), QStringList({"Enter Subject Title"}));
        QVERIFY(f.prompt.messages.isEmpty());
    }

    void cancelAfterOpenFileDoesNotReturnToTheFileBefore() {
        WindowFixture f;
        // An empty password, so Before.kvx opens without a prompt.
        const QString before = lockedFile(f.env, "Before.kvx", {});
        const QString locked = lockedFile(f.env, "Locked.kvx", "secret");
        f.open(before);
        QCOMPARE(f.w.document().CurrentFileName(), QString("Before.kvx"));
        // Scripts the answer of the file chooser that File > Open shows.
        f.prompt.fileNames = {locked};
        f.w.menuAction("MnuFileOpen")->trigger();
        PasswordPrompt* dlg = passwordPrompt();
        QVERIFY(dlg);
        QCOMPARE(shownFileName(dlg), QString("Locked.kvx"));
        QVERIFY(!f.w.isVisible());
        cancel(dlg);
        QVERIFY(f.w.isVisible());
        // Cancel lands on Temp.kvx, not on the file that was open before.
        QCOMPARE(f.w.document().CurrentFileName(), QString("Temp.kvx"));
        QCOMPARE(listed(f.w), QStringList({"Enter Subject Title"}));
    }

    void openFileAfterRightEntryLoadsTheChosenFile() {
        WindowFixture f;
        const QString before = lockedFile(f.env, "Before.kvx", {});
        QDir().mkpath(f.env.library());
        const QString locked = f.env.library() + "Locked.kvx";
        // A header count of 2 with one note, so the listing after a right entry is just "Only".
        writeNoteFile(locked, 2, {{"Only", "note"}}, "secret");
        f.open(before);
        f.prompt.fileNames = {locked};
        f.w.menuAction("MnuFileOpen")->trigger();
        PasswordPrompt* dlg = passwordPrompt();
        QVERIFY(dlg);
        enter(dlg, "secret", false);
        QVERIFY(f.w.isVisible());
        QCOMPARE(f.w.document().CurrentFileName(), QString("Locked.kvx"));
        QCOMPARE(listed(f.w), QStringList({"Only"}));
    }

    void mergeSourceGuardedWithoutTouchingTheMainWindow_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("right entry") << false;
        QTest::newRow("cancel") << true;
    }
    void mergeSourceGuardedWithoutTouchingTheMainWindow() {
        QFETCH(bool, cancel);
        WindowFixture f;
        const QString open = lockedFile(f.env, "Open.kvx", {});
        const QString source = lockedFile(f.env, "Source.kvx", "secret");
        f.open(open);
        int loaded = 0;
        // The callback counts its runs: once after a right entry, never after Cancel. The main
        // window stays visible and keeps Open.kvx throughout.
        MergePasswordGate(&f.w, source, [&] { ++loaded; });
        QPointer<PasswordPrompt> dlg = passwordPrompt();
        QVERIFY(dlg);
        QCOMPARE(shownFileName(dlg), QString("Source.kvx"));
        QVERIFY(f.w.isVisible());
        enter(dlg, "wrong", false);
        QCOMPARE(f.prompt.lastText(), QString("Incorrect password. Please try again"));
        // The leading :: reaches the namespace function, which the local bool `cancel` hides.
        if (cancel)
            ::cancel(dlg);
        else
            enter(dlg, "secret", false);
        QVERIFY(!passwordPrompt());
        QVERIFY(!dlg || !dlg->isVisible());
        QCOMPARE(loaded, cancel ? 0 : 1);
        QVERIFY(f.w.isVisible());
        QCOMPARE(f.w.document().CurrentFileName(), QString("Open.kvx"));
        QCOMPARE(listed(f.w), QStringList({"Alpha", "Beta"}));
    }
};

QTEST_MAIN(TestPasswordGate)
#include "tst_password_gate.moc"
