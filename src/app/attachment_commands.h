#pragma once
// The shown note's attachment folder, files and links as the main window uses them.

namespace kavrix {

// Rebuilds the files and links trees of the editor for the shown note, shows or hides them
// with their toolbars and labels, keeps the main toolbar's "docs" and "links" buttons in step
// and lays out the editor again.
void RebuildAttachmentTrees();
// The main toolbar's "docs" and "links" commands.
void OpenFilesArea();
void OpenLinksArea();

}  // namespace kavrix
