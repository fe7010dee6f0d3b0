#pragma once
// Commands whose windows come later: merging from another file, import and export, printing,
// the password, the tools pad and the appearance options.

#include <QString>

namespace kavrix {

void ShowMergePane();           // File > "&Add Notes From Another Kavrix File"
void ImportPastedText();        // File > Import > "&Paste Copied Text"
void ImportTabFile();           // File > Import > "&Import Tab Delimited File"
// The library-name dialog's OK in import mode: the tab-delimited file becomes `name`.kvx.
void ImportTabFileNamed(const QString& name);
void ExportTabFile();           // File > Export > "&Export Tab Delimited File"
void PrintCurrentNote();        // File > "&Print Current Record", toolbar "print"
void ShowToolsPad();            // Options > "&Tools"
bool ToolsPadVisible();
void HideToolsPad();            // shows the editor again
void PrintToolsPadPage();       // toolbar "print" while the pad is shown

}  // namespace kavrix
