#pragma once
// Commands whose windows come later: merging from another file, import and export.

#include <QString>

class QWidget;

namespace kavrix {

void ShowMergePane(QWidget* owner);           // File > "&Add Notes From Another Kavrix File"
void ImportPastedText(QWidget* owner);        // File > Import > "&Paste Copied Text"
void ImportTabFile(QWidget* owner);           // File > Import > "&Import Tab Delimited File"
void ExportTabFile(QWidget* owner);           // File > Export > "&Export Tab Delimited File"

}  // namespace kavrix
