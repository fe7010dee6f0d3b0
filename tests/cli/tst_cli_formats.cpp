// kavrix-cli's command line as a shell user meets it: --help and --version, unknown options,
// a record that is not a number, --format tsv and json read back by a parser, and a failed
// write to standard output reported instead of passing for success.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "cli_run.h"
#include "kavrix_version.h"
#include "note_fixtures.h"

using namespace kavrix::test;

namespace {
// Titles, categories and bodies that a careless writer would let break its format: quotes,
// backslashes, tabs, line breaks, control characters, non-ASCII text and a lone bad byte.
const QByteArray QuoteTitle("Say \"hi\" \\ there");
// In TSV the tab in this title must come out as the two characters backslash and t, or it would
// split the field (see the "tab\\there" row).
const QByteArray TabTitle("tab\there");
// Used as record 2's body: JSON turns its CRLF into a single LF, TSV writes the line break and tab
// as \n and \t escapes, and into a pipe the ESC and DEL bytes pass through as stored.
const QByteArray ControlBody("line one\r\nline two\ttabbed\x1b[2J\x7f end");
// Serves as title, body and category of record 4; its leading "G" sorts it first by bytes, and the
// raw U+2028 bytes must never appear in JSON output.
const QByteArray Umlauts("Grüße \xE2\x80\xA8 ok");  // with U+2028
// A file's text is UTF-8 or, when any of it is not, single-byte Windows-1252 as a whole: the
// fixture's notes are UTF-8 (single-byte files have tests of their own).
const QByteArray BadByte("bad \xC3\xBF byte");
}  // namespace

// Each slot runs the built kavrix-cli through the cli_run helpers against the single note file
// written in initTestCase, and checks exit status, standard output and standard error as bytes.
class TestCliFormats : public QObject {
    Q_OBJECT
  private:
    // Holds the fixture note file and the paths out.pdf and out.txt, which the usage-error rows
    // name but must never cause to be created.
    QTemporaryDir dir_;
    // Set in initTestCase, which QtTest runs before any _data function, so every data row that
    // names notes_ already sees the real path.
    QString notes_;

    // On a parse error the returned document is null and the offending output is logged, so the
    // caller's isArray or isObject check is what fails the test.
    static QJsonDocument parse(const QByteArray& out) {
        QJsonParseError e;
        const QJsonDocument d = QJsonDocument::fromJson(out, &e);
        if (e.error != QJsonParseError::NoError)
            qWarning("JSON error %s in:\n%s", qPrintable(e.errorString()), out.constData());
        return d;
    }

