#include "note_painter.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <memory>
#include <vector>

#include "print/note_page.h"

namespace kavrix {

namespace {

double deviceDpi(const QPagedPaintDevice& device) {
    return device.logicalDpiY();
}

// The printable area's offset from the paper's edge, in points.
QPointF printableOffsetPoints(const QPagedPaintDevice& device) {
    const QPageLayout layout = device.pageLayout();
    return layout.paintRect(QPageLayout::Point).topLeft() -
           layout.fullRect(QPageLayout::Point).topLeft();
}

// Where the text pages may be drawn, in device coordinates (origin at the printable area).
QRectF textRect(const QPagedPaintDevice& device, int margin = kPrintMarginTwips) {
    const double dpi = deviceDpi(device);
    const QPageLayout layout = device.pageLayout();
    const QSizeF paper = layout.fullRect(QPageLayout::Point).size() * 20.0;  // points to twips
    const QRectF t = drawingRectTwips(paper, printableOffsetPoints(device) * 20.0, margin);
    return QRectF(twipsToDevice(t.left(), dpi), twipsToDevice(t.top(), dpi),
                  twipsToDevice(t.width(), dpi), twipsToDevice(t.height(), dpi));
}

// A text broken into lines of one width for one device: every paragraph a QTextLayout.
class LaidOutText {
  public:
    LaidOutText(const QString& text, const QFont& font, QPaintDevice* device, double width) {
        // Letters print as letters, never joined into ligatures, so that the text read back
        // from a PDF is the note's own.
        QFont f = font;
        f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::PreferNoShaping));
        QTextOption option;
        // A word longer than the line is broken rather than run past the margin.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
            auto layout = std::make_unique<QTextLayout>(paragraph, f, device);
            // The rule under the heading stays one line even where the font's underscore is
            // wider than the box was made for.
            const bool rule =
                !paragraph.isEmpty() && paragraph.count(QLatin1Char('_')) == paragraph.size();
            QTextOption o = option;
            if (rule) o.setWrapMode(QTextOption::NoWrap);
            layout->setTextOption(o);
            layout->setCacheEnabled(true);
            layout->beginLayout();
            for (QTextLine line = layout->createLine(); line.isValid();
                 line = layout->createLine()) {
                line.setLineWidth(width);
                lines_.push_back(line);
                heights_.push_back(line.height());
            }
            layout->endLayout();
            layouts_.push_back(std::move(layout));
        }
    }
    const std::vector<double>& heights() const { return heights_; }
    // Draws line `i` with its top at `top` and the text's left edge at `left`.
    void drawLine(QPainter& p, size_t i, double left, double top) const {
        const QTextLine& line = lines_[i];
        line.draw(&p, QPointF(left, top - line.y()));
    }

  private:
    std::vector<std::unique_ptr<QTextLayout>> layouts_;
    std::vector<QTextLine> lines_;
    std::vector<double> heights_;
};

PrintOutcome paintLines(QPagedPaintDevice& device, const QString& text, const QFont& font,
                        int fromPage, int toPage, int margin) {
    PrintOutcome out;
    const QRectF rect = textRect(device, margin);
    if (rect.isEmpty()) return out;
    const LaidOutText laid(text, font, &device, rect.width());
    const std::vector<LinePlace> places = paginateLines(laid.heights(), rect.height());
    const int count = places.empty() ? 1 : places.back().page + 1;
    const PageSpan span = pagesToPrint(count, fromPage, toPage);
    if (span.first > span.last) {
        out.ok = true;
        return out;
    }
    QPainter painter;
    if (!painter.begin(&device)) return out;
    painter.setPen(Qt::black);
    int page = span.first - 1;  // 0-based, the page being drawn
    out.pages = 1;
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i].page < span.first - 1) continue;
        if (places[i].page > span.last - 1) break;
        while (page < places[i].page) {
            if (!device.newPage()) {
                painter.end();
                return out;
            }
            ++page;
            ++out.pages;
        }
        laid.drawLine(painter, i, rect.left(), rect.top() + places[i].y);
    }
    out.ok = painter.end();
    return out;
}

}  // namespace

PrintOutcome paintTextPages(QPagedPaintDevice& device, const QString& text, const QFont& font,
                            int fromPage, int toPage) {
    return paintLines(device, text, font, fromPage, toPage, kPrintMarginTwips);
}

PrintOutcome paintPlainPages(QPagedPaintDevice& device, const QString& text, const QFont& font,
                             int margin, int fromPage, int toPage) {
    return paintLines(device, text, font, fromPage, toPage, margin);
}

PrintOutcome paintPicturePage(QPagedPaintDevice& device, const QString& text, const QFont& font,
                              const QImage& picture, const QSize& pictureTwips) {
    PrintOutcome out;
    const double dpi = deviceDpi(device);
    const QPointF offset = printableOffsetPoints(device) * 20.0;  // twips
    // Layout page positions are measured from the paper's edge.
    auto toDevice = [&](const QRect& twips) {
        return QRectF(twipsToDevice(twips.left() - offset.x(), dpi),
                      twipsToDevice(twips.top() - offset.y(), dpi),
                      twipsToDevice(twips.width(), dpi), twipsToDevice(twips.height(), dpi));
    };
    const QRectF box = toDevice(kPicturePageTextBox);
    const LaidOutText laid(text, font, &device, box.width());
    const std::vector<LinePlace> places = paginateLines(laid.heights(), box.height());

    QPainter painter;
    if (!painter.begin(&device)) return out;
    painter.setPen(Qt::black);
    // The text box shows what fits in it; the rest is cut off at its bottom.
    for (size_t i = 0; i < places.size() && places[i].page == 0; ++i)
        laid.drawLine(painter, i, box.left(), box.top() + places[i].y);
    if (!picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(toDevice(QRect(kPicturePagePicture, pictureTwips)), picture);
    }
    out.pages = 1;
    out.ok = painter.end();
    return out;
}

PrintOutcome paintImagePage(QPagedPaintDevice& device, const QImage& image, int margin) {
    PrintOutcome out;
    const QRectF rect = textRect(device, margin);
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
