// Folders copied with their content, and a note file copied with its note folder: what lands,
// and that a copy that fails leaves nothing of itself behind.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "store/durable_copy.h"
#include "store/folder_copy.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {

using Failure = FolderCopyResult::Failure;

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Every file and folder below `root` (relative paths, sorted; files with their bytes).
QStringList treeOf(const QString& root) {
    QStringList out;
    const QDir dir(root);
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString entry = dir.relativeFilePath(path);
        if (it.fileInfo().isSymLink())
            entry += " -> link";
        else if (it.fileInfo().isDir())
            entry += "/";
        else
            entry += " = " + QString::fromUtf8(fileBytes(path));
        out << entry;
    }
    out.sort();
    return out;
}

// A note file with a note folder holding files, a hidden file, a subfolder and a link.
struct Source {
    QTemporaryDir dir;
    QString file = dir.filePath("From.kvx");
    QString folder = dir.filePath("From Library");
    Source() {
        writeFile(file, "note file");
        writeFile(folder + "/category.log", "categories");
        writeFile(folder + "/.hidden", "hidden");
        writeFile(folder + "/Attachment 1/picture.png", "picture");
        writeFile(folder + "/Attachment 1/deep/more.txt", "more");
        QFile::link(dir.filePath("From.kvx"), folder + "/link.kvx");
    }
};

const QStringList CopiedTree = {
    ".hidden = hidden",
    "Attachment 1/",
    "Attachment 1/deep/",
    "Attachment 1/deep/more.txt = more",
    "Attachment 1/picture.png = picture",
    "category.log = categories",
};

}  // namespace

class TestFolderCopy : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { testing::failFileCopies(0, 0); }

    void noteFileAndFolderLandUnderTheNewNames() {
        Source src;
        QTemporaryDir to;
        const QString file = to.filePath("To.kvx"), folder = to.filePath("To Library");
        QVERIFY(copyNoteFileWithFolder(src.file, src.folder, file, folder));
        QCOMPARE(fileBytes(file), QByteArray("note file"));
        // Links are not copied: the copy holds real files only.
        QCOMPARE(treeOf(folder), CopiedTree);
        // Nothing else is left beside them (no copy under a temporary name).
        QStringList expected{"To Library/", "To.kvx = note file"};
        for (const QString& e : CopiedTree) expected << "To Library/" + e;
        expected.sort();
        QCOMPARE(treeOf(to.path()), expected);
        QVERIFY(QFileInfo(src.folder + "/link.kvx").isSymLink());  // the source as it was
    }

    void aFileWithoutANoteFolderGetsAnEmptyOne() {
        Source src;
        QTemporaryDir to;
        const QString file = to.filePath("To.kvx"), folder = to.filePath("To Library");
        QVERIFY(copyNoteFileWithFolder(src.file, src.dir.filePath("None"), file, folder));
        QCOMPARE(treeOf(to.path()), QStringList({"To Library/", "To.kvx = note file"}));
    }

    // Whatever step fails, the target folder holds what it held before, and the result names
    // the step and the path.
    void aFailedCopyLeavesNothingBehind_data() {
        QTest::addColumn<int>("copiesBefore");  // file copies that succeed before one fails
        QTest::addColumn<QString>("taken");     // a name taken in the target folder beforehand
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("failedPath");
        QTest::newRow("the note file")
            << 0 << QString() << int(Failure::CopyFile) << "To.kvx.partial";
        QTest::newRow("the first file of the folder")
            << 1 << QString() << int(Failure::CopyFile) << "";
        QTest::newRow("the last file of the folder")
            << 4 << QString() << int(Failure::CopyFile) << "";
        QTest::newRow("the folder's name is taken")
            << -1 << "To Library" << int(Failure::PlaceFolder) << "To Library";
        QTest::newRow("the file's name is taken")
            << -1 << "To.kvx" << int(Failure::PlaceFile) << "To.kvx";
    }
    void aFailedCopyLeavesNothingBehind() {
        QFETCH(int, copiesBefore);
        QFETCH(QString, taken);
        QFETCH(int, failure);
        QFETCH(QString, failedPath);
        Source src;
        QTemporaryDir to;
        writeFile(to.filePath("Other.kvx"), "another file");
        if (!taken.isEmpty()) writeFile(to.filePath(taken), "taken");
        const QStringList before = treeOf(to.path());
        const QStringList sourceBefore = treeOf(src.dir.path());
        if (copiesBefore >= 0) testing::failFileCopies(copiesBefore, 1);
        const FolderCopyResult r = copyNoteFileWithFolder(
            src.file, src.folder, to.filePath("To.kvx"), to.filePath("To Library"));
        QVERIFY(!r);
        QCOMPARE(int(r.failure), failure);
        if (failedPath.isEmpty())
            QVERIFY2(r.path.startsWith(to.filePath("To Library.partial/")), qPrintable(r.path));
        else
            QCOMPARE(r.path, to.filePath(failedPath));
        if (r.failure == Failure::CopyFile) QVERIFY(!r.reason.isEmpty());
        QCOMPARE(treeOf(to.path()), before);
        QCOMPARE(treeOf(src.dir.path()), sourceBefore);
    }

    // A copy into a folder that holds files already: those of the same name are replaced,
    // the others stay.
    void aTreeCopiedOverAnotherReplacesFilesOfTheSameName() {
        Source src;
        QTemporaryDir to;
        const QString target = to.filePath("Example Library");
        writeFile(target + "/category.log", "old categories");
        writeFile(target + "/mine.txt", "mine");
        QVERIFY(copyFolderTree(src.folder, target));
        QCOMPARE(treeOf(target), QStringList(CopiedTree) << "mine.txt = mine");
    }

    void aTreeCopyReportsTheFolderItCouldNotMake() {
        Source src;
        QTemporaryDir to;
        writeFile(to.filePath("blocked"), "a file where the folder would go");
        const FolderCopyResult r = copyFolderTree(src.folder, to.filePath("blocked/inner"));
        QVERIFY(!r);
        QCOMPARE(r.failure, Failure::MakeFolder);
        QCOMPARE(r.path, to.filePath("blocked/inner"));
    }
};

QTEST_GUILESS_MAIN(TestFolderCopy)
#include "tst_folder_copy.moc"
