// The search over a table of notes: what a note's search text is made of and how its parts
// join, the order of the results, and the attachment texts read from the note folder (each
// folder once, never a folder outside it, nothing but plain files and shown links).

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "attachments/link_list.h"
#include "search/attachment_texts.h"
#include "search/note_search.h"
#include "search/search_matcher.h"
#include "search_fixture.h"
#include "store/note_record.h"
#include "store/note_table.h"
#include "store/record_file.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {

NoteRow note(qint16 record, QByteArray title, QByteArray body = {}, QByteArray category = {},
             QByteArray folder = {}) {
    NoteRow r;
    r.Record = record;
    r.Title = std::move(title);
    r.Body = std::move(body);
    r.Category = std::move(category);
    r.AttachFolder = std::move(folder);
    r.HasAttachFolder = r.AttachFolder.isEmpty() ? 0 : 1;
    return r;
}

// Attachment texts given by the test, by folder name; counts the questions.
class FakeTexts : public AttachmentTextSource {
  public:
    std::map<QByteArray, AttachmentTexts> folders;
    int asked = 0;
    const AttachmentTexts* textsOf(const NoteRow& row) override {
        ++asked;
        const auto it = folders.find(row.AttachFolder);
        return it == folders.end() ? nullptr : &it->second;
    }
};

QList<int> rowsOf(const FilterRows& found) {
    QList<int> rows;
    for (const FilterRow& f : found.rows) rows << f.NoteRow;
    return rows;
}

QList<int> search(const NoteRows& table, const QByteArray& key, AttachmentTextSource* source) {
    return rowsOf(searchNoteTable(table, table.count(), SearchMatcher(key), source));
}

}  // namespace

