#pragma once
// The main window's client area "MDIClient": the note list F1, the category pane F2 and the
// right-hand slot beside them, placed by the layout rules. Which pane fills the slot is one
// value: the editor (Orvanes), the merge pane (F3), the appearance pane (F4) or the tools pad.

#include <QWidget>

#include "app/panes/layout_rules.h"

class QMenuBar;

namespace kavrix {

class F1;
class F2;
class F3;
class F4;
class Orvanes;
class TitleListModel;
class ToolsPad;

class ClientArea : public QWidget {
    Q_OBJECT
  public:
    // The list pane shows `notes` and `filtered`; the tools pad's menus take `menuBar`'s place
    // while it is shown. `window` is the main window, whose outer size the rules take.
    ClientArea(TitleListModel* notes, TitleListModel* filtered, QMenuBar* menuBar, QWidget* window);

    F1* list() const { return f1; }
    F2* categories() const { return f2; }
    Orvanes* editor() const { return orvanes; }
    F3* mergePane() const { return f3; }
    F4* appearancePane() const { return f4; }
    ToolsPad* tools() const { return tools_; }

    RightPane rightPane() const { return rightPane_; }
    // Puts `pane` into the right-hand slot (the one there before is hidden).
    void showRightPane(RightPane pane);
    // The list, the category pane and the slot's pane show (once a file is open).
    void showPanes();
    // Places the panes by the layout rules for the window's current size.
    void layoutPanes();
    // The user dragged the list pane's border to this size (pixels): the other panes follow.
    void dragListPane(int width, int height);

  signals:
    // `pane` left the right-hand slot.
    void rightPaneLeft(RightPane pane);

  private:
    QWidget* paneWidget(RightPane pane);
    // The tools pad's place beside the list and category panes.
    QRect toolsPadGeometry() const;
    F1* f1;
    F2* f2;
    Orvanes* orvanes;
    F3* f3;
    F4* f4;
    ToolsPad* tools_;
    RightPane rightPane_ = RightPane::Orvanes;
};

}  // namespace kavrix
