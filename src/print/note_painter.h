#pragma once
// Paints a note's pages on a paged device: a printer chosen in the print dialog or a PDF
// writer. The device's page size is used as it is; margins are measured from the paper's
// edges whatever printable area the device reports.

#include <QFont>
#include <QImage>
#include <QString>

class QPagedPaintDevice;

namespace kavrix {

struct PrintOutcome {
    bool ok = false;
    int pages = 0;  // pages sent to the device
};

// The text path: `text` in `font` over as many pages as it needs, inside 1500-twip margins.
// fromPage / toPage (1-based, 0 for open ends) limit the pages sent, as the print dialog's page
// range asks. Fails when the device refuses the job or a new page.
PrintOutcome paintTextPages(QPagedPaintDevice& device, const QString& text, const QFont& font,
                            int fromPage = 0, int toPage = 0);

// The picture path: one page with `text` in the layout page's text box in `font` and, when
// `picture` is not null, the picture at `pictureTwips` beside it.
PrintOutcome paintPicturePage(QPagedPaintDevice& device, const QString& text, const QFont& font,
                              const QImage& picture, const QSize& pictureTwips);

// Any text on as many pages as needed, inside `margin` twips of the paper's edges (the tools
// pad's history print-out).
PrintOutcome paintPlainPages(QPagedPaintDevice& device, const QString& text, const QFont& font,
                             int margin, int fromPage = 0, int toPage = 0);

// An image scaled to fit the page inside `margin` twips of its edges, keeping its shape (the
// tools pad as shown).
PrintOutcome paintImagePage(QPagedPaintDevice& device, const QImage& image, int margin);

}  // namespace kavrix
