// The output rule of the export and the PDF: what stands at the name decides how it is written
// (a regular file replaced whole, a pipe, a device or standard output written through, a link
// never replaced), and a note file is never an output, whatever it is called.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <optional>

#include "exchange/output_file.h"
#include "note_fixtures.h"
#include "store/note_record.h"
#include "test_env.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// The tab and CRLF make the byte-for-byte comparisons catch any change to line endings on the way
// out.
const QByteArray Text = "The text\twritten\r\n";

// Everything in a folder, with what each entry holds or points to, to show that nothing
// changed there.
QStringList snapshot(const QString& dir) {
    QStringList out;
    // Hidden and system entries are included, so dot-named scratch files, FIFOs and device nodes
    // all show up.
    const QFileInfoList entries = QDir(dir).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& e : entries) {
        const QString path = e.absoluteFilePath();
        const char kind = fileKind(path);
        QString line = e.fileName() + QLatin1Char(' ') + QLatin1Char(kind);
        // A link is shown with its target. A regular file is shown with its first 32 bytes as 64
        // hex digits plus its size, so any rewrite changes its line.
        if (kind == 'l') line += QStringLiteral(" -> ") + e.symLinkTarget();
        if (kind == 'f')
            line += QStringLiteral(" %1 (%2 bytes)")
                        .arg(QString::fromLatin1(fileBytes(path).toHex().left(64)))
                        .arg(QFileInfo(path).size());
        out << line;
    }
    return out;
}

// Standard output caught in a pipe for as long as it lives (the bytes must fit the pipe).
class CaughtStdout {
  public:
    CaughtStdout() {
        // stdio's buffer is flushed before the swap, so output written earlier does not land in
        // the pipe. If pipe() fails, stdout is left as it was.
        std::fflush(stdout);
        saved_ = ::dup(STDOUT_FILENO);
        if (::pipe(pipe_) == 0) ::dup2(pipe_[1], STDOUT_FILENO);
    }
    ~CaughtStdout() { finish(); }
    QByteArray finish() {
        // Once saved_ is reset to -1, a second call (or the destructor) returns what was already
        // read. Closing the write end first lets read() see end of file. Reading begins only here,
        // so the writer must not fill the pipe first.
        if (saved_ < 0) return got_;
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
        saved_ = -1;
        ::close(pipe_[1]);
        char buf[4096];
        for (ssize_t n; (n = ::read(pipe_[0], buf, sizeof buf)) > 0;) got_.append(buf, n);
        ::close(pipe_[0]);
        return got_;
    }

  private:
    int saved_ = -1;
    int pipe_[2] = {-1, -1};
    QByteArray got_;
};

qint64 inodeOf(const QString& path) {
    struct stat st {};
    // lstat describes a link itself rather than its target. Returns -1 when nothing stands at the
    // path; a changed inode shows a file was replaced by a rename.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_ino) : -1;
}

int modeOf(const QString& path) {
    struct stat st {};
    // Only the permission bits are kept, so 0640 compares directly.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}
}  // namespace

class TestOutputFile : public QObject {
    Q_OBJECT
  private:
    // One temporary folder serves the whole class; init empties and recreates it before each test
    // and data row.
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString input_;

  private slots:
    void init() {
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        // Notes.kvx is the input every output is checked against. With the umask of 022 set after
        // it, a file created with mode 0666 gets 0644, the mode the new-file row expects.
        input_ = writeNoteFile(path("Notes.kvx"), {{"a", "b"}});
        ::umask(022);
    }

