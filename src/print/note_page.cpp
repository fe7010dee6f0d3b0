/*
 * Pure text and geometry rules for a printed note, with no painting: the heading and underscore
 * rule, a PDF file name, a body cut by code points, the picture's size, the drawing rectangle, the
 * page range and line pagination.
 */
#include "note_page.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace kavrix {

QString noteHeading(const QString& title) {
    qsizetype from = 0, to = title.size();
    while (from < to && title.at(from) == QLatin1Char(' ')) ++from;
    while (to > from && title.at(to - 1) == QLatin1Char(' ')) --to;
    // Only spaces are stripped, not tabs: "  Plan " gives "Subject:  Plan".
    return QStringLiteral("Subject:  ") + title.mid(from, to - from);
}

QString pdfFileName(const QString& title) {
    constexpr int kNameCharacters = 100;
    constexpr int kNameBytes = 200;  // well inside a file name's 255 bytes, ".pdf" included
    QString name;
    name.reserve(title.size());
    for (QChar c : title) {
        const bool unsafe =
            c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
        name += unsafe ? QLatin1Char(' ') : c;
    }
    // Collapses the blanks left by replaced slashes into one and trims the ends.
    name = name.simplified();
    while (name.startsWith(QLatin1Char('.'))) name = name.mid(1).trimmed();
    // Chopping here keeps the extension from doubling: "a.PDF" ends as "a.pdf".
    if (name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) name.chop(4);
    name = firstCharacters(name, kNameCharacters).text;
    // Multi-byte text can pass 200 bytes within 100 characters. For example, 100 three-byte
    // characters make 300 bytes and are cut back to 66 (198 bytes). A surrogate pair is dropped
    // whole, so no lone half remains.
    while (name.toUtf8().size() > kNameBytes) {
        const bool pair = name.size() >= 2 && name.back().isLowSurrogate() &&
                          name.at(name.size() - 2).isHighSurrogate();
        name.chop(pair ? 2 : 1);
    }
    name = name.trimmed();
    if (name.isEmpty()) name = QCoreApplication::translate("kavrix::Printing", "Note");
    return name + QStringLiteral(".pdf");
}

QString underlineBlock(int length) {
    // A negative length gives no underscores, only "\n\n\n".
    return QLatin1Char('\n') + QString(std::max(0, length), QLatin1Char('_')) +
           QStringLiteral("\n\n");
}

int pictureRuleLength(int noteFontSize) {
    if (noteFontSize == 8) return 62;
    if (noteFontSize == 12) return 42;
    return 52;
}

namespace {
QString plainLineBreaks(QString text) {
    // CRLF goes first so that it becomes one break, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
}  // namespace

QString textPathText(const QString& title, const QString& body) {
    return noteHeading(title) + underlineBlock(kTextPathRuleLength) + plainLineBreaks(body);
}

CutText firstCharacters(const QString& text, int limit) {
    CutText out;
    qsizetype i = 0;
    int count = 0;
    // Counts code points. For example, limit 2 on "a😀b" stops at index 3, returning "a😀" with cut
    // set.
    while (i < text.size() && count < limit) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        i += pair ? 2 : 1;
        ++count;
    }
    out.text = text.left(i);
    out.cut = i < text.size();
    return out;
}

PicturePageText picturePageText(const QString& title, const QString& body, int noteFontSize) {
    const CutText cut = firstCharacters(plainLineBreaks(body), kPictureBodyLimit);
    return {noteHeading(title) + underlineBlock(pictureRuleLength(noteFontSize)) + cut.text,
            cut.cut};
}

QSize printedPictureSize(double aspectRatio) {
    // NaN, infinity, zero or a negative ratio counts as square (4000×4000). A ratio of 2.0 gives
    // 4000×2000, and 0.5 gives 2000×4000.
    const double r = std::isfinite(aspectRatio) && aspectRatio > 0 ? aspectRatio : 1.0;
    if (r >= 1.0) return QSize(kPrintedPictureSide, int(std::lround(kPrintedPictureSide / r)));
    return QSize(int(std::lround(kPrintedPictureSide * r)), kPrintedPictureSide);
}

QRectF drawingRectTwips(const QSizeF& paper, const QPointF& offset, int margin) {
    // The offset is subtracted because coordinates are measured from the printable area. A margin
    // of 1500 with an offset of 360 gives a left edge of 1140.
    const double left = margin - offset.x();
    const double top = margin - offset.y();
    const double right = paper.width() - margin - offset.x();
    const double bottom = paper.height() - margin - offset.y();
    if (right <= left || bottom <= top) return QRectF();
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

PageSpan pagesToPrint(int pageCount, int fromPage, int toPage) {
    PageSpan s;
    // Zero or less means an open end. The last page is capped at pageCount, so a fromPage past the
    // end makes first > last.
    s.first = fromPage > 0 ? fromPage : 1;
    s.last = toPage > 0 ? std::min(toPage, pageCount) : pageCount;
    return s;
}

std::vector<LinePlace> paginateLines(const std::vector<double>& lineHeights, double pageHeight) {
    std::vector<LinePlace> out;
    out.reserve(lineHeights.size());
    int page = 0;
    double y = 0;
    for (const double h : lineHeights) {
        // The y > 0 test keeps a line taller than the page on the current page when that page is
        // empty. Heights 60, 60, 60 on a page of 150 go to (0,0), (0,60) and (1,0).
        if (y > 0 && y + h > pageHeight) {
            ++page;
            y = 0;
        }
        out.push_back({page, y});
        y += h;
    }
    return out;
}

double twipsToDevice(double twips, double dpi) {
    // There are 1440 twips to an inch, so 1440 twips at 300 dpi is 300 device units.
    return twips * dpi / 1440.0;
}

}  // namespace kavrix
