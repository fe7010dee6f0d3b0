// The password as the note document keeps it: set through the document (held to what it last
// read or wrote), checked against the header the opening read, and the writer lock asked for
// once per opening.

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include "app/document/note_document.h"
#include "note_fixtures.h"
#include "security/password_hash.h"
#include "store/note_file.h"
#include "test_env.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {

const QList<FixtureNote> Notes = {{"Beta", "second"}, {"Alpha", "first"}};

struct Doc {
    TestEnv env;
    QString path;
    NoteDocument doc;
    QSignalSpy refusals{&doc, &NoteDocument::refused};
    QSignalSpy failures{&doc, &NoteDocument::failed};
    explicit Doc(const QByteArray& password = {}, const QByteArray& reminder = {}) {
        QDir().mkpath(env.library());
        path = writeNoteFile(env.library() + "Work.kvx", 3, Notes, password);
        if (!reminder.isEmpty()) writeHeaderPassword(path, password, reminder);
    }
    // Opens the file, answering its password when it has one.
    void open(bool readOnly = false) {
        const auto r = doc.OpenNoteFile(path, "Work.kvx", readOnly);
        if (r == NoteDocument::OpenResult::Gated)
            QVERIFY(doc.finishOpening());
        else
            QCOMPARE(r, NoteDocument::OpenResult::Loaded);
    }
    NoteRecord header() const { return noteRecordAt(path, 1); }
};

}  // namespace

class TestPasswordDocument : public QObject {
    Q_OBJECT
  private slots:
    void setPasswordStoresItsHashAndTakesTheWriteAsItsOwn_data() {
        QTest::addColumn<QByteArray>("before");  // the password in the file (plain)
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("reminder");
        QTest::newRow("set") << QByteArray() << QByteArray("Tiger") << QByteArray("striped");
        QTest::newRow("replacing a plain one")
            << QByteArray("old") << QByteArray("Tiger") << QByteArray("striped");
        QTest::newRow("removed") << QByteArray("old") << QByteArray() << QByteArray();
    }
    void setPasswordStoresItsHashAndTakesTheWriteAsItsOwn() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, reminder);
        Doc d(before, "old hint");
        d.open();
        const QByteArray notesBefore = fileBytes(d.path).mid(RecordLength);
        QString error;
        QCOMPARE(d.doc.setPassword(password, reminder, &error),
                 NoteDocument::PasswordWrite::Written);
        const NoteRecord h = d.header();
        QCOMPARE(h.RecordNumber, qint16(3));
        QCOMPARE(h.Body, reminder);
        if (password.isEmpty()) {
            QVERIFY(h.Title.isEmpty());
        } else {
            QVERIFY(isHashedPassword(h.Title));
            QVERIFY(passwordMatches(h.Title, password));
        }
        QCOMPARE(d.doc.storedPassword(), h.Title);
        QCOMPARE(fileBytes(d.path).mid(RecordLength), notesBefore);
        // Its own write is no change from outside: nothing is read again, the next change goes.
        QVERIFY(!d.doc.checkOutside());
        QVERIFY(d.doc.mayChange());
        QVERIFY(d.refusals.isEmpty());
        QVERIFY(d.failures.isEmpty());
    }

    void setPasswordRefusedAsEveryChangeIs_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("said");
        QTest::newRow("changed outside") << false << "was changed outside Kavrix";
        QTest::newRow("open read-only") << true << "is open read-only";
    }
    void setPasswordRefusedAsEveryChangeIs() {
        QFETCH(bool, readOnly);
        QFETCH(QString, said);
        Doc d;
        d.open(readOnly);
        if (!readOnly) writeNoteFile(d.path, 4, Notes + QList<FixtureNote>{{"Gamma", "third"}});
        const QByteArray bytes = fileBytes(d.path);
        QCOMPARE(d.doc.setPassword("Tiger", "striped"), NoteDocument::PasswordWrite::Refused);
        QCOMPARE(fileBytes(d.path), bytes);
        QCOMPARE(d.refusals.size(), 1);
        QVERIFY2(d.refusals.last().at(0).toString().contains(said),
                 qPrintable(d.refusals.last().at(0).toString()));
        QVERIFY(d.doc.storedPassword().isEmpty());
        // A change outside was read again: the next try goes through.
        if (!readOnly) {
            QCOMPARE(d.doc.NoteTable().count(), 3);
            QCOMPARE(d.doc.setPassword("Tiger", "striped"), NoteDocument::PasswordWrite::Written);
            QCOMPARE(d.header().RecordNumber, qint16(4));
        }
    }

    // The prompt's entries are checked against the header as the opening read it (the header is
    // not read a second time); another file's entries against that file's header as it is now.
    void entriesAreCheckedAgainstTheHeaderTheOpeningRead() {
        Doc d("secret", "hint");
        QCOMPARE(d.doc.OpenNoteFile(d.path, "Work.kvx"), NoteDocument::OpenResult::Gated);
        QCOMPARE(d.doc.passwordReminder(), QByteArray("hint"));
        QVERIFY(writeHeaderPassword(d.path, "other", "other hint"));
        using Verdict = NoteDocument::PasswordCheck::Verdict;
        QCOMPARE(d.doc.checkPassword("secret").verdict, Verdict::Right);
        const NoteDocument::PasswordCheck wrong = d.doc.checkPassword("other");
        QCOMPARE(wrong.verdict, Verdict::Wrong);
        QCOMPARE(wrong.reminder, QByteArray("hint"));

        QCOMPARE(NoteDocument::checkPassword(d.path, "other").verdict, Verdict::Right);
        const NoteDocument::PasswordCheck now = NoteDocument::checkPassword(d.path, "secret");
        QCOMPARE(now.verdict, Verdict::Wrong);
        QCOMPARE(now.reminder, QByteArray("other hint"));
        const QString missing = d.env.library() + "Missing.kvx";
        const NoteDocument::PasswordCheck none = NoteDocument::checkPassword(missing, "secret");
        QCOMPARE(none.verdict, Verdict::Unreadable);
        QVERIFY(!none.error.isEmpty());
        QVERIFY(!QFile::exists(missing));
    }

    // The question asked before an opening takes the writer lock, and the opening keeps it:
    // nobody can take the file in between, and a refusal's reason is the one asked.
    void theLockAskedForIsTheOneTheOpeningKeeps() {
        Doc d;
        QVERIFY(d.doc.lockForOpening(d.path).isEmpty());
        NoteDocument other;
        const QString why = other.lockForOpening(d.path);
        QVERIFY2(why.contains("another window or program"), qPrintable(why));
        d.open();
        QVERIFY(!d.doc.readOnly());
        QVERIFY(other.whyNotWritable(d.path).contains("another window or program"));
        QCOMPARE(other.OpenNoteFile(d.path, "Work.kvx", true), NoteDocument::OpenResult::Loaded);
        QVERIFY(other.readOnly());
        QCOMPARE(other.whyReadOnly(), why);
    }

    void aLockAskedForAndNotUsedIsGivenUp() {
        Doc d;
        const QString second = writeNoteFile(d.env.library() + "Second.kvx", 3, Notes);
        QVERIFY(d.doc.lockForOpening(second).isEmpty());
        d.open();  // another file opens instead
        NoteDocument other;
        QVERIFY(other.whyNotWritable(second).isEmpty());
        QVERIFY(other.whyNotWritable(d.path).contains("another window or program"));
    }
};

QTEST_MAIN(TestPasswordDocument)
#include "tst_password_document.moc"
