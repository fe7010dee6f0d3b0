// The attachment texts kept from one search to the next: whatever changes in the note folder
// between two searches (a folder added, removed, renamed or swapped, a file attached, removed
// or renamed, a link added, changed or removed) shows in the second search, and an unchanged
// folder is not listed again.

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <chrono>
#include <functional>

#include "attachments/link_list.h"
#include "search/attachment_texts.h"
#include "search/note_search.h"
#include "search/search_matcher.h"
#include "search_fixture.h"
#include "store/note_table.h"
#include "store/record_journal.h"

using namespace kavrix;
using namespace kavrix::test;
using namespace std::chrono_literals;

namespace {

NoteRow note(qint16 record, QByteArray title, QByteArray folder) {
    NoteRow r;
    r.Record = record;
    r.Title = std::move(title);
    r.AttachFolder = std::move(folder);
    r.HasAttachFolder = 1;
    return r;
}

// Notes 1, 2 and 3 name the folders A, B and C; C is missing at first, and "Spare" (named by
// no note) waits beside them.
struct NoteFolder {
    QTemporaryDir dir;
    QString notes = dir.path() + "/Work Library/";
    NoteRows table;

    NoteFolder() {
        makeFolderWithFiles(notes + "A", {"alpha-file.txt"});
        writeLinkList(notes + "A", {{1, "https://link-one.example"}});
        makeFolderWithFiles(notes + "B", {"beta-file.txt"});
        makeFolderWithFiles(notes + "Spare", {"spare-file.txt"});
        table.rows.push_back(note(2, "one", "A"));
        table.rows.push_back(note(3, "two", "B"));
        table.rows.push_back(note(4, "three", "C"));
    }
    QString path(const QString& name) const { return notes + name; }
};

QList<int> search(const NoteRows& table, const QByteArray& key, AttachmentFolderTexts& texts) {
    QList<int> rows;
    for (const FilterRow& f :
         searchNoteTable(table, table.count(), SearchMatcher(key), &texts).rows)
        rows << f.NoteRow;
    return rows;
}

// Waits until the file system's clock has moved on from the time of the last change in
// `folder`, so that a change made now gets other times than those the search saw.
void waitForClockStep(const QString& folder) {
    const QByteArray probe = QFile::encodeName(folder + "/.clock-probe");
    const auto touched = [&probe] {
        QFile f(QFile::decodeName(probe));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write("x");
        f.close();
        struct stat st {};
        ::stat(probe.constData(), &st);
        return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    };
    const qint64 first = touched();
    for (int i = 0; i < 5000 && touched() == first; ++i) QThread::msleep(1);
    QFile::remove(QFile::decodeName(probe));
}

}  // namespace

class TestKeptAttachmentTexts : public QObject {
    Q_OBJECT
  private slots:
    void init() { AttachmentFolderTexts::forgetKept(); }
    void cleanup() {
        AttachmentFolderTexts::setSettleTime(3s);
        AttachmentFolderTexts::forgetKept();
    }

