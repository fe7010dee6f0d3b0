// The texts of the exported pages: file names made from titles, Markdown and HTML escaping, and
// the note and index pages themselves.

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <map>

#include "attachments/link_urls.h"
#include "markup_export.h"

namespace kavrix {

// The pages' own words, in the user's language.
struct MarkupExport {
    // Gives the struct a static tr() whose translation context is "kavrix::MarkupExport", which is
    // where the page words below ("Note %1", "Category: %1", "Links", "Files", "No category") are
    // looked up.
    Q_DECLARE_TR_FUNCTIONS(kavrix::MarkupExport)
};

namespace {
// Covers C0 controls below 0x20, DEL and the C1 range 0x80..0x9F. Tab, line feed and carriage
// return count too, so any caller that keeps them has to test for them first.
bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// Cuts `s` to at most `bytes` UTF-8 bytes, at a character's end.
QString cutToBytes(const QString& s, int bytes) {
    // Adds up each code point's UTF-8 length (1 byte below 0x80, 2 below 0x800, 3 below 0x10000,
    // else 4) and stops before the one that would overflow. A surrogate pair is read as one code
    // point and stepped over as two units, so the cut never splits it. For "aé€" with 5 bytes:
    // a=1, é=2 (3 used), € would make 6, so the result is "aé".
    int used = 0;
    qsizetype i = 0;
    while (i < s.size()) {
        const char32_t c = s.at(i).isHighSurrogate() && i + 1 < s.size()
                               ? QChar::surrogateToUcs4(s.at(i), s.at(i + 1))
                               : s.at(i).unicode();
        const int n = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (used + n > bytes) break;
        used += n;
        i += c >= 0x10000 ? 2 : 1;
    }
    return s.left(i);
}

// Blanks and dots at both ends go: a name starting with a dot is hidden (and "." and ".."
// are no names at all), and one ending with them is not kept by every system.
QString trimmedName(const QString& s) {
    // Two indices close in from both ends; a name made only of blanks and dots, such as "..",
    // comes out empty.
    qsizetype from = 0, to = s.size();
    const auto loose = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('.'); };
    while (from < to && loose(s.at(from))) ++from;
    while (to > from && loose(s.at(to - 1))) --to;
    return s.mid(from, to - from);
}

bool isReservedDeviceName(const QString& name) {
    // The part before the first dot counts: "con.txt" is the device too.
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList fixed = {"CON", "PRN", "AUX", "NUL"};
    if (fixed.contains(stem)) return true;
    return stem.size() == 4 &&
           (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
           stem.at(3) >= QLatin1Char('1') && stem.at(3) <= QLatin1Char('9');
}

QString lineBreaksAsNewlines(QString text) {
    // CRLF goes first so that the pair becomes one newline, not two; any carriage return left on
    // its own becomes a newline next.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
}  // namespace

QString markupExtension(MarkupFormat format) {
    return format == MarkupFormat::Markdown ? QStringLiteral(".md") : QStringLiteral(".html");
}

namespace {
// The characters that turn the text around them to the other direction: in a file name they
// make "report\u202Etxt.exe" look like "reportexe.txt".
bool isBidiControl(char16_t c) {
    // Embeddings and overrides, isolates, and the left-to-right, right-to-left and Arabic letter
    // marks.
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
           c == 0x200F || c == 0x061C;
}
}  // namespace

QString safeNoteFileName(const QString& title, int record) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(title.size());
    // Goes over UTF-16 units: a surrogate pair is neither a control nor forbidden, so both halves
    // pass through unchanged. Tabs and line breaks become blanks, so simplified() can fold them.
    for (QChar c : title) {
        if (isBidiControl(c.unicode())) continue;  // dropped, never shown as anything
        if (c.unicode() == '\t' || c.unicode() == '\n' || c.unicode() == '\r')
            name += QLatin1Char(' ');
        else if (isControl(c.unicode()) || forbidden.contains(c))
            name += QLatin1Char('_');
        else
            name += c;
    }
    name = trimmedName(trimmedName(name).simplified());
    // A lone surrogate (from a title that was not UTF-8) is no character of a name.
    name = QString::fromUtf8(name.toUtf8());
    // "CON_" and "con_.txt": the part before the first dot is what such a system looks at.
    if (isReservedDeviceName(name)) {
        // The '_' goes before the first dot: "con.txt" gives "con_.txt", "NUL" gives "NUL_".
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        name.insert(dot < 0 ? name.size() : dot, QLatin1Char('_'));
    }
    // A cut can leave a blank or dot at the end (for example "abc. def" cut after "abc."), so
    // trimming runs once more. Only when nothing is left is the record number used.
    name = trimmedName(cutToBytes(name, MaxExportNameBytes));
    if (name.isEmpty()) name = MarkupExport::tr("Note %1").arg(record);
    return name;
}

// Tries the base, then base + " (2)", " (3)", … and compares case-folded. With "Plan" taken,
// "plan" gives "plan (2)". Because "index" is reserved, a note titled "Index" gets "Index (2)".
QString UniqueFileNames::take(const QString& base) {
    QString name = base;
    for (int n = 2; taken_.contains(name.toCaseFolded()); ++n)
        name = base + QStringLiteral(" (%1)").arg(n);
    taken_.insert(name.toCaseFolded());
    return name;
}

// Leading blanks become &nbsp; (a tab becomes four), which keeps the indent without starting a
// code block. From then on, i marks the first visible character, where the leading marks are
// escaped.
QString markdownText(const QString& line) {
    // Anywhere in a line: emphasis, code, links, raw HTML, entities, tables, strike-through,
    // headings' closing marks, and the escape itself.
    static const QString inlineMarks = QStringLiteral("\\`*_[]<>&|~#");
    // At a line's start: headings, quotes, list items, setext underlines.
    static const QString leadingMarks = QStringLiteral("#>-+=");
    QString out;
    qsizetype i = 0;
    for (; i < line.size() && (line.at(i) == QLatin1Char(' ') || line.at(i) == QLatin1Char('\t'));
         ++i)
        out += line.at(i) == QLatin1Char('\t') ? QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;")
                                               : QStringLiteral("&nbsp;");
    // "12." and "3)" start a numbered list.
    qsizetype digits = i;
    // A list marker needs at least one digit right after the indent, followed by '.' or ')'; only
    // that one character is escaped, so "12. x" becomes "12\. x".
    while (digits < line.size() && line.at(digits) >= QLatin1Char('0') &&
           line.at(digits) <= QLatin1Char('9'))
        ++digits;
    const qsizetype listMark =
        digits > i && digits < line.size() &&
                (line.at(digits) == QLatin1Char('.') || line.at(digits) == QLatin1Char(')'))
            ? digits
            : -1;
    for (qsizetype k = i; k < line.size(); ++k) {
        const QChar c = line.at(k);
        if (inlineMarks.contains(c) || (k == i && leadingMarks.contains(c)) || k == listMark)
            out += QLatin1Char('\\');
        // Control characters inside the text become U+FFFD; a tab after the first visible
        // character is kept.
        out += isControl(c.unicode()) && c != QLatin1Char('\t') ? QChar(0xFFFD) : c;
    }
    return out;
}

// Trailing white space is stripped so that the "\" hard break really ends each line. Lines that
// hold only white space count as blank, and any run of them becomes one paragraph break. Blank
// lines at the start add nothing. "a\nb\n\n\nc" gives "a\\\nb\n\nc\n".
QString markdownBody(const QString& body) {
    const QStringList lines = lineBreaksAsNewlines(body).split(QLatin1Char('\n'));
    QString out;
    bool inParagraph = false, blankBefore = false;
    for (const QString& raw : lines) {
        QString line = raw;
        while (!line.isEmpty() && line.back().isSpace()) line.chop(1);
        if (line.isEmpty()) {
            blankBefore = inParagraph;
            inParagraph = false;
            continue;
        }
        if (inParagraph)
            out += QStringLiteral("\\\n");
        else if (blankBefore || !out.isEmpty())
            out += QStringLiteral("\n\n");
        out += markdownText(line);
        inParagraph = true;
    }
    if (!out.isEmpty()) out += QLatin1Char('\n');
    return out;
}

// Quotes are escaped as well, so the result can also sit in the double-quoted href, src and alt
// values below. Newline and tab are kept for the body's pre-wrap paragraph.
QString htmlText(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (QChar c : text) {
        switch (c.unicode()) {
            case '&':
                out += QLatin1String("&amp;");
                break;
            case '<':
                out += QLatin1String("&lt;");
                break;
            case '>':
                out += QLatin1String("&gt;");
                break;
            case '"':
                out += QLatin1String("&quot;");
                break;
            case '\'':
                out += QLatin1String("&#39;");
                break;
            default:
                if (c == QLatin1Char('\n') || c == QLatin1Char('\t'))
                    out += c;
                else
                    out += isControl(c.unicode()) ? QChar(0xFFFD) : c;
        }
    }
    return out;
}

// Percent-encoding leaves only letters, digits and -._~ as they are, so a '/', '#', '?' or blank
// in a name cannot change the link. Folder and name are encoded one by one and joined by a literal
// '/': "x files" and "a b.png" give "x%20files/a%20b.png".
QString relativeLink(const QString& folder, const QString& name) {
    const QByteArray file = QUrl::toPercentEncoding(name);
    if (folder.isEmpty()) return QString::fromLatin1(file);
    return QString::fromLatin1(QUrl::toPercentEncoding(folder) + '/' + file);
}

// The ending is lowercased, so "PHOTO.JPG" counts. Requiring a base name leaves out a file called
// just ".png".
bool isWebPicture(const QString& fileName) {
    static const QStringList endings = {"png", "jpg", "jpeg", "gif", "svg", "webp", "bmp"};
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return !QFileInfo(fileName).completeBaseName().isEmpty() && endings.contains(suffix);
}

namespace {
// The address a stored link may be opened at (http, https, ftp or mailto), or an invalid URL.
QUrl linkUrl(const LinkEntry& link) {
    const QString text = QString::fromUtf8(link.Text);
    return link.Kind == EmailLinkKind ? emailLinkUrl(text) : webLinkUrl(text);
}

// The sections come in a fixed order (title, category, body, links, files), each closed by a blank
// line. The loop at the end cuts the trailing blank lines down to a single newline.
QString markdownPage(const ExportedNote& note) {
    QString out = QStringLiteral("# ") + markdownText(note.title) + QStringLiteral("\n\n");
    if (!note.category.isEmpty())
        out += markdownText(MarkupExport::tr("Category: %1").arg(note.category)) +
               QStringLiteral("\n\n");
    const QString body = markdownBody(note.body);
    if (!body.isEmpty()) out += body + QLatin1Char('\n');
    if (!note.links.empty()) {
        out += QStringLiteral("## ") + markdownText(MarkupExport::tr("Links")) +
               QStringLiteral("\n\n");
        for (const LinkEntry& link : note.links) {
            const QUrl url = linkUrl(link);
            const QString text = markdownText(QString::fromUtf8(link.Text));
            // The fully encoded form has no raw blanks, so it can stand between angle brackets as
            // a Markdown address.
            const QString address = url.toString(QUrl::FullyEncoded);
            // An e-mail link shows its stored text and points at the address; a web link shows the
            // address itself; any other text is listed with no link.
            if (!url.isValid())
                out += QStringLiteral("- ") + text;  // an address no one should open
            else if (link.Kind == EmailLinkKind)
                out += QStringLiteral("- [%1](<%2>)").arg(text, address);
            else
                out += QStringLiteral("- <%1>").arg(address);
            out += QLatin1Char('\n');
        }
        out += QLatin1Char('\n');
    }
    if (!note.files.isEmpty()) {
        out += QStringLiteral("## ") + markdownText(MarkupExport::tr("Files")) +
               QStringLiteral("\n\n");
        for (const QString& name : note.files) {
            const QString link = relativeLink(note.folder, name);
            out += QStringLiteral("- [%1](%2)\n").arg(markdownText(name), link);
            // Indented two blanks so the picture stays inside its list item.
            if (isWebPicture(name))
                out += QStringLiteral("\n  ![%1](%2)\n\n").arg(markdownText(name), link);
        }
        out += QLatin1Char('\n');
    }
    while (out.endsWith(QLatin1String("\n\n"))) out.chop(1);
    return out;
}

// Both %1 are filled with the same escaped title. The index page uses this head too, and HtmlEnd
// closes it.
QString htmlHead(const QString& title) {
    return QStringLiteral(
               "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
               "<title>%1</title>\n</head>\n<body>\n<h1>%1</h1>\n")
        .arg(htmlText(title));
}

const QLatin1String HtmlEnd("</body>\n</html>\n");

QString htmlPage(const ExportedNote& note) {
    QString out = htmlHead(note.title);
    if (!note.category.isEmpty())
        out += QStringLiteral("<p class=\"category\">%1</p>\n")
                   .arg(htmlText(MarkupExport::tr("Category: %1").arg(note.category)));
    // The body stays a single paragraph; pre-wrap keeps its line breaks and runs of blanks on
    // screen.
    const QString body = lineBreaksAsNewlines(note.body);
    if (!body.isEmpty())
        out += QStringLiteral("<p class=\"body\" style=\"white-space: pre-wrap\">%1</p>\n")
                   .arg(htmlText(body));
    if (!note.links.empty()) {
        out += QStringLiteral("<h2>%1</h2>\n<ul class=\"links\">\n")
                   .arg(htmlText(MarkupExport::tr("Links")));
        for (const LinkEntry& link : note.links) {
            const QUrl url = linkUrl(link);
            const QString text = htmlText(QString::fromUtf8(link.Text));
            if (url.isValid())
                out += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n")
                           .arg(htmlText(url.toString(QUrl::FullyEncoded)), text);
            else
                out += QStringLiteral("<li>%1</li>\n").arg(text);
        }
        out += QStringLiteral("</ul>\n");
    }
    if (!note.files.isEmpty()) {
        out += QStringLiteral("<h2>%1</h2>\n<ul class=\"files\">\n")
                   .arg(htmlText(MarkupExport::tr("Files")));
        for (const QString& name : note.files) {
            // Escaped once and used both as href and, for pictures, as src.
            const QString link = htmlText(relativeLink(note.folder, name));
            out += QStringLiteral("<li><a href=\"%1\">%2</a>").arg(link, htmlText(name));
            if (isWebPicture(name))
                out += QStringLiteral("<br><img src=\"%1\" alt=\"%2\" style=\"max-width: 100%\">")
                           .arg(link, htmlText(name));
            out += QStringLiteral("</li>\n");
        }
        out += QStringLiteral("</ul>\n");
    }
    return out + HtmlEnd;
}
}  // namespace

// UTF-8, which matches the charset that htmlHead declares.
QByteArray notePage(MarkupFormat format, const ExportedNote& note) {
    return (format == MarkupFormat::Markdown ? markdownPage(note) : htmlPage(note)).toUtf8();
}

QByteArray indexPage(MarkupFormat format, const QString& heading,
                     const std::vector<ExportedNote>& notes) {
    // Categories by name, letter case ignored; the notes without one last.
    struct Group {
        QString name;
        std::vector<const ExportedNote*> notes;
    };
    std::map<QString, Group> named;
    Group none{MarkupExport::tr("No category"), {}};
    for (const ExportedNote& n : notes) {
        if (n.category.isEmpty()) {
            none.notes.push_back(&n);
            continue;
        }
        // The key is the case-folded name, a NUL, then the exact name. Groups therefore sort with
        // letter case ignored, yet "Work" and "work" stay two neighbouring groups, with "Work"
        // first. The NUL sorts before every other character, so "ab" comes before "abc".
        Group& g = named[n.category.toCaseFolded() + QChar(0) + n.category];
        g.name = n.category;
        g.notes.push_back(&n);
    }
    // The pointers stay valid: the map's nodes, `none` and `notes` all stay the same while the
    // pages are written. Within a group, notes keep the order of `notes`.
    std::vector<const Group*> groups;
    for (const auto& [key, g] : named) groups.push_back(&g);
    // The "No category" group comes last, and only when a note has no category.
    if (!none.notes.empty()) groups.push_back(&none);

    const bool md = format == MarkupFormat::Markdown;
    QString out =
        md ? QStringLiteral("# ") + markdownText(heading) + QLatin1Char('\n') : htmlHead(heading);
    for (const Group* g : groups) {
        if (md) {
            out += QStringLiteral("\n## ") + markdownText(g->name) + QStringLiteral("\n\n");
            for (const ExportedNote* n : g->notes)
                out += QStringLiteral("- [%1](%2)\n")
                           .arg(markdownText(n->title), relativeLink({}, n->fileName));
        } else {
            out += QStringLiteral("<h2>%1</h2>\n<ul>\n").arg(htmlText(g->name));
            for (const ExportedNote* n : g->notes)
                out += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n")
                           .arg(htmlText(relativeLink({}, n->fileName)), htmlText(n->title));
            out += QStringLiteral("</ul>\n");
        }
    }
    // Only HTML needs closing; in Markdown the heading from above is the whole head.
    if (!md) out += HtmlEnd;
    return out.toUtf8();
}

}  // namespace kavrix
