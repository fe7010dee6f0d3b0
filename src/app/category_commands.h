#pragma once
// The category list of the open file as the main window uses it: the category pane's tree,
// the category filter of the note list, and the category manager.

#include <QString>

namespace kavrix {

class CategoryMgr;

// Appends NewCategoryName to the open file's list, then rebuilds the pane's tree. False when
// the list could not be written (the tree is rebuilt from the file all the same).
bool AddCategory();
// Rebuilds TreeView3 of F2 from the open file's category list and clears the manager's
// category selection. A missing or damaged list shows "All Records" alone.
void LoadCategoryTree();
// Rebuilds TreeView1 of the open category manager from the list.
void LoadManagerTree();
// Removes record SelectedCategoryIndex (from 2) from the list.
void RemoveCategory();
// Rebuilds the filtered list List1 from FilterCategory and shows it. With no match no note
// is current.
void ApplyCategoryFilter();
// A click on a node of the category pane.
void CategoryNodeClick(int index, const QString& text);

// The "cat" toolbar button and Edit > "&Category Manager".
void OpenCategoryManager();
// Refills the manager's note list from NoteTable and empties its queue.
void FillManagerList();
// The open category manager, or nullptr.
CategoryMgr* categoryManager();

}  // namespace kavrix
