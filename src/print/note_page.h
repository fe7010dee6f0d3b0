#pragma once
// The page layout of a printed note, as pure rules in twips (1/1440 inch): the heading and
// its rule, the body cut for the picture page, the picture's printed size and the drawing
// rectangle inside the paper's margins. No painting here.

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <vector>

namespace kavrix {

inline constexpr int kPrintMarginTwips = 1500;    // all four sides of the text pages
inline constexpr int kTextPathRuleLength = 62;    // underscores under the heading
inline constexpr int kPictureBodyLimit = 2000;    // characters of the body on the picture page
inline constexpr int kPrintedPictureSide = 4000;  // the square the picture is fitted to
inline constexpr int kPicturePageFontSize = 10;   // points of the picture page's text box
// The picture page as laid out: the text box and the picture's top-left corner, measured from
// the paper's top-left edge.
inline constexpr QRect kPicturePageTextBox{720, 1200, 6000, 13800};
inline constexpr QPoint kPicturePagePicture{7080, 1080};

// "Subject:  " and the title without the blanks around it.
QString noteHeading(const QString& title);
// The PDF file name proposed for a printed note: its title without the blanks around it,
// each slash, backslash or control character made a blank, blanks run together, no leading
// dot (no hidden file), cut to 100 characters and 200 UTF-8 bytes, and ".pdf" after it
// ("Note.pdf" when nothing is left).
QString pdfFileName(const QString& title);
// A line break, `length` underscores and two more line breaks.
QString underlineBlock(int length);
// The rule under the heading on the picture page follows the note font size.
int pictureRuleLength(int noteFontSize);

// The text path's whole text: heading, the 62-underscore block and the body (stored line
// breaks made plain).
QString textPathText(const QString& title, const QString& body);

// The first `limit` characters of a text; a character is a code point, so a cut never splits
// a surrogate pair. `cut` tells whether anything was left out.
struct CutText {
    QString text;
    bool cut = false;
};
CutText firstCharacters(const QString& text, int limit);

// The picture page's text: heading, the rule by font size and at most 2000 characters of the
// body.
struct PicturePageText {
    QString text;
    bool bodyCut = false;
};
PicturePageText picturePageText(const QString& title, const QString& body, int noteFontSize);

// The printed size in twips of a picture of this width / height ratio: a picture not taller
// than wide is 4000 wide, a taller one 4000 high. A ratio that is not a positive number counts
// as square.
QSize printedPictureSize(double aspectRatio);

// The drawing rectangle of the text pages in twips, relative to the printable area whose
// top-left corner lies `printableOffset` from the paper's edge: `margin` inside every edge of
// the paper. Empty when the margins leave no room.
QRectF drawingRectTwips(const QSizeF& paperTwips, const QPointF& printableOffset, int margin);

// Which pages of `pageCount` to print for a page range chosen in the print dialog (1-based,
// 0 for "from the first" / "to the last"): first and last page, 1-based; first > last when
// nothing falls in the range.
struct PageSpan {
    int first = 1;
    int last = 0;
};
PageSpan pagesToPrint(int pageCount, int fromPage, int toPage);

// Where each line of a text goes: lines follow each other down a page of `pageHeight` and a
// line that does not fit starts the next page (a line taller than a page has one to itself).
// Pages count from 0; y is measured from the top of the line's page.
struct LinePlace {
    int page = 0;
    double y = 0;
};
std::vector<LinePlace> paginateLines(const std::vector<double>& lineHeights, double pageHeight);

// Twips to device units at `dpi` dots per inch.
double twipsToDevice(double twips, double dpi);

}  // namespace kavrix
