#pragma once
// The shown note's attachment folder, files and links as the main window uses them: the
// main toolbar's "docs" and "links" commands, the editor's files and links trees with their
// small toolbars, and the Links window.

#include <QString>

class QLineEdit;
class QTreeWidgetItem;

namespace kavrix {

class Links;
class Orvanes;

// Rebuilds the files and links trees of the editor for the shown note, shows or hides them
// with their toolbars and labels, keeps the main toolbar's "docs" and "links" buttons in step
// and lays out the editor again.
void RebuildAttachmentTrees();
// After a note is shown: when the files tree is visible, selects its first file, remembers it
// as SelectedFileName and previews it when it is a picture.
void SelectFirstAttachedFile();

// Makes the shown note's attachment folder when it has none and records it in the note.
void CreateAttachmentFolder();
// The main toolbar's "docs" and "links" commands.
void OpenFilesArea();
void OpenLinksArea();

// Appends the text of `box` as a link of `kind` (1 web, 2 e-mail) to the shown note's list,
// empties the box and refills the links tree. False (after telling the user) on failure.
bool AddLink(int kind, QLineEdit* box);
// Removes the link selected in the shown note's links tree; does nothing when none is.
void DeleteLink();

// The small toolbars beside the trees, by button key.
void FilesToolbarClick(const QString& key);
void LinksToolbarClick(const QString& key);

// Tree events: a node chosen in the files tree (status text and preview), the preview of
// SelectedFileName, opening the selected file; a node chosen in the links tree, opening the
// selected link.
void FilesNodeClick(QTreeWidgetItem* item);
void PreviewSelectedFile();
void OpenSelectedFile();
void LinksNodeClick(QTreeWidgetItem* item);
void OpenSelectedLink();

// The shown note's attachment folder (no closing separator), empty when it has none.
QString CurrentAttachmentFolder();
// The folder of the last files listing: the shown note's attachment folder after a rebuild;
// printing reads the picture from it.
QString ListedAttachmentFolder();
// The Links window of the main window, made on first use.
Links* LinksWindow();
// Gives the editor's trees and toolbars their buttons, tool tips and handlers. Done on first
// use of any of the above; harmless to call again.
void WireAttachmentControls();

}  // namespace kavrix