    void changeShowsInTheNextSearch_data() {
        QTest::addColumn<std::function<void(const NoteFolder&)>>("change");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QList<int>>("found");
        QTest::addColumn<int>("listed");  // folders listed again by the second search

        using Change = std::function<void(const NoteFolder&)>;
        const auto rename = [](const NoteFolder& f, const QString& from, const QString& to) {
            QVERIFY(QDir().rename(f.path(from), f.path(to)));
        };
        QTest::newRow("nothing changed")
            << Change([](const NoteFolder&) {}) << QByteArray("alpha") << QList<int>{1} << 0;
        QTest::newRow("file attached")
            << Change([](const NoteFolder& f) { makeFolderWithFiles(f.path("A"), {"new.pdf"}); })
            << QByteArray("new.pdf") << QList<int>{1} << 1;
        QTest::newRow("file removed") << Change([](const NoteFolder& f) {
            QVERIFY(QFile::remove(f.path("A/alpha-file.txt")));
        }) << QByteArray("alpha") << QList<int>{}
                                      << 1;
        QTest::newRow("file renamed") << Change([](const NoteFolder& f) {
            QVERIFY(QFile::rename(f.path("B/beta-file.txt"), f.path("B/gamma.txt")));
        }) << QByteArray("gamma") << QList<int>{2}
                                      << 1;
        QTest::newRow("folder added")
            << Change([](const NoteFolder& f) { makeFolderWithFiles(f.path("C"), {"c-file.txt"}); })
            << QByteArray("c-file") << QList<int>{3} << 1;
        QTest::newRow("folder removed")
            << Change([](const NoteFolder& f) { QVERIFY(QDir(f.path("B")).removeRecursively()); })
            << QByteArray("beta") << QList<int>{} << 0;
        QTest::newRow("folder renamed away")
            << Change([rename](const NoteFolder& f) { rename(f, "A", "A-old"); })
            << QByteArray("alpha") << QList<int>{} << 0;
        QTest::newRow("folder renamed into place")
            << Change([rename](const NoteFolder& f) { rename(f, "Spare", "C"); })
            << QByteArray("spare") << QList<int>{3} << 1;
        QTest::newRow("folders swapped") << Change([rename](const NoteFolder& f) {
            rename(f, "A", "T");
            rename(f, "B", "A");
            rename(f, "T", "B");
        }) << QByteArray("beta") << QList<int>{1}
                                         << 2;
        QTest::newRow("link added") << Change([](const NoteFolder& f) {
            QVERIFY(appendLink(f.path("A/Links.log"), EmailLinkKind, "new@link.example") > 0);
        }) << QByteArray("new@link") << QList<int>{1}
                                    << 1;
        // The list rewritten in place at the same size: only its times tell.
        QTest::newRow("link changed in place") << Change([](const NoteFolder& f) {
            writeLinkList(f.path("A"), {{1, "https://link-two.example"}});
        }) << QByteArray("link-two") << QList<int>{1}
                                               << 1;
        QTest::newRow("link list removed")
            << Change([](const NoteFolder& f) { QVERIFY(QFile::remove(f.path("A/Links.log"))); })
            << QByteArray("link-one") << QList<int>{} << 1;
        QTest::newRow("folder replaced by a symbolic link") << Change([](const NoteFolder& f) {
            QVERIFY(QDir(f.path("B")).removeRecursively());
            QVERIFY(QFile::link(f.path("Spare"), f.path("B")));
        }) << QByteArray("spare") << QList<int>{} << 0;
    }
    void changeShowsInTheNextSearch() {
        QFETCH(std::function<void(const NoteFolder&)>, change);
        QFETCH(QByteArray, key);
        QFETCH(QList<int>, found);
        QFETCH(int, listed);
        // Every folder kept at once: the test waits for the clock instead.
        AttachmentFolderTexts::setSettleTime(-1h);
        const NoteFolder f;
        {
            AttachmentFolderTexts first(f.notes);
            QCOMPARE(search(f.table, "no such text", first), QList<int>{});
            QCOMPARE(first.foldersListed(), 2);
        }
        waitForClockStep(f.notes);
        change(f);
        if (QTest::currentTestFailed()) return;
        AttachmentFolderTexts second(f.notes);
        QCOMPARE(search(f.table, key, second), found);
        QCOMPARE(second.foldersListed(), listed);
    }

    // A folder changed within the settle time is listed again at every search, changed or
    // not (B here), so that a change within the file system's clock step still shows.
    void recentFoldersListedAgain() {
        const NoteFolder f;
        AttachmentFolderTexts first(f.notes);
        QCOMPARE(search(f.table, "no such text", first), QList<int>{});
        writeLinkList(f.path("A"), {{1, "https://link-two.example"}});
        AttachmentFolderTexts second(f.notes);
        QCOMPARE(search(f.table, "link-two", second), QList<int>{1});
        QCOMPARE(second.foldersListed(), 2);
    }

    // A folder with a journal beside its list (a change under way) is always read afresh; the
    // notes of another note folder keep their own texts.
    void journalAndOtherNoteFolders() {
        AttachmentFolderTexts::setSettleTime(-1h);
        const NoteFolder f, other;
        QFile journal(legacyJournalPathFor(f.path("A/Links.log")));
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.write("unfinished");
        journal.close();
        for (int round = 0; round < 2; ++round) {
            AttachmentFolderTexts here(f.notes, LinkJournal::Ignore);
            QCOMPARE(search(f.table, "link-one", here), QList<int>{1});
            QCOMPARE(here.foldersListed(), round == 0 ? 2 : 1);
        }
        QVERIFY(QDir(other.path("A")).removeRecursively());
        AttachmentFolderTexts there(other.notes);
        QCOMPARE(search(other.table, "link-one", there), QList<int>{});
    }
};

QTEST_APPLESS_MAIN(TestKeptAttachmentTexts)
#include "tst_kept_attachment_texts.moc"
