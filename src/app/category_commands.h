#pragma once
// The category list of the open file as the main window uses it: the category pane's tree,
// the category filter of the note list, and the category manager.

#include <QString>

namespace kavrix {

// Appends NewCategoryName to the open file's list, then rebuilds the pane's tree.
void AddCategory();
// Rebuilds TreeView3 of F2 from the open file's category list.
void LoadCategoryTree();
// Rebuilds the filtered list List1 from FilterCategory and shows it.
void ApplyCategoryFilter();
// A click on a node of the category pane.
void CategoryNodeClick(int index, const QString& text);
// The "cat" toolbar button and Edit > "&Category Manager".
void OpenCategoryManager();

}  // namespace kavrix
