#include "print_commands.h"

#include <QCoreApplication>
#include <QPrinter>

#include "app/desktop/prompt.h"
#include "app/document/attachment_commands.h"
#include "app/document/note_document.h"
#include "app/settings/appearance.h"
#include "app/window/main_window.h"
#include "attachments/ui/picture_preview.h"
#include "print/note_page.h"
#include "print/note_painter.h"

namespace kavrix {

const char* const PrinterErrorText = QT_TRANSLATE_NOOP(
    "kavrix::MDIForm1",
    "The printer is not accepting the print request.  Your printer software may be "
    "corrupted.  If the problem continues, you may want to reinstall the printer software.");

namespace {

void tellPrinterError(QWidget* owner) {
    prompt().message(owner, QCoreApplication::translate("kavrix::MDIForm1", PrinterErrorText),
                     QCoreApplication::translate("kavrix::MDIForm1", "Printer Error"),
                     PromptButtons::Ok, PromptIcon::Critical);
}

// Pictures are read as the preview reads them: large ones come scaled down.
constexpr int kPrintPictureSide = 4096;

void printWithPicture(MDIForm1& w, const QString& title, const QString& body,
                      const QString& fontName, int fontSize) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(noteHeading(title));
    if (!prompt().print(&w, &printer)) return;

    const QString folder = w.attachments().ListedAttachmentFolder();
    const QString name = w.attachments().SelectedFileName();
    // A picture that can not be read prints the text alone.
    QImage picture;
    if (!folder.isEmpty() && !name.isEmpty())
        picture =
            loadPreviewPicture(folder + QLatin1Char('/') + name, QSize(32, 32), kPrintPictureSide);
    const QSize size =
        picture.isNull() ? QSize() : printedPictureSize(double(picture.width()) / picture.height());
    const PicturePageText page = picturePageText(title, body, fontSize);
    if (page.bodyCut)
        prompt().message(
            &w,
            QCoreApplication::translate("kavrix::MDIForm1",
                                        "Printing of notes with images is limited to 2000 "
                                        "characters."),
            QCoreApplication::translate("kavrix::MDIForm1", "Image Printing"), PromptButtons::Ok,
            PromptIcon::Information);
    const QFont font = fontFromStored(fontName, kPicturePageFontSize);
    if (!paintPicturePage(printer, page.text, font, picture, size).ok) tellPrinterError(&w);
    w.orvanes->refreshTrees();
}

void printText(MDIForm1& w, const QString& title, const QString& body, const QString& fontName,
               int fontSize) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(noteHeading(title));
    if (!prompt().print(&w, &printer)) return;
    int from = 0, to = 0;
    chosenPageRange(printer, from, to);
    const QFont font = fontFromStored(fontName, fontSize);
    if (!paintTextPages(printer, textPathText(title, body), font, from, to).ok)
        tellPrinterError(&w);
}

}  // namespace

void chosenPageRange(const QPrinter& printer, int& from, int& to) {
    from = to = 0;
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage();
        to = printer.toPage();
    }
}

void PrintCurrentNote(MDIForm1& window, const QString& fontName, int fontSize) {
    MDIForm1* w = &window;
    QWidget* owner = w;
    if (!w->document().currentNote()) {
        prompt().message(
            owner, QCoreApplication::translate("kavrix::MDIForm1", "There is no note to print."),
            QCoreApplication::translate("kavrix::MDIForm1", "Print"), PromptButtons::Ok,
            PromptIcon::Information);
        return;
    }
    // What the editor holds is printed, saved or not.
    const QString title = w->orvanes->title();
    const QString body = w->orvanes->body();
    if (w->orvanes->pictureShown())
        printWithPicture(*w, title, body, fontName, fontSize);
    else
        printText(*w, title, body, fontName, fontSize);
}

}  // namespace kavrix
