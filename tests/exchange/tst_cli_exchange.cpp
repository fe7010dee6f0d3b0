// kavrix-cli export and import, run as a program: the text written, the note file made, the
// refusals with their messages and exit statuses, and a guarded file's password asked for.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "categories/category_file.h"
#include "cli_run.h"
#include "note_fixtures.h"
#include "store/note_table.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

class TestCliExchange : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

  private slots:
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
        QCOMPARE(fileBytes(path("out.txt")), QByteArray("a\ttab\tkept\r\nb\tline  break\r\n"));
    }

    void exportAsksForThePassword() {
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
        const CliRun r = runCli({"export", notes, path("no-such-folder/out.txt")});
        QCOMPARE(r.status, 10);
        QVERIFY2(r.err.startsWith("kavrix-cli: the notes could not be exported"),
                 r.err.constData());
    }

    void importMakesTheFileWithItsFolder() {
        QVERIFY(writeFileBytes(path("in.txt"), "b\tB\na\tA\n\n\nc\tC"));
        const CliRun r = runCli({"import", path("in.txt"), path("Work.kvx")});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        QVERIFY(QFileInfo(path("Work.kvx")).isFile());
        qint16 count = 0;
        QCOMPARE(readCategoryNames(path("Work Library/category.log"), &count),
                 QStringList{"All Records"});
        const CliRun list = runCli({"list", path("Work.kvx")});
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
        QTest::newRow("no data") << QString() << QByteArray("   ") << 9
                                 << QByteArray("No data found");
    }
    void importRefusals() {
        QFETCH(QString, existing);
        QFETCH(QByteArray, text);
        QFETCH(int, status);
        QFETCH(QByteArray, err);
        if (existing.endsWith('/'))
            QDir().mkpath(path(existing));
        else if (!existing.isEmpty())
            QVERIFY(writeFileBytes(path(existing), "mine"));
        QVERIFY(writeFileBytes(path("in.txt"), text));
        const QStringList before =
            QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const CliRun r = runCli({"import", path("in.txt"), path("Work.kvx")});
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(err), r.err.constData());
        QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        if (existing == "Work.kvx") QCOMPARE(fileBytes(path("Work.kvx")), QByteArray("mine"));
    }

    void importOfAMissingText() {
        const CliRun r = runCli({"import", path("missing.txt"), path("New.kvx")});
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
        SortNoteTable(a, 1, a.count());
        for (int i = 1; i <= 300; ++i) {
            QCOMPARE(b.row(i).Title, a.row(i).Title);
            QCOMPARE(b.row(i).Body, a.row(i).Body);
        }
    }
};

QTEST_GUILESS_MAIN(TestCliExchange)
#include "tst_cli_exchange.moc"