    void writesByWhatStandsAtTheName_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<bool>("written");
        // Refusals are carried as int, so the test column needs no metatype for the enum.
        const int none = int(OutputRefusal::None);
        QTest::newRow("regular file, new") << "new" << none << true;
        QTest::newRow("regular file, existing") << "existing" << none << true;
        QTest::newRow("symbolic link to a file")
            << "link" << int(OutputRefusal::SymbolicLink) << false;
        QTest::newRow("dangling symbolic link")
            << "dangling" << int(OutputRefusal::SymbolicLink) << false;
        // A link to a FIFO is written through the link, unlike a link to a file.
        QTest::newRow("symbolic link to a FIFO") << "link to fifo" << none << true;
        QTest::newRow("FIFO") << "fifo" << none << true;
        QTest::newRow("null device") << "null" << none << true;
        // The full device and a missing folder are not refused up front; the write itself fails.
        QTest::newRow("full device, error reported") << "full" << none << false;
        QTest::newRow("- is standard output") << "-" << none << true;
        QTest::newRow("folder") << "folder" << int(OutputRefusal::Folder) << false;
        QTest::newRow("folder missing") << "missing/out.txt" << none << false;
        QTest::newRow("another note file") << "note" << int(OutputRefusal::NoteFile) << false;
        QTest::newRow("the input") << "input" << int(OutputRefusal::InputFile) << false;
        // The input is recognised by a hard link or a symbolic link as well as by its own name,
        // not by path text alone.
        QTest::newRow("the input by a hard link")
            << "hard link" << int(OutputRefusal::InputFile) << false;
        QTest::newRow("the input by a symbolic link")
            << "link to input" << int(OutputRefusal::InputFile) << false;
    }
    void writesByWhatStandsAtTheName() {
        QFETCH(QString, kind);
        QFETCH(int, refusal);
        QFETCH(bool, written);
        QString target = path("out.txt");
        std::optional<FifoCatch> fifo;
        if (kind == "existing") {
            QVERIFY(writeFileBytes(target, "old text"));
            QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        } else if (kind == "link") {
            QVERIFY(writeFileBytes(path("elsewhere.txt"), "precious"));
            QVERIFY(QFile::link(path("elsewhere.txt"), target));
        } else if (kind == "dangling") {
            QVERIFY(QFile::link(path("nowhere.txt"), target));
        } else if (kind == "fifo" || kind == "link to fifo") {
            fifo.emplace(kind == "fifo" ? target : path("pipe"));
            QVERIFY(fifo->isValid());
            if (kind == "link to fifo") QVERIFY(QFile::link(path("pipe"), target));
        } else if (kind == "null" || kind == "full") {
            target = deviceNode(dir_.path(), kind);
        } else if (kind == "-") {
            target = "-";
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(target));
        } else if (kind == "missing/out.txt") {
            target = path(kind);
        } else if (kind == "note") {
            writeNoteFile(target, {{"mine", "keep"}});
        } else if (kind == "input") {
            target = input_;
        } else if (kind == "hard link") {
            QVERIFY(::link(QFile::encodeName(input_).constData(),
                           QFile::encodeName(target).constData()) == 0);
        } else if (kind == "link to input") {
            QVERIFY(QFile::link(input_, target));
        }
        const QStringList before = snapshot(dir_.path());
        const qint64 oldInode = inodeOf(target);
        // "-" is not a path, so it gets kind 0 and is skipped by the kind check below.
        const char oldKind = target == "-" ? 0 : fileKind(target);

        // The standalone check and the refusal reported by writeOutputFile must agree for every
        // row.
        QCOMPARE(int(outputRefusal(target, input_)), refusal);
        std::optional<CaughtStdout> caught;
        // Standard output is caught only for "-", and is released right after the write so its
        // bytes can be compared.
        if (target == "-") caught.emplace();
        QString error;
        OutputRefusal refused = OutputRefusal::None;
        const bool ok = writeOutputFile(target, Text, &error, input_, &refused);
        const QByteArray through = fifo ? fifo->arrived() : caught ? caught->finish() : "";

        QCOMPARE(ok, written);
        QCOMPARE(int(refused), refusal);
        if (!ok) QVERIFY2(error.contains(target), qPrintable(error));
        // For the full device, the error must carry the system's text for ENOSPC as well as the
        // name.
        if (kind == "full") QVERIFY2(error.contains(qt_error_string(ENOSPC)), qPrintable(error));
        if (fifo || target == "-") QCOMPARE(through, Text);
        // Nothing is ever left under a scratch name.
        for (const QString& e :
             QDir(dir_.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            QVERIFY2(!e.startsWith(".kavrix-"), qPrintable(e));
        if (kind == "new" || kind == "existing") {
            QCOMPARE(fileBytes(target), Text);
            QCOMPARE(fileKind(target), 'f');
            // Replaced by a rename (never cut and rewritten in place), keeping the permissions.
            QCOMPARE(modeOf(target), kind == "new" ? 0644 : 0640);
            // A different inode shows the old file was replaced by a rename; its 0640 mode was
            // carried over.
            if (kind == "existing") QVERIFY(inodeOf(target) != oldInode);
        } else if (target != "-") {
            // A link stays a link, a FIFO a FIFO, a device a device: written through or not at
            // all, never replaced.
            QCOMPARE(fileKind(target), oldKind);
            // When nothing was written, or only through a FIFO, the folder must be exactly as it
            // was, links and their targets included.
            if (!written || fifo) QCOMPARE(snapshot(dir_.path()), before);
        }
    }

    // A note file is known by its content, strictly enough that no text is taken for one.
    void knowsANoteFileByItsContent_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("noteFile");
        QByteArray zeros(RecordLength, '\0');
        QTest::newRow("note file") << fileBytes(fixture("notes-three.kvx")) << true;
        QTest::newRow("no notes left") << fileBytes(fixture("notes-no-notes.kvx")) << true;
        QTest::newRow("with a password") << fileBytes(fixture("notes-password.kvx")) << true;
        // A zero-filled block of one record length counts as a note file that was never written.
        QTest::newRow("never written") << zeros << true;
        QTest::newRow("cut short") << fileBytes(fixture("notes-truncated.kvx")) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("text of one record") << QByteArray("a\tb\r\n").repeated(2480) << false;
        QTest::newRow("text starting with a short line")
            << (QByteArray("1\n") + QByteArray(3 * RecordLength - 2, 'x')) << false;
        QTest::newRow("blanks") << QByteArray(RecordLength, ' ') << false;
        QTest::newRow("UTF-16 with its byte-order mark")
            << (QByteArray("\xFF\xFE") + QByteArray("a\0", 2).repeated(RecordLength / 2 - 1))
            << false;
        // Its first two bytes read as 97, fewer than its 100 records: the header's unused
        // fields tell it from a note file.
        QTest::newRow("UTF-16 without a byte-order mark")
            << QByteArray("a\0", 2).repeated(50 * RecordLength) << false;
    }
    void knowsANoteFileByItsContent() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, noteFile);
        QVERIFY(writeFileBytes(path("f"), bytes));
        // Without an input argument, outputRefusal still refuses exactly the files holdsNoteFile
        // accepts.
        QCOMPARE(holdsNoteFile(path("f")), noteFile);
        QCOMPARE(outputRefusal(path("f")) == OutputRefusal::NoteFile, noteFile);
    }

    // A scratch file left by a killed output goes at the next output beside it; one that is
    // still being written stays.
    void clearsScratchFilesOfOutputsCutShort() {
        // The leftover is named to match the scratch pattern. The running output holds its own
        // scratch file, opened but not committed.
        const QString leftover = path(".kavrix-output-0123456789abcdef.kavrix-tmp");
        QVERIFY(writeFileBytes(leftover, "half"));
        OutputFile running(path("other.txt"));
        QVERIFY(running.open());
        // A null error pointer is accepted.
        QVERIFY(writeOutputFile(path("out.txt"), Text, nullptr));
        QVERIFY(!QFileInfo::exists(leftover));
        // Only the running output's scratch file remains after the other output.
        QCOMPARE(
            QDir(dir_.path()).entryList({".kavrix-output-*"}, QDir::Files | QDir::Hidden).size(),
            1);
        // The still-running output can commit after the cleanup beside it.
        QVERIFY(running.write(Text) && running.commit());
        QCOMPARE(fileBytes(path("other.txt")), Text);
    }
};

// No widgets are used here, so a GUI-less main is enough.
QTEST_GUILESS_MAIN(TestOutputFile)
#include "tst_output_file.moc"
