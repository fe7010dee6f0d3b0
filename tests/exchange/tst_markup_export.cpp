// The export as Markdown or HTML pages: file names made from titles, the escaping that keeps a
// note's text as it is, the pages written for a small note file with categories, links and
// attached files, and the folder that appears whole or not at all.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "attachments/link_list.h"
#include "exchange/markup_export.h"
#include "note_fixtures.h"
#include "store/durable_copy.h"
#include "store/work_control.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// Everything in a folder, hidden entries included.
QStringList entries(const QString& dir) {
    // Sorting by name keeps every comparison with a fixed list stable. Hidden and System also list
    // dot-named scratch folders and links that lead nowhere, so a leftover of either kind fails
    // the checks.
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The exports must copy this attached file byte for byte. Its .png suffix is what makes the pages
// show it as a picture.
const QByteArray PictureBytes("\x89PNG\r\n\x1a\n picture");
}  // namespace

// Each test reads and writes only in dir_, which init empties first, so whole-folder listings can
// be compared with exact lists.
class TestMarkupExport : public QObject {
    Q_OBJECT
  private:
    // A single temporary folder lives as long as the test object and is removed with it.
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Work.kvx with five notes: "Shopping" (category Home) with two attached files and three
    // links, one of them a javascript: address; a title that is HTML; a title that is a path;
    // "shopping" again in lower case; a note without a title.
    QString writeFixture() {
        // The fourth field of "Shopping" matches the folder made under "Work Library" below. The
        // exports list that folder's files under "Shopping files", so the field ties the note to
        // its attached files.
        const QString notes = writeNoteFile(
            path("Work.kvx"),
            {{"Shopping", "eggs\r\n# not a heading\r\n\r\n1. not a list", "Home", "20050109"},
             {"<script>alert(1)</script>", "a < b & \"c\"\r\n  indented", "Work"},
             {"../etc/passwd", "x"},
             {"shopping", "again"},
             {"", "no title", "Work"}});
        const QString attach = path("Work Library/20050109");
        // An empty path back makes the caller's export fail at once, rather than run without the
        // attached files.
        if (!QDir().mkpath(attach)) return {};
        const QString links = attach + "/Links.log";
        // The blank in this address comes out as %20 in the link target.
        appendLink(links, WebLinkKind, "example.com/a b");
        // The pages keep the whole text as the link's words, but the mailto target loses
        // everything from the question mark on.
        appendLink(links, EmailLinkKind, "me@example.com?attach=/etc/passwd");
        // The pages show this address as plain text and never make it a link.
        appendLink(links, WebLinkKind, "javascript:alert(1)");
        // Only this file gets an image line. notes.txt below stays a plain file link.
        writeFileBytes(attach + "/photo.png", PictureBytes);
        writeFileBytes(attach + "/notes.txt", "plain");
        return notes;
    }

  private slots:
    void init() {
        // Removing and recreating the folder clears files, scratch and links left by the test
        // before, which the listings of dir_.path() would otherwise see.
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
    }
    // Resets the injected copy failures after every test, even one that stopped at a failed check.
    // Going by the rows that pass (0, 1) to fail the first copy and (1, 1) to fail the second, (0,
    // 0) injects none.
    void cleanup() { testing::failFileCopies(0, 0); }

    // ---- File names ----

