#pragma once
// The tools pad in the main window's right-hand slot: shown by Options > "&Tools" and the
// toolbar's "tools", its menus in the menu bar while it is shown, its print-outs.

class QWidget;

namespace kavrix {

class CalcPad;
class MDIForm1;

void ShowToolsPad(MDIForm1& w);  // Options > "&Tools"
bool ToolsPadVisible();
void HideToolsPad(MDIForm1& w);  // the editor comes back, with the main menus
void PrintToolsPadPage();        // toolbar "print" while the pad is shown
// Places the shown pad by the right-hand slot rule (its gap is 220); nothing when it is hidden.
void PlaceToolsPad(MDIForm1& w);
// The pad of the main window, made on first use (hidden).
CalcPad* ToolsPad(MDIForm1& w);

}  // namespace kavrix
