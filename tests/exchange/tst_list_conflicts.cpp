// Conflict copies of the category list and of link lists merged by union: the rules that pick
// what to add, a copy of each sync program's name merged and moved to the trash, and a crash at
// any step of the write leaving the list old or merged, never torn.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "attachments/link_list.h"
#include "categories/category_file.h"
#include "crash_at.h"
#include "exchange/list_conflicts.h"
#include "store/record_file.h"
#include "test_env.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

Q_DECLARE_METATYPE(QList<QByteArray>)

namespace {
using Names = QList<QByteArray>;

void writeCategories(const QString& path, const QStringList& names) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    qint16 n = 0;
    for (const QString& c : names) QVERIFY(appendCategory(path, c.toUtf8(), n));
}

void writeLinks(const QString& path, const QStringList& texts) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    for (const QString& t : texts)
        QVERIFY(appendLink(path, t.contains('@') ? EmailLinkKind : WebLinkKind, t.toUtf8()) > 0);
}

QStringList linkTexts(const QString& path) {
    QStringList out;
    for (const LinkEntry& l : readLinkList(path)) out << QString::fromUtf8(l.Text);
    return out;
}

// The names each sync program gives a conflict copy of `list` ("category.log").
QList<std::pair<const char*, QString>> copyNames(const QString& list) {
    const QString base = list.section('.', 0, 0);
    return {{"syncthing", base + ".sync-conflict-20241010-101010-ABCDEFG.log"},
            {"dropbox, nextcloud", base + " (Ann's conflicted copy 2024-10-10).log"},
            {"owncloud", base + "_conflict-20241010-101010.log"},
            {"seafile", base + " (SFConflict ann@example.org 2024-10-10).log"}};
}
}  // namespace

class TestListConflicts : public QObject {
    Q_OBJECT
  private slots:
    void categoriesToAddFromACopy_data() {
        QTest::addColumn<Names>("ours");
        QTest::addColumn<Names>("theirs");
        QTest::addColumn<Names>("added");
        const Names base{"All Records", "Home"};
        QTest::newRow("nothing new") << base << base << Names{};
        QTest::newRow("one new") << base << Names{"All Records", "Home", "Travel"}
                                 << Names{"Travel"};
        QTest::newRow("ours only") << Names{"All Records", "Home", "Mine"} << base << Names{};
        QTest::newRow("letter case ignored")
            << base << Names{"home", "HOME", "Sea"} << Names{"Sea"};
        QTest::newRow("blanks and empty names")
            << base << Names{"  Sea ", "", "   ", "Sea"} << Names{"Sea"};
        QTest::newRow("order of theirs")
            << base << Names{"Zoo", "Art", "Zoo"} << Names{"Zoo", "Art"};
        QTest::newRow("non-ASCII letter case")
            << Names{"Ärzte"} << Names{"ärzte", "Öl"} << Names{"Öl"};
    }
    void categoriesToAddFromACopy() {
        QFETCH(Names, ours);
        QFETCH(Names, theirs);
        QFETCH(Names, added);
        QCOMPARE(categoriesToAdd(ours, theirs), added);
    }

    void linksToAddFromACopy() {
        const QList<LinkEntry> ours{{1, WebLinkKind, "a"}, {2, EmailLinkKind, "b@x"}};
        // Same text of another kind is another link; a repeated one is added once.
        const QList<LinkEntry> theirs{{1, WebLinkKind, "a"},
                                      {2, EmailLinkKind, "a"},
                                      {3, WebLinkKind, "c"},
                                      {4, WebLinkKind, "c"}};
        const QList<LinkEntry> added = linksToAdd(ours, theirs);
        QCOMPARE(added.size(), 2);
        QCOMPARE(added[0].Kind, qint16(EmailLinkKind));
        QCOMPARE(added[0].Text, QByteArray("a"));
        QCOMPARE(added[1].Text, QByteArray("c"));
    }

