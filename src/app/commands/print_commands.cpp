/*
 * Prints the shown note through the print dialog along one of two paths. One is a single page with
 * the previewed picture and a cut text; the other is the full text over as many pages as the
 * chosen range allows. Both propose a PDF named after the title, stop silently when the dialog is
 * cancelled, and show the printer error when painting fails. The page range and PDF name helpers
 * are also used by the tools pad's print-outs.
 */
#include "print_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>

#include "app/desktop/prompt.h"
#include "app/settings/appearance.h"
#include "attachments/ui/picture_preview.h"
#include "print/note_page.h"
#include "print/note_painter.h"

namespace kavrix {

// QT_TRANSLATE_NOOP only marks the text for translation under the Printing context, so the
// constant stays plain text and is translated when shown.
const char* const PrinterErrorText = QT_TRANSLATE_NOOP(
    "kavrix::Printing",
    "The printer is not accepting the print request.  Your printer software may be "
    "corrupted.  If the problem continues, you may want to reinstall the printer software.");

namespace {

void tellPrinterError(QWidget* owner) {
    prompt().message(owner, QCoreApplication::translate("kavrix::Printing", PrinterErrorText),
                     QCoreApplication::translate("kavrix::Printing", "Printer Error"),
                     PromptButtons::Ok, PromptIcon::Critical);
}

// Pictures are read as the preview reads them: large ones come scaled down.
constexpr int kPrintPictureSide = 4096;

void printWithPicture(QWidget* owner, const NotePrintout& note) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(noteHeading(note.title));
    proposePdfName(printer, note.title);
    if (!prompt().print(owner, &printer)) return;

    // A picture that can not be read prints the text alone.
    QImage picture;
    if (!note.pictureFile.isEmpty())
        picture = loadPreviewPicture(note.pictureFile, QSize(32, 32), kPrintPictureSide);
    // The picture's width over its height sets the printed size: 800 by 600 gives about 1.33. A
    // picture that could not be read gives an empty size.
    const QSize size =
        picture.isNull() ? QSize() : printedPictureSize(double(picture.width()) / picture.height());
    const PicturePageText page = picturePageText(note.title, note.body, note.fontSize);
    // A cut body is told first, and the cut text is printed all the same.
    if (page.bodyCut)
        prompt().message(
            owner,
            QCoreApplication::translate("kavrix::Printing",
                                        "Printing of notes with images is limited to 2000 "
                                        "characters."),
            QCoreApplication::translate("kavrix::Printing", "Image Printing"), PromptButtons::Ok,
            PromptIcon::Information);
    // The picture page takes the stored font name at kPicturePageFontSize, not at the note's own
    // size.
    const QFont font = fontFromStored(note.fontName, kPicturePageFontSize);
    if (!paintPicturePage(printer, page.text, font, picture, size).ok) tellPrinterError(owner);
}

void printText(QWidget* owner, const NotePrintout& note) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(noteHeading(note.title));
    proposePdfName(printer, note.title);
    if (!prompt().print(owner, &printer)) return;
    // Only the text path honours a chosen page range; 0 and 0 print every page.
    int from = 0, to = 0;
    chosenPageRange(printer, from, to);
    const QFont font = fontFromStored(note.fontName, note.fontSize);
    if (!paintTextPages(printer, textPathText(note.title, note.body), font, from, to).ok)
        tellPrinterError(owner);
}

}  // namespace

void proposePdfName(QPrinter& printer, const QString& title) {
    // Naming the file makes a PDF printer of it; the printer chosen before is put back, so the
    // dialog still offers the same printer first and keeps the name for "Print to File (PDF)".
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(QDir::homePath() + QLatin1Char('/') + pdfFileName(title));
    printer.setOutputFormat(format);
}

void chosenPageRange(const QPrinter& printer, int& from, int& to) {
    from = to = 0;
    // Any range but PageRange leaves both at 0; pages 2 to 5 give 2 and 5.
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage();
        to = printer.toPage();
    }
}

void PrintNote(QWidget* owner, const std::optional<NotePrintout>& note) {
    if (!note) {
        prompt().message(
            owner, QCoreApplication::translate("kavrix::Printing", "There is no note to print."),
            QCoreApplication::translate("kavrix::Printing", "Print"), PromptButtons::Ok,
            PromptIcon::Information);
        return;
    }
    // pictureShown picks the one-page path even when pictureFile is empty; that page then carries
    // the text alone.
    if (note->pictureShown)
        printWithPicture(owner, *note);
    else
        printText(owner, *note);
}

}  // namespace kavrix
