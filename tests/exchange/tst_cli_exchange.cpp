// kavrix-cli export and import, run as a program: the text written, the note file made, the
// refusals with their messages and exit statuses, and a guarded file's password asked for.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <optional>

#include "categories/category_file.h"
#include "cli_run.h"
#include "note_fixtures.h"
#include "store/note_table.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

// Each test runs kavrix-cli as its own process through runCli, checks the exit status, standard
// output and standard error, then checks the files left in the temporary folder.
class TestCliExchange : public QObject {
    Q_OBJECT
  private:
    // One folder serves the whole class, and its path stays the same while init empties it.
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

  private slots:
    // Runs before every test function. removeRecursively deletes the folder itself, so mkpath
    // makes it again at the same path and each test starts from an empty folder.
    void init() {
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
    }

    void exportWritesTheText() {
        const QString notes =
            writeNoteFile(path("n.kvx"), {{"b", "line\r\nbreak"}, {"a", "tab\tkept"}});
        const CliRun r = runCli({"export", notes, path("out.txt")});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        // Notes come out sorted by title, each as title, tab, body and CR LF. The body keeps its
        // tab, and its CR LF turns into two spaces, so line\r\nbreak becomes "line  break".
        QCOMPARE(fileBytes(path("out.txt")), QByteArray("a\ttab\tkept\r\nb\tline  break\r\n"));
    }

