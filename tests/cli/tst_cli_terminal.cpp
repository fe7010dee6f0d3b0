// kavrix-cli as a user meets it on a terminal: escape sequences hidden in a note never reach
// the terminal while a pipe still gets the note's bytes, and a file with a password shows
// nothing until the password is given, typed without echo or read from a password file or a
// pipe.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "cli_run.h"
#include "note_fixtures.h"
#include "security/password_hash.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
const QByteArray R("\xEF\xBF\xBD");  // U+FFFD
// A title that would retitle the window and clear the screen, a category that colours the
// rest of the terminal, and a body that sends the cursor back over its first line.
const QByteArray HostileTitle("\x1b]0;owned\x07Plan\x1b[2J");
const QByteArray HostileCategory("\x1b[31mWork");
// The C1 CSI is written as UTF-8: a raw 0x9B would make the file single-byte, where it is "›".
const QByteArray HostileBody(
    "line one\r\nsafe\rEVIL\ttab\xc2\x9b"
    "1A");
}  // namespace

class TestCliTerminal : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    QString hostile_, hashed_, plain_;
    QByteArray stored_;  // the hashed file's stored password

    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile f(dir_.filePath(name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
        return f.fileName();
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        hostile_ = writeNoteFile(dir_.filePath("Hostile.kvx"),
                                 {{HostileTitle, HostileBody, HostileCategory}, {"Plain", "b"}});
        const QList<FixtureNote> secret{{"Private", "Hidden body"}, {"Second", "more"}};
        stored_ = hashPassword("open sesame");
        QVERIFY(isHashedPassword(stored_));
        hashed_ = writeNoteFile(dir_.filePath("Hashed.kvx"), 3, secret, stored_);
        plain_ = writeNoteFile(dir_.filePath("Plain.kvx"), 3, secret, "secret");
    }

    // The same command on a terminal and into a pipe: the terminal gets U+FFFD for each control
    // character (line breaks and tabs of a body kept), the pipe the bytes as stored.
    void escapesStayOffTheTerminal_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("onTerminal");
        QTest::addColumn<QByteArray>("inPipe");
        const QByteArray safeTitle = R + "]0;owned" + R + "Plan" + R + "[2J";
        // Titles in byte order: ESC before "P".
        QTest::newRow("list") << QStringList{"list", hostile_} << "2\t" + safeTitle + "\n3\tPlain\n"
                              << "2\t" + HostileTitle + "\n3\tPlain\n";
        QTest::newRow("search") << QStringList{"search", hostile_, "plan"}
                                << "2\t" + safeTitle + "\n"
                                << "2\t" + HostileTitle + "\n";
        QTest::newRow("show") << QStringList{"show", hostile_, "2"}
                              << "Title: " + safeTitle + "\nCategory: " + R +
                                     "[31mWork\nAttachment folder:\n\nline one\nsafe" + R +
                                     "EVIL\ttab" + R + "1A\n"
                              << "Title: " + HostileTitle + "\nCategory: " + HostileCategory +
                                     "\nAttachment folder:\n\nline one\nsafe\rEVIL\ttab\xc2\x9b"
                                     "1A\n";
    }
    void escapesStayOffTheTerminal() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, onTerminal);
        QFETCH(QByteArray, inPipe);
        const CliRun t = runCliOnTerminal(args);
        QCOMPARE(t.status, 0);
        QCOMPARE(t.out, onTerminal);
        const CliRun p = runCli(args);
        QCOMPARE(p.status, 0);
        QCOMPARE(p.err, QByteArray());
        QCOMPARE(p.out, inPipe);
    }

    // A file name with an escape sequence is shown safely in a message on the terminal.
    void messagesOnTheTerminal() {
        const QString name = dir_.filePath(QString::fromUtf8("\x1b[2Jnone.kvx"));
        const CliRun t = runCliOnTerminal({"list", name});
        QCOMPARE(t.status, 2);
        QVERIFY2(!t.out.contains('\x1b'), t.out.constData());
        QVERIFY(t.out.contains(R + "[2Jnone.kvx"));
    }

    void passwordFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("passwordLine");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");  // the start of the message
        const QByteArray listed("2\tPrivate\n3\tSecond\n");
        QTest::newRow("hashed, right")
            << hashed_ << QByteArray("open sesame\n") << 0 << listed << QByteArray();
        QTest::newRow("hashed, no line break")
            << hashed_ << QByteArray("open sesame") << 0 << listed << QByteArray();
        QTest::newRow("hashed, CRLF and blanks around, only the first line")
            << hashed_ << QByteArray("  open sesame \r\nother\n") << 0 << listed << QByteArray();
        QTest::newRow("plain, right")
            << plain_ << QByteArray("secret\n") << 0 << listed << QByteArray();
        QTest::newRow("hashed, wrong") << hashed_ << QByteArray("open Sesame\n") << 6
                                       << QByteArray() << QByteArray("kavrix-cli: wrong password");
        QTest::newRow("hashed, the stored form itself")
            << hashed_ << stored_ << 6 << QByteArray() << QByteArray("kavrix-cli: wrong");
        QTest::newRow("plain, wrong") << plain_ << QByteArray("Secret\n") << 6 << QByteArray()
                                      << QByteArray("kavrix-cli: wrong password");
        QTest::newRow("empty password file") << plain_ << QByteArray("") << 6 << QByteArray()
                                             << QByteArray("kavrix-cli: wrong password");
        QTest::newRow("no password: the file is not read")
            << hostile_ << QByteArray("anything\n") << 0 << "2\t" + HostileTitle + "\n3\tPlain\n"
            << QByteArray();
    }
    void passwordFile() {
        QFETCH(QString, file);
        QFETCH(QByteArray, passwordLine);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const QString pw = writeFile(QStringLiteral("pw.txt"), passwordLine);
        const CliRun r = runCli({"--password-file", pw, "list", file});
        QCOMPARE(r.status, status);
        QCOMPARE(r.out, out);
        QVERIFY2(r.err.startsWith(err), r.err.constData());
        // The option may stand after the command too, and in its "=" form.
        const CliRun after = runCli({"list", file, "--password-file=" + pw});
        QCOMPARE(after.status, status);
        QCOMPARE(after.out, out);
        // Piped into standard input, the same line does the same; standard input that ends
        // without a line gives no password at all.
        const CliRun piped = runCli({"--password-file", "-", "list", file}, passwordLine);
        const bool nothing = passwordLine.isEmpty() && file != hostile_;
        QCOMPARE(piped.status, nothing ? 7 : status);
        QCOMPARE(piped.out, out);
        QVERIFY2(piped.err.startsWith(nothing ? QByteArray("kavrix-cli: ") : err),
                 piped.err.constData());
        if (nothing)
            QVERIFY2(piped.err.contains("standard input holds no line"), piped.err.constData());
    }

    // Every command stays shut without the password: nothing on stdout, a message and its own
    // exit status.
    void nothingShownWithoutThePassword_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");
        const QString missing = dir_.filePath("no-such-pw.txt");
        QTest::newRow("list, no terminal, no file")
            << QStringList{"list", hashed_} << 7
            << QByteArray("has a password: run kavrix-cli from a terminal");
        QTest::newRow("show, no terminal, no file")
            << QStringList{"show", hashed_, "2"} << 7 << QByteArray("has a password");
        QTest::newRow("search, no terminal, no file")
            << QStringList{"search", plain_, "private"} << 7 << QByteArray("has a password");
        QTest::newRow("show, record out of range")
            << QStringList{"show", hashed_, "9"} << 7 << QByteArray("has a password");
        QTest::newRow("password file missing")
            << QStringList{"--password-file", missing, "show", plain_, "2"} << 7
            << QByteArray("the password file " + missing.toUtf8() + " could not be read");
        QTest::newRow("password file a folder")
            << QStringList{"--password-file", dir_.path(), "list", plain_} << 7
            << QByteArray("could not be read");
        QTest::newRow("option without its file")
            << QStringList{"list", plain_, "--password-file"} << 1 << QByteArray("Usage:");
    }
    void nothingShownWithoutThePassword() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QByteArray, err);
        const CliRun r = runCli(args);
        QCOMPARE(r.status, status);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.contains(err), r.err.constData());
        QVERIFY(!r.err.contains("Hidden"));
    }

    // On a terminal the password is asked for and typed without echo.
    void passwordTyped_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("shown");  // after the prompt and the line break
        QTest::newRow("hashed, right")
            << hashed_ << QByteArray("open sesame\n") << 0
            << QByteArray("Title: Private\nCategory:\nAttachment folder:\n\nHidden body\n");
        QTest::newRow("plain, right, blanks around")
            << plain_ << QByteArray(" secret \n") << 0
            << QByteArray("Title: Private\nCategory:\nAttachment folder:\n\nHidden body\n");
        QTest::newRow("wrong") << hashed_ << QByteArray("sesame\n") << 6
                               << "kavrix-cli: wrong password for " + hashed_.toUtf8() + ".\n";
        QTest::newRow("end of input")
            << plain_ << QByteArray("\x04") << 6 << QByteArray("kavrix-cli: wrong password");
    }
    void passwordTyped() {
        QFETCH(QString, file);
        QFETCH(QByteArray, typed);
        QFETCH(int, status);
        QFETCH(QByteArray, shown);
        const QByteArray prompt = "Password for " + QFileInfo(file).fileName().toUtf8() + ": ";
        const CliRun r = runCliOnTerminal({"show", file, "2"}, prompt, typed);
        QCOMPARE(r.status, status);
        QVERIFY2(r.out.startsWith(prompt + '\n' + shown), r.out.constData());
        const QByteArray entry = typed.trimmed();
        if (entry.size() > 1) QVERIFY2(!r.out.contains(entry), "the password was echoed");
    }

    // --password-file - with a terminal for standard input: the password is typed there
    // without echo.
    void passwordFromStandardInputOnATerminal() {
        const CliRun r =
            runCliOnTerminal({"--password-file", "-", "list", plain_}, "Password: ", "secret\n");
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QByteArray("Password: \n2\tPrivate\n3\tSecond\n"));
    }

    // A password file wins over the terminal: nothing is asked.
    void passwordFileOnATerminal() {
        const QString pw = writeFile(QStringLiteral("pw2.txt"), "secret\n");
        const CliRun r = runCliOnTerminal({"--password-file", pw, "list", plain_});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QByteArray("2\tPrivate\n3\tSecond\n"));
    }
};

QTEST_GUILESS_MAIN(TestCliTerminal)
#include "tst_cli_terminal.moc"
