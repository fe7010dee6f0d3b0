// kavrix-cli merge, run as a program: the notes, categories and folders added and the line
// that says so; the second file never written; the refusals with their messages and exit
// statuses (a window holding the file, passwords, a full or damaged file).

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "attachments/attachment_folder.h"
#include "attachments/link_list.h"
#include "categories/category_file.h"
#include "cli_run.h"
#include "note_fixtures.h"
#include "security/password_hash.h"
#include "store/note_file_lock.h"
#include "store/note_record.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

// Runs the kavrix-cli merge command as a separate program through runCli and checks its output,
// its exit status and the files it leaves behind. Each slot starts from the files that init
// builds.
class TestCliMerge : public QObject {
    Q_OBJECT
  private:
    // One temporary folder serves the whole test object. init empties and refills it before every
    // slot, so a slot never sees another slot's files, password file or lock.
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }
    // file_ is the file merged into and other_ the file merged from. Both hold the paths that
    // writeNoteFile returns.
    QString file_, other_;

    // Writes a category list that starts with AllRecordsName and then holds the given names in
    // order. The same counter n is handed to every appendCategory call for this list.
    void writeCategories(const QString& folder, const QStringList& names) {
        QDir().mkpath(folder);
        qint16 n = 0;
        appendCategory(folder + "/category.log", QByteArray(AllRecordsName), n);
        for (const QString& c : names) appendCategory(folder + "/category.log", c.toUtf8(), n);
    }

  private slots:
    // QtTest calls this before each slot. The fixture is built as follows. Note a, under Home, is
    // the same in both files. Note b has a different body in Other. Notes c (Travel) and d exist
    // only in Other. Only Other's category list knows Travel.
    void init() {
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        file_ = writeNoteFile(path("Work.kvx"), {{"a", "one", "Home"}, {"b", "two"}});
        writeCategories(path("Work Library"), {"Home"});
        other_ = writeNoteFile(
            path("Other.kvx"),
            {{"a", "one", "Home"}, {"b", "changed"}, {"c", "three", "Travel", "F"}, {"d", "four"}});
        writeCategories(path("Other Library"), {"Home", "Travel"});
        // Gives note c's folder F a file, so the merge has one attachment folder to copy.
        QDir().mkpath(path("Other Library/F"));
        QVERIFY(writeFileBytes(path("Other Library/F/ticket.txt"), "seat 12"));
    }

    // Of Other's four notes, only a matches a note already in Work. The changed b is added as a
    // new note rather than replacing Work's b, which gives "Added 3" and "1 already present".
    // Travel is the one category name Work lacks.
    void mergesAndSaysHowMany() {
        const QByteArray otherBytes = fileBytes(other_);
        const QDateTime otherTime = QFileInfo(other_).lastModified();
        const CliRun r = runCli({"merge", file_, other_});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QByteArray("Added 3 notes (1 already present).\n"
                                   "1 category added to the category list; 1 attachment "
                                   "folder copied.\n"));
        // Added notes follow Work's own: the changed b is read at position 4 and c at position 5.
        QCOMPARE(noteRecordAt(file_, 1).RecordNumber, qint16(6));
        QCOMPARE(noteRecordAt(file_, 4).Body, QByteArray("changed"));
        const NoteRecord c = noteRecordAt(file_, 5);
        QCOMPARE(c.Title, QByteArray("c"));
        QCOMPARE(c.Category, QByteArray("Travel"));
        // The copied folder is looked up under Work Library by the name stored in the merged
        // record's AttachFolder. The path is not assumed to be F.
        QCOMPARE(
            fileBytes(path("Work Library/") + QString::fromUtf8(c.AttachFolder) + "/ticket.txt"),
            QByteArray("seat 12"));
        // The new name is appended after Work's existing names. Home, already listed, is not
        // repeated.
        QCOMPARE(readCategoryNames(path("Work Library/category.log"), nullptr),
                 (QStringList{"All Records", "Home", "Travel"}));
        // Other is checked byte for byte and by modification time. A rewrite with the same bytes
        // would still fail the time check.
        QCOMPARE(fileBytes(other_), otherBytes);
        QCOMPARE(QFileInfo(other_).lastModified(), otherTime);
        // Run again: nothing is left to add.
        const CliRun again = runCli({"merge", file_, other_});
        QCOMPARE(again.status, 0);
        QCOMPARE(again.out, QByteArray("Added 0 notes (4 already present).\n"));
    }

    // Conflict copies of FILE's category list and link lists are merged too, under the same
    // lock, and go to the trash; OTHER's are not touched.
    void copiesOfTheListsAreMergedToo() {
        // XDG_DATA_HOME is pointed into the temporary folder so the trash lands under
        // path("data"). It is restored right after the run, before any QCOMPARE can leave the slot
        // early.
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
        // Work's list gains Mine, which neither Other nor the conflict copy has. The expected
        // order then shows that names from Other and from the copy follow Work's own.
        writeCategories(path("Work Library"), {"Home", "Mine"});
        const QString categoryCopy = path("Work Library/category.sync-conflict-1-A.log");
        qint16 n = 0;
        // The conflict copy contributes Sea, the only name not found elsewhere. Sea comes last,
        // after Travel from Other.
        for (const char* c : {"All Records", "Home", "Sea"}) appendCategory(categoryCopy, c, n);
        QDir().mkpath(path("Work Library/G"));
        QVERIFY(appendLink(path("Work Library/G/Links.log"), WebLinkKind, "https://mine") > 0);
        // A link list copy named in the "(conflicted copy)" form, beside the link list of folder
        // G.
        const QString linkCopy = path("Work Library/G/Links (conflicted copy).log");
        QVERIFY(appendLink(linkCopy, WebLinkKind, "https://theirs") > 0);
        const QString otherCopy = path("Other Library/category.sync-conflict-1-A.log");
        // Other gets an identical copy of the category copy. It must survive, because only FILE's
        // copies are merged and trashed.
        QVERIFY(QFile::copy(categoryCopy, otherCopy));

        const CliRun r = runCli({"merge", file_, other_});
        qputenv("XDG_DATA_HOME", dataHome);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        // Only the end of the output is checked, because the counts line from the note merge comes
        // first. "categories added: 1" counts Sea alone; Travel is reported in the earlier line.
        QVERIFY2(r.out.endsWith("Conflict copies of the category list or link lists merged: "
                                "categories added: 1; links added: 1.\n"),
                 r.out.constData());
        QCOMPARE(readCategoryNames(path("Work Library/category.log"), nullptr),
                 (QStringList{"All Records", "Home", "Mine", "Travel", "Sea"}));
        QStringList links;
        for (const LinkEntry& l : readLinkList(path("Work Library/G/Links.log")))
            links << QString::fromUtf8(l.Text);
        QCOMPARE(links, (QStringList{"https://mine", "https://theirs"}));
        QVERIFY(!QFileInfo::exists(categoryCopy));
        QVERIFY(!QFileInfo::exists(linkCopy));
        // The merged category copy is moved into Trash/files under the data folder set above, not
        // deleted outright.
        QVERIFY(QFileInfo::exists(path("data/Trash/files/category.sync-conflict-1-A.log")));
        QVERIFY(QFileInfo::exists(otherCopy));
    }

    // One writer per file: a window that has FILE open for changes keeps the merge out.
    void refusedWhileAWindowHasTheFile() {
        const QByteArray before = fileBytes(file_);
        {
            // An exclusive NoteFileLock on Work plays the part of a window. It is held until the
            // closing brace of this block.
            std::optional<NoteFileLock> window = NoteFileLock::acquireExclusive(file_);
            QVERIFY(window);
            const CliRun r = runCli({"merge", file_, other_});
            // While the lock is held, the test expects status 11, a message naming the file,
            // nothing on standard output and Work unchanged.
            QCOMPARE(r.status, 11);
            QVERIFY2(r.err.startsWith("kavrix-cli: " + QFile::encodeName(file_) +
                                      " is open for changes in a Kavrix window"),
                     r.err.constData());
            QCOMPARE(r.out, QByteArray());
            QCOMPARE(fileBytes(file_), before);
        }
        // Once the lock is gone, the same merge succeeds. This shows the refusal came from the
        // lock alone.
        QCOMPARE(runCli({"merge", file_, other_}).status, 0);
    }

    // A FILE that may not be written is said to be so, never "could not be read": on a
    // read-only mount (the folder bound read-only over itself, in a mount namespace of the
    // command's own) and where its permissions forbid it.
    void aFileThatMayNotBeWrittenIsSaidToBeSo_data() {
        // how selects the way Work is made unwritable. says is the message tail that follows the
        // file's name.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("says");
        QTest::newRow("read-only mount")
            << "mount"
            << QByteArray(
                   " is on a read-only file system, so nothing can be merged "
                   "into it.\n");
        QTest::newRow("permissions") << "permissions"
                                     << QByteArray(
                                            " may not be written (its permissions do not "
                                            "allow it), so nothing can be merged into "
                                            "it.\n");
    }
    void aFileThatMayNotBeWrittenIsSaidToBeSo() {
        QFETCH(QString, how);
        QFETCH(QByteArray, says);
        const QByteArray before = fileBytes(file_);
        CliRun r;
        if (how == "permissions") {
            // Root ignores permission bits, so this row cannot produce a refusal there.
            if (::geteuid() == 0) QSKIP("root may write every file");
            // Work becomes readable only. Owner write is given back right after the run, before
            // the checks, because a failing QCOMPARE returns from the slot at once.
            QFile::setPermissions(file_, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
            r = runCli({"merge", file_, other_});
            QFile::setPermissions(file_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        } else {
            // The script binds the folder $1 over itself and then remounts that binding read-only.
            // The "sh" passed after the script becomes $0, so the temporary folder is $1.
            const QString readOnly = QStringLiteral(
                "mount --bind \"$1\" \"$1\" && mount -o remount,ro,bind "
                "\"$1\" \"$1\"");
            // A trial run in a mount namespace of its own. If the host lacks unshare or mount
            // rights, the row is skipped instead of failing.
            if (QProcess::execute("unshare", {"-m", "sh", "-c", readOnly, "sh", dir_.path()}) != 0)
                QSKIP("no read-only mount can be made here (needs unshare and mount rights)");
            QProcess p;
            // The real run makes the same mount and, only if that succeeds, execs kavrix-cli as $2
            // with the two files as $3 and $4 in that namespace. The test process keeps its
            // writable view, so fileBytes below still reads Work.
            p.start("unshare", {"-m", "sh", "-c", readOnly + " && exec \"$2\" merge \"$3\" \"$4\"",
                                "sh", dir_.path(), QStringLiteral(KAVRIX_CLI), file_, other_});
            // runCli cannot be used here because the command must start inside the namespace. Its
            // results are therefore copied into r by hand.
            QVERIFY(p.waitForFinished(30000));
            r.status = p.exitCode();
            r.out = p.readAllStandardOutput();
            r.err = p.readAllStandardError();
        }
        // The whole of standard error is compared, so "could not be read" or any other wording
        // fails. Both rows expect status 10.
        QCOMPARE(r.err, "kavrix-cli: " + QFile::encodeName(file_) + says);
        QCOMPARE(r.status, 10);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(fileBytes(file_), before);
    }

    void passwords_data() {
        // The passwords the two files are written with. An empty value means the file has no
        // password.
        QTest::addColumn<QByteArray>("filePassword");
        QTest::addColumn<QByteArray>("otherPassword");
        QTest::addColumn<QByteArray>("given");  // the password file's line; "-" for none
        QTest::addColumn<int>("status");
        QTest::newRow("both guarded alike")
            << QByteArray("secret") << QByteArray("secret") << QByteArray("secret\n") << 0;
        QTest::newRow("other guarded")
            << QByteArray() << QByteArray("secret") << QByteArray("secret\n") << 0;
        QTest::newRow("other wrong")
            << QByteArray() << QByteArray("secret") << QByteArray("guess\n") << 6;
        QTest::newRow("file wrong")
            << QByteArray("secret") << QByteArray() << QByteArray("guess\n") << 6;
        // A single given password cannot open two files guarded by different passwords.
        QTest::newRow("guarded differently")
            << QByteArray("secret") << QByteArray("other") << QByteArray("secret\n") << 6;
        // Other needs a password and no password file is given; the test expects status 7.
        QTest::newRow("no one to ask")
            << QByteArray() << QByteArray("secret") << QByteArray("-") << 7;
    }
    void passwords() {
        QFETCH(QByteArray, filePassword);
        QFETCH(QByteArray, otherPassword);
        QFETCH(QByteArray, given);
        QFETCH(int, status);
        // Hashes a real password and passes an empty one through unchanged, so that file is
        // written with no password.
        auto stored = [](const QByteArray& p) { return p.isEmpty() ? p : hashPassword(p); };
        // Both files are rewritten with one distinct note each, so a successful merge reports
        // exactly one added note.
        writeNoteFile(file_, 2, {{"a", "one"}}, stored(filePassword));
        writeNoteFile(other_, 2, {{"b", "two"}}, stored(otherPassword));
        const QByteArray before = fileBytes(file_);
        QStringList args{"merge", file_, other_};
        // The password file holds the given line, newline included. --password-file goes before
        // "merge".
        if (given != "-") {
            QVERIFY(writeFileBytes(path("pw"), given));
            args = QStringList{"--password-file", path("pw")} + args;
        }
        const CliRun r = runCli(args);
        QCOMPARE(r.status, status);
        if (status == 0) {
            QCOMPARE(r.out, QByteArray("Added 1 note (0 already present).\n"));
            return;
        }
        // For refusals only the "kavrix-cli: " prefix is checked, together with Work being left
        // untouched.
        QVERIFY2(r.err.startsWith("kavrix-cli: "), r.err.constData());
        QCOMPARE(fileBytes(file_), before);
    }

    void refusals_data() {
        // The file names are bare. refusals() turns them into paths in the temporary folder.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("message");  // the start of standard error
        QTest::newRow("one file") << QStringList{"merge", "Work.kvx"} << 1 << QByteArray("Usage:");
        QTest::newRow("same file")
            << QStringList{"merge", "Work.kvx", "Work.kvx"} << 1 << QByteArray("kavrix-cli: ");
        QTest::newRow("other missing")
            << QStringList{"merge", "Work.kvx", "None.kvx"} << 2 << QByteArray("kavrix-cli: ");
        QTest::newRow("other damaged")
            << QStringList{"merge", "Work.kvx", "Bad.kvx"} << 3 << QByteArray("kavrix-cli: ");
        QTest::newRow("file full")
            << QStringList{"merge", "Full.kvx", "Other.kvx"} << 12 << QByteArray("kavrix-cli: ");
    }
    void refusals() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QByteArray, message);
        // Bad.kvx is 100 bytes of 'x', which are not a note file's contents.
        QVERIFY(writeFileBytes(path("Bad.kvx"), QByteArray(100, 'x')));
        // Full.kvx is written with MaxLastRecord as its record count and grown to MaxLastRecord
        // times RecordLength bytes. The merge into it must then be refused with status 12.
        writeNoteFile(path("Full.kvx"), qint16(MaxLastRecord), {});
        QFile full(path("Full.kvx"));
        QVERIFY(full.resize(qint64(MaxLastRecord) * RecordLength));
        full.close();
        // Starts at 1 so that the command word "merge" is left as it is.
        for (int i = 1; i < args.size(); ++i) args[i] = path(args[i]);
        const QByteArray before = fileBytes(file_);
        const CliRun r = runCli(args);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.startsWith(message), r.err.constData());
        QCOMPARE(r.out, QByteArray());
        // Work must be unchanged in every row, including "file full", where Work is not named at
        // all.
        QCOMPARE(fileBytes(file_), before);
        if (status == 12) QVERIFY2(r.err.contains("32766"), r.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestCliMerge)
#include "tst_cli_merge.moc"
