// The icons compiled from icons.qrc, and the help pages with their topic list as the build
// copies them to share/kavrix/help.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

#include "test_files.h"

using kavrix::test::fileBytes;

namespace {

// The source folders come from KAVRIX_RESOURCES_DIR and the built copies from KAVRIX_BINARY_DIR,
// both joined into the string at compile time, so the checks on the built copies only pass after
// the build has done its copy step.
const QString IconSourceDir = QStringLiteral(KAVRIX_RESOURCES_DIR "/icons");
const QString HelpSourceDir = QStringLiteral(KAVRIX_RESOURCES_DIR "/help");
const QString HelpDir = QStringLiteral(KAVRIX_BINARY_DIR "/share/kavrix/help");
const QString SyncSourceDir = QStringLiteral(KAVRIX_RESOURCES_DIR "/sync");
const QString SyncDir = QStringLiteral(KAVRIX_BINARY_DIR "/share/kavrix/sync");

// Keyword -> page, from topics.txt (one "keyword TAB page" per line).
QMap<QString, QString> readTopics(const QString& path) {
    QMap<QString, QString> topics;
    const QString text = QString::fromUtf8(fileBytes(path));
    // SkipEmptyParts drops blank lines, but nothing is trimmed, so topics.txt must end its lines
    // with a bare "\n": a "\r" would stay on the page name and the page would not compare equal.
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        // A line with no tab, or with a second tab, is passed over without a message, and a
        // repeated keyword keeps its last page because insert replaces. For example,
        // "Kavrix\tkavrix.html" maps "Kavrix" to "kavrix.html".
        if (parts.size() == 2) topics.insert(parts[0], parts[1]);
    }
    return topics;
}

// The name patterns of an ignore list: one a line, without comments ("//" in Syncthing's form,
// "#" in the plain list) and without Syncthing's "(?d)" prefix.
QStringList ignorePatterns(const QString& path) {
    QStringList patterns;
    const QString text = QString::fromUtf8(fileBytes(path));
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Trimming removes a trailing "\r" and the indentation, so the comment and prefix tests
        // below see the first real character.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("//")) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        // The prefix is stripped only after the comment test, so "(?d)*.kavrix-tmp" becomes
        // "*.kavrix-tmp". Without this step the sorted comparison with the plain list could never
        // agree.
        if (line.startsWith(QLatin1String("(?d)"))) line.remove(0, 4);
        patterns << line;
    }
    return patterns;
}

// Each pattern becomes an anchored regular expression, so it must match the whole name:
// "*.kavrix-tmp" matches ".Notes.kvx.a1B2c3.kavrix-tmp" but not "Notes.kvx". The first pattern
// that matches returns true, and an empty list returns false.
bool ignored(const QStringList& patterns, const QString& name) {
    for (const QString& p : patterns)
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(p))
                .match(name)
                .hasMatch())
            return true;
    return false;
}

}  // namespace

// Each private slot is a test function, and a slot ending in _data fills the rows that QFETCH
// reads in the slot of the same name.
class TestResourceFiles : public QObject {
    Q_OBJECT

