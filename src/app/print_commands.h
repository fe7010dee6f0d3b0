#pragma once
// Printing the note the editor shows, through the print dialog.

class QWidget;

namespace kavrix {

// File > "&Print Current Record", and the toolbar's "print" while the tools pad is not shown.
// Prints the editor's texts as they stand (unsaved edits included): beside the picture on one
// page when the editor shows one, otherwise the whole text over as many pages as needed.
void PrintCurrentNote(QWidget* owner);

// The message shown when a print job fails.
extern const char* const PrinterErrorText;

}  // namespace kavrix
