#pragma once
// The File menu's commands that change which note file is open.

namespace kavrix {

void OpenFileCommand();    // "&Open File" and the toolbar's "open"
void SaveFileAsCommand();  // "&Save File As"
void NewFileCommand();     // "&New File"

}  // namespace kavrix
