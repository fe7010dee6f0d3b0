// The note folder that belongs to a note file, and the names derived from a file's path.

#include <QDir>
#include <QTest>

#include "app/document/note_file_names.h"
#include "store/note_folder.h"
#include "test_env.h"

using namespace kavrix;
using namespace kavrix::test;

class TestNoteFolder : public QObject {
    Q_OBJECT
  private slots:
    void folderName_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "Work.kvx"
                               << "Work Library";
        // Only the last ".kvx" is removed. So "work.kvx.kvx" keeps its first one, and
        // "a.kvx-b.kvx" loses only the end.
        QTest::newRow("double extension") << "work.kvx.kvx"
                                          << "work.kvx Library";
        QTest::newRow("extension inside") << "a.kvx-b.kvx"
                                          << "a.kvx-b Library";
        // The suffix match is case-sensitive, so ".KVX" stays in the folder name.
        QTest::newRow("capitals keep it") << "X.KVX"
                                          << "X.KVX Library";
        // With no ".kvx" at the end, the name is used whole, followed by " Library".
        QTest::newRow("no extension") << "notes"
                                      << "notes Library";
    }
    void folderName() {
        QFETCH(QString, file);
        QFETCH(QString, folder);
        QCOMPARE(noteFolderNameFor(file), folder);
    }

    void anEarlierFolderIsStillFound() {
        TestEnv env;
        const QString dir = env.path("lib/");
        QVERIFY(QDir().mkpath(dir + "work Library"));
        // Made under the earlier rule and alone: still used.
        QCOMPARE(noteFolderFor(dir, "work.kvx.kvx"), dir + "work Library/");
        // Once today's folder exists, it is the one.
        QVERIFY(QDir().mkpath(dir + "work.kvx Library"));
        QCOMPARE(noteFolderFor(dir, "work.kvx.kvx"), dir + "work.kvx Library/");
        // When neither folder exists, the current rule's name is returned, ending in a slash.
        QCOMPARE(noteFolderFor(dir, "new.kvx"), dir + "new Library/");
    }

    void namesFromThePath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("dir");
        QTest::newRow("plain") << "/d/Work.kvx"
                               << "Work.kvx"
                               << "/d/";
        // The file's name inside a folder's name is not removed from the folder.
        QTest::newRow("name in a folder") << "/d/Work.kvx old/Work.kvx"
                                          << "Work.kvx"
                                          << "/d/Work.kvx old/";
        // A path with no slash gives an empty directory, so the folder path is relative.
        QTest::newRow("relative") << "Work.kvx"
                                  << "Work.kvx"
                                  << "";
    }
    void namesFromThePath() {
        QFETCH(QString, path);
        QFETCH(QString, file);
        QFETCH(QString, dir);
        NoteFileNames n;
        n.CurrentFilePath = path;
        n.CurrentFileName = file;
        DeriveNames(n);
        QCOMPARE(n.CurrentFileDir, dir);
        QCOMPARE(n.NoteFolder, dir + noteFolderNameFor(file) + "/");
        QCOMPARE(n.CategoryFilePath, n.NoteFolder + "category.log");
    }
};

QTEST_MAIN(TestNoteFolder)
#include "tst_note_folder.moc"
