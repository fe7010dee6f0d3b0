#pragma once
// Every command of the main window arrives here, from the toolbar (by key) or from the menu
// bar, and is handed to the operation that carries it out.

#include <QString>

namespace kavrix {

class MDIForm1;

// The main toolbar's click, carrying the clicked button's key. Other keys are ignored.
void ToolbarClick(const QString& key);
// A menu item's click, by the item's object name ("MnuFileExit", ...).
void MenuClick(const QString& item);

// Search from the toolbar or the menu (trimmed key), and from Enter in the search box.
void SearchFromCommand();
void SearchFromEnter();
void ResetSearch();
// Help > "&Open Example File".
void OpenExampleFile();

}  // namespace kavrix
