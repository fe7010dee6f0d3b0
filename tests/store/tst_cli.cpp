// kavrix-cli, run as a program: its output, its messages and exit status, and that it never
// creates or changes a file.

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "cli_run.h"
#include "crash_at.h"
#include "store/codec.h"
#include "store/note_file.h"
#include "store/note_record.h"
#include "store/record_file.h"
#include "store/record_journal.h"
#include "store_test_util.h"
#include "test_env.h"

using namespace kavrix;
using namespace kavrix::test;

class TestCli : public QObject {
    Q_OBJECT
  private:
    // This is declared before dir_, so the private state folders and their environment exist
    // before any test runs the CLI.
    PrivateStateFolders state_;
    QTemporaryDir dir_;

    // Writes bytes to a new file in the test's temporary folder and returns its path.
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
        // stderr is checked before the exit status, so a failing run shows its message first.
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, out);
    }

    void listKeepsEachNoteOnOneLine() {
        // Header 3 with two notes, one titled with a tab and one untitled.
        QByteArray bytes = headerBytes(3);
        bytes += packNoteRecord(note(2, "two\tparts", "b"));
        bytes += packNoteRecord(note(3, "", "untitled"));
        const CliRun r = runCli({"list", makeFile("lines.kvx", bytes)});
        QCOMPARE(r.status, 0);
        // The tab in a title is printed as a blank, so each line still splits into exactly two
        // fields.
        QCOMPARE(r.out, QByteArray("3\t\n2\ttwo parts\n"));  // the empty title first
    }

    void show_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("out");
        // The output is a Title, Category and Attachment folder line, a blank line, then the body.
        // The stored CRLF comes out as "\n".
        QTest::newRow("category, crlf body") << "2"
                                             << QByteArray(
                                                    "Title: cherry\nCategory: Fruit\n"
                                                    "Attachment folder:\n\nRed.\nSweet.\n");
        QTest::newRow("attachment folder") << "3"
                                           << QByteArray(
                                                  "Title: apple\nCategory:\n"
                                                  "Attachment folder: 2024-05-01 10.11.12"
                                                  "\n\nGreen.\n");
        // Ten two-byte characters check that a UTF-8 body is printed whole.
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
        // Exit statuses: 1 for usage, 2 when the file cannot be opened as a regular file, 3 for a
        // damaged file, 4 when there is no such note.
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
        // A symbolic link is refused even though it points at a valid note file.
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
        // A failing command prints nothing on stdout, and its message must appear somewhere in
        // stderr.
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
    }

    void negativeHeaderIsDamage() {
        // A header-only file whose count is negative is damage (3).
        const CliRun r = runCli({"list", makeFile("negative.kvx", headerBytes(-3))});
        QCOMPARE(r.status, 3);
        QVERIFY(r.err.contains("the last record is -3"));
    }

    // A file created but never written (header 0) opens in the program as one empty note.
    void neverWrittenFile() {
        // A zero-byte file lists as record 2 with an empty title and is left at zero bytes.
        const QString path = makeFile("new.kvx", QByteArray());
        QCOMPARE(runCli({"list", path}).out, QByteArray("2\t\n"));
        QCOMPARE(runCli({"show", path, "2"}).out,
                 QByteArray("Title:\nCategory:\nAttachment folder:\n\n"));
        QCOMPARE(fileBytes(path), QByteArray());
    }

    // A file the program opened is never damage to kavrix-cli: a never-written file once its
    // header says 2 (with the record the store now makes, or without it as an earlier version
    // left it) lists its one empty note.
    void openedEmptyFile_data() {
        QTest::addColumn<bool>("recordMade");
        QTest::newRow("count written by the store") << true;
        QTest::newRow("count over the header alone") << false;
    }
    void openedEmptyFile() {
        QFETCH(bool, recordMade);
        const QString path = makeFile("opened.kvx", QByteArray());
        if (recordMade)
            QVERIFY(writeHeaderCount(path, 2));
        else
            QVERIFY(writeFileBytes(path, headerBytes(2)));
        // writeHeaderCount leaves two records (24800 bytes), while the header alone is one record.
        // Both files must list and take an add.
        QCOMPARE(QFileInfo(path).size(), qint64(recordMade ? 2 : 1) * RecordLength);
        for (const QStringList& command :
             {QStringList{"list", path}, QStringList{"add", path, "--title", "second"}}) {
            const CliRun r = runCli(command);
            QVERIFY2(r.status == 0, r.err.constData());
        }
        QCOMPARE(runCli({"list", path}).out, QByteArray("2\t\n3\tsecond\n"));
    }

    void neverCreatesOrChangesAFile() {
        const QString missing = dir_.filePath("never.kvx");
        // The return values are not checked: only that nothing is created.
        runCli({"list", missing});
        runCli({"show", missing, "2"});
        QVERIFY(!QFile::exists(missing));
        const QString path = makeFile("kept.kvx", noteFileBytes(3, {"b", "a"}));
        const QByteArray before = fileBytes(path);
        QCOMPARE(runCli({"list", path}).status, 0);
        QCOMPARE(runCli({"show", path, "3"}).status, 0);
        QCOMPARE(fileBytes(path), before);
        // No companion named kept.kvx-something may be left beside the file.
        QCOMPARE(QDir(dir_.path()).entryList({"kept.kvx*"}), QStringList{"kept.kvx"});
    }

    // An unfinished change of the file (a crashed delete, or a crashed append that cut a record
    // write short, so the file looks damaged; its journal complete) is never finished or undone
    // by kavrix-cli, and the file is not read half changed: every command says that a change is
    // pending (never that the file is damaged) and leaves file and journal byte for byte; the
    // program's next writable open undoes the change.
    void neverFinishesAnUnfinishedChange_data() {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<bool>("torn");
        QTest::addColumn<int>("status");
        for (const bool torn : {false, true}) {
            const char* crash = torn ? "append cut short" : "delete";
            // An empty string marks where the file's path goes, and "OTHER" is replaced by a
            // second file. Readers exit with 2 and writers with 11.
            QTest::addRow("list, %s", crash) << QStringList{"list"} << torn << 2;
            QTest::addRow("show, %s", crash) << QStringList{"show", "", "3"} << torn << 2;
            QTest::addRow("search, %s", crash) << QStringList{"search", "", "note"} << torn << 2;
            QTest::addRow("list as json, %s", crash)
                << QStringList{"--format", "json", "list"} << torn << 2;
            // A writer refuses: the unfinished change is the program's to finish or undo.
            QTest::addRow("merge into it, %s", crash)
                << QStringList{"merge", "", "OTHER"} << torn << 11;
            QTest::addRow("add, %s", crash) << QStringList{"add", "", "--title", "x"} << torn << 11;
            QTest::addRow("set, %s", crash)
                << QStringList{"set", "", "3", "--title", "x"} << torn << 11;
        }
    }
    void neverFinishesAnUnfinishedChange() {
        QFETCH(QStringList, command);
        QFETCH(bool, torn);
        QFETCH(int, status);
        if (const int other = command.indexOf("OTHER"); other >= 0)
            command[other] = makeFile("other.kvx", noteFileBytes(2, {"from elsewhere"}));
        QList<QByteArray> titles;
        // Notes 2 to 40 give a header saying 40.
        for (int i = 2; i <= 40; ++i) titles << "note " + QByteArray::number(i);
        const QByteArray before = noteFileBytes(40, titles);
        const QString path = makeFile("pending.kvx", before);
        // torn appends record 41, otherwise record 38 of 40 is deleted.
        const auto change = [&] {
            if (torn)
                appendNoteRecord(path, 40, packNoteRecord(note(41, "added")));
            else
                deleteNoteRecord(path, 40, 38);
        };
        int steps = 0;
        // A clean first run records the last disk-step number the change reaches.
        testing::setRecordFileStepHook([&](int s) { steps = s; });
        change();
        testing::setRecordFileStepHook({});
        // The last step that leaves the change pending (for an append: with a record torn).
        bool found = false;
        // Steps are tried from the last one down, and each try restores the file and removes its
        // journal, so the latest step that leaves a pending change is used. For an append the file
        // size must also not be a whole number of records.
        for (int k = steps; k >= 1 && !found; --k) {
            QVERIFY(writeFileBytes(path, before));
            QFile::remove(journalPathFor(path));
            if (!crashAt(k, change)) continue;
            found = unfinishedChangePending(path) && fileBytes(path) != before &&
                    (!torn || fileBytes(path).size() % RecordLength != 0);
        }
        QVERIFY(found);
        // The crashed file and its journal are saved to check afterwards that the CLI left both
        // byte for byte.
        const QByteArray crashed = fileBytes(path);
        const QByteArray journal = fileBytes(journalPathFor(path));

        const int at = command.indexOf("");
        // The path replaces the empty placeholder, or is appended when the command has none.
        if (at >= 0)
            command[at] = path;
        else
            command << path;
        const CliRun r = runCli(command);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(QFile::encodeName(path) + ": an unfinished change is pending"),
                 r.err.constData());
        QVERIFY2(!r.err.contains("damaged"), r.err.constData());
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(fileBytes(path), crashed);
        QCOMPARE(fileBytes(journalPathFor(path)), journal);

        // A writable open by the store undoes the change, after which the same command runs with
        // no message.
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
