// Opening a file with a password: the prompt Password, its entries, attempts and Cancel.

#include <QDir>
#include <QPointer>
#include <QTest>

#include "app/dialogs/password_dialogs.h"
#include "app/dialogs/password_gate.h"
#include "app/document/attachment_commands.h"
#include "app/document/category_commands.h"
#include "app/document/note_document.h"
#include "app/panes/panes.h"
#include "app/settings/app_state.h"
#include "app/window/main_window.h"
#include "note_fixtures.h"
#include "scripted_prompt.h"
#include "test_env.h"
#include "test_files.h"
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
    writeNoteFile(path, count, Notes, password);
    if (!reminder.isEmpty()) writeHeaderPassword(path, password, reminder);
    return path;
}

// Sets the password as the Security dialog stores it (hashed).
void setPasswordWithDialog(MDIForm1& w, const QString& password, const QString& reminder) {
    w.menuAction("MnuOptionsPassword")->trigger();
    auto* dlg = securityDialog();
    QVERIFY(dlg);
    dlg->Text2->setText(password);
    dlg->Text3->setText(password);
    dlg->Text4->setPlainText(reminder);
    dlg->Command1->click();
}

void enter(Password* dlg, const QString& text, bool withEnterKey) {
    dlg->Text10->setText(text);
    if (withEnterKey)
        QTest::keyClick(dlg->Text10, Qt::Key_Return);
    else
        dlg->Command1->click();
}

}  // namespace

