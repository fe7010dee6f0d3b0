// Folders copied with their content, and a note file copied with its note folder: what lands,
// and that a copy that fails leaves nothing of itself behind.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "store/durable_copy.h"
#include "store/folder_copy.h"
#include "store/scratch_files.h"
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
        QTest::newRow("the note file") << 0 << QString() << int(Failure::CopyFile) << "To.kvx";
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
            QVERIFY2(r.path.startsWith(to.filePath("To Library/")), qPrintable(r.path));
        else
            QCOMPARE(r.path, to.filePath(failedPath));
        if (r.failure == Failure::CopyFile) QVERIFY(!r.reason.isEmpty());
        QCOMPARE(treeOf(to.path()), before);
        QCOMPARE(treeOf(src.dir.path()), sourceBefore);
    }

    // A kill at any file of the copy leaves nothing but one hidden scratch folder ending in
    // ".kavrix-tmp" (which sync programs are told to leave alone); the next open clears it.
    void aKilledCopyLeavesOnlyAScratchNameThatIsCleared() {
        for (int k = 1;; ++k) {
            Source src;
            QTemporaryDir to;
            writeFile(to.filePath("Other.kvx"), "another file");
            const QStringList before = treeOf(to.path());
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                int copies = 0;
                testing::onFileCopy([&](const QString&) {
                    if (++copies == k) ::raise(SIGKILL);
                });
                const bool done = bool(copyNoteFileWithFolder(
                    src.file, src.folder, to.filePath("To.kvx"), to.filePath("To Library")));
                ::_exit(done ? 0 : 1);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            if (WIFEXITED(status)) {
                // Past the last file: the copy is whole.
                QCOMPARE(WEXITSTATUS(status), 0);
                QVERIFY(k > 2);
                QVERIFY(QFile::exists(to.filePath("To.kvx")));
                break;
            }
            QStringList left = QDir(to.path()).entryList(QDir::AllEntries | QDir::Hidden |
                                                         QDir::System | QDir::NoDotAndDotDot);
            left.removeOne("Other.kvx");
            QCOMPARE(left.size(), 1);
            QVERIFY2(
                left.first().startsWith(".kavrix-copy-") && left.first().endsWith(".kavrix-tmp"),
                qPrintable(left.first()));
            clearScratchLeftovers(to.path(), to.filePath("To Library"));
            QCOMPARE(treeOf(to.path()), before);
        }
    }

    // Only our own scratch names are cleared, only when no process uses them, and a link is
    // never followed.
    void onlyLeftoversOfOursAreCleared() {
        QTemporaryDir dir, elsewhere;
        const QString library = dir.path(), notes = dir.filePath("Work Library");
        writeFile(elsewhere.filePath("keep.txt"), "not ours");
        const QString hex = "0123456789abcdef";
        // Leftovers: cleared.
        writeFile(library + "/.kavrix-copy-" + hex + ".kavrix-tmp/Work.kvx", "half a copy");
        writeFile(library + "/.kavrix-output-" + hex + ".kavrix-tmp", "half an export");
        writeFile(notes + "/.kavrix-attach-" + hex + ".kavrix-tmp", "half a picture");
        // Not ours, in use, behind a link, or finished by other means: kept.
        writeFile(library + "/Notes.kvx.partial", "a name of the user's");
        writeFile(library + "/x.kavrix-tmp", "a name of the user's");
        writeFile(library + "/.kavrix-copy-nothex.kavrix-tmp", "a name of the user's");
        writeFile(library + "/.kavrix-merge-" + hex + ".kavrix-tmp/x", "a merge to finish");
        writeFile(notes + "/F/.kavrix-attach-" + hex + ".kavrix-tmp", "in an attachment folder");
        const QString busy = library + "/.kavrix-copy-fedcba9876543210.kavrix-tmp";
        writeFile(busy + "/Work.kvx", "under way");
        QVERIFY(
            QFile::link(elsewhere.path(), library + "/.kavrix-copy-aaaaaaaaaaaaaaaa.kavrix-tmp"));
        const int fd = ::open(QFile::encodeName(busy).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(fd >= 0);
        QVERIFY(markInUse(fd));
        clearScratchLeftovers(library, notes + "/");
        ::close(fd);
        QCOMPARE(treeOf(library),
                 (QStringList{".kavrix-copy-aaaaaaaaaaaaaaaa.kavrix-tmp -> link",
                              ".kavrix-copy-fedcba9876543210.kavrix-tmp/",
                              ".kavrix-copy-fedcba9876543210.kavrix-tmp/Work.kvx = under way",
                              ".kavrix-copy-nothex.kavrix-tmp = a name of the user's",
                              ".kavrix-merge-0123456789abcdef.kavrix-tmp/",
                              ".kavrix-merge-0123456789abcdef.kavrix-tmp/x = a merge to finish",
                              "Notes.kvx.partial = a name of the user's", "Work Library/",
                              "Work Library/F/",
                              "Work Library/F/.kavrix-attach-0123456789abcdef.kavrix-tmp = in an "
                              "attachment folder",
                              "x.kavrix-tmp = a name of the user's"}));
        QCOMPARE(treeOf(elsewhere.path()), QStringList{"keep.txt = not ours"});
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