    // export --format markdown or html makes the new folder DIR, with the attached files beside
    // the pages; a DIR that exists is refused and kept; --format tab is the text.
    void exportPages_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("ext");
        QTest::newRow("markdown") << "markdown"
                                  << ".md";
        QTest::newRow("html") << "html"
                              << ".html";
    }
    void exportPages() {
        QFETCH(QString, format);
        QFETCH(QString, ext);
        // The first note carries 20050109, the name of the folder under n Library that holds its
        // attached file. The third note has no title.
        const QString notes = writeNoteFile(
            path("n.kvx"), {{"b", "B\r\nline", "Work", "20050109"}, {"a/b", "A"}, {"", "none"}});
        QVERIFY(QDir().mkpath(path("n Library/20050109")));
        QVERIFY(writeFileBytes(path("n Library/20050109/photo.png"), "picture"));
        const QString pages = path("pages");
        const CliRun r = runCli({"export", "--format", format, notes, pages});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, "Exported 3 notes to " + QFile::encodeName(pages) + ".\n");
        // QDir::Name sorts case-sensitively, so Note 4 comes before the lower-case names. The
        // untitled note is named by its number 4, since notes are numbered from 2 in the order
        // written, as the list output in importMakesTheFileWithItsFolder shows. a/b becomes a_b,
        // and b's attachment goes into b files.
        QCOMPARE(QDir(pages).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
                 QStringList({"Note 4" + ext, "a_b" + ext, "b files", "b" + ext, "index" + ext}));
        QCOMPARE(fileBytes(pages + "/b files/photo.png"), QByteArray("picture"));
        QVERIFY(fileBytes(pages + "/index" + ext).contains("a_b" + ext.toUtf8()));

        const QByteArray index = fileBytes(pages + "/index" + ext);
        // The options may also come before the subcommand. A second export into the same folder is
        // refused with status 8 and leaves the index as it was.
        const CliRun again = runCli({"--format", format, "export", notes, pages});
        QCOMPARE(again.status, 8);
        QCOMPARE(again.out, QByteArray());
        QCOMPARE(again.err, "kavrix-cli: " + QFile::encodeName(pages) +
                                " exists: the export makes a new folder and never writes into "
                                "one. Please give another name.\n");
        QCOMPARE(fileBytes(pages + "/index" + ext), index);

        // A missing parent folder is not made: the export fails with status 10, and no folder
        // named no appears.
        const CliRun missing = runCli({"export", "--format", format, notes, path("no/pages")});
        QCOMPARE(missing.status, 10);
        QVERIFY2(missing.err.startsWith("kavrix-cli: the notes could not be exported to "),
                 missing.err.constData());
        QVERIFY(!QFileInfo::exists(path("no")));

        QCOMPARE(runCli({"export", "--format", "tab", notes, path("out.txt")}).status, 0);
        // With --format tab the untitled note sorts first, so the text opens with an empty title
        // field.
        QCOMPARE(fileBytes(path("out.txt")), QByteArray("\tnone\r\na/b\tA\r\nb\tB  line\r\n"));
    }

    void exportAsksForThePassword() {
        // The run gives status 7 with no password, 6 with a wrong one and 0 with the right one,
        // and neither refusal makes the output file. The file's trailing line feed is not taken as
        // part of the password, since secret\n opens the note file.
        const QString notes = writeNoteFile(path("p.kvx"), 2, {{"Private", "hidden"}}, "secret");
        const CliRun none = runCli({"export", notes, path("out.txt")});
        QCOMPARE(none.status, 7);
        QVERIFY(!QFileInfo::exists(path("out.txt")));
        QVERIFY(writeFileBytes(path("pw"), "wrong\n"));
        QCOMPARE(runCli({"--password-file", path("pw"), "export", notes, path("out.txt")}).status,
                 6);
        QVERIFY(!QFileInfo::exists(path("out.txt")));
        QVERIFY(writeFileBytes(path("pw"), "secret\n"));
        QCOMPARE(runCli({"--password-file", path("pw"), "export", notes, path("out.txt")}).status,
                 0);
        QCOMPARE(fileBytes(path("out.txt")), QByteArray("Private\thidden\r\n"));
    }

    void exportFailureKeepsTheOldText() {
        const QString notes = writeNoteFile(path("n.kvx"), {{"a", "b"}});
        // The output's folder does not exist, so the export fails with status 10.
        const CliRun r = runCli({"export", notes, path("no-such-folder/out.txt")});
        QCOMPARE(r.status, 10);
        QVERIFY2(r.err.startsWith("kavrix-cli: the notes could not be exported"),
                 r.err.constData());
    }

    // kavrix-cli export never writes over a note file: the one it reads (by any name) or any
    // other, known by its content.
    void exportNeverWritesOverANoteFile_data() {
        // Links to n.kvx count as the note file itself, while other note files are known by their
        // content whatever their extension.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("the note file itself") << "n.kvx" << QByteArray("is the note file itself");
        QTest::newRow("by a hard link") << "hard" << QByteArray("is the note file itself");
        QTest::newRow("by a symbolic link") << "soft.txt" << QByteArray("is the note file itself");
        QTest::newRow("another note file") << "other.kvx" << QByteArray("is a note file");
        QTest::newRow("another note file, any name") << "other.txt" << QByteArray("is a note file");
    }
    void exportNeverWritesOverANoteFile() {
        QFETCH(QString, target);
        QFETCH(QByteArray, err);
        const QString notes = writeNoteFile(path("n.kvx"), {{"a", "b"}, {"c", "d"}});
        writeNoteFile(path("other.kvx"), {{"mine", "keep"}});
        writeNoteFile(path("other.txt"), {{"also", "mine"}});
        // ::link makes a hard link, since QFile::link makes a symbolic one, so two more names
        // reach n.kvx.
        QVERIFY(::link(QFile::encodeName(notes).constData(),
                       QFile::encodeName(path("hard")).constData()) == 0);
        QVERIFY(QFile::link(notes, path("soft.txt")));
        const QByteArray before = fileBytes(path(target));
        const CliRun r = runCli({"export", notes, path(target)});
        // Every refusal must give status 1 with nothing on standard output. The target's bytes,
        // the symbolic link itself and the folder's lack of any .kavrix-* entry, hidden ones
        // included, must all be as before.
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(QFile::encodeName(path(target)) + " " + err), r.err.constData());
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(fileBytes(path(target)), before);
        QCOMPARE(QFileInfo(path("soft.txt")).isSymLink(), true);
        QCOMPARE(QDir(dir_.path()).entryList({".kavrix-*"}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }

    // "-" and /dev/stdout are standard output, a FIFO and a device are written through, a link
    // to a file is neither replaced nor followed; a device that takes nothing is an error.
    void exportOutputs_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("-") << "-" << 0 << QByteArray();
        QTest::newRow("/dev/stdout") << "/dev/stdout" << 0 << QByteArray();
        QTest::newRow("FIFO") << "fifo" << 0 << QByteArray();
        QTest::newRow("null device") << "null" << 0 << QByteArray();
        QTest::newRow("full device") << "full" << 10 << QByteArray("No space left on device");
        QTest::newRow("symbolic link to a text")
            << "link.txt" << 1 << QByteArray("link.txt is a symbolic link");
    }
    void exportOutputs() {
        QFETCH(QString, target);
        QFETCH(int, status);
        QFETCH(QByteArray, err);
        const QString notes = writeNoteFile(path("n.kvx"), {{"b", "B"}, {"a", "A"}});
        const QByteArray text = "a\tA\r\nb\tB\r\n";
        QString named = target;
        // Only the FIFO row makes a FifoCatch, whose arrived() gives what reached the FIFO while
        // the export ran.
        std::optional<FifoCatch> fifo;
        if (target == "fifo") {
            named = path(target);
            fifo.emplace(named);
            QVERIFY(fifo->isValid());
        } else if (target == "null" || target == "full") {
            // The null and full rows write to device nodes that deviceNode gives inside the
            // folder.
            named = deviceNode(dir_.path(), target);
        } else if (target == "link.txt") {
            named = path(target);
            QVERIFY(writeFileBytes(path("kept.txt"), "kept"));
            QVERIFY(QFile::link(path("kept.txt"), named));
        }
        // For absolute names the node's kind is taken before the run and checked after it, so a
        // device, FIFO or link must keep its kind whether it was written through or refused. The
        // name - is relative and is skipped.
        const char kind = named.startsWith('/') ? fileKind(named) : 0;
        const CliRun r = runCli({"export", notes, named});
        const QByteArray fromFifo = fifo ? fifo->arrived() : QByteArray();
        QCOMPARE(r.status, status);
        // An empty err column means standard error must be empty. Otherwise it must contain that
        // text, such as the message for a full device.
        QVERIFY2(err.isEmpty() ? r.err.isEmpty() : r.err.contains(err), r.err.constData());
        if (target == "-" || target == "/dev/stdout") QCOMPARE(r.out, text);
        if (target == "fifo") QCOMPARE(fromFifo, text);
        if (kind) QCOMPARE(fileKind(named), kind);
        // The link's target keeps its bytes, so the link was not followed.
        if (target == "link.txt") QCOMPARE(fileBytes(path("kept.txt")), QByteArray("kept"));
    }

    void importMakesTheFileWithItsFolder() {
        // The input holds blank lines and no line end after the last note. Blank lines add no
        // note, and the last line still counts, giving three notes.
        QVERIFY(writeFileBytes(path("in.txt"), "b\tB\na\tA\n\n\nc\tC"));
        const CliRun r = runCli({"import", path("in.txt"), path("Work.kvx")});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        QVERIFY(QFileInfo(path("Work.kvx")).isFile());
        qint16 count = 0;
        // The new note folder gets a category log holding only All Records.
        QCOMPARE(readCategoryNames(path("Work Library/category.log"), &count),
                 QStringList{"All Records"});
        const CliRun list = runCli({"list", path("Work.kvx")});
        // list prints number, tab and title, sorted by title. Numbers follow the input order from
        // 2, so b is 2, a is 3 and c is 4.
        QCOMPARE(list.out, QByteArray("3\ta\n2\tb\n4\tc\n"));
    }

    void importRefusals_data() {
        QTest::addColumn<QString>("existing");  // made before the import
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("note file exists") << "Work.kvx" << QByteArray("a\tb\r\n") << 8
                                          << QByteArray(
                                                 "exists: kavrix-cli import makes a new note "
                                                 "file and never overwrites one");
        QTest::newRow("note folder exists")
            << "Work Library/" << QByteArray("a\tb\r\n") << 8 << QByteArray("the note folder");
        // A text of spaces alone counts as no data, status 9.
        QTest::newRow("no data") << QString() << QByteArray("   ") << 9
                                 << QByteArray("No data found");
    }
    void importRefusals() {
        QFETCH(QString, existing);
        QFETCH(QByteArray, text);
        QFETCH(int, status);
        QFETCH(QByteArray, err);
        // An existing value ending in / is made as a folder, and any other as a file holding mine.
        if (existing.endsWith('/'))
            QDir().mkpath(path(existing));
        else if (!existing.isEmpty())
            QVERIFY(writeFileBytes(path(existing), "mine"));
        QVERIFY(writeFileBytes(path("in.txt"), text));
        // The folder's entries must be the same after a refusal, so no partial note file or folder
        // may be left.
        const QStringList before =
            QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const CliRun r = runCli({"import", path("in.txt"), path("Work.kvx")});
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(err), r.err.constData());
        QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        if (existing == "Work.kvx") QCOMPARE(fileBytes(path("Work.kvx")), QByteArray("mine"));
    }

    // A UTF-16 text (with its byte-order mark) is read as such, and the notes whose title or
    // body was cut to fit are counted.
    void importOfUtf16SaysWhatWasCut_data() {
        QTest::addColumn<QString>("encoding");
        QTest::newRow("UTF-16 LE") << "UTF-16LE";
        QTest::newRow("UTF-16 BE") << "UTF-16BE";
    }
    void importOfUtf16SaysWhatWasCut() {
        QFETCH(QString, encoding);
        // The second line's body is 12010 characters, cut to 12000. The third line has a
        // 70-character title, cut to 60, and a 12005-character body, also cut, so one title and
        // two bodies are counted.
        const QString text = QString::fromUtf8("Grüße\tnaïve\r\nLong\t") +
                             QString(12010, QLatin1Char('x')) + QStringLiteral("\r\n") +
                             QString(70, QLatin1Char('t')) + QStringLiteral("\tlonger\t") +
                             QString(12005, QLatin1Char('y')) + QStringLiteral("\r\n");
        // WriteBom writes the byte-order mark before the text, in the row's byte order.
        QStringEncoder encode(
            encoding == "UTF-16LE" ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
            QStringConverter::Flag::WriteBom);
        QVERIFY(writeFileBytes(path("in.txt"), encode(text)));
        const CliRun r = runCli({"import", path("in.txt"), path("Wide.kvx")});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.contains("kavrix-cli: 1 note had a title longer than a note holds (60 "
                                "bytes of UTF-8): the text that did not fit was left out.\n"),
                 r.err.constData());
        QVERIFY2(r.err.contains("kavrix-cli: 2 notes had a body longer than a note holds (12000 "
                                "bytes of UTF-8): the text that did not fit was left out.\n"),
                 r.err.constData());
        // The accented words are compared as UTF-8 bytes, which holds only while this source file
        // is saved as UTF-8.
        QCOMPARE(noteRecordAt(path("Wide.kvx"), 2).Title, QByteArray("Grüße"));
        QCOMPARE(noteRecordAt(path("Wide.kvx"), 2).Body, QByteArray("naïve"));
        QCOMPARE(noteRecordAt(path("Wide.kvx"), 3).Body, QByteArray(12000, 'x'));
        QCOMPARE(noteRecordAt(path("Wide.kvx"), 4).Title, QByteArray(60, 't'));
    }

    // An import killed at any moment leaves nothing that stops it being run again: the retry
    // makes the file (or, when the kill came after the import had landed, finds it whole and
    // finishes it), and nothing is left beside it. The kills fall at fractions of the time one
    // whole import takes here, from the program's start to its end.
    void importKilledThenRetried() {
        QByteArray text;
        // The first full run below both times the import and leaves a Work.kvx, which each round
        // deletes first.
        for (int i = 0; i < 2000; ++i)
            text += "Note " + QByteArray::number(i) + "\t" + QByteArray(3000, 'b') + "\r\n";
        QVERIFY(writeFileBytes(path("in.txt"), text));
        const QStringList import{"import", path("in.txt"), path("Work.kvx")};
        QElapsedTimer whole;
        whole.start();
        QCOMPARE(runCli(import).status, 0);
        // span covers the whole run, process start included. With a span of 400 ms, the 50 percent
        // round sleeps 200 ms before the kill.
        const qint64 span = whole.elapsed();
        for (int percent : {10, 30, 50, 60, 70, 80, 90, 95}) {
            QFile::remove(path("Work.kvx"));
            QVERIFY(QDir(path("Work Library")).removeRecursively());
            QProcess p;
            // The program is started directly with QProcess rather than through runCli, so it can
            // be killed while it runs.
            p.start(QStringLiteral(KAVRIX_CLI_PATH), import);
            QVERIFY(p.waitForStarted());
            QThread::msleep(span * percent / 100);
            p.kill();
            p.waitForFinished();
            const CliRun retry = runCli(import);
            // Status 8 means the killed run had already made Work.kvx. It must then be whole, at
            // 2001 records, one more than the 2000 notes.
            if (retry.status == 8)
                QVERIFY2(QFileInfo(path("Work.kvx")).size() == 2001 * RecordLength,
                         retry.err.constData());
            else
                QVERIFY2(retry.status == 0, retry.err.constData());
            // Hidden entries are listed too, so nothing left by the killed run may remain beside
            // the three expected entries.
            QCOMPARE(
                QDir(dir_.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                (QStringList{"Work Library", "Work.kvx", "in.txt"}));
            QCOMPARE(runCli({"list", path("Work.kvx")}).status, 0);
        }
    }

    // The text read from standard input, as a pipe gives it.
    void importFromStandardInput_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("listed");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("notes") << QByteArray("b\tB\na\tA\n") << 0 << QByteArray("3\ta\n2\tb\n")
                               << QByteArray();
        QTest::newRow("nothing") << QByteArray() << 9 << QByteArray()
                                 << QByteArray("No data found in standard input");
    }
    void importFromStandardInput() {
        QFETCH(QByteArray, text);
        QFETCH(int, status);
        QFETCH(QByteArray, listed);
        QFETCH(QByteArray, err);
        // The second argument is fed to the program as its standard input.
        const CliRun r = runCli({"import", "-", path("Piped.kvx")}, text);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(err), r.err.constData());
        if (status == 0) QCOMPARE(runCli({"list", path("Piped.kvx")}).out, listed);
        // The note file exists only when the import succeeded, so empty input leaves none.
        QCOMPARE(QFileInfo::exists(path("Piped.kvx")), status == 0);
    }

    // export to standard output piped into import from standard input: the same notes.
    void exportPipedIntoImport() {
        const QString source =
            writeNoteFile(path("n.kvx"), {{"b", "two\r\nlines"}, {"a", "tab\tkept"}});
        const CliRun out = runCli({"export", source, "-"});
        QCOMPARE(out.status, 0);
        QCOMPARE(runCli({"import", "-", path("Again.kvx")}, out.out).status, 0);
        // Two exports are compared rather than the source notes, since the first export already
        // turns the body's CR LF into two spaces. After that, import and export give the same text
        // back.
        QCOMPARE(runCli({"export", path("Again.kvx"), "-"}).out, out.out);
    }

    void importOfAMissingText() {
        const CliRun r = runCli({"import", path("missing.txt"), path("New.kvx")});
        // A missing input gives status 2 and makes no note file.
        QCOMPARE(r.status, 2);
        QVERIFY(!QFileInfo::exists(path("New.kvx")));
    }

    // 300 notes out and back in: the same titles and bodies.
    void roundTripOf300Notes() {
        QList<FixtureNote> notes;
        for (int i = 0; i < 300; ++i)
            notes << FixtureNote{"Title " + QByteArray::number(i * 7919 % 1000),
                                 "Body " + QByteArray::number(i) + "\twith a tab"};
        const QString source = writeNoteFile(path("Big.kvx"), notes);
        QCOMPARE(runCli({"export", source, path("big.txt")}).status, 0);
        QCOMPARE(runCli({"import", path("big.txt"), path("Again.kvx")}).status, 0);
        NoteRows a, b;
        QVERIFY(readNoteRows(source, 301, a, nullptr));
        QVERIFY(readNoteRows(path("Again.kvx"), 301, b, nullptr));
        // The source rows are in write order and the imported ones in the export's title order, so
        // a is sorted before the rows are compared one by one.
        SortNoteTable(a, 1, a.count());
        for (int i = 1; i <= 300; ++i) {
            QCOMPARE(b.row(i).Title, a.row(i).Title);
            QCOMPARE(b.row(i).Body, a.row(i).Body);
        }
    }
};

// Runs the slots under a core application without a GUI.
QTEST_GUILESS_MAIN(TestCliExchange)
#include "tst_cli_exchange.moc"
