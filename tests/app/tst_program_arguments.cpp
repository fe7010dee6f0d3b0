// The kavrix command line: --help and --version print and end without touching the user's
// files, unknown options and a second file are refused, and a relative note file is taken from
// the folder the program was started in.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/settings/command_line.h"
#include "kavrix_version.h"
#include "test_env.h"

using namespace kavrix;
using Action = ProgramArguments::Action;

// Two kinds of check: ParseProgramArguments and ResolveCommandLineFile are called directly with a
// start folder passed in, while programEndsAtOnce and versionWriteErrorReported start the built
// program as a separate process and inspect its exit code, output and the home folder it ran in.
class TestProgramArguments : public QObject {
    Q_OBJECT
  private:
    // QTemporaryDir removes this folder when the test object goes. It is passed as the start
    // folder, so relative names resolve against it and not against the test process's own working
    // directory.
    QTemporaryDir start_;  // the folder the program is started in

  private slots:
    void initTestCase() {
        QVERIFY(start_.isValid());
        // Opening with WriteOnly creates an empty here.kvx; its existence is what makes the bare
        // name "here.kvx" resolve into the start folder, while "Work.kvx", absent, stays bare.
        QFile f(start_.filePath("here.kvx"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(QDir(start_.path()).mkdir("sub"));
    }

    // A bare name is resolved only when the file is present in the start folder. A name with a
    // folder part ("sub/", "./", "..") is resolved against it even when nothing is there, and is
    // cleaned, so "sub/../here.kvx" gives "@/here.kvx".
    void resolve_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("resolved");  // "@" stands for the start folder
        QTest::newRow("none") << ""
                              << "";
        QTest::newRow("absolute") << "/data/notes/Work.kvx"
                                  << "/data/notes/Work.kvx";
        QTest::newRow("bare name, in the start folder") << "here.kvx"
                                                        << "@/here.kvx";
        QTest::newRow("bare name, not there: looked for in Documents") << "Work.kvx"
                                                                       << "Work.kvx";
        QTest::newRow("relative folder") << "sub/rel.kvx"
                                         << "@/sub/rel.kvx";
        QTest::newRow("dot slash, not there") << "./new.kvx"
                                              << "@/new.kvx";
        QTest::newRow("parent folder") << "sub/../here.kvx"
                                       << "@/here.kvx";
        QTest::newRow("upper-case extension, there") << "sub/My.KVX"
                                                     << "@/sub/My.KVX";
    }
    void resolve() {
        QFETCH(QString, argument);
        QFETCH(QString, resolved);
        // The temporary folder's path differs on every run, so the expected value is built here:
        // "@/here.kvx" becomes "<start>/here.kvx".
        resolved.replace("@", start_.path());
        QCOMPARE(ResolveCommandLineFile(argument, start_.path()), resolved);
    }

    // The action is stored as an int and compared as an int in parse. For Run rows fileOrText is
    // the whole file; for the others it is a prefix of the printed text.
    void parse_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("fileOrText");  // Run: the file; else the start of the text
        QTest::newRow("nothing") << QStringList{} << int(Action::Run) << "";
        QTest::newRow("a file") << QStringList{"/n/Work.kvx"} << int(Action::Run) << "/n/Work.kvx";
        QTest::newRow("--help") << QStringList{"--help"} << int(Action::Help) << "Usage: kavrix ";
        // Help wins even when a file comes first, so "x.kvx" is neither opened nor reported.
        QTest::newRow("-h with a file")
            << QStringList{"x.kvx", "-h"} << int(Action::Help) << "Usage: kavrix ";
        QTest::newRow("--version")
            << QStringList{"--version"} << int(Action::Version) << "kavrix " KAVRIX_VERSION "\n";
        QTest::newRow("-v") << QStringList{"-v"} << int(Action::Version)
                            << "kavrix " KAVRIX_VERSION "\n";
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << int(Action::Error) << "kavrix: Unknown option 'bogus'.\n";
        QTest::newRow("unknown single-dash option")
            << QStringList{"-x", "a.kvx"} << int(Action::Error) << "kavrix: Unknown option 'x'.\n";
        QTest::newRow("two files") << QStringList{"a.kvx", "b.kvx"} << int(Action::Error)
                                   << "kavrix: only one note file can be opened at a time.\n";
        // "--" ends option parsing, so a name beginning with a dash is taken as the file.
        QTest::newRow("a file that begins with a dash, after --")
            << QStringList{"--", "/n/-x.kvx"} << int(Action::Run) << "/n/-x.kvx";
        // The toolkit's options take a value ("offscreen", "fusion"). Those values must not be
        // counted as files, or the two-file error would be given instead of Run.
        QTest::newRow("the toolkit's options are left to it")
            << QStringList{"-platform", "offscreen", "-style", "fusion", "-reverse", "/n/a.kvx"}
            << int(Action::Run) << "/n/a.kvx";
    }
    void parse() {
        QFETCH(QStringList, args);
        QFETCH(int, action);
        QFETCH(QString, fileOrText);
        // "kavrix" is prepended as the program name, the way the real argument list begins.
        const ProgramArguments p =
            ParseProgramArguments(QStringList{"kavrix"} + args, start_.path());
        QCOMPARE(int(p.action), action);
        if (p.action == Action::Run) {
            QCOMPARE(p.file, fileOrText);
        } else {
            QVERIFY2(p.text.startsWith(fileOrText), qPrintable(p.text));
        }
        // Every error text, whatever its first line, ends with the same hint to run --help.
        if (p.action == Action::Error)
            QVERIFY(p.text.endsWith("Try 'kavrix --help' for more information.\n"));
    }

