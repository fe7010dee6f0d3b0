// kavrix-cli search, run as a program: the notes it prints, its exit status and messages, and
// that it only reads (the note file, its note folder, a link list's unfinished change).

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "cli_run.h"
#include "note_fixtures.h"
#include "search_fixture.h"
#include "store/record_file.h"

using namespace kavrix::test;

namespace {
// Every path under `dir` with its size and modification time.
QStringList snapshot(const QString& dir) {
    // The Hidden and System flags let dot files and the journal be seen. Sorting removes the
    // iteration order, and the millisecond times catch a rewrite that keeps the size.
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        out << QStringLiteral("%1 %2 %3")
                   .arg(it.filePath())
                   .arg(it.fileInfo().size())
                   .arg(it.fileInfo().lastModified().toMSecsSinceEpoch());
    }
    out.sort();
    return out;
}
}  // namespace

// dir_ and file_ are set once by initTestCase and shared by every test function. The temporary
// folder is deleted with the test object.
class TestCliSearch : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    QString file_;

  private slots:
    // Records 2 to 5: "pear" (folder "f2": "Invoice.PDF", link "shop.example"), "Apple"
    // (title with a tab and a line break), "fig", "Éclair".
    void initTestCase() {
        file_ = dir_.filePath("Fruit.kvx");
        writeNoteFile(file_, {{"pear", "green", "", "f2"},
                              {"Apple\tred\r\nround", "crisp"},
                              {"fig", "dried", "Snacks"},
                              {"\xC3\x89"
                               "clair",
                               "cream"}});
        makeFolderWithFiles(dir_.filePath("Fruit Library/f2"), {"Invoice.PDF"});
        writeLinkList(dir_.filePath("Fruit Library/f2"), {{1, "https://shop.example/pears"}});
    }

    void search_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("title, letter case ignored")
            << "APPLE" << QByteArray("3\tApple red  round\n");
        // Titles in byte order, as the program lists them: "É" after "p".
        QTest::newRow("several, in title order")
            << "r"
            << QByteArray(
                   "3\tApple red  round\n4\tfig\n2\tpear\n5\t\xC3\x89"
                   "clair\n");
        QTest::newRow("category") << "snack" << QByteArray("4\tfig\n");
        // The key "5" matches record 5 by its number, though no text of that note holds a 5.
        QTest::newRow("record number") << "5"
                                       << QByteArray(
                                              "5\t\xC3\x89"
                                              "clair\n");
        QTest::newRow("only in a file name") << "invoice.pdf" << QByteArray("2\tpear\n");
        QTest::newRow("only in a link") << "SHOP.example" << QByteArray("2\tpear\n");
        QTest::newRow("beyond ASCII") << "éCLAIR"
                                      << QByteArray(
                                             "5\t\xC3\x89"
                                             "clair\n");
        // The key spans the title and the next field, so they are matched as one text with a space
        // between.
        QTest::newRow("across the join") << "fig dried" << QByteArray("4\tfig\n");
    }
    void search() {
        QFETCH(QString, key);
        QFETCH(QByteArray, out);
        const CliRun r = runCli({"search", file_, key});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.out, out);
        QCOMPARE(r.status, 0);
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("no note holds the key")
            << QStringList{"search", file_, "kiwi"} << 5 << QByteArray();
        QTest::newRow("empty key") << QStringList{"search", file_, ""} << 1
                                   << QByteArray("kavrix-cli: the search key is empty.\n");
        QTest::newRow("no key") << QStringList{"search", file_} << 1 << QByteArray("Usage:");
        QTest::newRow("missing file") << QStringList{"search", dir_.filePath("none.kvx"), "a"} << 2
                                      << QByteArray("kavrix-cli: ");
    }
    void refusals() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QByteArray, err);
        const CliRun r = runCli(args);
        QCOMPARE(r.status, status);
        QCOMPARE(r.out, QByteArray());
        // Only the start of stderr is fixed, so the path or usage text after it may change.
        QVERIFY2(r.err.startsWith(err), r.err.constData());
        // Searching a missing file must not create it.
        QVERIFY(!QFile::exists(dir_.filePath("none.kvx")));
    }

    void damagedAndEmptyFiles() {
        const QString damaged = dir_.filePath("Damaged.kvx");
        writeNoteFile(damaged, 9, {{"a", "b"}});
        QCOMPARE(runCli({"search", damaged, "a"}).status, 3);
        const QString empty = dir_.filePath("Empty.kvx");
        // An empty note file is no error: it ends like a search without a match.
        writeNoteFile(empty, 1, {});
        const CliRun r = runCli({"search", empty, "a"});
        QCOMPARE(r.status, 5);
        QCOMPARE(r.out, QByteArray());
    }

    // Nothing is created or changed, not even an unfinished change of a link list.
    void onlyReads() {
        // A journal is placed beside the link list before the snapshot, so a search that replays
        // or deletes it also fails the comparison.
        const QString journal =
            kavrix::legacyJournalPathFor(dir_.filePath("Fruit Library/f2/Links.log"));
        {
            QFile j(journal);
            QVERIFY(j.open(QIODevice::WriteOnly));
            j.write("an unfinished change");
        }
        const QStringList before = snapshot(dir_.path());
        // The first search must read the link list, because "shop" appears only there, and the
        // second finds nothing. Neither may change any path, size or time.
        QCOMPARE(runCli({"search", file_, "shop"}).out, QByteArray("2\tpear\n"));
        QCOMPARE(runCli({"search", file_, "nothing here"}).status, 5);
        QCOMPARE(snapshot(dir_.path()), before);
        // Removing the journal returns the shared folder to the state initTestCase left.
        QFile::remove(journal);
    }
};

// The program under test runs as a separate process, so no GUI application object is needed here.
QTEST_GUILESS_MAIN(TestCliSearch)
#include "tst_cli_search.moc"
