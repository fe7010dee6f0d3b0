// The rules under the attachment commands: the folder name from the date and time, unique
// folders, hostile folder names, the record fields that name the folder, the files listing
// and its pictures, copying into a folder, the preview loader, and which links may be opened.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include "app/window/main_window.h"
#include "attachments/attachment_files.h"
#include "attachments/attachment_folder.h"
#include "attachments/link_urls.h"
#include "attachments/ui/picture_preview.h"
#include "note_fixtures.h"
#include "store/note_layout.h"
#include "store/note_record.h"
#include "store/record_file.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {

// A fixed moment shared by the naming and uniqueness tests; together with setAttachmentClock it
// makes the expected folder names repeatable instead of depending on when the test runs.
const QDateTime Pinned(QDate(2005, 1, 9), QTime(15, 45, 12));

// Creates or truncates the file and writes the bytes. A failing QVERIFY here returns only from
// this helper; QTest still marks the test as failed, but the caller goes on.
void touch(const QString& path, const QByteArray& bytes = "x") {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Renders each listed file as "Position:Name", so the comparisons check both the sort order and
// the numbering, including any gap left by an entry that takes a position but is not listed.
QStringList names(const FolderListing& l) {
    QStringList out;
    for (const ListedFile& f : l.files) out << QStringLiteral("%1:%2").arg(f.Position).arg(f.Name);
    return out;
}

}  // namespace

// Data-driven QTest slots: each X_data slot fills a table of rows, and the matching X slot runs
// once per row, reading its columns with QFETCH.
class TestAttachmentRules : public QObject {
    Q_OBJECT

  private slots:
    // QTest calls this after every test function. It hands the attachment code an empty clock and
    // restores the system default locale, so the pinned clock and the en_US default set in
    // uniqueFolders cannot leak into later tests.
    void cleanup() {
        setAttachmentClock({});
        QLocale::setDefault(QLocale::system());
    }