    // The real program: these need no display and leave no trace in the user's folders.
    void programEndsAtOnce_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");  // the first line
        QTest::newRow("--version") << QStringList{"--version"} << 0
                                   << QByteArray("kavrix " KAVRIX_VERSION "\n") << QByteArray();
        QTest::newRow("--help") << QStringList{"--help"} << 0
                                << QByteArray("Usage: kavrix [OPTION]... [FILE.kvx]\n")
                                << QByteArray();
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << QByteArray()
                                        << QByteArray("kavrix: Unknown option 'bogus'.");
        QTest::newRow("two files") << QStringList{"a.kvx", "b.kvx"} << 1 << QByteArray()
                                   << QByteArray("kavrix: only one note file");
    }
    void programEndsAtOnce() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        test::TestEnv env;
        QVERIFY(env.isValid());
        // The home folder's entries, hidden ones included, are listed before the run so that
        // anything the program creates shows up as a difference afterwards.
        const QStringList before =
            QDir(env.home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        // No display at all: the program must not need one for these.
        e.remove("DISPLAY");
        e.remove("WAYLAND_DISPLAY");
        e.remove("QT_QPA_PLATFORM");
        p.setProcessEnvironment(e);
        p.setWorkingDirectory(env.home());
        p.start(QStringLiteral(KAVRIX_PROGRAM), args);
        // The run is waited on for 30 seconds at most; a program that hangs fails here.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), status);
        const QByteArray gotOut = p.readAllStandardOutput();
        const QByteArray gotErr = p.readAllStandardError();
        // The usage text runs on past its first line, so for --help only its start is compared;
        // the version output is compared whole.
        if (args.first() == "--help")
            QVERIFY2(gotOut.startsWith(out), gotOut.constData());
        else
            QCOMPARE(gotOut, out);
        // Only the first err.size() bytes of standard error are compared, since err holds just the
        // first line or its start.
        QCOMPARE(gotErr.left(err.size()), err);
        // Nothing was created: no settings, no library, no note file named after the option.
        QCOMPARE(QDir(env.home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 before);
        QVERIFY(!QFile::exists(env.settingsFile()));
        QVERIFY(!QFile::exists(env.library()));
        QVERIFY(QDir(env.documents()).isEmpty());
    }

    // --version into a full disk: the text did not arrive, so it is not a success.
    void versionWriteErrorReported() {
        // Writes to /dev/full fail because the device reports that no space is left, so the
        // version text cannot be written; the test is skipped where the device is absent.
        if (!QFile::exists("/dev/full")) QSKIP("no /dev/full");
        QProcess p;
        p.setStandardOutputFile("/dev/full");
        p.start(QStringLiteral(KAVRIX_PROGRAM), {"--version"});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        // The failed write turns --version into exit code 1, with the message on standard error,
        // which is still read normally.
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(p.readAllStandardError(),
                 QByteArray("kavrix: could not write to standard output\n"));
    }
};

// The GUI-less main builds no QApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestProgramArguments)
#include "tst_program_arguments.moc"