class TestNoteSearch : public QObject {
    Q_OBJECT
  private slots:
    // The search straight from the file lists what the search of the loaded table lists, in
    // the same order once both are sorted: equal titles, attachment texts, record numbers,
    // notes past the end of the file, and an empty key.
    void searchFromTheFileAsFromTheTable_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("a title shared by several") << QByteArray("same");
        QTest::newRow("in a body") << QByteArray("BEANS");
        QTest::newRow("in a category") << QByteArray("garden w");
        QTest::newRow("across the title and the body") << QByteArray("harvest 5 pick");
        QTest::newRow("an attached file") << QByteArray("plot.jpg");
        QTest::newRow("a record number") << QByteArray("1");
        QTest::newRow("past the end of the file") << QByteArray("14");
        QTest::newRow("beyond ASCII") << QByteArray("CAF\xC3\x89");
        QTest::newRow("nowhere") << QByteArray("zanzibar");
        QTest::newRow("empty") << QByteArray();
    }
    void searchFromTheFileAsFromTheTable() {
        QFETCH(QByteArray, key);
        QTemporaryDir dir;
        const QString path = dir.filePath("notes.kvx");
        const int lastRecord = 14;  // records 12 to 14 are not in the file
        QByteArray bytes;
        NoteRecord header;
        header.RecordNumber = qint16(lastRecord);
        bytes += packNoteRecord(header);
        for (int n = 2; n <= 11; ++n) {
            NoteRecord r;
            r.RecordNumber = qint16(n);
            r.Title = n % 3 == 0 ? QByteArray("same") : "Tomato harvest " + QByteArray::number(n);
            r.Body = n % 2 ? "Pick them\r\nred beans" : "caf\xC3\xA9 au lait";
            r.Category = n == 5 ? "Garden work" : "";
            if (n % 4 == 0) {
                r.AttachFolder = "folder " + QByteArray::number(n);
                r.HasAttachFolder = 1;
            }
            bytes += packNoteRecord(r);
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        FakeTexts texts, fileTexts;
        texts.folders["folder 8"].FileNames = {"Plot.JPG"};
        fileTexts.folders = texts.folders;
        const SearchMatcher matcher(key);

        NoteRows table;
        QVERIFY(readNoteRows(path, lastRecord, table, nullptr));
        SortNoteTable(table, 1, table.count());
        QList<QPair<qint16, QByteArray>> expected;
        for (const FilterRow& r : searchNoteTable(table, table.count(), matcher, &texts).rows)
            expected.append({table.row(r.NoteRow).Record, r.Title});

        NoteRows titles;
        std::vector<bool> holds;
        QString error;
        QVERIFY2(searchNoteFile(path, lastRecord, matcher, &fileTexts, titles, holds, &error),
                 qPrintable(error));
        QCOMPARE(titles.count(), lastRecord - 1);
        SortNoteTable(titles, 1, titles.count());
        QList<QPair<qint16, QByteArray>> listed;
        for (const NoteRow& r : titles.rows) {
            QVERIFY(r.Body.isEmpty() && r.Category.isEmpty());
            if (holds[size_t(r.Record)]) listed.append({r.Record, r.Title});
        }
        QCOMPARE(listed, expected);
        QCOMPARE(fileTexts.asked, texts.asked);
        if (key == "zanzibar") QVERIFY(expected.isEmpty());
        if (!key.isEmpty() && key != "zanzibar") QVERIFY(!expected.isEmpty());

        // The titles alone, as a list reads them.
        NoteRows listedTitles;
        QVERIFY(readNoteTitles(path, lastRecord, listedTitles, nullptr));
        SortNoteTable(listedTitles, 1, listedTitles.count());
        QCOMPARE(listedTitles.count(), table.count());
        for (int r = 1; r <= table.count(); ++r) {
            QCOMPARE(listedTitles.row(r).Record, table.row(r).Record);
            QCOMPARE(listedTitles.row(r).Title, table.row(r).Title);
        }
    }

    // The file search on several threads (each with its own reader of the same note folder)
    // finds what it finds on one, for keys in titles, bodies, across the joins, in attached
    // files and links, and past the end of the file.
    void searchOnSeveralThreads_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("in some titles") << QByteArray("title 1");
        QTest::newRow("across the body and the category") << QByteArray("9 kind 1");
        QTest::newRow("an attached file") << QByteArray("scan-3");
        QTest::newRow("a link") << QByteArray("site4.example");
        QTest::newRow("record numbers past the end") << QByteArray("69");
        QTest::newRow("nowhere") << QByteArray("zanzibar");
    }
    void searchOnSeveralThreads() {
        QFETCH(QByteArray, key);
        QTemporaryDir dir;
        const QString path = dir.filePath("notes.kvx");
        const QString notes = dir.filePath("notes Library/");
        const int lastRecord = 700;  // records 681 to 700 are not in the file
        QByteArray bytes;
        NoteRecord header;
        header.RecordNumber = qint16(lastRecord);
        bytes += packNoteRecord(header);
        for (int n = 2; n <= 680; ++n) {
            NoteRecord r;
            r.RecordNumber = qint16(n);
            r.Title = "Title " + QByteArray::number(n % 50);
            r.Body = "Body of " + QByteArray::number(n);
            r.Category = n % 3 ? "Kind " + QByteArray::number(n % 4) : "";
            if (n % 7 == 0) {
                // Some folders named by two notes.
                r.AttachFolder = "folder " + QByteArray::number(n % 140);
                r.HasAttachFolder = 1;
                const QString folder = notes + QString::fromUtf8(r.AttachFolder);
                makeFolderWithFiles(folder, {QStringLiteral("scan-%1.pdf").arg(n % 11)});
                writeLinkList(folder,
                              {{1, "https://site" + QByteArray::number(n % 13) + ".example"}});
            }
            bytes += packNoteRecord(r);
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        const SearchMatcher matcher(key);

        NoteRows one, several;
        std::vector<bool> holdsOne, holdsSeveral;
        AttachmentFolderTexts texts(notes);
        QVERIFY(searchNoteFile(path, lastRecord, matcher, &texts, one, holdsOne, nullptr));
        int makers = 0;
        const auto maker = [&]() -> std::unique_ptr<AttachmentTextSource> {
            ++makers;
            return std::make_unique<AttachmentFolderTexts>(notes);
        };
        QVERIFY(
            searchNoteFile(path, lastRecord, matcher, maker, 4, several, holdsSeveral, nullptr));
        QCOMPARE(makers, 4);
        QCOMPARE(several.count(), one.count());
        for (int r = 1; r <= one.count(); ++r) {
            QCOMPARE(several.row(r).Record, one.row(r).Record);
            QCOMPARE(several.row(r).Title, one.row(r).Title);
        }
        QVERIFY(holdsSeveral == holdsOne);
        if (key != "zanzibar") QVERIFY(std::count(holdsOne.begin(), holdsOne.end(), true) > 1);
    }

    // The notes found listed as the sorted table lists them, whether they are few or many, all
    // with different titles (byte order: a prefix first, capitals before small letters, bytes
    // beyond ASCII last) or some sharing one (the quicksort's order of equal titles).
    void foundInTitleOrder_data() {
        QTest::addColumn<int>("distinctTitles");
        QTest::addColumn<int>("foundOneIn");
        QTest::newRow("few, all titles different") << 400 << 10;
        QTest::newRow("few, titles shared") << 12 << 10;
        QTest::newRow("many, titles shared") << 12 << 2;
        QTest::newRow("many, all titles different") << 400 << 1;
    }
    void foundInTitleOrder() {
        QFETCH(int, distinctTitles);
        QFETCH(int, foundOneIn);
        const QList<QByteArray> stems{"ab", "abc", "Abc", "a", "\xC3\x89clair", "pear", "b"};
        NoteRows titles;
        std::vector<bool> holds(size_t(MaxLastRecord) + 2, false);
        // Titles in a scrambled order, each number once while there are enough of them.
        for (int i = 0; i < 400; ++i) {
            const int n = (i * 37) % 400 % distinctTitles;
            NoteRow& r = titles.rows.emplace_back();
            r.Record = qint16(i + 2);
            r.Title = stems[n % stems.size()] +
                      (n < int(stems.size()) ? QByteArray() : QByteArray::number(n));
            holds[size_t(r.Record)] = (i * 7) % foundOneIn == 0;
        }
        NoteRows sorted = titles;
        SortNoteTable(sorted, 1, sorted.count());
        QList<QPair<qint16, QByteArray>> expected, listed;
        for (const NoteRow& r : sorted.rows)
            if (holds[size_t(r.Record)]) expected.append({r.Record, r.Title});
        for (const NoteRow* r : kavrix::foundInTitleOrder(titles, holds))
            listed.append({r->Record, r->Title});
        QCOMPARE(listed, expected);
    }

    // One note, record 23: title "Tomato harvest", body "Pick them\r\nred", category
    // "Garden work", files "seed-list.pdf" and "Plot.JPG", links "https://veg.example/beans"
    // and "anna@farm.example".
    void searchText_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("found");
        QTest::newRow("title") << QByteArray("HARVEST") << true;
        QTest::newRow("body") << QByteArray("pick") << true;
        QTest::newRow("category") << QByteArray("garden W") << true;
        QTest::newRow("record number") << QByteArray("23") << true;
        QTest::newRow("part of the record number") << QByteArray("3") << true;
        QTest::newRow("only in a file name") << QByteArray("seed-LIST") << true;
        QTest::newRow("file name ending") << QByteArray(".jpg") << true;
        QTest::newRow("only in a link") << QByteArray("VEG.EXAMPLE") << true;
        QTest::newRow("e-mail link") << QByteArray("anna@") << true;
        QTest::newRow("record number joins the title") << QByteArray("23 tomato") << true;
        QTest::newRow("title joins the body") << QByteArray("harvest pick") << true;
        QTest::newRow("body joins the category") << QByteArray("red garden") << true;
        QTest::newRow("category joins the first file") << QByteArray("work plot") << true;
        QTest::newRow("files join each other") << QByteArray("jpg seed") << true;
        QTest::newRow("last file joins the first link") << QByteArray("pdf https") << true;
        QTest::newRow("links join each other") << QByteArray("beans anna") << true;
        QTest::newRow("a line break is not a blank") << QByteArray("them red") << false;
        QTest::newRow("the line break itself") << QByteArray("them\r\nRED") << true;
        QTest::newRow("two blanks where one joins") << QByteArray("harvest  pick") << false;
        QTest::newRow("the link list file is no attached file") << QByteArray("links.log") << false;
        QTest::newRow("absent") << QByteArray("potato") << false;
        QTest::newRow("empty key") << QByteArray() << false;
    }
    void searchText() {
        QFETCH(QByteArray, key);
        QFETCH(bool, found);
        NoteRows table;
        table.rows.push_back(note(23, "Tomato harvest", "Pick them\r\nred", "Garden work", "f1"));
        FakeTexts texts;
        // Listed in the order the folder gives them: plain text, not sorted.
        texts.folders["f1"] = {{"Plot.JPG", "seed-list.pdf"},
                               {"https://veg.example/beans", "anna@farm.example"}};
        QCOMPARE(search(table, key, &texts), found ? QList<int>{1} : QList<int>{});
    }

    void joinedTextAsTheExportHasIt() {
        NoteRow row = note(23, "Tomato", "Body", "", "f1");
        const AttachmentTexts texts{{"a.txt"}, {"x.example"}};
        QByteArray out;
        appendSearchText(out, row, &texts);
        // An empty category still has its blank.
        QCOMPARE(out, QByteArray("23 Tomato Body  a.txt x.example"));
        NoteRows table;
        table.rows.push_back(row);
        FakeTexts fake;
        fake.folders["f1"] = texts;
        QCOMPARE(search(table, "body  a.txt", &fake), QList<int>{1});
    }

    // Results in table order (by title after a load), each with the row's title; the rows
    // searched stop where the caller says.
    void resultsInTableOrder() {
        NoteRows table;
        table.rows.push_back(note(4, "Apple pie", "bake at 200"));
        table.rows.push_back(note(2, "Banana", "no match"));
        table.rows.push_back(note(3, "cherry", "pie crust"));
        table.rows.push_back(note(5, "date", "PIE"));
        const FilterRows found =
            searchNoteTable(table, 3, SearchMatcher(QByteArray("pie")), nullptr);
        QCOMPARE(rowsOf(found), (QList<int>{1, 3}));
        QCOMPARE(found.row(1).Title, QByteArray("Apple pie"));
        QCOMPARE(found.row(2).Title, QByteArray("cherry"));
        QCOMPARE(search(table, "pie", nullptr), (QList<int>{1, 3, 4}));
        QCOMPARE(searchNoteTable(table, 0, SearchMatcher(QByteArray("pie")), nullptr).count(), 0);
        QCOMPARE(searchNoteTable(table, -3, SearchMatcher(QByteArray("pie")), nullptr).count(), 0);
        // Record numbers that are not those of one load (duplicates, out of range) change
        // nothing but the order the rows are visited in.
        table.row(2).Record = 4;
        table.row(4).Record = 900;
        QCOMPARE(search(table, "pie", nullptr), (QList<int>{1, 3, 4}));
        QCOMPARE(search(table, "90", nullptr), (QList<int>{4}));
    }

    // A key of digits finds every note whose record number holds them, besides the notes
    // whose text does.
    void digitsFindRecordNumbers() {
        NoteRows table;
        for (qint16 r = 2; r <= 130; ++r)
            table.rows.push_back(note(r, "note", r == 40 ? "call 1212" : ""));
        QList<int> expected;
        for (int row = 1; row <= table.count(); ++row)
            if (QByteArray::number(table.row(row).Record).contains("12") || row == 39)
                expected << row;
        QCOMPARE(search(table, "12", nullptr), expected);
    }

    // The attachment texts are asked for only when the note's own text does not decide.
    void attachmentsOnlyWhenNeeded() {
        NoteRows table;
        table.rows.push_back(note(2, "key here", "", "", "f1"));
        table.rows.push_back(note(3, "other", "", "", "f2"));
        table.rows.push_back(note(4, "no folder"));
        FakeTexts fake;
        fake.folders["f2"] = {{"key.txt"}, {}};
        QCOMPARE(search(table, "KEY", &fake), (QList<int>{1, 2}));
        QCOMPARE(fake.asked, 2);
    }

    // Reading the note folder itself.
    void folderTexts() {
        QTemporaryDir dir;
        const QString notes = dir.path() + "/Work Library/";
        makeFolderWithFiles(notes + "2024", {"report.PDF", "scan 1.jpg", ".hidden-secret",
                                             "Links.log-journal-not"});
        QDir().mkpath(notes + "2024/subfolder-secret");
        makeFolderWithFiles(dir.path() + "/elsewhere", {"outside-secret.txt"});
        QVERIFY(QFile::link(dir.path() + "/elsewhere/outside-secret.txt",
                            notes + "2024/linked-secret.txt"));
        writeLinkList(
            notes + "2024",
            {{1, "https://example.org/a"}, {2, "bob@example.org"}, {3, "unshown-secret"}});
        AttachmentTexts texts;
        QVERIFY(readAttachmentTexts(notes + "2024", texts));
        QStringList names;
        for (const QByteArray& n : texts.FileNames) names << QString::fromUtf8(n);
        names.sort();
        QCOMPARE(names, (QStringList{"Links.log-journal-not", "report.PDF", "scan 1.jpg"}));
        QCOMPARE(texts.LinkTexts,
                 (std::vector<QByteArray>{"https://example.org/a", "bob@example.org"}));

        QVERIFY(!readAttachmentTexts(notes + "missing", texts));
        QVERIFY(texts.FileNames.empty() && texts.LinkTexts.empty());
        // A folder that is a symbolic link is not read: it may lead anywhere.
        QVERIFY(QFile::link(dir.path() + "/elsewhere", notes + "linked"));
        QVERIFY(!readAttachmentTexts(notes + "linked", texts));
    }

    // Link lists as they may be found: a count beyond the records, a negative or zero count,
    // a short last record, a list that is a link or a folder, a journal left beside it.
    void linkLists_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("cut");  // bytes cut off the end of the file
        QTest::addColumn<std::vector<QByteArray>>("expected");
        QTest::newRow("as written")
            << 2 << 0 << std::vector<QByteArray>{"one.example", "two.example"};
        QTest::newRow("fewer than written") << 1 << 0 << std::vector<QByteArray>{"one.example"};
        QTest::newRow("count beyond the records")
            << 400 << 0 << std::vector<QByteArray>{"one.example", "two.example"};
        QTest::newRow("count zero") << 0 << 0 << std::vector<QByteArray>{};
        QTest::newRow("count negative") << -5 << 0 << std::vector<QByteArray>{};
        QTest::newRow("short last record")
            << 2 << 100 << std::vector<QByteArray>{"one.example", "two.example"};
    }
    void linkLists() {
        QFETCH(int, count);
        QFETCH(int, cut);
        QFETCH(std::vector<QByteArray>, expected);
        QTemporaryDir dir;
        QDir().mkpath(dir.path() + "/f");
        writeLinkList(dir.path() + "/f", qint16(count), {{1, "one.example"}, {2, "two.example"}});
        QFile f(dir.path() + "/f/Links.log");
        QVERIFY(f.resize(f.size() - cut));
        AttachmentTexts texts;
        QVERIFY(readAttachmentTexts(dir.path() + "/f", texts));
        QCOMPARE(texts.LinkTexts, expected);
        QVERIFY(texts.FileNames.empty());
    }

    void longLinkLists() {
        QTemporaryDir dir;
        QDir().mkpath(dir.path() + "/f");
        QList<RawLink> links;
        for (int i = 0; i < 40; ++i)
            links.push_back({1, "site" + QByteArray::number(i) + ".example"});
        writeLinkList(dir.path() + "/f", links);
        AttachmentTexts texts;
        QVERIFY(readAttachmentTexts(dir.path() + "/f", texts));
        QCOMPARE(int(texts.LinkTexts.size()), 40);
        QCOMPARE(texts.LinkTexts.back(), QByteArray("site39.example"));
    }

    void linkListThatIsNoFile() {
        QTemporaryDir dir;
        makeFolderWithFiles(dir.path() + "/f", {"a.txt"});
        makeFolderWithFiles(dir.path() + "/g", {});
        writeLinkList(dir.path() + "/g", {{1, "secret.example"}});
        QVERIFY(QFile::link(dir.path() + "/g/Links.log", dir.path() + "/f/Links.log"));
        AttachmentTexts texts;
        QVERIFY(readAttachmentTexts(dir.path() + "/f", texts));
        QVERIFY(texts.LinkTexts.empty());
        QCOMPARE(texts.FileNames, std::vector<QByteArray>{"a.txt"});
        QDir().mkpath(dir.path() + "/h/Links.log");
        QVERIFY(readAttachmentTexts(dir.path() + "/h", texts));
        QVERIFY(texts.LinkTexts.empty() && texts.FileNames.empty());
    }

    // A journal left beside the list by an interrupted change (as journals once were kept):
    // never an attached file; the read-only way leaves it where it is.
    void journalBesideTheList() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/f";
        makeFolderWithFiles(folder, {"a.txt"});
        writeLinkList(folder, {{1, "one.example"}});
        const QString journal = legacyJournalPathFor(folder + "/Links.log");
        {
            QFile j(journal);
            QVERIFY(j.open(QIODevice::WriteOnly));
            j.write("not a finished journal");
        }
        AttachmentTexts texts;
        QVERIFY(readAttachmentTexts(folder, texts, LinkJournal::Ignore));
        QCOMPARE(texts.FileNames, std::vector<QByteArray>{"a.txt"});
        QCOMPARE(texts.LinkTexts, std::vector<QByteArray>{"one.example"});
        QVERIFY(QFile::exists(journal));
        QVERIFY(readAttachmentTexts(folder, texts, LinkJournal::Recover));
        QCOMPARE(texts.FileNames, std::vector<QByteArray>{"a.txt"});
        QCOMPARE(texts.LinkTexts, std::vector<QByteArray>{"one.example"});
    }

    // Which notes have a folder to read, and each folder read once however many notes name
    // it.
    void notesAndTheirFolders() {
        QTemporaryDir dir;
        const QString notes = dir.path() + "/Work Library/";
        makeFolderWithFiles(notes + "shared", {"shared-file.txt"});
        makeFolderWithFiles(dir.path() + "/outside", {"outside-file.txt"});
        makeFolderWithFiles(notes + "unflagged", {"unflagged-file.txt"});
        NoteRows table;
        table.rows.push_back(note(2, "a", "", "", "shared"));
        table.rows.push_back(note(3, "b", "", "", "shared"));
        table.rows.push_back(note(4, "c", "", "", "../outside"));
        table.rows.push_back(note(5, "d", "", "", QFile::encodeName(dir.path() + "/outside")));
        table.rows.push_back(note(6, "e", "", "", "missing"));
        table.rows.push_back(note(7, "f", "", "", "unflagged"));
        table.row(6).HasAttachFolder = 0;
        table.rows.push_back(note(8, "g", "", "", ".."));
        AttachmentFolderTexts texts(notes);
        QCOMPARE(search(table, "shared-file", &texts), (QList<int>{1, 2}));
        QCOMPARE(texts.foldersListed(), 1);
        AttachmentFolderTexts again(notes);
        QCOMPARE(search(table, "outside-file", &again), QList<int>{});
        QCOMPARE(search(table, "unflagged-file", &again), QList<int>{});
        // A note folder that is not there: no texts, no failure.
        AttachmentFolderTexts none(dir.path() + "/No Library/");
        QCOMPARE(search(table, "shared-file", &none), QList<int>{});
    }
};

QTEST_APPLESS_MAIN(TestNoteSearch)
#include "tst_note_search.moc"