class TestPasswordGate : public QObject {
    Q_OBJECT
  private slots:
    void init() { resetState(); }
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
        TestEnv env;
        ScriptedPrompt prompt;
        const QString path = lockedFile(env, "Open.kvx", password, {}, qint16(count));
        QCOMPARE(noteRecordAt(path, 1).Title, password.trimmed());
        MDIForm1 w;
        w.load(path);
        QVERIFY(!passwordPrompt());
        QVERIFY(w.isVisible());
        QCOMPARE(mainForm()->document().CurrentFileName(), QString("Open.kvx"));
        QCOMPARE(listed(w), titles);
    }

    void promptTakesOverTheOpening() {
        TestEnv env;
        ScriptedPrompt prompt;
        const QString path = lockedFile(env, "Locked.kvx", "secret");
        PasswordAttempts = 7;
        MDIForm1 w;
        w.load(path);
        Password* dlg = passwordPrompt();
        QVERIFY(dlg);
        QVERIFY(dlg->isVisible());
        QVERIFY(!dlg->isModal());
        QVERIFY(!w.isVisible());
        QCOMPARE(dlg->Label46->text(), QString("Locked.kvx"));
        QCOMPARE(dlg->Command1->text(), QString("Submit"));
        QCOMPARE(dlg->Command2->text(), QString("Cancel"));
        QCOMPARE(dlg->Text10->echoMode(), QLineEdit::Password);
        QCOMPARE(dlg->focusWidget(), dlg->Text10);
        QCOMPARE(PasswordAttempts, qint16(0));
        QCOMPARE(mainForm()->document().NoteTable().count(), 0);
        QVERIFY(listed(w).isEmpty());
        QVERIFY(prompt.messages.isEmpty());
        // The prompt has no control box: closing it any other way leaves it open.
        dlg->close();
        QVERIFY(dlg->isVisible());
        QTest::keyClick(dlg, Qt::Key_Escape);
        QVERIFY(dlg->isVisible());
        dlg->Command2->click();
    }

    void entries_data() {
        QTest::addColumn<bool>("hashed");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("withEnterKey");
        QTest::addColumn<bool>("opens");
        for (bool hashed : {true, false}) {
            for (bool key : {false, true}) {
                const char* kind = hashed ? "hashed" : "plain";
                const char* how = key ? "Enter" : "Submit";
                QTest::addRow("%s, %s: right", kind, how) << hashed << "Open Sesame" << key << true;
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
        TestEnv env;
        ScriptedPrompt prompt;
        const QString path = lockedFile(env, "Locked.kvx", hashed ? QByteArray() : "Open Sesame");
        if (hashed) {
            MDIForm1 setter;
            setter.load(path);
            setPasswordWithDialog(setter, "Open Sesame", "hint");
        }
        resetState();
        MDIForm1 w;
        w.load(path);
        QPointer<Password> dlg = passwordPrompt();
        QVERIFY(dlg);
        enter(dlg, entry, withEnterKey);
        QCOMPARE(PasswordAttempts, qint16(1));
        if (opens) {
            QVERIFY(prompt.messages.isEmpty());
            QVERIFY(!passwordPrompt());
            QVERIFY(!dlg || !dlg->isVisible());
            QVERIFY(w.isVisible());
            QVERIFY(w.orvanes->isVisible());
            QCOMPARE(mainForm()->document().CurrentFileName(), QString("Locked.kvx"));
            QCOMPARE(listed(w), QStringList({"Alpha", "Beta"}));
            QCOMPARE(w.orvanes->findChild<QLineEdit*>("Text1")->text().trimmed(), QString("Alpha"));
            QCOMPARE(mainForm()->document().CategoryFilePath(),
                     mainForm()->document().NoteFolder() + "category.log");
        } else {
            QCOMPARE(prompt.messages.size(), 1);
            QCOMPARE(prompt.lastText(), QString("Incorrect password. Please try again"));
            QCOMPARE(prompt.lastTitle(), QString("Error"));
            QVERIFY(dlg && dlg->isVisible());
            QVERIFY(dlg->Text10->text().isEmpty());
            QVERIFY(!w.isVisible());
            QCOMPARE(mainForm()->document().NoteTable().count(), 0);
            dlg->Command2->click();
        }
    }

    void lineBreaksAreRemovedOnEnter() {
        TestEnv env;
        ScriptedPrompt prompt;
        MDIForm1 w;
        w.load(lockedFile(env, "Locked.kvx", "secret"));
        Password* dlg = passwordPrompt();
        QVERIFY(dlg);
        dlg->Text10->setText("sec\nret");
        dlg->enterPressed();
        QVERIFY(prompt.messages.isEmpty());
        QVERIFY(!passwordPrompt());
        QCOMPARE(listed(w), QStringList({"Alpha", "Beta"}));
    }

    void reminderFromTheThirdWrongEntry() {
        TestEnv env;
        ScriptedPrompt prompt;
        MDIForm1 w;
        w.load(lockedFile(env, "Locked.kvx", "secret", "my cat's name"));
        Password* dlg = passwordPrompt();
        QVERIFY(dlg);
        const QList<QPair<QString, QString>> expected = {
            {"Incorrect password. Please try again", "Error"},
            {"Incorrect password. Please try again", "Error"},
            {"my cat's name", "Password Reminder"},
            {"my cat's name", "Password Reminder"},
        };
        for (int i = 0; i < expected.size(); ++i) {
            enter(dlg, "wrong", false);
            QCOMPARE(PasswordAttempts, qint16(i + 1));
            QCOMPARE(prompt.messages.size(), i + 1);
            QCOMPARE(prompt.lastText(), expected[i].first);
            QCOMPARE(prompt.lastTitle(), expected[i].second);
            QCOMPARE(prompt.messages.last().buttons, PromptButtons::Ok);
            QVERIFY(dlg->Text10->text().isEmpty());
            QVERIFY(passwordPrompt() == dlg);
        }
        enter(dlg, "secret", true);
        QCOMPARE(prompt.messages.size(), expected.size());
        QVERIFY(!passwordPrompt());
        QVERIFY(w.isVisible());
        QCOMPARE(listed(w), QStringList({"Alpha", "Beta"}));
    }

    void emptyReminderGivesAnEmptyMessage() {
        TestEnv env;
        ScriptedPrompt prompt;
        MDIForm1 w;
        w.load(lockedFile(env, "Locked.kvx", "secret"));
        Password* dlg = passwordPrompt();
        QVERIFY(dlg);
        for (int i = 0; i < 3; ++i) enter(dlg, "wrong", false);
        QCOMPARE(prompt.lastTitle(), QString("Password Reminder"));
        QCOMPARE(prompt.lastText(), QString());
        dlg->Command2->click();
    }

    void cancelAtStartUpOpensTheTemporaryFile() {
        TestEnv env;
        ScriptedPrompt prompt;
        MDIForm1 w;
        w.load(lockedFile(env, "Locked.kvx", "secret"));
        QPointer<Password> dlg = passwordPrompt();
        QVERIFY(dlg);
        dlg->Command2->click();
        QVERIFY(!passwordPrompt());
        QVERIFY(!dlg || !dlg->isVisible());
        QVERIFY(w.isVisible());
        QVERIFY(w.f1->isVisible());
        QVERIFY(w.orvanes->isVisible());
        QCOMPARE(mainForm()->document().CurrentFileName(), QString("Temp.kvx"));
        QCOMPARE(w.windowTitle(), QString("Kavrix - Temp.kvx"));
        QCOMPARE(listed(w), QStringList({"Enter Subject Title"}));
        QVERIFY(prompt.messages.isEmpty());
    }

    void cancelAfterOpenFileDoesNotReturnToTheFileBefore() {
        TestEnv env;
        ScriptedPrompt prompt;
        const QString before = lockedFile(env, "Before.kvx", {});
        const QString locked = lockedFile(env, "Locked.kvx", "secret");
        MDIForm1 w;
        w.load(before);
        QCOMPARE(mainForm()->document().CurrentFileName(), QString("Before.kvx"));
        prompt.fileNames = {locked};
        w.menuAction("MnuFileOpen")->trigger();
        Password* dlg = passwordPrompt();
        QVERIFY(dlg);
        QCOMPARE(dlg->Label46->text(), QString("Locked.kvx"));
        QVERIFY(!w.isVisible());
        dlg->Command2->click();
        QVERIFY(w.isVisible());
        QCOMPARE(mainForm()->document().CurrentFileName(), QString("Temp.kvx"));
        QCOMPARE(listed(w), QStringList({"Enter Subject Title"}));
    }

    void openFileAfterRightEntryLoadsTheChosenFile() {
        TestEnv env;
        ScriptedPrompt prompt;
        const QString before = lockedFile(env, "Before.kvx", {});
        QDir().mkpath(env.library());
        const QString locked = env.library() + "Locked.kvx";
        writeNoteFile(locked, 2, {{"Only", "note"}}, "secret");
        MDIForm1 w;
        w.load(before);
        prompt.fileNames = {locked};
        w.menuAction("MnuFileOpen")->trigger();
        Password* dlg = passwordPrompt();
        QVERIFY(dlg);
        enter(dlg, "secret", false);
        QVERIFY(w.isVisible());
        QCOMPARE(mainForm()->document().CurrentFileName(), QString("Locked.kvx"));
        QCOMPARE(listed(w), QStringList({"Only"}));
    }

    void mergeSourceGuardedWithoutTouchingTheMainWindow_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("right entry") << false;
        QTest::newRow("cancel") << true;
    }
    void mergeSourceGuardedWithoutTouchingTheMainWindow() {
        QFETCH(bool, cancel);
        TestEnv env;
        ScriptedPrompt prompt;
        const QString open = lockedFile(env, "Open.kvx", {});
        const QString source = lockedFile(env, "Source.kvx", "secret");
        MDIForm1 w;
        w.load(open);
        int loaded = 0;
        MergePasswordGate(&w, source, [&] { ++loaded; });
        QPointer<Password> dlg = passwordPrompt();
        QVERIFY(dlg);
        QCOMPARE(dlg->Label46->text(), QString("Source.kvx"));
        QVERIFY(w.isVisible());
        enter(dlg, "wrong", false);
        QCOMPARE(prompt.lastText(), QString("Incorrect password. Please try again"));
        if (cancel)
            dlg->Command2->click();
        else
            enter(dlg, "secret", false);
        QVERIFY(!passwordPrompt());
        QVERIFY(!dlg || !dlg->isVisible());
        QCOMPARE(loaded, cancel ? 0 : 1);
        QVERIFY(w.isVisible());
        QCOMPARE(mainForm()->document().CurrentFileName(), QString("Open.kvx"));
        QCOMPARE(listed(w), QStringList({"Alpha", "Beta"}));
    }
};

QTEST_MAIN(TestPasswordGate)
#include "tst_password_gate.moc"