    void safeNames_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Shopping list"
                               << "Shopping list";
        // Worked case: the separator becomes "_", giving ".._etc_passwd", and the leading dots are
        // then dropped, leaving "_etc_passwd".
        QTest::newRow("a path up") << "../etc/passwd"
                                   << "_etc_passwd";
        QTest::newRow("separator") << "a/b"
                                   << "a_b";
        QTest::newRow("backslash") << "a\\b"
                                   << "a_b";
        // Each of ? * : < > " | becomes "_" and blanks stay. For example "*now*:" gives "_now__".
        QTest::newRow("forbidden elsewhere") << "what? *now*: <x> \"y\" |"
                                             << "what_ _now__ _x_ _y_ _";
        // A reserved device name gets "_" after its stem, in any case and before any suffix. A
        // longer word that only begins with one, like CONSOLE, is left alone.
        QTest::newRow("device name") << "CON"
                                     << "CON_";
        QTest::newRow("device name, any case") << "lpt1"
                                               << "lpt1_";
        QTest::newRow("device name with a suffix") << "nul.txt"
                                                   << "nul_.txt";
        QTest::newRow("no device name") << "CONSOLE"
                                        << "CONSOLE";
        // Dropping the leading dot keeps the page from being a hidden file.
        QTest::newRow("hidden") << ".hidden"
                                << "hidden";
        // Blanks and dots are trimmed from both ends together, so " . name .. " keeps only "name".
        QTest::newRow("dots and blanks at the ends") << " . name .. "
                                                     << "name";
        // When nothing usable is left, the name falls back to "Note" and the number given as the
        // second argument, 7 in these rows.
        QTest::newRow("empty") << ""
                               << "Note 7";
        QTest::newRow("dot") << "."
                             << "Note 7";
        QTest::newRow("dot dot") << ".."
                                 << "Note 7";
        QTest::newRow("blanks") << "   "
                                << "Note 7";
        // Each tab and each CR LF pair becomes a single blank, so "\r\n" gives one blank, not two.
        QTest::newRow("line breaks and tabs") << "tab\there\r\nnext"
                                              << "tab here next";
        // The control characters 0x01 and 0x7f each become "_", like the forbidden characters
        // above.
        QTest::newRow("control characters") << QString(
                                                   "a\x01"
                                                   "b\x7f"
                                                   "c")
                                            << "a_b_c";
        // The explicit length of 3 keeps the NUL in the string. Without it, fromUtf8 would stop at
        // the NUL.
        QTest::newRow("NUL") << QString::fromUtf8("a\0b", 3) << "a_b";
        QTest::newRow("accents kept") << "Café — Grüße"
                                      << "Café — Grüße";
        // Direction controls would make a name read as another ("invoice\u202Efdp.exe" shows as
        // "invoiceexe.pdf"): every one of them is dropped.
        const char16_t bidi[] = {0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066,
                                 0x2067, 0x2068, 0x2069, 0x200E, 0x200F, 0x061C};
        // One row for each code point. The row name shows it in four lower-case hex digits, for
        // example "direction control U+202e".
        for (char16_t c : bidi)
            QTest::newRow(
                qPrintable(QString("direction control U+%1").arg(int(c), 4, 16, QChar('0'))))
                << "invoice" + QString(QChar(c)) + "fdp.exe"
                << "invoicefdp.exe";
        // Removing every direction control leaves nothing, so the fallback name applies.
        QTest::newRow("only direction controls")
            << QString(QChar(0x202E)) + QChar(0x200F) << "Note 7";
        // Right-to-left letters are not direction controls and are kept as they are.
        QTest::newRow("Arabic and Hebrew letters kept")
            << QString::fromUtf8("שלום مرحبا") << QString::fromUtf8("שלום مرحبا");
    }
    void safeNames() {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(safeNoteFileName(title, 7), name);
    }

    // A long title is cut to its bytes' limit at a character's end.
    void longNamesAreCutWholeCharacters_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("characters");  // what is kept
        // The counts in these rows fit a limit of 200 UTF-8 bytes. With the euro sign at 3 bytes,
        // 66 × 3 = 198, while 67 would make 201.
        QTest::newRow("ASCII") << QString(300, 'a') << 200;
        QTest::newRow("two bytes each") << QString(150, QChar(0xE9)) << 100;
        QTest::newRow("three bytes each") << QString(100, QChar(0x20AC)) << 66;
        // 1 + 66 × 3 = 199 bytes, so 67 characters are kept.
        QTest::newRow("one, then three each") << "a" + QString(100, QChar(0x20AC)) << 67;
        QString faces;
        for (int i = 0; i < 60; ++i) faces += QString::fromUcs4(U"\U0001F600", 1);
        // left() counts UTF-16 units, so 100 units are 50 faces at 4 bytes each, 200 bytes in all.
        QTest::newRow("four bytes each") << faces << 100;  // 50 faces, two UTF-16 units each
        // The cut at 200 bytes ends just after the blank, and trimming that blank at the end
        // leaves the 199 letters.
        QTest::newRow("cut before blanks") << QString(199, 'a') + " bcd" << 199;
    }
    void longNamesAreCutWholeCharacters() {
        QFETCH(QString, title);
        QFETCH(int, characters);
        const QString name = safeNoteFileName(title, 2);
        QCOMPARE(name, title.left(characters));
        QVERIFY(name.toUtf8().size() <= MaxExportNameBytes);
        // No replacement character means no character was split, neither a surrogate pair nor a
        // UTF-8 sequence.
        QVERIFY(!name.contains(QChar(0xFFFD)));
    }

    void uniqueNamesIgnoreCase() {
        UniqueFileNames names;
        // A reserved name can never be handed out, in any case, which keeps the index page's name
        // for itself.
        names.reserve("index");
        QCOMPARE(names.take("Shopping"), QString("Shopping"));
        QCOMPARE(names.take("shopping"), QString("shopping (2)"));
        QCOMPARE(names.take("SHOPPING"), QString("SHOPPING (3)"));
        // "shopping (2)" is already taken when case is ignored, so a title that looks like a
        // numbered name gets its own number added after it.
        QCOMPARE(names.take("Shopping (2)"), QString("Shopping (2) (2)"));
        QCOMPARE(names.take("Index"), QString("Index (2)"));
        // Case is also ignored beyond ASCII, so "äRGER" clashes with "Ärger".
        QCOMPARE(names.take(QString::fromUtf8("Ärger")), QString::fromUtf8("Ärger"));
        QCOMPARE(names.take(QString::fromUtf8("äRGER")), QString::fromUtf8("äRGER (2)"));
    }

    // ---- Texts ----

    // A note's line shows as it is: nothing in it becomes markup.
    void markdownLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("markdown");
        // Digits followed by a dot are only escaped at the start of a line, so "1.5" in the middle
        // stays as it is.
        QTest::newRow("words") << "just words, 2026 and 1.5"
                               << "just words, 2026 and 1.5";
        QTest::newRow("heading") << "# not a heading"
                                 << "\\# not a heading";
        QTest::newRow("quote") << "> quote"
                               << "\\> quote";
        QTest::newRow("dash item") << "- item"
                                   << "\\- item";
        QTest::newRow("plus item") << "+ item"
                                   << "\\+ item";
        QTest::newRow("star item") << "* item"
                                   << "\\* item";
        // Only the dot after the leading number is escaped, not the digits.
        QTest::newRow("numbered item") << "12. item"
                                       << "12\\. item";
        QTest::newRow("numbered item, parenthesis") << "3) item"
                                                    << "3\\) item";
        // A single backslash at the start is enough, so only the first "=" or "-" of the run is
        // escaped.
        QTest::newRow("setext underline") << "==="
                                          << "\\===";
        QTest::newRow("rule") << "---"
                              << "\\---";
        QTest::newRow("emphasis and code") << "a_b*c`d"
                                           << "a\\_b\\*c\\`d";
        // Brackets are escaped but parentheses are not, since without the brackets "(y)" is plain
        // text.
        QTest::newRow("link") << "[x](y)"
                              << "\\[x\\](y)";
        QTest::newRow("image") << "![x](y)"
                               << "!\\[x\\](y)";
        QTest::newRow("HTML and entity") << "<b>&amp;"
                                         << "\\<b\\>\\&amp;";
        QTest::newRow("table") << "| a | b |"
                               << "\\| a \\| b \\|";
        QTest::newRow("strike-through") << "~~x~~"
                                        << "\\~\\~x\\~\\~";
        QTest::newRow("backslash") << "C:\\temp"
                                   << "C:\\\\temp";
        // Every "#" is escaped, not only one at the start of a line.
        QTest::newRow("closing hashes") << "C# and F#"
                                        << "C\\# and F\\#";
        // Leading blanks become non-breaking spaces so that four of them cannot start a code
        // block.
        QTest::newRow("indented code") << "    code"
                                       << "&nbsp;&nbsp;&nbsp;&nbsp;code";
        QTest::newRow("indented item") << "  - item"
                                       << "&nbsp;&nbsp;\\- item";
        // A tab at the start counts as four blanks.
        QTest::newRow("tab indent") << "\tx"
                                    << "&nbsp;&nbsp;&nbsp;&nbsp;x";
        // Markdown text shows a control character as U+FFFD, while file names turn it into "_".
        QTest::newRow("control character")
            << QString("a\x01z") << QString("a") + QChar(0xFFFD) + "z";
    }
    void markdownLines() {
        QFETCH(QString, line);
        QFETCH(QString, markdown);
        QCOMPARE(markdownText(line), markdown);
    }

    // Line breaks stay line breaks; blank lines part paragraphs.
    void markdownBodies_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("markdown");
        QTest::newRow("empty") << ""
                               << "";
        // Any body that is not empty ends with one newline.
        QTest::newRow("one line") << "one"
                                  << "one\n";
        // A line break becomes a backslash hard break, so lines stay apart within one paragraph.
        QTest::newRow("CR LF") << "a\r\nb"
                               << "a\\\nb\n";
        QTest::newRow("lone CR and LF") << "a\rb\nc"
                                        << "a\\\nb\\\nc\n";
        // A run of blank lines collapses into one, which ends the paragraph.
        QTest::newRow("blank lines") << "a\r\n\r\n\r\nb"
                                     << "a\n\nb\n";
        // Blank lines at the start or at the end are dropped.
        QTest::newRow("blank first") << "\r\n\r\nfirst"
                                     << "first\n";
        QTest::newRow("blank last") << "last\r\n\r\n"
                                    << "last\n";
        // Trailing blanks are removed before the hard break.
        QTest::newRow("trailing blanks") << "line  \r\nnext"
                                         << "line\\\nnext\n";
        // A line of only blanks counts as a blank line.
        QTest::newRow("blanks only between") << "a\r\n   \r\nb"
                                             << "a\n\nb\n";
        // The backslash at the line's end is first escaped to two, then the hard break adds a
        // third.
        QTest::newRow("escaped end") << "C:\\\r\nx"
                                     << "C:\\\\\\\nx\n";
    }
    void markdownBodies() {
        QFETCH(QString, body);
        QFETCH(QString, markdown);
        QCOMPARE(markdownBody(body), markdown);
    }

    void htmlAndLinks() {
        // HTML escaping covers both quote kinds, so the text stays safe inside an attribute in
        // either quoting.
        QCOMPARE(htmlText("<a href='x'>&\"</a>"),
                 QString("&lt;a href=&#39;x&#39;&gt;&amp;&quot;&lt;/a&gt;"));
        // Newline and tab stay as they are, and only the control character becomes U+FFFD.
        QCOMPARE(htmlText(QString("a\nb\tc\x01")), QString("a\nb\tc") + QChar(0xFFFD));
        // The folder and the name are joined with "/", and blanks and parentheses are
        // percent-encoded in each.
        QCOMPARE(relativeLink("Shopping files", "photo 1 (2).png"),
                 QString("Shopping%20files/photo%201%20%282%29.png"));
        // With no folder, only the name is encoded: é as its UTF-8 bytes, and # and ? so they
        // cannot start a fragment or a query.
        QCOMPARE(relativeLink({}, QString::fromUtf8("é #?.md")), QString("%C3%A9%20%23%3F.md"));
        for (const char* picture :
             {"a.png", "b.JPG", "c.jpeg", "d.gif", "e.svg", "f.webp", "g.bmp"})
            QVERIFY2(isWebPicture(picture), picture);
        // Only the last suffix counts, and its case is ignored. "png" has no suffix, and ".png" is
        // a suffix with no name before it.
        for (const char* other : {"a.txt", "b.pcx", "png", ".png", "c.png.txt"})
            QVERIFY2(!isWebPicture(other), other);
    }

    // ---- The export ----

    void markdownFolder() {
        const QString notes = writeFixture();
        const QString target = path("out");
        const MarkupExportResult r = exportNoteFileMarkup(MarkupFormat::Markdown, notes, 6, target);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.notes, 5);
        // The listing is case-sensitive, so capitals sort before "_" and lower case after. The
        // second "shopping" is "(2)" because "Shopping" took the name first, ignoring case. In the
        // script title, <, > and / become "_" and the parentheses stay.
        QCOMPARE(entries(target),
                 QStringList({"Note 6.md", "Shopping files", "Shopping.md", "_etc_passwd.md",
                              "_script_alert(1)__script_.md", "index.md", "shopping (2).md"}));
        // A note's attached files go to a folder named after its page plus " files".
        QCOMPARE(entries(target + "/Shopping files"), QStringList({"notes.txt", "photo.png"}));
        QCOMPARE(fileBytes(target + "/Shopping files/photo.png"), PictureBytes);
        QCOMPARE(fileBytes(target + "/Shopping.md"),
                 QByteArray("# Shopping\n"
                            "\n"
                            "Category: Home\n"
                            "\n"
                            "eggs\\\n"
                            "\\# not a heading\n"
                            "\n"
                            "1\\. not a list\n"
                            "\n"
                            "## Links\n"
                            "\n"
                            "- <http://example.com/a%20b>\n"
                            "- [me@example.com?attach=/etc/passwd](<mailto:me@example.com>)\n"
                            "- javascript:alert(1)\n"
                            "\n"
                            "## Files\n"
                            "\n"
                            "- [notes.txt](Shopping%20files/notes.txt)\n"
                            "- [photo.png](Shopping%20files/photo.png)\n"
                            "\n"
                            "  ![photo.png](Shopping%20files/photo.png)\n"));
        // The quotes in the body stay unescaped, while < and & are escaped, and the two leading
        // blanks become non-breaking spaces.
        QCOMPARE(fileBytes(target + "/_script_alert(1)__script_.md"),
                 QByteArray("# \\<script\\>alert(1)\\</script\\>\n"
                            "\n"
                            "Category: Work\n"
                            "\n"
                            "a \\< b \\& \"c\"\\\n"
                            "&nbsp;&nbsp;indented\n"));
        // The note without a title uses its fallback file name as its heading too.
        QCOMPARE(fileBytes(target + "/Note 6.md"),
                 QByteArray("# Note 6\n\nCategory: Work\n\nno title\n"));
        // The index heading is the note file's base name, and notes without a category come under
        // "No category" at the end. Link words are Markdown-escaped titles, and targets are
        // percent-encoded page names, with parentheses too.
        QCOMPARE(
            fileBytes(target + "/index.md"),
            QByteArray("# Work\n"
                       "\n"
                       "## Home\n"
                       "\n"
                       "- [Shopping](Shopping.md)\n"
                       "\n"
                       "## Work\n"
                       "\n"
                       "- [Note 6](Note%206.md)\n"
                       "- [\\<script\\>alert(1)\\</script\\>](_script_alert%281%29__script_.md)\n"
                       "\n"
                       "## No category\n"
                       "\n"
                       "- [../etc/passwd](_etc_passwd.md)\n"
                       "- [shopping](shopping%20%282%29.md)\n"));
        // Nothing was left beside the target, so no scratch folder remained.
        QCOMPARE(entries(dir_.path()), QStringList({"Work Library", "Work.kvx", "out"}));
    }

    void htmlFolder() {
        const QString notes = writeFixture();
        const QString target = path("out");
        const MarkupExportResult r = exportNoteFileMarkup(MarkupFormat::Html, notes, 6, target);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(entries(target), QStringList({"Note 6.html", "Shopping files", "Shopping.html",
                                               "_etc_passwd.html", "_script_alert(1)__script_.html",
                                               "index.html", "shopping (2).html"}));
        const QByteArray shopping = fileBytes(target + "/Shopping.html");
        // Every page is a whole document in UTF-8.
        QVERIFY(shopping.startsWith("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"));
        QVERIFY(shopping.endsWith("</body>\n</html>\n"));
        for (const QByteArray& part :
             {QByteArray("<title>Shopping</title>"), QByteArray("<h1>Shopping</h1>"),
              QByteArray("<p class=\"category\">Category: Home</p>"),
              QByteArray("<p class=\"body\" style=\"white-space: pre-wrap\">eggs\n# not a heading"
                         "\n\n1. not a list</p>"),
              QByteArray("<li><a href=\"http://example.com/a%20b\">example.com/a b</a></li>"),
              QByteArray("<li><a href=\"mailto:me@example.com\">"
                         "me@example.com?attach=/etc/passwd</a></li>"),
              QByteArray("<li>javascript:alert(1)</li>"),
              QByteArray("<li><a href=\"Shopping%20files/notes.txt\">notes.txt</a></li>"),
              QByteArray("<li><a href=\"Shopping%20files/photo.png\">photo.png</a><br>"
                         "<img src=\"Shopping%20files/photo.png\" alt=\"photo.png\"")})
            QVERIFY2(shopping.contains(part), part.constData());
        // The javascript: address never appears inside an attribute's quotes.
        QVERIFY(!shopping.contains("javascript:alert(1)\""));
        // A file that is not a picture gets a link but no image.
        QVERIFY(!shopping.contains("<img src=\"Shopping%20files/notes.txt\""));

        const QByteArray script = fileBytes(target + "/_script_alert(1)__script_.html");
        // No tag from the title survives anywhere on the page.
        QVERIFY(!script.contains("<script"));
        for (const QByteArray& part :
             {QByteArray("<title>&lt;script&gt;alert(1)&lt;/script&gt;</title>"),
              QByteArray("<h1>&lt;script&gt;alert(1)&lt;/script&gt;</h1>"),
              QByteArray(">a &lt; b &amp; &quot;c&quot;\n  indented</p>")})
            QVERIFY2(script.contains(part), part.constData());

        const QByteArray index = fileBytes(target + "/index.html");
        QVERIFY(!index.contains("<script"));
        QVERIFY(
            index.contains("<h1>Work</h1>\n"
                           "<h2>Home</h2>\n<ul>\n"
                           "<li><a href=\"Shopping.html\">Shopping</a></li>\n</ul>\n"
                           "<h2>Work</h2>\n<ul>\n"
                           "<li><a href=\"Note%206.html\">Note 6</a></li>\n"
                           "<li><a href=\"_script_alert%281%29__script_.html\">"
                           "&lt;script&gt;alert(1)&lt;/script&gt;</a></li>\n</ul>\n"
                           "<h2>No category</h2>\n<ul>\n"
                           "<li><a href=\"_etc_passwd.html\">../etc/passwd</a></li>\n"
                           "<li><a href=\"shopping%20%282%29.html\">shopping</a></li>\n"
                           "</ul>\n</body>\n</html>\n"));
    }

    // An empty note file gives an index and nothing else.
    void noNotes() {
        // This overload with no notes writes a note file holding no records.
        const QString notes = writeNoteFile(path("Empty.kvx"), 1, {});
        const MarkupExportResult r =
            exportNoteFileMarkup(MarkupFormat::Markdown, notes, 1, path("out"));
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.notes, 0);
        QCOMPARE(entries(path("out")), QStringList{"index.md"});
        // The index of an empty file has only its heading.
        QCOMPARE(fileBytes(path("out/index.md")), QByteArray("# Empty\n"));
    }

    // ---- A new folder, whole or not at all ----

    // Whatever has the name stays as it was: a folder, a file, a link that leads nowhere.
    void existingTargetIsRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("empty folder") << "empty folder";
        QTest::newRow("file") << "file";
        QTest::newRow("dangling link") << "dangling link";
    }
    void existingTargetIsRefused() {
        QFETCH(QString, kind);
        const QString notes = writeFixture();
        const QString target = path("out");
        if (kind == "folder") {
            QVERIFY(QDir().mkpath(target));
            QVERIFY(writeFileBytes(target + "/mine.txt", "mine"));
        } else if (kind == "empty folder") {
            QVERIFY(QDir().mkpath(target));
        } else if (kind == "file") {
            QVERIFY(writeFileBytes(target, "mine"));
        } else {
            // QFileInfo::exists follows this link and says false, so this row checks that a name
            // held only by a broken link still counts as taken.
            QVERIFY(QFile::link(path("nowhere"), target));
        }
        const QStringList before = entries(dir_.path());
        const MarkupExportResult r =
            exportNoteFileMarkup(MarkupFormat::Markdown, notes, 6, target + "/");
        QCOMPARE(r.status, MarkupExportResult::Exists);
        QCOMPARE(entries(dir_.path()), before);
        if (kind == "folder") QCOMPARE(entries(target), QStringList{"mine.txt"});
        if (kind == "file") QCOMPARE(fileBytes(target), QByteArray("mine"));
    }

    // Stopped or failing at any point, the export leaves nothing: no folder, no scratch.
    void stoppedOrFailedLeavesNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("stopped") << "stopped";
        QTest::newRow("first copy fails") << "copy 1";
        QTest::newRow("second copy fails") << "copy 2";
        QTest::newRow("folder missing") << "missing";
    }
    void stoppedOrFailedLeavesNothing() {
        QFETCH(QString, how);
        const QString notes = writeFixture();
        QString target = path("out");
        // Here the target's parent folder does not exist, which makes the export fail.
        if (how == "missing") target = path("missing/out");
        NoteRows rows;
        QString error;
        // Reading the rows here lets the test call exportMarkupFolder directly and give it its own
        // WorkControl.
        QVERIFY(readNoteRows(notes, 6, rows, &error));
        WorkControl control;
        // Cancelling before the call means the export meets a stop that was already asked for.
        if (how == "stopped") control.cancel();
        if (how == "copy 1") testing::failFileCopies(0, 1);
        // The fixture has two attached files, so this row fails after one copy succeeded. The
        // partly built folder must still go away.
        if (how == "copy 2") testing::failFileCopies(1, 1);
        const QStringList before = entries(dir_.path());
        const MarkupExportResult r = exportMarkupFolder(
            MarkupFormat::Html, target, rows, rows.count(), path("Work Library"), "Work", &control);
        QCOMPARE(r.status,
                 how == "stopped" ? MarkupExportResult::Cancelled : MarkupExportResult::Failed);
        QCOMPARE(entries(dir_.path()), before);
        if (how.startsWith("copy")) {
            // The error names the file's final place under the target, never the scratch path.
            QVERIFY2(r.error.contains(target + "/Shopping files/"), qPrintable(r.error));
            QVERIFY2(!r.error.contains(".kavrix-"), qPrintable(r.error));
        }
        if (how == "missing")
            QCOMPARE(r.error, QString("The folder %1 does not exist.").arg(path("missing")));
    }

    // What an export killed in the middle left beside its target goes at the next export
    // there.
    void leftoverScratchIsCleared() {
        const QString notes = writeFixture();
        // This is a folder named like the export's scratch folders, holding half of an export.
        const QString leftover = path(".kavrix-export-0123456789abcdef.kavrix-tmp");
        QVERIFY(QDir().mkpath(leftover + "/Shopping files"));
        QVERIFY(writeFileBytes(leftover + "/index.md", "half"));
        const MarkupExportResult r =
            exportNoteFileMarkup(MarkupFormat::Markdown, notes, 6, path("out"));
        QVERIFY2(r.ok(), qPrintable(r.error));
        QVERIFY(!QFileInfo::exists(leftover));
        // The next export removes the leftover and adds nothing but its target.
        QCOMPARE(entries(dir_.path()), QStringList({"Work Library", "Work.kvx", "out"}));
    }
};

// These tests use no widgets, so no GUI application is made.
QTEST_GUILESS_MAIN(TestMarkupExport)
#include "tst_markup_export.moc"
