// The names sync programs give conflict copies, and the copies found beside a note file.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "exchange/conflict_copies.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

// Checks two things. isConflictCopyName judges from two names alone whether the second is a sync
// program's conflict copy of the first. conflictCopiesOf lists the copies of that kind found in a
// file's folder.
class TestConflictCopies : public QObject {
    Q_OBJECT
  private slots:
    // Rows that are copies keep the file's base name and extension exactly and add one of the
    // known markers. The marker words themselves may differ in case, as in "Conflicted Copy". The
    // false rows show the limits. The base name's letter case matters. A longer name that merely
    // starts with Work is not a copy. A marker needs something after it. A bracket needs the
    // conflict words and must be closed. Nothing may follow the extension.
    void names_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<bool>("copy");
        const QString w = "Work.kvx";
        QTest::newRow("syncthing") << w << "Work.sync-conflict-20241010-101010-ABCDEFG.kvx" << true;
        QTest::newRow("syncthing of a copy")
            << w << "Work.sync-conflict-20241010-101010-AB.sync-conflict-20241011-1-CD.kvx" << true;
        QTest::newRow("dropbox") << w << "Work (Ann's conflicted copy 2024-10-10).kvx" << true;
        QTest::newRow("dropbox, capitals") << w << "Work (Ann's Conflicted Copy).kvx" << true;
        QTest::newRow("nextcloud") << w << "Work (conflicted copy 2024-10-10 101010).kvx" << true;
        QTest::newRow("owncloud") << w << "Work_conflict-20241010-101010.kvx" << true;
        QTest::newRow("seafile") << w << "Work (SFConflict ann@example.org 2024-10-10).kvx" << true;
        QTest::newRow("dots in the name")
            << "my.notes.kvx"
            << "my.notes.sync-conflict-20241010-101010-AB.kvx" << true;
        QTest::newRow("capital extension") << "Work.KVX"
                                           << "Work.sync-conflict-20241010-101010-AB.KVX" << true;
        QTest::newRow("the file itself") << w << w << false;
        QTest::newRow("another extension")
            << w << "Work.sync-conflict-20241010-101010-AB.txt" << false;
        QTest::newRow("another file's copy")
            << w << "Home.sync-conflict-20241010-101010-AB.kvx" << false;
        QTest::newRow("a longer name's copy")
            << w << "Workshop.sync-conflict-20241010-101010-AB.kvx" << false;
        QTest::newRow("marker without a tail") << w << "Work.sync-conflict-.kvx" << false;
        QTest::newRow("numbered copy") << w << "Work (1).kvx" << false;
        QTest::newRow("bracket without the words") << w << "Work (copy).kvx" << false;
        QTest::newRow("unclosed bracket") << w << "Work (conflicted copy.kvx" << false;
        QTest::newRow("a file of its own") << w << "Work-laptop.kvx" << false;
        QTest::newRow("companion") << w << "Work.kvx-journal" << false;
        QTest::newRow("letter case of the name")
            << w << "work.sync-conflict-20241010-101010-AB.kvx" << false;
    }
    void names() {
        QFETCH(QString, file);
        QFETCH(QString, candidate);
        QFETCH(bool, copy);
        QCOMPARE(isConflictCopyName(file, candidate), copy);
    }

    // Five files are written, but only three are conflict copies of Work. Work itself and Home's
    // copy must be left out.
    void copiesBesideTheFile() {
        QTemporaryDir tmp;
        const QString file = tmp.filePath("Work.kvx");
        for (const char* name :
             {"Work.kvx", "Work.sync-conflict-20241011-1-B.kvx", "Work (conflicted copy).kvx",
              "Home.sync-conflict-1-A.kvx", "Work.sync-conflict-20241010-1-A.kvx"})
            QVERIFY(writeFileBytes(tmp.filePath(name), "x"));
        // A folder or a symbolic link of such a name is no copy.
        QDir().mkpath(tmp.filePath("Work.sync-conflict-folder.kvx"));
        // A symbolic link whose name reads as a Work copy points at a regular file and is still
        // excluded, like the folder above.
        QVERIFY(QFile::link(tmp.filePath("Home.sync-conflict-1-A.kvx"),
                            tmp.filePath("Work.sync-conflict-link.kvx")));
        // The expected order is plain name order. The blank after "Work" sorts before the dot, and
        // the two sync-conflict copies then follow by their date strings.
        QCOMPARE(conflictCopiesOf(file),
                 (QStringList{tmp.filePath("Work (conflicted copy).kvx"),
                              tmp.filePath("Work.sync-conflict-20241010-1-A.kvx"),
                              tmp.filePath("Work.sync-conflict-20241011-1-B.kvx")}));
        QCOMPARE(conflictCopiesOf(tmp.filePath("Home.kvx")),
                 QStringList{tmp.filePath("Home.sync-conflict-1-A.kvx")});
        // A file in a folder that does not exist gives an empty list rather than an error.
        QCOMPARE(conflictCopiesOf(tmp.filePath("missing/Work.kvx")), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestConflictCopies)
#include "tst_conflict_copies.moc"
