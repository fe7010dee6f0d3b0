#pragma once
// Reads a PDF file back as a person would check a print-out: its text, its pages, where each
// word stands, its pictures and the colour of a point, through poppler's tools.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace kavrix::test {

struct PdfWord {
    int page = 0;  // 1-based
    QRectF box;    // in points from the page's top-left corner
    QString text;
};

// pdftotext's plain text (pages separated by form feeds).
QString pdfText(const QString& path);
// pdfinfo's page count, 0 when the file is no PDF.
int pdfPages(const QString& path);
// The first page's size in points.
QSizeF pdfPageSize(const QString& path);
// Every word with its box.
QList<PdfWord> pdfWords(const QString& path);
// The number of pictures on all pages.
int pdfImageCount(const QString& path);
// Page `page` drawn at 72 dots per inch (one pixel per point).
QImage pdfPageImage(const QString& path, int page);

// The longest run of underscores in a text.
int longestUnderscoreRun(const QString& text);

}  // namespace kavrix::test