  private slots:
    void iconDrawsAtToolbarSize_data() {
        QTest::addColumn<QString>("name");
        // The main toolbar's button keys, the tree pictures and the application picture.
        for (const char* name :
             {"open",  "add",   "save", "delete",  "cat",   "copy",     "paste", "find",
              "reset", "print", "docs", "links",   "tools", "category", "xls",   "doc",
              "rtf",   "txt",   "pdf",  "picture", "other", "web",      "email", "kavrix"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void iconDrawsAtToolbarSize() {
        QFETCH(QString, name);
        // The ":/icons/" path resolves only while icons.qrc is built into this test with the
        // prefix "/icons", which qrcListsEverySvgOfTheFolder checks.
        QSvgRenderer svg(QStringLiteral(":/icons/%1.svg").arg(name));
        QVERIFY2(svg.isValid(), qPrintable(name + " is missing from icons.qrc or not valid SVG"));
        // Every icon must use a 24 by 24 view box. render scales it to the image, so the 16-pixel
        // pass draws it at two thirds of that size.
        QCOMPARE(svg.viewBoxF(), QRectF(0, 0, 24, 24));
        for (int size : {16, 24}) {
            QImage image(size, size, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            svg.render(&painter);
            painter.end();
            // A visible picture: a fair share of pixels drawn, yet not a filled square (the
            // corners of every icon stay clear).
            int drawn = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) drawn += qAlpha(image.pixel(x, y)) > 128;
            // With integer division, a 16-pixel image (256 pixels) needs more than 25 drawn pixels
            // and a 24-pixel one (576) more than 57. The next line fails an icon whose every pixel
            // is drawn.
            QVERIFY2(drawn > size * size / 10, qPrintable(name));
            QVERIFY2(drawn < size * size, qPrintable(name));
            // Only the top-left pixel stands for the clear corners.
            QVERIFY2(qAlpha(image.pixel(0, 0)) < 128, qPrintable(name));
        }
    }

    void qrcListsEverySvgOfTheFolder() {
        const QString qrc = QString::fromUtf8(fileBytes(IconSourceDir + "/icons.qrc"));
        QStringList listed;
        static const QRegularExpression fileEntry(QStringLiteral("<file>([^<]+)</file>"));
        for (const auto& m : fileEntry.globalMatch(qrc)) listed << m.captured(1);
        // Without this prefix the ":/icons/" paths used by iconDrawsAtToolbarSize would not
        // resolve.
        QVERIFY(qrc.contains(QStringLiteral("prefix=\"/icons\"")));
        listed.sort();
        // Both lists are sorted, so the comparison fails on an SVG missing from the qrc and also
        // on a qrc entry that has no SVG in the folder.
        QCOMPARE(listed, QDir(IconSourceDir).entryList({"*.svg"}, QDir::Files, QDir::Name));
        // Checks the compiled resources themselves, not only the qrc text.
        for (const QString& f : listed) QVERIFY2(QFile::exists(":/icons/" + f), qPrintable(f));
    }

    void topicsNameTheHelpPages_data() {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("page");
        QTest::newRow("help with Kavrix") << "Kavrix"
                                          << "kavrix.html";
        QTest::newRow("uninstall instructions") << "uninstalling Kavrix"
                                                << "uninstalling.html";
        QTest::newRow("license") << "Copyright"
                                 << "copyright.html";
    }

    void topicsNameTheHelpPages() {
        QFETCH(QString, keyword);
        QFETCH(QString, page);
        // A keyword absent from topics.txt gives an empty QString from value(), so the failure
        // shows an empty page.
        QCOMPARE(readTopics(HelpDir + "/topics.txt").value(keyword), page);
        QVERIFY(QFile::exists(HelpDir + "/" + page));
    }

    void helpIsCopiedWhole() {
        // Only plain files are compared, not subfolders.
        const QStringList sources = QDir(HelpSourceDir).entryList(QDir::Files, QDir::Name);
        // Without this check, an empty or wrong source folder would let the loop pass with nothing
        // compared.
        QVERIFY(sources.contains("index.html"));
        for (const QString& f : sources)
            QVERIFY2(fileBytes(HelpDir + "/" + f) == fileBytes(HelpSourceDir + "/" + f),
                     qPrintable(f + " differs from its source in " + HelpDir));
    }

    void syncIgnoreListsAreCopiedAndAgree() {
        // Both lists are built into share/kavrix/sync, the help names them, and they leave out
        // the same names.
        const QStringList files = {"kavrix.stignore", "sync-exclude.lst"};
        // The source folder must hold exactly these two files, in name order, so a third list
        // added there fails until this test names it.
        QCOMPARE(QDir(SyncSourceDir).entryList(QDir::Files, QDir::Name), files);
        const QString help = QString::fromUtf8(fileBytes(HelpDir + "/kavrix.html"));
        for (const QString& f : files) {
            // A non-empty source keeps the pattern comparison below from agreeing on two empty
            // lists.
            QVERIFY2(!fileBytes(SyncSourceDir + "/" + f).isEmpty(), qPrintable(f));
            QVERIFY2(fileBytes(SyncDir + "/" + f) == fileBytes(SyncSourceDir + "/" + f),
                     qPrintable(f + " differs from its source in " + SyncDir));
            QVERIFY2(help.contains(f), qPrintable("the help does not name " + f));
        }
        QStringList syncthing = ignorePatterns(SyncSourceDir + "/kavrix.stignore");
        QStringList plain = ignorePatterns(SyncSourceDir + "/sync-exclude.lst");
        syncthing.sort();
        plain.sort();
        // Once comments and "(?d)" are gone and both lists are sorted, they must hold the same
        // patterns, so a pattern added to only one list fails here.
        QCOMPARE(syncthing, plain);
        // Stripping the prefix hides it from the comparison, so only this check sees the "(?d)"
        // form. The surrounding "\n" also require the line to be neither the first one nor an
        // unterminated last one.
        QVERIFY(fileBytes(SyncSourceDir + "/kavrix.stignore").contains("\n(?d)*.kavrix-tmp\n"));
    }

    void syncIgnoreListsKeepCompanionsHome_data() {
        QTest::addColumn<QString>("name");
        // true means the name must match some pattern in both lists, and false means it must match
        // none.
        QTest::addColumn<bool>("left_out");
        // What belongs to one machine: scratch copies, and the companions of earlier versions.
        QTest::newRow("scratch copy") << ".Notes.kvx.a1B2c3.kavrix-tmp" << true;
        QTest::newRow("scratch copy of a category list") << ".category.log.x9.kavrix-tmp" << true;
        QTest::newRow("old journal") << "Notes.kvx-journal" << true;
        QTest::newRow("old new copy") << "Notes.kvx-new" << true;
        QTest::newRow("old lock") << "Notes.kvx-lock" << true;
        QTest::newRow("old list journal") << "category.log-journal" << true;
        QTest::newRow("old list new copy") << "Links.log-new" << true;
        QTest::newRow("Save As under way") << ".kavrix-copy-0123456789abcdef.kavrix-tmp" << true;
        QTest::newRow("attached file being copied")
            << ".kavrix-attach-0123456789abcdef.kavrix-tmp" << true;
        QTest::newRow("old Save As copy") << "Notes.kvx.partial" << true;
        QTest::newRow("old Save As note folder") << "Notes Library.partial" << true;
        // What must travel: the notes, their lists, attachments, and the conflict copies that
        // a merge needs.
        QTest::newRow("note file") << "Notes.kvx" << false;
        QTest::newRow("category list") << "category.log" << false;
        QTest::newRow("link list") << "Links.log" << false;
        // "Notes.kvx-new" is left out but "report-new.pdf" travels, so a pattern as broad as
        // "*-new*" would fail this row.
        QTest::newRow("attachment") << "report-new.pdf" << false;
        // "Notes.kvx.partial" is left out but this name travels, so a bare "*.partial" pattern
        // would fail this row.
        QTest::newRow("a download not yet whole") << "film.mkv.partial" << false;
        QTest::newRow("syncthing conflict copy")
            << "Notes.sync-conflict-20250314-101500-ABCDEFG.kvx" << false;
        QTest::newRow("nextcloud conflict copy")
            << "Notes (conflicted copy 2025-03-14 101500).kvx" << false;
    }

    void syncIgnoreListsKeepCompanionsHome() {
        QFETCH(QString, name);
        QFETCH(bool, left_out);
        for (const QString& f :
             {QStringLiteral("kavrix.stignore"), QStringLiteral("sync-exclude.lst")})
            QVERIFY2(ignored(ignorePatterns(SyncSourceDir + "/" + f), name) == left_out,
                     qPrintable(f + (left_out ? " keeps " : " leaves out ") + name));
    }

    void helpLinksResolve() {
        // Every local link of every page names a page that exists, and an anchor on it.
        static const QRegularExpression href(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
        static const QRegularExpression id(QStringLiteral("id=\"([^\"]*)\""));
        const QStringList pages = QDir(HelpDir).entryList({"*.html"}, QDir::Files);
        // A help folder that was never copied fails here instead of passing with no pages.
        QVERIFY(pages.size() >= 4);
        for (const QString& page : pages) {
            const QString html = QString::fromUtf8(fileBytes(HelpDir + "/" + page));
            QVERIFY2(html.contains("<title>"), qPrintable(page));
            for (const auto& m : href.globalMatch(html)) {
                const QString target = m.captured(1);
                if (target.contains(QLatin1Char(':'))) continue;  // an outside address
                const QString file = target.section(QLatin1Char('#'), 0, 0);
                const QString anchor = target.section(QLatin1Char('#'), 1);
                const QString path = HelpDir + "/" + (file.isEmpty() ? page : file);
                QVERIFY2(QFile::exists(path), qPrintable(page + ": " + target));
                if (anchor.isEmpty()) continue;
                QStringList ids;
                // The target page is read again for every anchored link, and only id attributes
                // count as anchors.
                for (const auto& i : id.globalMatch(QString::fromUtf8(fileBytes(path))))
                    ids << i.captured(1);
                QVERIFY2(ids.contains(anchor), qPrintable(page + ": " + target));
            }
        }
    }
};

// QTEST_MAIN sets up a full application object, unlike the GUI-less form used by the command-line
// tests.
QTEST_MAIN(TestResourceFiles)
#include "tst_resource_files.moc"
