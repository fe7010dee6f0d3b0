#pragma once
// Commands whose windows come later: printing, the password, the tools pad and the appearance
// options.

#include <QString>

class QWidget;

namespace kavrix {

void PrintCurrentNote(QWidget* owner);        // File > "&Print Current Record", toolbar "print"
void ShowToolsPad(QWidget* owner);            // Options > "&Tools"
bool ToolsPadVisible();
void HideToolsPad();            // shows the editor again
void PrintToolsPadPage();       // toolbar "print" while the pad is shown

}  // namespace kavrix