    // One row per sync program's name, for the category list and for a link list.
    void aCopyIsMergedAndTrashed_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("copyName");
        for (const QString list : {"category.log", "Links.log"})
            for (const auto& [engine, name] : copyNames(list))
                QTest::addRow("%s, %s", qPrintable(list), engine) << list << name;
    }
    void aCopyIsMergedAndTrashed() {
        QFETCH(QString, list);
        QFETCH(QString, copyName);
        TestEnv env;
        const QString folder = env.library() + "Work Library/";
        const bool categories = list == "category.log";
        const QString path = categories ? folder + list : folder + "F/" + list;
        const QString copy = QFileInfo(path).absolutePath() + "/" + copyName;
        if (categories) {
            writeCategories(path, {"All Records", "Home", "Mine"});
            writeCategories(copy, {"All Records", "Home", "Travel"});
        } else {
            writeLinks(path, {"https://both.example", "https://mine.example"});
            writeLinks(copy, {"https://both.example", "theirs@example.org"});
        }
        const QByteArray copyBytes = fileBytes(copy);
        const ListMergeResult r = mergeListConflictCopies(folder, ListScope::AllLists);
        QCOMPARE(r.problems, QStringList());
        QCOMPARE(r.copiesMerged, 1);
        if (categories) {
            QCOMPARE(r.categoriesAdded, 1);
            QCOMPARE(r.addedCategories, QStringList{"Travel"});
            QCOMPARE(readCategoryNames(path, nullptr),
                     (QStringList{"All Records", "Home", "Mine", "Travel"}));
        } else {
            QCOMPARE(r.linksAdded, 1);
            QCOMPARE(linkTexts(path), (QStringList{"https://both.example", "https://mine.example",
                                                   "theirs@example.org"}));
            QCOMPARE(readLinkList(path).back().Kind, qint16(EmailLinkKind));
        }
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(fileBytes(env.dataHome() + "/Trash/files/" + copyName), copyBytes);
        // Nothing is left to merge.
        const ListMergeResult again = mergeListConflictCopies(folder, ListScope::AllLists);
        QCOMPARE(again.copiesMerged, 0);
    }

    // The scopes: the category list nearby, the named folders, every folder; hidden folders,
    // folders behind a link and a missing list are handled.
    void whereCopiesAreLookedFor() {
        TestEnv env;
        const QString folder = env.library() + "Work Library/";
        writeCategories(folder + "category.log", {"All Records"});
        writeCategories(folder + "category.sync-conflict-1-A.log", {"All Records", "Sea"});
        writeLinks(folder + "F/Links.log", {"https://f.example"});
        writeLinks(folder + "F/Links.sync-conflict-1-A.log", {"https://f2.example"});
        // A folder without a list: the copy starts it.
        writeLinks(folder + "G/Links.sync-conflict-1-A.log", {"https://g.example"});
        writeLinks(folder + ".hidden/Links.sync-conflict-1-A.log", {"https://h.example"});
        QVERIFY(QFile::link(folder + "G", folder + "Linked"));

        ListMergeResult r = mergeListConflictCopies(folder, ListScope::NamedFolders, {"F"});
        QCOMPARE(r.copiesMerged, 1);
        QCOMPARE(linkTexts(folder + "F/Links.log"),
                 (QStringList{"https://f.example", "https://f2.example"}));
        QVERIFY(QFileInfo::exists(folder + "category.sync-conflict-1-A.log"));
        r = mergeListConflictCopies(folder, ListScope::CategoryList,
                                    {"Linked", "../Work Library/G"});
        QCOMPARE(r.copiesMerged, 1);
        QCOMPARE(r.categoriesAdded, 1);
        QVERIFY(QFileInfo::exists(folder + "G/Links.sync-conflict-1-A.log"));
        r = mergeListConflictCopies(folder, ListScope::AllLists);
        QCOMPARE(r.copiesMerged, 1);
        QCOMPARE(linkTexts(folder + "G/Links.log"), QStringList{"https://g.example"});
        QVERIFY(QFileInfo::exists(folder + ".hidden/Links.sync-conflict-1-A.log"));
    }

    // A crash at any step of the list's write: the list is old or merged, the copy stays until
    // the list holds its entries, and the next look finishes the merge.
    void aCrashLeavesTheListOldOrMerged() {
        TestEnv env;
        const QString folder = env.library() + "Work Library/";
        const QString path = folder + "category.log";
        const QString copy = folder + "category.sync-conflict-1-A.log";
        const QStringList old{"All Records", "Home"};
        const QStringList merged{"All Records", "Home", "Travel", "Sea"};
        bool crashed = true;
        for (int k = 1; crashed; ++k) {
            writeCategories(path, old);
            writeCategories(copy, {"All Records", "Travel", "Sea"});
            crashed = crashAt(k, [&] { mergeListConflictCopies(folder, ListScope::CategoryList); });
            // A writer opening the list now settles what the crash left.
            RecordFile settle(path, CategoryRecordLength);
            QVERIFY(settle.open());
            settle.close();
            const QStringList now = readCategoryNames(path, nullptr);
            QVERIFY2(now == old || now == merged, qPrintable(QString::number(k)));
            if (now == old) QVERIFY(QFileInfo::exists(copy));
            mergeListConflictCopies(folder, ListScope::CategoryList);
            QCOMPARE(readCategoryNames(path, nullptr), merged);
            QVERIFY(!QFileInfo::exists(copy));
            QVERIFY(k < 100);
        }
    }

    // A copy that can not be read stays where it is, and the caller is told why.
    void anUnreadableCopyStays() {
        TestEnv env;
        const QString folder = env.library() + "Work Library/";
        writeCategories(folder + "category.log", {"All Records"});
        const QString copy = folder + "category.sync-conflict-1-A.log";
        writeCategories(copy, {"All Records", "Sea"});
        QVERIFY(QFile::setPermissions(copy, QFileDevice::WriteOwner));
        if (QFile(copy).open(QIODevice::ReadOnly)) QSKIP("running as a user who reads anything");
        const ListMergeResult r = mergeListConflictCopies(folder, ListScope::CategoryList);
        QCOMPARE(r.copiesMerged, 0);
        QCOMPARE(r.problems.size(), 1);
        QVERIFY2(
            r.problems.first().startsWith("The conflict copy " + copy + " could not be merged"),
            qPrintable(r.problems.first()));
        QVERIFY(QFileInfo::exists(copy));
        QCOMPARE(readCategoryNames(folder + "category.log", nullptr), QStringList{"All Records"});
    }
};

QTEST_GUILESS_MAIN(TestListConflicts)
#include "tst_list_conflicts.moc"
