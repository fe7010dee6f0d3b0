// kavrix-cli add, set and delete, run as a program from a script: the note written and read
// back, the body from a file or standard input, the record number printed, the fields not
// given kept byte for byte, and the refusals (a window holding the file, a password, a text
// that does not fit, a category the file does not list) that leave the file as it was.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <optional>
#include <thread>

#include "categories/category_file.h"
#include "cli_run.h"
#include "note_fixtures.h"
#include "store/note_file_lock.h"
#include "store/note_layout.h"
#include "store/note_record.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

class TestCliEdit : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    QString file_;
    QString path(const QString& name) const { return dir_.filePath(name); }

    // The raw bytes of record n, to see that a field not given kept its stored bytes.
    QByteArray rawRecord(int n) const {
        return fileBytes(file_).mid(qsizetype(n - 1) * RecordLength, RecordLength);
    }

  private slots:
    void init() {
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        file_ = writeNoteFile(path("Work.kvx"), {{"Beta", "two", "Home", "2024-01-01 10.00.00"},
                                                 {"Alpha", "one\r\nlines"},
                                                 {"Gamma", "three", "Travel"}});
        QDir().mkpath(path("Work Library/2024-01-01 10.00.00"));
        qint16 n = 0;
        for (const char* c : {AllRecordsName, "Home", "Travel"})
            QVERIFY(appendCategory(path("Work Library/category.log"), QByteArray(c), n));
    }

    // A note added, changed field by field, and deleted again, as list and show read it.
    void addSetDeleteRoundTrip() {
        QVERIFY(writeFileBytes(path("body.txt"), "first line\nsecond line\n"));
        const CliRun added = runCli({"add", file_, "--title", "Delta", "--body-file",
                                     path("body.txt"), "--category", "Home"});
        QCOMPARE(added.err, QByteArray());
        QCOMPARE(added.status, 0);
        QCOMPARE(added.out, QByteArray("5\n"));
        QCOMPARE(noteRecordAt(file_, 1).RecordNumber, qint16(5));
        const NoteRecord n = noteRecordAt(file_, 5);
        QCOMPARE(n.RecordNumber, qint16(5));
        QCOMPARE(n.Title, QByteArray("Delta"));
        QCOMPARE(n.Body, QByteArray("first line\r\nsecond line"));
        QCOMPARE(n.Category, QByteArray("Home"));
        QCOMPARE(n.HasAttachFolder, qint16(0));
        // show gives the body back as it was read, final line end and all.
        const CliRun shown = runCli({"show", file_, "5"});
        QVERIFY(shown.out.endsWith("\n\nfirst line\nsecond line\n"));
        QCOMPARE(runCli({"list", file_}).out,
                 QByteArray("3\tAlpha\n2\tBeta\n5\tDelta\n4\tGamma\n"));

        // The title alone: the body and category keep their stored bytes.
        const QByteArray before = rawRecord(3);
        const CliRun titled = runCli({"set", file_, "3", "--title", "  Aleph  "});
        QCOMPARE(titled.err, QByteArray());
        QCOMPARE(titled.status, 0);
        QCOMPARE(titled.out, QByteArray("3\n"));
        const QByteArray after = rawRecord(3);
        QCOMPARE(noteRecordAt(file_, 3).Title, QByteArray("Aleph"));
        QCOMPARE(after.mid(noteoff::Body), before.mid(noteoff::Body));

        // The category alone, then none.
        QCOMPARE(runCli({"set", file_, "3", "--category", "Travel"}).status, 0);
        QCOMPARE(noteRecordAt(file_, 3).Category, QByteArray("Travel"));
        QCOMPARE(runCli({"set", file_, "3", "--category", ""}).status, 0);
        QCOMPARE(noteRecordAt(file_, 3).Category, QByteArray());
        QCOMPARE(noteRecordAt(file_, 3).Body, QByteArray("one\r\nlines"));

        // Deleting record 2: the later notes move down, the count drops, the file keeps its
        // length, and the deleted note's attachment folder stays.
        const qint64 size = QFileInfo(file_).size();
        const CliRun deleted = runCli({"delete", file_, "2"});
        QCOMPARE(deleted.err, QByteArray());
        QCOMPARE(deleted.status, 0);
        QCOMPARE(deleted.out, QByteArray());
        QCOMPARE(noteRecordAt(file_, 1).RecordNumber, qint16(4));
        QCOMPARE(runCli({"list", file_}).out, QByteArray("2\tAleph\n4\tDelta\n3\tGamma\n"));
        QCOMPARE(QFileInfo(file_).size(), size);
        QVERIFY(QFileInfo(path("Work Library/2024-01-01 10.00.00")).isDir());
    }

    // The body from standard input; one final line end is no part of it, a second is.
    void bodyFromStandardInput_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("LF at the end") << QByteArray("a\nb\n") << QByteArray("a\r\nb");
        QTest::newRow("CR LF at the end") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb");
        QTest::newRow("no line end") << QByteArray("a b") << QByteArray("a b");
        QTest::newRow("blank line at the end") << QByteArray("a\n\n") << QByteArray("a\r\n");
        QTest::newRow("blanks around") << QByteArray("  a  \n") << QByteArray("a");
        QTest::newRow("nothing") << QByteArray() << QByteArray();
        QTest::newRow("12000 bytes, a line end counting two")
            << QByteArray(11997, 'x') + "\nz" << QByteArray(11997, 'x') + "\r\nz";
        QTest::newRow("UTF-8") << QByteArray("Grüße\n") << QByteArray("Grüße");
    }
    void bodyFromStandardInput() {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, stored);
        const CliRun r = runCli({"add", file_, "--title", "Piped", "--body-file", "-"}, input);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        QCOMPARE(noteRecordAt(file_, 5).Body, stored);
        const CliRun set = runCli({"set", file_, "2", "--body-file", "-"}, input);
        QCOMPARE(set.status, 0);
        QCOMPARE(noteRecordAt(file_, 2).Body, stored);
        QCOMPARE(noteRecordAt(file_, 2).Title, QByteArray("Beta"));
    }

    // As the window adds: after the last note; as the only note of a file whose notes were all
    // deleted (what a deletion left in record 2 stays out); after record 2 in a file that was
    // never written.
    void addGoesAfterTheLastNote_data() {
        QTest::addColumn<int>("headerCount");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("listed");
        QTest::newRow("notes") << 3 << QByteArray("4\n") << QByteArray("2\tA\n3\tB\n4\tNew\n");
        QTest::newRow("all deleted") << 1 << QByteArray("2\n") << QByteArray("2\tNew\n");
        QTest::newRow("never written") << 0 << QByteArray("3\n") << QByteArray("2\tA\n3\tNew\n");
    }
    void addGoesAfterTheLastNote() {
        QFETCH(int, headerCount);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, listed);
        const QString f =
            writeNoteFile(path("Few.kvx"), qint16(headerCount), {{"A", ""}, {"B", ""}});
        const CliRun r = runCli({"add", f, "--title", "New"});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.out, out);
        QCOMPARE(runCli({"list", f}).out, listed);
    }

    // With --format, add and set print the note as show does.
    void addAndSetWithFormat() {
        const CliRun r = runCli({"--format", "json", "add", file_, "--title", "Say \"hi\""});
        QCOMPARE(r.status, 0);
        const QJsonObject o = QJsonDocument::fromJson(r.out).object();
        QCOMPARE(o.value("record").toInt(), 5);
        QCOMPARE(o.value("title").toString(), QString("Say \"hi\""));
        QCOMPARE(o.value("body").toString(), QString());
        const CliRun tsv = runCli({"set", file_, "4", "--format", "tsv", "--title", "G"});
        QCOMPARE(tsv.out, QByteArray("record\ttitle\tcategory\tattachment_folder\tbody\n"
                                     "4\tG\tTravel\t\tthree\n"));
    }

    // A title of 60 bytes of UTF-8 fits whole.
    void longestTitle() {
        const QString title = QString(30, QChar(0xFC));  // ü, two bytes each
        QCOMPARE(runCli({"add", file_, "--title", title}).status, 0);
        QCOMPARE(noteRecordAt(file_, 5).Title, title.toUtf8());
    }

    // A file that holds as many notes as a note file can takes no more (a sparse file: its
    // notes are never read).
    void addToAFullFile() {
        const QString f = writeNoteFile(path("Full.kvx"), MaxLastRecord, {{"First", ""}});
        QVERIFY(QFile::resize(f, qint64(MaxLastRecord) * RecordLength));
        const CliRun r = runCli({"add", f, "--title", "One more"});
        QCOMPARE(r.status, 12);
        QVERIFY2(r.err.contains("holds as many notes as a note file can (32766), so nothing was "
                                "added."),
                 r.err.constData());
        QCOMPARE(QFileInfo(f).size(), qint64(MaxLastRecord) * RecordLength);
        QCOMPARE(noteRecordAt(f, 1).RecordNumber, MaxLastRecord);
    }

    // Refused commands leave the file (and its category list) byte for byte as they were.
    void refusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");
        const QString f = dir_.filePath("Work.kvx");
        const QString missing = dir_.filePath("none.txt");
        QTest::newRow("add without a title")
            << QStringList{"add", f, "--category", "Home"} << QByteArray() << 1
            << QByteArray("add needs the new note's title");
        QTest::newRow("set without a field")
            << QStringList{"set", f, "2"} << QByteArray() << 1 << QByteArray("set needs");
        QTest::newRow("set, record not a number")
            << QStringList{"set", f, "two", "--title", "x"} << QByteArray() << 1
            << QByteArray("RECORD must be a record number");
        QTest::newRow("set, no such record")
            << QStringList{"set", f, "5", "--title", "x"} << QByteArray() << 4
            << QByteArray("has no note at record 5: its notes are records 2 to 4.");
        QTest::newRow("delete the header") << QStringList{"delete", f, "1"} << QByteArray() << 4
                                           << QByteArray("has no note at record 1");
        QTest::newRow("--title with another command")
            << QStringList{"list", f, "--title", "x"} << QByteArray() << 1
            << QByteArray("apply to add and set only");
        QTest::newRow("--format with delete")
            << QStringList{"--format", "json", "delete", f, "2"} << QByteArray() << 1
            << QByteArray("--format applies to");
        QTest::newRow("password and body both from standard input")
            << QStringList{"--password-file", "-", "add", f, "--title", "x", "--body-file", "-"}
            << QByteArray("pw\nbody") << 1 << QByteArray("standard input (-) can give");
        QTest::newRow("title of 61 bytes")
            << QStringList{"add", f, "--title", QString(61, 'x')} << QByteArray() << 13
            << QByteArray("the title is longer than a note holds (60 bytes of UTF-8)");
        QTest::newRow("title of two lines")
            << QStringList{"set", f, "2", "--title", "one\ntwo"} << QByteArray() << 13
            << QByteArray("a title is one line");
        QTest::newRow("body of 12001 bytes")
            << QStringList{"add", f, "--title", "x", "--body-file", "-"}
            << QByteArray(11998, 'x') + "\ny" << 13
            << QByteArray("the body in standard input is longer than a note holds (12000");
        QTest::newRow("body far too long")
            << QStringList{"add", f, "--title", "x", "--body-file", "-"} << QByteArray(2 << 20, ' ')
            << 13 << QByteArray("is longer than a note holds");
        QTest::newRow("body not UTF-8")
            << QStringList{"set", f, "2", "--body-file", "-"} << QByteArray("caf\xE9") << 13
            << QByteArray("standard input is not UTF-8 text");
        QTest::newRow("body file missing")
            << QStringList{"add", f, "--title", "x", "--body-file", missing} << QByteArray() << 2
            << QByteArray(missing.toUtf8() + " could not be read");
        QTest::newRow("category not in the list")
            << QStringList{"add", f, "--title", "x", "--category", "home"} << QByteArray() << 13
            << QByteArray("home is not a category of " + f.toUtf8() +
                          ", so nothing was stored. Its categories are: All Records, Home, "
                          "Travel.");
        // A category is named alike in the list and in its notes: no longer than the list
        // holds, and never "All Records", which lists every note.
        QTest::newRow("category of 31 bytes")
            << QStringList{"set", f, "2", "--category", QString(31, 'c')} << QByteArray() << 13
            << QByteArray(
                   "the category is longer than the category list holds (30 bytes of "
                   "UTF-8), so nothing was stored.");
        QTest::newRow("category of 16 accented letters")
            << QStringList{"add", f, "--title", "x", "--category", QString(16, QChar(0xE9))}
            << QByteArray() << 13 << QByteArray("longer than the category list holds (30 bytes");
        QTest::newRow("set All Records")
            << QStringList{"set", f, "2", "--category", "All Records"} << QByteArray() << 13
            << QByteArray(
                   "\"All Records\" lists every note: it is not a category a note can "
                   "be given, so nothing was stored.");
        QTest::newRow("add All Records")
            << QStringList{"add", f, "--title", "x", "--category", " All Records "} << QByteArray()
            << 13 << QByteArray("\"All Records\" lists every note");
        QTest::newRow("file missing") << QStringList{"delete", dir_.filePath("Other.kvx"), "2"}
                                      << QByteArray() << 2 << QByteArray("Other.kvx");
    }
    void refusals() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QByteArray, err);
        const QByteArray before = fileBytes(file_);
        const QByteArray categories = fileBytes(path("Work Library/category.log"));
        const CliRun r = runCli(args, input);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(err), r.err.constData());
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(fileBytes(file_), before);
        QCOMPARE(fileBytes(path("Work Library/category.log")), categories);
        QVERIFY(!QFileInfo::exists(path("Other.kvx")));
    }

    // A file made on the format's home platform holds single-byte Windows-1252 text: the
    // commands read it as such and write into it only single bytes, never a second encoding;
    // a character it can not hold is refused, the file left as it was.
    void singleByteFile_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");  // a part of it
        QTest::addColumn<QByteArray>("err");  // a part of it
        QTest::addColumn<int>("record");      // whose stored fields are checked (0: none)
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QByteArray>("category");
        const QString f = dir_.filePath("Old.kvx");
        QTest::newRow("show") << QStringList{"show", f, "2"} << 0
                              << QByteArray("Title: Caf\xc3\xa9 cr\xc3\xa8me\n") << QByteArray()
                              << 2 << QByteArray("Caf\xe9 cr\xe8me") << QByteArray("Th\xe9");
        QTest::newRow("show, body") << QStringList{"show", f, "2"} << 0
                                    << QByteArray(
                                           "\xe2\x80\x9cQuoted\xe2\x80\x9d \xe2\x82\xac"
                                           "5\n")
                                    << QByteArray() << 0 << QByteArray() << QByteArray();
        QTest::newRow("list") << QStringList{"list", f} << 0
                              << QByteArray("2\tCaf\xc3\xa9 cr\xc3\xa8me\n") << QByteArray() << 0
                              << QByteArray() << QByteArray();
        QTest::newRow("search") << QStringList{"search", f, "CAF\xc3\x89"} << 0
                                << QByteArray("2\tCaf\xc3\xa9 cr\xc3\xa8me\n") << QByteArray() << 0
                                << QByteArray() << QByteArray();
        QTest::newRow("search the body")
            << QStringList{"search", f,
                           "\xe2\x82\xac"
                           "5"}
            << 0 << QByteArray("2\t") << QByteArray() << 0 << QByteArray() << QByteArray();
        QTest::newRow("set a title")
            << QStringList{"set", f, "3", "--title", "\xc3\x89t\xc3\xa9"} << 0 << QByteArray("3\n")
            << QByteArray() << 3 << QByteArray("\xc9t\xe9") << QByteArray();
        QTest::newRow("set a category")
            << QStringList{"set", f, "3", "--category", "Th\xc3\xa9"} << 0 << QByteArray("3\n")
            << QByteArray() << 3 << QByteArray("Plain") << QByteArray("Th\xe9");
        QTest::newRow("add") << QStringList{"add", f, "--title", "Cr\xc3\xa8me \xe2\x82\xac"} << 0
                             << QByteArray("4\n") << QByteArray() << 4
                             << QByteArray("Cr\xe8me \x80") << QByteArray();
        // Sixty characters fill a single-byte title: its width is 60 bytes of its encoding.
        QTest::newRow("add, sixty accented letters")
            << QStringList{"add", f, "--title", QString(60, QChar(0xE9))} << 0 << QByteArray("4\n")
            << QByteArray() << 4 << QByteArray(60, '\xe9') << QByteArray();
        QTest::newRow("add, sixty-one accented letters")
            << QStringList{"add", f, "--title", QString(61, QChar(0xE9))} << 13 << QByteArray()
            << QByteArray("(60 characters of Windows-1252)") << 0 << QByteArray() << QByteArray();
        QTest::newRow("set, a character it can not hold")
            << QStringList{"set", f, "2", "--title",
                           "\xc5\x81\xc3\xb3"
                           "d\xc5\xba"}
            << 13 << QByteArray()
            << QByteArray("which can not hold \xc5\x81\xc5\xba, so nothing was stored") << 0
            << QByteArray() << QByteArray();
        QTest::newRow("add, a character it can not hold")
            << QStringList{"add", f, "--title", "\xe6\x97\xa5"} << 13 << QByteArray()
            << QByteArray("which can not hold \xe6\x97\xa5") << 0 << QByteArray() << QByteArray();
    }
    void singleByteFile() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QFETCH(int, record);
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, category);
        const QString f = writeNoteFile(path("Old.kvx"), {{"Caf\xe9 cr\xe8me",
                                                           "\x93Quoted\x94 \x80"
                                                           "5",
                                                           "Th\xe9"},
                                                          {"Plain", "ASCII only"}});
        QDir().mkpath(path("Old Library"));
        qint16 n = 0;
        // A list made there too: its names are single bytes.
        for (const char* c : {AllRecordsName, "Th\xe9"})
            QVERIFY(appendCategory(path("Old Library/category.log"), QByteArray(c), n));
        const QByteArray before = fileBytes(f);
        const CliRun r = runCli(args);
        QVERIFY2(r.status == status, r.err.constData());
        QVERIFY2(r.out.contains(out), r.out.constData());
        QVERIFY2(r.err.contains(err), r.err.constData());
        if (status != 0 || args.first() == "show" || args.first() == "list" ||
            args.first() == "search")
            QCOMPARE(fileBytes(f), before);
        if (record == 0) return;
        // The stored bytes, the shift undone: single bytes only.
        const QByteArray raw = fileBytes(f).mid(qsizetype(record - 1) * RecordLength, RecordLength);
        const auto stored = [&raw](int offset, int width) {
            QByteArray t = raw.mid(offset, width);
            for (char& c : t) c = char(static_cast<unsigned char>(c) - 7);
            while (t.endsWith(char(' ' - 7))) t.chop(1);
            return t;
        };
        QCOMPARE(stored(noteoff::Title, TitleWidth), title);
        QCOMPARE(stored(noteoff::Category, CategoryWidth), category);
    }

    // One writer per file: while a window has the file open for changes, add, set and delete
    // are refused with their own exit status and a message that says so.
    void refusedWhileAWindowHasTheFile_data() {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("add") << QStringList{"add", "--title", "x"};
        QTest::newRow("set") << QStringList{"set", "2", "--title", "x"};
        QTest::newRow("delete") << QStringList{"delete", "2"};
    }
    void refusedWhileAWindowHasTheFile() {
        QFETCH(QStringList, command);
        QStringList args = command;
        args.insert(1, file_);
        const QByteArray before = fileBytes(file_);
        {
            std::optional<NoteFileLock> window = NoteFileLock::acquireExclusive(file_);
            QVERIFY(window);
            const CliRun r = runCli(args);
            QCOMPARE(r.status, 11);
            QCOMPARE(r.err, "kavrix-cli: " + QFile::encodeName(file_) +
                                " is open for changes in a Kavrix window, so nothing was " +
                                (command[0] == "add"   ? "added"
                                 : command[0] == "set" ? "changed"
                                                       : "deleted") +
                                ". Close it there and run the command again.\n");
            QCOMPARE(r.out, QByteArray());
            QCOMPARE(fileBytes(file_), before);
        }
        QCOMPARE(runCli(args).status, 0);
    }

    // Two commands that change one file wait for each other: the second waits for the first
    // one's change (a few seconds at most) instead of being refused, and a refusal names what
    // holds the file.
    void aCommandWaitsForAnotherCommand_data() {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("says");
        QTest::newRow("another command, for a moment") << "command" << 600 << 0 << QByteArray();
        QTest::newRow("another command, too long")
            << "command" << 8000 << 11
            << QByteArray(
                   " is being changed by another kavrix-cli command, which did not "
                   "finish within 5 seconds, so nothing was added. Please run the "
                   "command again.\n");
        QTest::newRow("a window") << "window" << 1500 << 11
                                  << QByteArray(
                                         " is open for changes in a Kavrix window, so "
                                         "nothing was added. Close it there and run the "
                                         "command again.\n");
    }
    void aCommandWaitsForAnotherCommand() {
        QFETCH(QString, holder);
        QFETCH(int, heldMs);
        QFETCH(int, status);
        QFETCH(QByteArray, says);
        const QByteArray before = fileBytes(file_);
        std::optional<NoteFileLock> held = NoteFileLock::acquireExclusive(
            file_, nullptr,
            holder == "window" ? NoteFileLock::Holder::Window : NoteFileLock::Holder::Command);
        QVERIFY(held);
        std::thread letGo([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(heldMs));
            held.reset();
        });
        const CliRun r = runCli({"add", file_, "--title", "waited"});
        letGo.join();
        QCOMPARE(r.status, status);
        if (status == 0) {
            QCOMPARE(r.err, QByteArray());
            QCOMPARE(r.out, QByteArray("5\n"));
        } else {
            QCOMPARE(r.err, "kavrix-cli: " + QFile::encodeName(file_) + says);
            QCOMPARE(fileBytes(file_), before);
        }
    }

    // Two scripts that add notes to one file at the same time: every add lands.
    void parallelAddsAllLand() {
        constexpr int Each = 12;
        const QString loop = QStringLiteral(
                                 "for i in $(seq %1); do \"$0\" add \"$1\" --title \"$2 $i\" "
                                 ">/dev/null || exit $?; done")
                                 .arg(Each);
        QProcess a, b;
        a.start("sh", {"-c", loop, QStringLiteral(KAVRIX_CLI), file_, "a"});
        b.start("sh", {"-c", loop, QStringLiteral(KAVRIX_CLI), file_, "b"});
        QVERIFY(a.waitForFinished(120000));
        QVERIFY(b.waitForFinished(120000));
        QVERIFY2(a.exitCode() == 0, a.readAllStandardError().constData());
        QVERIFY2(b.exitCode() == 0, b.readAllStandardError().constData());
        QCOMPARE(noteRecordAt(file_, 1).RecordNumber, qint16(4 + 2 * Each));
        QCOMPARE(QFileInfo(file_).size() % RecordLength, qint64(0));
    }

    // A guarded file is changed only with its password, which may come from standard input.
    void guardedFile_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::newRow("no password") << QStringList() << QByteArray() << 7;
        QTest::newRow("piped, wrong")
            << QStringList{"--password-file", "-"} << QByteArray("Secret\n") << 6;
        QTest::newRow("piped, nothing") << QStringList{"--password-file", "-"} << QByteArray() << 7;
        QTest::newRow("piped, right")
            << QStringList{"--password-file", "-"} << QByteArray("secret\n") << 0;
    }
    void guardedFile() {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        const QString f = writeNoteFile(path("Guarded.kvx"), 2, {{"Private", "x"}}, "secret");
        const QByteArray before = fileBytes(f);
        for (const QStringList& command :
             {QStringList{"add", f, "--title", "New"}, QStringList{"set", f, "2", "--title", "New"},
              QStringList{"delete", f, "2"}}) {
            QVERIFY(writeFileBytes(f, before));
            const CliRun r = runCli(options + command, input);
            QCOMPARE(r.status, status);
            if (status != 0) QCOMPARE(fileBytes(f), before);
        }
        if (status == 0) QCOMPARE(noteRecordAt(f, 1).Title, QByteArray("secret"));
    }
};

QTEST_GUILESS_MAIN(TestCliEdit)
#include "tst_cli_edit.moc"
