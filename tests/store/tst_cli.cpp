// kavrix-cli, run as a program: its output, its messages and exit status, and that it never
// creates or changes a file.

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "cli_run.h"
#include "crash_at.h"
#include "store/codec.h"
#include "store/note_file.h"
#include "store/note_record.h"
#include "store/record_file.h"
#include "store_test_util.h"
#include "test_env.h"

using namespace kavrix;
using namespace kavrix::test;

class TestCli : public QObject {
    Q_OBJECT
  private:
    PrivateStateFolders state_;
    QTemporaryDir dir_;

    QString makeFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        writeFileBytes(path, bytes);
        return path;
    }

  private slots:
    void list_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QByteArray>("password");  // given in a password file when not empty
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("sorted by title")
            << "notes-three.kvx" << QByteArray() << QByteArray("4\tBanana\n3\tapple\n2\tcherry\n");
        QTest::newRow("all notes deleted") << "notes-no-notes.kvx" << QByteArray() << QByteArray();
        QTest::newRow("with a password")
            << "notes-password.kvx" << QByteArray("secret\n") << QByteArray("2\tPrivate\n");
    }
    void list() {
        QFETCH(QString, fixture);
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, out);
        QStringList args{"list", kavrix::test::fixture(fixture)};
        if (!password.isEmpty()) args << "--password-file" << makeFile("pw", password);
        const CliRun r = runCli(args);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, out);
    }

    void listKeepsEachNoteOnOneLine() {
        QByteArray bytes = headerBytes(3);
        bytes += packNoteRecord(note(2, "two\tparts", "b"));
        bytes += packNoteRecord(note(3, "", "untitled"));
        const CliRun r = runCli({"list", makeFile("lines.kvx", bytes)});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QByteArray("3\t\n2\ttwo parts\n"));  // the empty title first
    }

    void show_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("category, crlf body") << "2"
                                             << QByteArray(
                                                    "Title: cherry\nCategory: Fruit\n"
                                                    "Attachment folder:\n\nRed.\nSweet.\n");
        QTest::newRow("attachment folder") << "3"
                                           << QByteArray(
                                                  "Title: apple\nCategory:\n"
                                                  "Attachment folder: 2024-05-01 10.11.12"
                                                  "\n\nGreen.\n");
        QTest::newRow("multi-byte body") << "4"
                                         << "Title: Banana\nCategory:\nAttachment folder:\n\n"
                                            "Yellow " +
                                                QByteArray("\xC3\xA9").repeated(10) + "\n";
    }
    void show() {
        QFETCH(QString, record);
        QFETCH(QByteArray, out);
        const CliRun r = runCli({"show", fixture("notes-three.kvx"), record});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, out);
    }

    void failures_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");  // part of the text on stderr
        const QString three = fixture("notes-three.kvx");
        QTest::newRow("no arguments") << QStringList{} << 1 << "Usage: kavrix-cli list FILE";
        QTest::newRow("unknown command") << QStringList{"drop", three} << 1 << "Usage:";
        QTest::newRow("show without record") << QStringList{"show", three} << 1 << "Usage:";
        QTest::newRow("list, extra argument") << QStringList{"list", three, "2"} << 1 << "Usage:";
        QTest::newRow("missing file")
            << QStringList{"list", dir_.filePath("none.kvx")} << 2 << "No such file or directory";
        QTest::newRow("a folder") << QStringList{"list", dir_.path()} << 2 << "not a regular file";
        // A FIFO would make a reader wait for a writer that never comes.
        const QString fifo = dir_.filePath("fifo.kvx");
        ::mkfifo(QFile::encodeName(fifo).constData(), 0644);
        QTest::newRow("a FIFO") << QStringList{"list", fifo} << 2 << "not a regular file";
        QTest::newRow("show, a FIFO")
            << QStringList{"show", fifo, "2"} << 2 << "not a regular file";
        const QString link = dir_.filePath("link.kvx");
        QFile::link(fixture("notes-three.kvx"), link);
        QTest::newRow("a link to a note file")
            << QStringList{"list", link} << 2 << "not a regular file";
        QTest::newRow("show, missing file")
            << QStringList{"show", dir_.filePath("none.kvx"), "2"} << 2 << "No such file";
        QTest::newRow("record past the last")
            << QStringList{"show", three, "5"} << 4
            << "has no note at record 5: its notes are records 2 to 4.";
        QTest::newRow("the header record")
            << QStringList{"show", three, "1"} << 4 << "has no note at record 1";
        QTest::newRow("not a number") << QStringList{"show", three, "two"} << 1
                                      << "RECORD must be a record number, not 'two'.";
        QTest::newRow("past 16 bits")
            << QStringList{"show", three, "70000"} << 4 << "has no note at record 70000";
        QTest::newRow("file without notes")
            << QStringList{"show", fixture("notes-no-notes.kvx"), "2"} << 4 << "it has no notes.";
        QTest::newRow("not a note file")
            << QStringList{"list", fixture("notes-not-a-note-file.kvx")} << 3
            << "is damaged: its size (41 bytes) is not a whole number of 12400-byte records.";
        QTest::newRow("truncated") << QStringList{"show", fixture("notes-truncated.kvx"), "2"} << 3
                                   << "is damaged: its size (42200 bytes)";
        QTest::newRow("count beyond the records")
            << QStringList{"list", fixture("notes-count-beyond.kvx")} << 3
            << "is damaged: its header says the last record is 6, but it holds 3 records.";
    }
    void failures() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        const CliRun r = runCli(args);
        QCOMPARE(r.status, status);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
    }

    void negativeHeaderIsDamage() {
        const CliRun r = runCli({"list", makeFile("negative.kvx", headerBytes(-3))});
        QCOMPARE(r.status, 3);
        QVERIFY(r.err.contains("the last record is -3"));
    }

    // A file created but never written (header 0) opens in the program as one empty note.
    void neverWrittenFile() {
        const QString path = makeFile("new.kvx", QByteArray());
        QCOMPARE(runCli({"list", path}).out, QByteArray("2\t\n"));
        QCOMPARE(runCli({"show", path, "2"}).out,
                 QByteArray("Title:\nCategory:\nAttachment folder:\n\n"));
        QCOMPARE(fileBytes(path), QByteArray());
    }

    void neverCreatesOrChangesAFile() {
        const QString missing = dir_.filePath("never.kvx");
        runCli({"list", missing});
        runCli({"show", missing, "2"});
        QVERIFY(!QFile::exists(missing));
        const QString path = makeFile("kept.kvx", noteFileBytes(3, {"b", "a"}));
        const QByteArray before = fileBytes(path);
        QCOMPARE(runCli({"list", path}).status, 0);
        QCOMPARE(runCli({"show", path, "3"}).status, 0);
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(QDir(dir_.path()).entryList({"kept.kvx*"}), QStringList{"kept.kvx"});
    }

    // An unfinished change of the file (a crashed delete, its journal complete) is never
    // finished or undone by kavrix-cli: it reads the file as it is, says that a change is
    // pending, and leaves file and journal byte for byte; the program's next writable open undoes
    // the change.
    void neverFinishesAnUnfinishedChange_data() {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<int>("status");
        QTest::newRow("list") << QStringList{"list"} << 0;
        QTest::newRow("show") << QStringList{"show", "", "3"} << 0;
        QTest::newRow("search") << QStringList{"search", "", "note"} << 0;
        QTest::newRow("list as json") << QStringList{"--format", "json", "list"} << 0;
        // A writer refuses: the unfinished change is the program's to finish or undo.
        QTest::newRow("merge into it") << QStringList{"merge", "", "OTHER"} << 11;
    }
    void neverFinishesAnUnfinishedChange() {
        QFETCH(QStringList, command);
        QFETCH(int, status);
        if (const int other = command.indexOf("OTHER"); other >= 0)
            command[other] = makeFile("other.kvx", noteFileBytes(2, {"from elsewhere"}));
        QList<QByteArray> titles;
        for (int i = 2; i <= 40; ++i) titles << "note " + QByteArray::number(i);
        const QByteArray before = noteFileBytes(40, titles);
        const QString path = makeFile("pending.kvx", before);
        int steps = 0;
        testing::setRecordFileStepHook([&](int s) { steps = s; });
        QVERIFY(deleteNoteRecord(path, 40, 38));
        testing::setRecordFileStepHook({});
        QVERIFY(writeFileBytes(path, before));
        QVERIFY(crashAt(steps - 3, [&] { deleteNoteRecord(path, 40, 38); }));
        const QByteArray crashed = fileBytes(path);
        const QByteArray journal = fileBytes(journalPathFor(path));
        QVERIFY(crashed != before && !journal.isEmpty());

        const int at = command.indexOf("");
        if (at >= 0)
            command[at] = path;
        else
            command << path;
        const CliRun r = runCli(command);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(QFile::encodeName(path) + ": an unfinished change is pending"),
                 r.err.constData());
        QCOMPARE(fileBytes(path), crashed);
        QCOMPARE(fileBytes(journalPathFor(path)), journal);

        RecordFile f(path, RecordLength);
        QVERIFY(f.open());
        f.close();
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(runCli(command).err, QByteArray());
    }

    void help() {
        const CliRun r = runCli({"--help"});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.startsWith("Usage: kavrix-cli"));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
