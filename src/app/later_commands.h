#pragma once
// Commands whose windows come later: merging from another file, import and export, the
// password, the tools pad and the appearance options.

#include <QString>

class QWidget;

namespace kavrix {

void ShowMergePane(QWidget* owner);           // File > "&Add Notes From Another Kavrix File"
void ImportPastedText(QWidget* owner);        // File > Import > "&Paste Copied Text"
void ImportTabFile(QWidget* owner);           // File > Import > "&Import Tab Delimited File"
void ExportTabFile(QWidget* owner);           // File > Export > "&Export Tab Delimited File"
void ShowToolsPad(QWidget* owner);            // Options > "&Tools"
bool ToolsPadVisible();
void HideToolsPad();            // shows the editor again
void PrintToolsPadPage();       // toolbar "print" while the pad is shown

}  // namespace kavrix
