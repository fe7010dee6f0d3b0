/*
 * Runs poppler's command-line tools as child processes and turns their standard output into what a
 * test checks on a printed PDF: plain text, page count, first page size, word boxes, picture count
 * and a rendered page. Every reader goes through run, so a tool that cannot start or takes more
 * than a minute yields empty output. The parsers then fall back to an empty string, 0 pages, an
 * invalid size or no words. pdfPageImage renders into a temporary directory and loads the PNG
 * before that directory is removed on return.
 */
#include "pdf_reader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

namespace kavrix::test {

namespace {
// Only standard output is kept; standard error and the exit code are dropped. A tool that fails
// silently therefore looks the same as one that printed nothing, and waitForFinished is also false
// when the program never started.
QByteArray run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) return {};
    return p.readAllStandardOutput();
}
}  // namespace

QString pdfText(const QString& path) {
    // The output file "-" makes pdftotext write the text to standard output instead of a file.
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
}

int pdfPages(const QString& path) {
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {path}));
    // MultilineOption lets ^ match at the start of any line of pdfinfo's report, so a line such as
    // "Pages:          3" yields 3 wherever it stands.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QSizeF pdfPageSize(const QString& path) {
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {path}));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

QList<PdfWord> pdfWords(const QString& path) {
    const QString html = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    QList<PdfWord> words;
    int page = 0;
    // One pattern matches either a page opening or a complete word element, so globalMatch walks
    // both in document order and each word is tagged with the page counted so far. Static, so it
    // is compiled once.
    static const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
        "([^<]*)</word>"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            // The counter starts at 0, so words after the first "<page " get page 1, matching
            // PdfWord's 1-based rule.
            ++page;
            continue;
        }
        PdfWord w;
        w.page = page;
        // The box runs from (xMin, yMin) at its top-left to (xMax, yMax) at its bottom-right.
        w.box = QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        // The word text comes HTML-escaped, so it is parsed as an HTML fragment to turn entities
        // such as &amp; back into plain characters.
        w.text = QTextDocumentFragment::fromHtml(m.captured(5)).toPlainText();
        words << w;
    }
    return words;
}

int pdfImageCount(const QString& path) {
    // SkipEmptyParts drops the trailing newline's empty piece, so only heading and picture lines
    // are counted; empty output gives max(0, -2) = 0.
    const QStringList lines =
        QString::fromUtf8(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two heading lines, then one line per picture.
    return std::max(0, int(lines.size()) - 2);
}

QImage pdfPageImage(const QString& path, int page) {
    // The directory and the PNG in it are deleted when dir leaves scope, after QImage has read the
    // file; if pdftoppm failed, the QImage is null.
    QTemporaryDir dir;
    const QString prefix = dir.path() + QStringLiteral("/page");
    // -f and -l both name the one page, and -singlefile writes prefix + ".png" with no page-number
    // suffix. The result of run is ignored.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(page),
         QStringLiteral("-l"), QString::number(page), path, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

int longestUnderscoreRun(const QString& text) {
    // run counts the current streak of underscores and any other character resets it, while best
    // keeps the maximum; "a__b___c" gives 3 and an empty text gives 0.
    int best = 0, run = 0;
    for (QChar c : text) {
        run = c == QLatin1Char('_') ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

}  // namespace kavrix::test