  private slots:
    // The five fixture entries become records 2 to 6 in the order listed; only record 2 carries an
    // attachment folder, and record 6 has an empty body.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // Records 2..6; title order (by bytes): "Grüße…", "Say…", "bad…", "plain", "tab…".
        notes_ = writeNoteFile(dir_.filePath("Formats.kvx"),
                               {{QuoteTitle, ControlBody, "Work", "2024-05-01 10.11.12"},
                                {TabTitle, "b", "Home\tOffice"},
                                {Umlauts, Umlauts, Umlauts},
                                {BadByte, BadByte},
                                {"plain", ""}});
    }

    // Help rows give only the first line of usage because the full text is long; version rows give
    // the whole expected output.
    void versionAndHelp_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("out");  // the start of standard output
        QTest::newRow("--version")
            << QStringList{"--version"} << QByteArray("kavrix-cli " KAVRIX_VERSION "\n");
        QTest::newRow("-v") << QStringList{"-v"} << QByteArray("kavrix-cli " KAVRIX_VERSION "\n");
        QTest::newRow("--help") << QStringList{"--help"}
                                << QByteArray("Usage: kavrix-cli list FILE\n");
        // The help option is honoured even after a command and its file, with the same output as
        // --help.
        QTest::newRow("-h after a command")
            << QStringList{"list", notes_, "-h"} << QByteArray("Usage: kavrix-cli list FILE\n");
    }
    // Success here means status 0 and nothing on standard error, for the help and version options
    // wherever they stand.
    void versionAndHelp() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, out);
        const CliRun r = runCli(args);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.startsWith(out), r.out.constData());
        QCOMPARE(r.err, QByteArray());
        // True only for the two version rows, which must print exactly one line and nothing more.
        if (args.first() != "--help" && args.last() != "-h") QCOMPARE(r.out, out);
    }

    // Every row is a usage error: status 1, empty standard output, and a specific first line on
    // standard error.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");  // the first line on standard error
        QTest::newRow("unknown long option") << QStringList{"--bogus", "list", notes_}
                                             << QByteArray("kavrix-cli: Unknown option 'bogus'.");
        QTest::newRow("unknown short option")
            << QStringList{"list", notes_, "-x"} << QByteArray("kavrix-cli: Unknown option 'x'.");
        QTest::newRow("show, record not a number")
            << QStringList{"show", notes_, "abc"}
            << QByteArray("kavrix-cli: RECORD must be a record number, not 'abc'.");
        // A leading sign is rejected even though "+2" would convert to an integer, so RECORD takes
        // digits only.
        QTest::newRow("show, record with a sign")
            << QStringList{"show", notes_, "+2"}
            << QByteArray("kavrix-cli: RECORD must be a record number, not '+2'.");
        QTest::newRow("pdf, record not a number")
            << QStringList{"pdf", notes_, "2x", dir_.filePath("out.pdf")}
            << QByteArray("kavrix-cli: RECORD must be a record number, not '2x'.");
        QTest::newRow("unknown format")
            << QStringList{"--format", "xml", "list", notes_}
            << QByteArray("kavrix-cli: unknown format 'xml': use text, tsv or json.");
        QTest::newRow("format without its value")
            << QStringList{"list", notes_, "--format"}
            << QByteArray("kavrix-cli: Missing value after '--format'.");
        // export takes its own format names, so a list format such as json is refused there.
        QTest::newRow("format for export")
            << QStringList{"--format", "json", "export", notes_, dir_.filePath("out.txt")}
            << QByteArray("kavrix-cli: unknown export format 'json': use tab, markdown or html.");
        // pdf accepts no --format at all, and the message names the commands that do.
        QTest::newRow("format for pdf")
            << QStringList{"--format", "json", "pdf", notes_, "2", dir_.filePath("out.pdf")}
            << QByteArray(
                   "kavrix-cli: --format applies to list, search, show, add, set and export only.");
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        const CliRun r = runCli(args);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.out, QByteArray());
        // left(-1) returns the whole array, so a message with no line break is still compared in
        // full.
        QCOMPARE(r.err.left(r.err.indexOf('\n')), message);
        QVERIFY(r.err.contains("Try 'kavrix-cli --help'"));
        // Argument checking must fail before any output file is opened, so neither target path may
        // exist.
        QVERIFY(!QFile::exists(dir_.filePath("out.pdf")));
        QVERIFY(!QFile::exists(dir_.filePath("out.txt")));
    }

    // "--" ends the options: a key that begins with a dash is searched for.
    void keyAfterDoubleDash() {
        // After "--", "-x" is taken as the search key, not an option; nothing matches, which gives
        // status 5 with a silent standard error.
        const CliRun r = runCli({"search", "--", notes_, "-x"});
        QCOMPARE(r.status, 5);
        QCOMPARE(r.err, QByteArray());
        // The same empty search in JSON is an empty array, and "--" may also stand after the file.
        QCOMPARE(runCli({"--format", "json", "search", notes_, "--", "-x"}).out,
                 QByteArray("[]\n"));
    }

    // Records come in byte order of titles, 4, 2, 5, 6, 3; the search for "e" drops record 6,
    // whose title "plain" has no e.
    void jsonList_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QList<int>>("records");
        QTest::newRow("list") << QStringList{"list", "--format", "json", notes_}
                              << QList<int>{4, 2, 5, 6, 3};
        QTest::newRow("list, --format=json")
            << QStringList{"--format=json", "list", notes_} << QList<int>{4, 2, 5, 6, 3};
        QTest::newRow("search") << QStringList{"--format", "json", "search", notes_, "e"}
                                << QList<int>{4, 2, 5, 3};
    }
    // The array order must match the expected record list exactly; then each object is checked for
    // its fields.
    void jsonList() {
        QFETCH(QStringList, args);
        QFETCH(QList<int>, records);
        const CliRun r = runCli(args);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QByteArray());
        const QJsonDocument d = parse(r.out);
        QVERIFY(d.isArray());
        const QJsonArray a = d.array();
        QList<int> got;
        for (const QJsonValue& v : a) got << v.toObject().value("record").toInt();
        QCOMPARE(got, records);
        for (const QJsonValue& v : a) {
            const QJsonObject o = v.toObject();
            // QJsonObject::keys() is sorted, so this requires exactly these four keys; a list
            // entry carries no body.
            QCOMPARE(o.keys(), (QStringList{"attachment_folder", "category", "record", "title"}));
            switch (o.value("record").toInt()) {
                case 2:
                    QCOMPARE(o.value("title").toString(), QString::fromUtf8(QuoteTitle));
                    QCOMPARE(o.value("category").toString(), QString("Work"));
                    QCOMPARE(o.value("attachment_folder").toString(),
                             QString("2024-05-01 10.11.12"));
                    break;
                case 3:
                    QCOMPARE(o.value("title").toString(), QString::fromUtf8(TabTitle));
                    QCOMPARE(o.value("category").toString(), QString("Home\tOffice"));
                    break;
                case 4:
                    QCOMPARE(o.value("title").toString(), QString::fromUtf8(Umlauts));
                    QCOMPARE(o.value("category").toString(), QString::fromUtf8(Umlauts));
                    break;
                case 5:
                    // Written as a UTF-8 literal, this is the same byte sequence as BadByte, so
                    // the title must read back unchanged.
                    QCOMPARE(o.value("title").toString(), QString::fromUtf8("bad \u00FF byte"));
                    break;
            }
        }
    }

    // The body column is what the body must parse to, with CRLF already reduced to LF.
    void jsonShow_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::newRow("line breaks and controls")
            << "2" << QString::fromUtf8(QuoteTitle)
            << QString::fromUtf8("line one\nline two\ttabbed\x1b[2J\x7f end");
        QTest::newRow("non-ASCII")
            << "4" << QString::fromUtf8(Umlauts) << QString::fromUtf8(Umlauts);
        // An empty body must still be present as an empty string.
        QTest::newRow("empty body") << "6"
                                    << "plain"
                                    << "";
    }
    void jsonShow() {
        QFETCH(QString, record);
        QFETCH(QString, title);
        QFETCH(QString, body);
        const CliRun r = runCli({"show", notes_, record, "--format", "json"});
        QCOMPARE(r.status, 0);
        // Control characters and separators never reach the output raw.
        for (const char c : r.out)
            QVERIFY2((uchar(c) >= 0x20 && uchar(c) != 0x7f) || c == '\n', r.out.constData());
        // JSON allows U+2028 raw in a string, yet the output must still escape it.
        QVERIFY(!r.out.contains("\xE2\x80\xA8"));
        const QJsonDocument d = parse(r.out);
        QVERIFY(d.isObject());
        const QJsonObject o = d.object();
        QCOMPARE(o.value("record").toInt(), record.toInt());
        QCOMPARE(o.value("title").toString(), title);
        QCOMPARE(o.value("body").toString(), body);
        // Both keys exist even for record 6, which has no category or attachment folder.
        QVERIFY(o.contains("category"));
        QVERIFY(o.contains("attachment_folder"));
    }

    // Expected TSV doubles each backslash, writes tab and line break as \t and \n, leaves empty
    // fields empty, and keeps ESC and DEL raw when piped.
    void tsv_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("out");
        const QByteArray header("record\ttitle\tcategory\tattachment_folder");
        QTest::newRow("list") << QStringList{"--format", "tsv", "list", notes_}
                              << header + "\n4\t" + Umlauts + "\t" + Umlauts + "\t\n" +
                                     "2\tSay \"hi\" \\\\ there\tWork\t2024-05-01 10.11.12\n" +
                                     "5\t" + BadByte + "\t\t\n" + "6\tplain\t\t\n" +
                                     "3\ttab\\there\tHome\\tOffice\t\n";
        // Even with no matches the header line is printed.
        QTest::newRow("search, nothing found")
            << QStringList{"--format", "tsv", "search", notes_, "zzz"} << header + "\n";
        QTest::newRow("show") << QStringList{"--format", "tsv", "show", notes_, "2"}
                              << header + "\tbody\n" +
                                     "2\tSay \"hi\" \\\\ there\tWork\t2024-05-01 10.11.12\t"
                                     "line one\\nline two\\ttabbed\x1b[2J\x7f end\n";
        // The expected bytes are captured here by running list with no --format, so both runs must
        // agree.
        QTest::newRow("text stays the default")
            << QStringList{"--format", "text", "list", notes_} << runCli({"list", notes_}).out;
    }
    void tsv() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, out);
        const CliRun r = runCli(args);
        QCOMPARE(r.out, out);
        // Every line has as many fields as the header.
        const QList<QByteArray> lines = r.out.chopped(1).split('\n');
        // The first line is the header, so for show the body column adds one tab to the header and
        // to the record line alike.
        for (const QByteArray& line : lines) QCOMPARE(line.count('\t'), lines.first().count('\t'));
    }

    // On a terminal, TSV and JSON carry no control character either.
    void formatsOnATerminal() {
        // On a terminal the TSV writer replaces ESC with the U+FFFD bytes instead of passing it
        // through as in a pipe.
        const CliRun t = runCliOnTerminal({"--format", "tsv", "show", notes_, "2"});
        QCOMPARE(t.status, 0);
        QVERIFY2(!t.out.contains('\x1b'), t.out.constData());
        QVERIFY(t.out.contains("tabbed\xEF\xBF\xBD[2J"));
        const CliRun j = runCliOnTerminal({"--format", "json", "show", notes_, "2"});
        QCOMPARE(j.status, 0);
        QVERIFY(!j.out.contains('\x1b'));
        QVERIFY(j.out.contains("tabbed\\u001b[2J\\u007f end"));
    }

    // A full disk: the output is lost, so the command fails and says so.
    void writeErrorReported_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("list") << QStringList{"list", notes_};
        QTest::newRow("show json") << QStringList{"--format", "json", "show", notes_, "2"};
        // Help output goes through the same write check as command output.
        QTest::newRow("help") << QStringList{"--help"};
    }
    void writeErrorReported() {
        QFETCH(QStringList, args);
        // Every write to /dev/full fails with ENOSPC; the test is skipped where that device does
        // not exist.
        if (!QFile::exists("/dev/full")) QSKIP("no /dev/full");
        QProcess p;
        p.setStandardOutputFile("/dev/full");
        p.start(QStringLiteral(KAVRIX_CLI), args);
        // Waits up to 30 seconds, so a hang fails the test instead of blocking it.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        // Status 10 is kept for a failed write of the output, separate from the usage and password
        // statuses.
        QCOMPARE(p.exitCode(), 10);
        QCOMPARE(p.readAllStandardError(),
                 QByteArray("kavrix-cli: could not write the output: No space left on device.\n"));
    }
};

// Builds main on QCoreApplication, with no GUI needed to start processes.
QTEST_GUILESS_MAIN(TestCliFormats)
#include "tst_cli_formats.moc"