    // Each row gives a locale name, a moment and the exact bytes expected. The locale is passed
    // explicitly, so these rows do not depend on the default locale.
    void folderNameFromDateAndTime_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("en_US afternoon") << "en_US" << Pinned << QByteArray("19200534512");
        QTest::newRow("en_US morning")
            << "en_US" << QDateTime(QDate(2005, 1, 9), QTime(9, 5, 3)) << QByteArray("19200590503");
        QTest::newRow("en_US midnight reads 12")
            << "en_US" << QDateTime(QDate(2024, 12, 31), QTime(0, 0, 7))
            << QByteArray("12312024120007");
        // Other separators of the system's formats stay in the name.
        QTest::newRow("de_DE dots stay, year widened")
            << "de_DE" << Pinned << QByteArray("09.01.2005154512");
        // Same pinned moment as the en_US afternoon row, but the expected name differs, so the
        // name follows the locale's own formats.
        QTest::newRow("en_GB 24-hour clock") << "en_GB" << Pinned << QByteArray("09012005154512");
        // The expected bytes are the UTF-8 of the locale's native digits, so the name is compared
        // byte for byte rather than as digits.
        QTest::newRow("fa_IR zone in brackets left out")
            << "fa_IR" << Pinned << QString::fromUtf8("۲۰۰۵۱۹۱۵۴۵۱۲").toUtf8();
        QTest::newRow("ar_EG direction marks left out")
            << "ar_EG" << Pinned << QString::fromUtf8("٩١٢٠٠٥٣٤٥١٢م").toUtf8();
    }
    // Besides the exact name, every produced name must also pass isSafeAttachFolderName, so no
    // locale's formats yield a name the path rules would later refuse.
    void folderNameFromDateAndTime() {
        QFETCH(QString, locale);
        QFETCH(QDateTime, when);
        QFETCH(QByteArray, name);
        QCOMPARE(attachFolderNameFor(when, QLocale(locale)), name);
        QVERIFY(isSafeAttachFolderName(name));
    }

    // The note folder does not exist yet inside the temporary directory. The first call has to
    // create it, and the trailing slash lets the plain concatenations below form child paths.
    void uniqueFolders() {
        QTemporaryDir dir;
        const QString noteFolder = dir.filePath(QStringLiteral("Work Library/"));
        // Needed because createUniqueAttachFolder takes no locale; with en_US the base name
        // matches the en_US afternoon row. cleanup restores the default.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        setAttachmentClock([] { return Pinned; });
        // Folders made within one second do not share a name; the note folder is made too.
        QCOMPARE(createUniqueAttachFolder(noteFolder), QByteArray("19200534512"));
        QCOMPARE(createUniqueAttachFolder(noteFolder), QByteArray("19200534512-2"));
        // A file of the next name, and a name another note records, count as taken.
        touch(noteFolder + QStringLiteral("19200534512-3"));
        // The predicate reports names recorded by other notes. With -3 taken by a file and -4 by
        // this predicate, the next free suffix is -5.
        auto recorded = [](const QByteArray& n) { return n == "19200534512-4"; };
        QCOMPARE(createUniqueAttachFolder(noteFolder, recorded), QByteArray("19200534512-5"));
        // Only the three returned names exist as folders. The name reported by the predicate is
        // skipped but never created, as the next check confirms.
        for (const char* made : {"19200534512", "19200534512-2", "19200534512-5"})
            QVERIFY(QFileInfo(noteFolder + QLatin1String(made)).isDir());
        QVERIFY(!QFileInfo::exists(noteFolder + QStringLiteral("19200534512-4")));
        // A later second gives a fresh name.
        setAttachmentClock([] { return Pinned.addSecs(1); });
        // One second later the base name is free again, so no suffix is added.
        QCOMPARE(createUniqueAttachFolder(noteFolder), QByteArray("19200534513"));
    }

    // Plain names pass, including ones with a suffix, dots or a blank inside. Empty, absolute, "."
    // and "..", any path separator of either kind, a drive prefix and a control character are
    // refused.
    void safeFolderNames_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("digits") << QByteArray("19200534512") << true;
        QTest::newRow("suffix") << QByteArray("19200534512-2") << true;
        QTest::newRow("dots inside") << QByteArray("09.01.2005154512") << true;
        QTest::newRow("blank inside") << QByteArray("my files") << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("absolute") << QByteArray("/etc") << false;
        QTest::newRow("parent") << QByteArray("..") << false;
        QTest::newRow("self") << QByteArray(".") << false;
        QTest::newRow("climbs out") << QByteArray("../Other Library/123") << false;
        QTest::newRow("subfolder") << QByteArray("123/456") << false;
        QTest::newRow("backslash") << QByteArray("..\\..\\Windows") << false;
        QTest::newRow("drive") << QByteArray("C:\\Temp") << false;
        QTest::newRow("control character") << QByteArray("12\n34") << false;
    }
    // attachmentFolderPath must agree with isSafeAttachFolderName: empty for refused names, and
    // otherwise exactly the library path plus the name, with nothing normalised.
    void safeFolderNames() {
        QFETCH(QByteArray, name);
        QFETCH(bool, safe);
        QCOMPARE(isSafeAttachFolderName(name), safe);
        const QString path = attachmentFolderPath(QStringLiteral("/lib/Work Library/"), 1, name);
        QCOMPARE(path.isEmpty(), !safe);
        if (safe) QCOMPARE(path, QStringLiteral("/lib/Work Library/") + QString::fromUtf8(name));
        // Without the flag there is no folder whatever the name.
        QVERIFY(attachmentFolderPath(QStringLiteral("/lib/Work Library/"), 0, name).isEmpty());
    }

    // Builds a three-record file filled with a repeating letter pattern, so a stray write anywhere
    // shows up in the byte comparison. Record 2 starts at byte RecordLength, and only its folder
    // and flag fields may change.
    void recordingTheFolderChangesOnlyItsFields() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Work.kvx"));
        QByteArray raw(3 * RecordLength, '\0');
        // i % 23 cycles through 'A' to 'W', so no byte of the image is zero or a blank. Any
        // padding the write adds is therefore visible.
        for (qsizetype i = 0; i < raw.size(); ++i) raw[i] = char('A' + i % 23);
        touch(path, raw);
        QVERIFY(writeNoteAttachFolder(path, 2, "19200534512"));
        const QByteArray after = fileBytes(path);
        QCOMPARE(after.size(), raw.size());
        const qsizetype base = RecordLength;
        QByteArray expected = raw;
        // The expected field holds the name padded with blanks to AttachFolderWidth.
        QByteArray field = QByteArray("19200534512").leftJustified(AttachFolderWidth, ' ');
        expected.replace(base + noteoff::AttachFolder, AttachFolderWidth, field);
        // The flag field is two bytes holding the value 1, low byte first.
        expected.replace(base + noteoff::HasAttachFolder, 2, QByteArray("\x01\x00", 2));
        QCOMPARE(after, expected);
        // Record 1 is refused, so the call fails.
        QVERIFY(!writeNoteAttachFolder(path, 1, "x"));  // never the header
    }

    // Only into the note the caller shows, and only into the file as the caller saw it.
    void recordingTheFolderChecksTheNoteAndTheFile() {
        // Three phases: wrong note, replaced file, then a matching note and file. The note file is
        // compared byte for byte after each refusal.
        QTemporaryDir dir;
        const QString path = writeNoteFile(dir.filePath(QStringLiteral("Work.kvx")),
                                           {{"Alpha", "a"}, {"Beta", "b"}});
        const QByteArray before = fileBytes(path);
        const QByteArray beta = "Beta", alpha = "Alpha";
        QString error;
        // Record 2 holds the first note written, Alpha, so expecting Beta must fail with this
        // error and leave the file untouched.
        QVERIFY(!writeNoteAttachFolder(path, 2, "19200534512", &error, &beta));
        QCOMPARE(error, QStringLiteral("record 2 of %1 holds another note").arg(path));
        QCOMPARE(fileBytes(path), before);

        // The file is replaced by a byte-identical copy through rename. The contents match, but
        // the identity captured before no longer does, so the guarded write is refused.
        FileIdentity seen = identityOf(path);
        QVERIFY(writeFileBytes(path + ".new", before));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(path + ".new", path));
        FileIdentity guard = seen;
        QVERIFY(!writeNoteAttachFolder(path, 2, "19200534512", &error, &alpha, &guard));
        QCOMPARE(fileBytes(path), before);
        // A refused write leaves the caller's guard as it was.
        QCOMPARE(guard, seen);

        // With the current identity the write succeeds, and the guard is updated to the file's new
        // identity, so the caller can guard its next write with it.
        guard = identityOf(path);
        QVERIFY(writeNoteAttachFolder(path, 2, "19200534512", &error, &alpha, &guard));
        QCOMPARE(guard, identityOf(path));
        QCOMPARE(noteRecordAt(path, 2).AttachFolder, QByteArray("19200534512"));
    }

    // Each row gives a file name, the picture name expected for the files tree, and whether the
    // name counts as a previewable picture.
    void filePictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("preview");
        QTest::newRow("report.XLS") << "report.XLS"
                                    << "xls" << false;
        QTest::newRow("scan.Jpg") << "scan.Jpg"
                                  << "picture" << true;
        QTest::newRow("notes") << "notes"
                               << "other" << false;
        QTest::newRow("letter.doc") << "letter.doc"
                                    << "doc" << false;
        QTest::newRow("memo.rtf") << "memo.rtf"
                                  << "rtf" << false;
        QTest::newRow("readme.txt") << "readme.txt"
                                    << "txt" << false;
        QTest::newRow("manual.PDF") << "manual.PDF"
                                    << "pdf" << false;
        QTest::newRow("anim.gif") << "anim.gif"
                                  << "picture" << true;
        QTest::newRow("app.ico") << "app.ico"
                                 << "picture" << true;
        QTest::newRow("clip.wmf") << "clip.wmf"
                                  << "picture" << true;
        QTest::newRow("lake.BMP") << "lake.BMP"
                                  << "picture" << true;
        QTest::newRow("old.pcx") << "old.pcx"
                                 << "picture" << true;
        // The pictures of today by their whole suffix, in any case.
        QTest::newRow("photo.jpeg") << "photo.jpeg"
                                    << "picture" << true;
        QTest::newRow("shot.PNG") << "shot.PNG"
                                  << "picture" << true;
        QTest::newRow("web.webp") << "web.webp"
                                  << "picture" << true;
        QTest::newRow("logo.svg") << "logo.svg"
                                  << "picture" << true;
        // A name that is only a suffix gets no picture and no preview.
        QTest::newRow("only a suffix") << ".webp"
                                       << "other" << false;
        QTest::newRow("no dot png") << "screenpng"
                                    << "other" << false;
        QTest::newRow("peg is no jpeg") << "tent.peg"
                                        << "other" << false;
        // Otherwise only the last three characters count.
        QTest::newRow("book.docx") << "book.docx"
                                   << "other" << false;
        // Without a dot, the last three characters still match "xls".
        QTest::newRow("no dot xls") << "budgetxls"
                                    << "xls" << false;
        QTest::newRow("short") << "ab"
                               << "other" << false;
    }
    // Both functions are checked on the same name, so a name can get a picture in the tree without
    // offering a preview.
    void filePictures() {
        QFETCH(QString, name);
        QFETCH(QString, picture);
        QFETCH(bool, preview);
        QCOMPARE(filePictureName(name), picture);
        QCOMPARE(hasPictureEnding(name), preview);
    }

    // The folder holds a subfolder, a hidden file, Links.log, plain files and a symbolic link to a
    // file outside the folder. Only the plain files may be listed.
    void listing() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("123"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
        for (const char* n : {"b.txt", "Links.log", "A.doc", "c.pdf", ".hidden", "a.bmp"})
            touch(folder + QLatin1Char('/') + QLatin1String(n));
        touch(dir.filePath(QStringLiteral("outside.txt")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside.txt")),
                            folder + QStringLiteral("/link.txt")));
        const FolderListing l = listAttachmentFiles(folder);
        QVERIFY(l.usable);
        // Sorted by name; "Links.log" takes its position but is not listed; no folders, hidden
        // files or links.
        QCOMPARE(names(l), (QStringList{"1:a.bmp", "2:A.doc", "3:b.txt", "4:c.pdf"}));
        touch(folder + QStringLiteral("/m.txt"));
        QCOMPARE(names(listAttachmentFiles(folder)),
                 (QStringList{"1:a.bmp", "2:A.doc", "3:b.txt", "4:c.pdf", "6:m.txt"}));
        // listedCount is 6: the five listed files plus Links.log, which takes a position without
        // being shown.
        QCOMPARE(listAttachmentFiles(folder).listedCount, 6);

        // A folder that is a link to elsewhere is not an attachment folder.
        QVERIFY(QFile::link(folder, dir.filePath(QStringLiteral("456"))));
        // A symbolic link to the real folder, a missing folder and an empty path all give an
        // unusable listing.
        QVERIFY(!listAttachmentFiles(dir.filePath(QStringLiteral("456"))).usable);
        QVERIFY(!listAttachmentFiles(dir.filePath(QStringLiteral("missing"))).usable);
        QVERIFY(!listAttachmentFiles(QString()).usable);
        // Files are reached only by plain names of real files in the folder.
        QCOMPARE(attachedFilePath(folder, QStringLiteral("b.txt")),
                 folder + QStringLiteral("/b.txt"));
        // The symbolic link, a climbing path and the subfolder are refused by name, even though
        // each reaches something that exists.
        QVERIFY(attachedFilePath(folder, QStringLiteral("link.txt")).isEmpty());
        QVERIFY(attachedFilePath(folder, QStringLiteral("../outside.txt")).isEmpty());
        QVERIFY(attachedFilePath(folder, QStringLiteral("sub")).isEmpty());
        QVERIFY(attachedFilePath(dir.filePath(QStringLiteral("456")), QStringLiteral("b.txt"))
                    .isEmpty());
    }

    // Overwrites an existing stored file, then checks that no *.kavrix-tmp scratch file is left in
    // the note folder, which is the parent of the attachment folder.
    void copyingIntoAFolder() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("123"));
        QVERIFY(QDir().mkpath(folder));
        const QString source = dir.filePath(QStringLiteral("report.xls"));
        touch(source, "new content");
        touch(folder + QStringLiteral("/report.xls"), "old content");
        QCOMPARE(copyIntoFolder(source, folder, QStringLiteral("report.xls")), CopyResult::Copied);
        QCOMPARE(fileBytes(folder + QStringLiteral("/report.xls")), QByteArray("new content"));
        // Its scratch file (in the note folder, under a name sync programs leave alone) is gone.
        QCOMPARE(QDir(dir.path())
                     .entryList({QStringLiteral("*.kavrix-tmp")}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
        // A failed copy leaves the stored copy as it was.
        QString error;
        // A missing source gives Failed and fills the error. The earlier copy keeps its bytes, and
        // the folder still holds exactly one file, so nothing partial is left behind.
        QCOMPARE(copyIntoFolder(dir.filePath(QStringLiteral("gone.xls")), folder,
                                QStringLiteral("report.xls"), &error),
                 CopyResult::Failed);
        QVERIFY(!error.isEmpty());
        QCOMPARE(fileBytes(folder + QStringLiteral("/report.xls")), QByteArray("new content"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
        // A link in the folder is replaced by the copy, never written through.
        const QString victim = dir.filePath(QStringLiteral("victim.txt"));
        touch(victim, "keep me");
        QVERIFY(QFile::link(victim, folder + QStringLiteral("/notes.txt")));
        touch(source, "attached");
        QCOMPARE(copyIntoFolder(source, folder, QStringLiteral("notes.txt")), CopyResult::Copied);
        QCOMPARE(fileBytes(victim), QByteArray("keep me"));
        QVERIFY(!QFileInfo(folder + QStringLiteral("/notes.txt")).isSymLink());
        // No folder, or a name that is not plain: nothing is copied.
        QCOMPARE(copyIntoFolder(source, dir.filePath(QStringLiteral("none")), QStringLiteral("a")),
                 CopyResult::Failed);
        // Besides Failed, nothing may appear beside the folder under the escaping name.
        QCOMPARE(copyIntoFolder(source, folder, QStringLiteral("../escaped")), CopyResult::Failed);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("escaped"))));
    }

    // An empty format means the bytes column is written as is. Otherwise a 40 by 20 picture (64 by
    // 64 for ICO) is drawn and saved in that format. An invalid size means no preview is expected.
    void previewPictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");  // empty: the bytes below as they are
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");  // invalid: no preview
        QTest::newRow("bmp") << "lake.bmp" << QByteArray("BMP") << QByteArray() << QSize(40, 20);
        QTest::newRow("BMP upper case")
            << "LAKE.BMP" << QByteArray("BMP") << QByteArray() << QSize(40, 20);
        QTest::newRow("jpg") << "scan.Jpg" << QByteArray("JPG") << QByteArray() << QSize(40, 20);
        // Qt reads GIF but does not write it: a 1 x 1 picture written out by hand.
        QTest::newRow("gif") << "a.gif" << QByteArray()
                             << QByteArray(
                                    "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00"
                                    "\xff\xff\xff,\x00\x00\x00\x00\x01\x00\x01\x00"
                                    "\x00\x02\x02D\x01\x00;",
                                    35)
                             << QSize(1, 1);
        // The icon is saved at 64 by 64 but is expected back at the 32 by 32 size passed to the
        // loader, while the other rows keep their saved size.
        QTest::newRow("icon at the large-icon size")
            << "app.ico" << QByteArray("ICO") << QByteArray() << QSize(32, 32);
        // Real BMP bytes under a .doc name give no preview, so the name decides before the
        // contents.
        QTest::newRow("doc") << "letter.doc" << QByteArray("BMP") << QByteArray() << QSize();
        // filePictures counts .pcx and .wmf as pictures, yet these rows expect no preview from the
        // loader.
        QTest::newRow("pcx is not read")
            << "old.pcx" << QByteArray()
            << QByteArray("\x0a\x05\x01\x08", 4) + QByteArray(124, '\0') << QSize();
        QTest::newRow("wmf is not read")
            << "clip.wmf" << QByteArray()
            << QByteArray("\xd7\xcd\xc6\x9a", 4) + QByteArray(60, '\0') << QSize();
        // Damaged or empty picture files give a null image rather than an error.
        QTest::newRow("damaged bmp")
            << "broken.bmp" << QByteArray() << QByteArray("BM\x10\x00garbage") << QSize();
        QTest::newRow("empty jpg") << "empty.jpg" << QByteArray() << QByteArray() << QSize();
        QTest::newRow("png") << "shot.png" << QByteArray("PNG") << QByteArray() << QSize(40, 20);
        QTest::newRow("jpeg") << "photo.JPEG" << QByteArray("JPEG") << QByteArray()
                              << QSize(40, 20);
        QTest::newRow("svg") << "logo.svg" << QByteArray()
                             << QByteArray(
                                    "<svg xmlns='http://www.w3.org/2000/svg' width='40' "
                                    "height='20'><rect width='40' height='20' "
                                    "fill='teal'/></svg>")
                             << QSize(40, 20);
        // WebP needs Qt's extra image formats plugin.
        if (QImageReader::supportedImageFormats().contains("webp"))
            QTest::newRow("webp") << "web.webp" << QByteArray("WEBP") << QByteArray()
                                  << QSize(40, 20);
    }
    void previewPictures() {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (format.isEmpty()) {
            touch(path, bytes);
        } else {
            // The icon is made larger than the 32 by 32 asked for below, so its row checks that
            // the icon is brought down to that size.
            QImage img(format == "ICO" ? QSize(64, 64) : QSize(40, 20), QImage::Format_RGB32);
            img.fill(Qt::darkCyan);
            QVERIFY(img.save(path, format.constData()));
        }
        // Only whether the image is null and its size are checked, not its pixels.
        const QImage shown = loadPreviewPicture(path, QSize(32, 32));
        QCOMPARE(shown.isNull(), !size.isValid());
        if (size.isValid()) QCOMPARE(shown.size(), size);
    }

    // A 3000 by 1500 picture with a limit of 1000 is expected back at 1000 by 500: the longer side
    // is cut to the limit and the proportions are kept.
    void hugePicturesAreScaledDown() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.bmp"));
        QImage img(3000, 1500, QImage::Format_RGB32);
        img.fill(Qt::white);
        QVERIFY(img.save(path, "BMP"));
        QCOMPARE(loadPreviewPicture(path, QSize(32, 32), 1000).size(), QSize(1000, 500));
    }

    // An empty url means the text is refused. Bare hosts get http, the scheme and host of an
    // accepted link come back in lower case, and only http, https and ftp links with a host are
    // accepted.
    void webLinks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("url");  // empty: refused
        QTest::newRow("bare host gets http") << "www.example.com"
                                             << "http://www.example.com";
        QTest::newRow("bare host and path") << "example.com/a?b=1"
                                            << "http://example.com/a?b=1";
        QTest::newRow("host and port") << "localhost:8080/x"
                                       << "http://localhost:8080/x";
        QTest::newRow("https as written") << "https://www.example.com/p"
                                          << "https://www.example.com/p";
        QTest::newRow("http upper case") << "HTTP://WWW.EXAMPLE.COM"
                                         << "http://www.example.com";
        QTest::newRow("ftp") << "ftp://ftp.example.com/pub"
                             << "ftp://ftp.example.com/pub";
        QTest::newRow("local file") << "file:///etc/passwd"
                                    << "";
        QTest::newRow("local path") << "/usr/bin/xterm"
                                    << "";
        QTest::newRow("relative program") << "../../bin/sh"
                                          << "";
        QTest::newRow("windows program") << "C:\\Windows\\System32\\calc.exe"
                                         << "";
        QTest::newRow("script") << "javascript:alert(1)"
                                << "";
        QTest::newRow("mail as web") << "mailto:a@example.com"
                                     << "";
        QTest::newRow("other scheme") << "smb://server/share"
                                      << "";
        QTest::newRow("desktop entry") << "applications:/xterm.desktop"
                                       << "";
        QTest::newRow("no host") << "http:///etc/passwd"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    // An invalid URL is compared as an empty string, so a refusal must come back invalid, not as
    // some other URL.
    void webLinks() {
        QFETCH(QString, text);
        QFETCH(QString, url);
        const QUrl u = webLinkUrl(text);
        QCOMPARE(u.isValid() ? u.toString() : QString(), url);
    }

    // The address gets a single mailto: prefix, any query is dropped, and text that is only a
    // query is refused.
    void emailLinks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("url");
        QTest::newRow("address") << "alex.morgan@example.com"
                                 << "mailto:alex.morgan@example.com";
        QTest::newRow("mailto not doubled") << "mailto:a@example.com"
                                            << "mailto:a@example.com";
        QTest::newRow("attachment asked for") << "a@example.com?attach=/home/u/.ssh/id_rsa"
                                              << "mailto:a@example.com";
        QTest::newRow("only a query") << "?attach=/etc/passwd"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    // An accepted result must use the mailto scheme, whatever the text started with.
    void emailLinks() {
        QFETCH(QString, text);
        QFETCH(QString, url);
        const QUrl u = emailLinkUrl(text);
        QCOMPARE(u.isValid() ? u.toString() : QString(), url);
        if (u.isValid()) QCOMPARE(u.scheme(), QStringLiteral("mailto"));
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestAttachmentRules)
#include "tst_attachment_rules.moc"
