#pragma once
// Printing the note the editor shows, through the print dialog.

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace kavrix {

// What is printed of the shown note: the editor's texts as they stand (unsaved edits
// included), the picture it previews, and the note font (its stored name and size).
struct NotePrintout {
    QString title;
    QString body;
    bool pictureShown = false;
    QString pictureFile;  // empty, or one that can not be read: the text prints alone
    QString fontName;
    int fontSize = 10;  // points
};

// File > "&Print Current Record", and the toolbar's "print" while the tools pad is not shown:
// beside the picture on one page when the editor shows one, otherwise the whole text over as
// many pages as needed. Without a note (nullopt) the user is told there is none.
void PrintNote(QWidget* owner, const std::optional<NotePrintout>& note);

// The print dialog proposes a PDF file in the home folder named after the note's title
// (pdfFileName), without changing which printer it offers first.
void proposePdfName(QPrinter& printer, const QString& title);

// The page range chosen in the print dialog (1-based), 0 and 0 for all pages.
void chosenPageRange(const QPrinter& printer, int& from, int& to);

// The message shown when a print job fails.
extern const char* const PrinterErrorText;

}  // namespace kavrix
