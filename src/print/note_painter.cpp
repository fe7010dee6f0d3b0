#include "note_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

#include "print/note_page.h"

namespace kavrix {

namespace {

double deviceDpi(const QPagedPaintDevice& device) {
    return device.logicalDpiY();
}

// Where the text pages may be drawn, in device coordinates (origin at the printable area).
QRectF textRect(const QPagedPaintDevice& device) {
    const QPageLayout layout = device.pageLayout();
    const double dpi = deviceDpi(device);
    const QSizeF paper = layout.fullRectPoints().size() * 20.0;  // points to twips
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QPointF offset = (paint.topLeft() - full.topLeft()) * 20.0;
    const QRectF t = drawingRectTwips(paper, offset, kPrintMarginTwips);
    return QRectF(twipsToDevice(t.left(), dpi), twipsToDevice(t.top(), dpi),
                  twipsToDevice(t.width(), dpi), twipsToDevice(t.height(), dpi));
}

// The printable area's offset from the paper's edge, in device units.
QPointF printableOffset(const QPagedPaintDevice& device) {
    const QPageLayout layout = device.pageLayout();
    const QPointF d = layout.paintRect(QPageLayout::Point).topLeft() -
                      layout.fullRect(QPageLayout::Point).topLeft();
    return d * (deviceDpi(device) / 72.0);
}

PrintOutcome paintDocument(QPagedPaintDevice& device, QTextDocument& doc, int fromPage,
                           int toPage) {
    PrintOutcome out;
    const QRectF rect = textRect(device);
    if (rect.isEmpty()) return out;
    doc.documentLayout()->setPaintDevice(&device);
    doc.setDocumentMargin(0);
    doc.setTextWidth(rect.width());
    doc.setPageSize(rect.size());
    const int count = doc.pageCount();
    const PageSpan span = pagesToPrint(count, fromPage, toPage);
    if (span.first > span.last) {
        out.ok = true;
        return out;
    }
    QPainter painter;
    if (!painter.begin(&device)) return out;
    for (int page = span.first; page <= span.last; ++page) {
        if (page > span.first && !device.newPage()) {
            painter.end();
            return out;
        }
        const QRectF clip(0, (page - 1) * rect.height(), rect.width(), rect.height());
        painter.save();
        painter.translate(rect.left(), rect.top() - clip.top());
        doc.drawContents(&painter, clip);
        painter.restore();
        ++out.pages;
    }
    out.ok = painter.end();
    return out;
}

void prepare(QTextDocument& doc, const QString& text, const QFont& font,
             QTextOption::WrapMode wrap) {
    doc.setDefaultFont(font);
    QTextOption option = doc.defaultTextOption();
    option.setWrapMode(wrap);
    doc.setDefaultTextOption(option);
    doc.setPlainText(text);
}

}  // namespace

PrintOutcome paintTextPages(QPagedPaintDevice& device, const QString& text, const QFont& font,
                            int fromPage, int toPage) {
    QTextDocument doc;
    // A word longer than the line is broken rather than run past the margin.
    prepare(doc, text, font, QTextOption::WrapAtWordBoundaryOrAnywhere);
    return paintDocument(device, doc, fromPage, toPage);
}

PrintOutcome paintPlainPages(QPagedPaintDevice& device, const QString& text, const QFont& font) {
    QTextDocument doc;
    prepare(doc, text, font, QTextOption::WrapAtWordBoundaryOrAnywhere);
    return paintDocument(device, doc, 0, 0);
}

PrintOutcome paintPicturePage(QPagedPaintDevice& device, const QString& text, const QFont& font,
                              const QImage& picture, const QSize& pictureTwips) {
    PrintOutcome out;
    const double dpi = deviceDpi(device);
    const QPointF offset = printableOffset(device);
    auto toDevice = [&](const QRect& twips) {
        return QRectF(twipsToDevice(twips.left(), dpi) - offset.x(),
                      twipsToDevice(twips.top(), dpi) - offset.y(),
                      twipsToDevice(twips.width(), dpi), twipsToDevice(twips.height(), dpi));
    };
    QTextDocument doc;
    prepare(doc, text, font, QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.documentLayout()->setPaintDevice(&device);
    doc.setDocumentMargin(0);
    const QRectF box = toDevice(kPicturePageTextBox);
    doc.setTextWidth(box.width());

    QPainter painter;
    if (!painter.begin(&device)) return out;
    painter.save();
    painter.translate(box.topLeft());
    // The text box shows what fits in it; the rest is cut off at its bottom.
    doc.drawContents(&painter, QRectF(QPointF(0, 0), box.size()));
    painter.restore();
    if (!picture.isNull()) {
        const QRectF target = toDevice(QRect(kPicturePagePicture, pictureTwips));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, picture);
    }
    out.pages = 1;
    out.ok = painter.end();
    return out;
}

PrintOutcome paintImagePage(QPagedPaintDevice& device, const QImage& image) {
    PrintOutcome out;
    const QRectF rect = textRect(device);
    if (rect.isEmpty() || image.isNull()) return out;
    QSizeF size = image.size();
    size.scale(rect.size(), Qt::KeepAspectRatio);
    QPainter painter;
    if (!painter.begin(&device)) return out;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect.topLeft(), size), image);
    out.pages = 1;
    out.ok = painter.end();
    return out;
}

}  // namespace kavrix
