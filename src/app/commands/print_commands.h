#pragma once
// Printing the note the editor shows, through the print dialog.

class QPrinter;
class QString;
class QWidget;

namespace kavrix {
class MDIForm1;
}

namespace kavrix {

// File > "&Print Current Record", and the toolbar's "print" while the tools pad is not shown.
// Prints the editor's texts as they stand (unsaved edits included): beside the picture on one
// page when the editor shows one, otherwise the whole text over as many pages as needed; in the
// note font `fontName` (a stored font name), the body at `fontSize` points.
void PrintCurrentNote(MDIForm1& w, const QString& fontName, int fontSize);

// The page range chosen in the print dialog (1-based), 0 and 0 for all pages.
void chosenPageRange(const QPrinter& printer, int& from, int& to);

// The message shown when a print job fails.
extern const char* const PrinterErrorText;

}  // namespace kavrix
