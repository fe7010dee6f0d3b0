#pragma once
// The main window's client area "MDIClient": the note list F1, the category pane F2 and the
// right-hand slot beside them, placed by the layout rules. Which pane fills the slot is one
// value: the editor (NoteEditorPane), the merge pane (F3), the appearance pane (F4) or the tools
// pad.

#include <QWidget>

#include "app/panes/layout_rules.h"

class QMenuBar;

namespace kavrix {

class NoteListPane;
class CategoryPane;
class MergePane;
class AppearancePane;
class NoteEditorPane;
class TitleListModel;
class ToolsCommands;

class ClientArea : public QWidget {
    Q_OBJECT
  public:
    // The list pane shows `notes` and `filtered`; the tools pad's menus take `menuBar`'s place
    // while it is shown. `window` is the main window, whose outer size the rules take.
    ClientArea(TitleListModel* notes, TitleListModel* filtered, QMenuBar* menuBar, QWidget* window);

    NoteListPane* list() const { return list_; }
    CategoryPane* categories() const { return categories_; }
    NoteEditorPane* editor() const { return editor_; }
    MergePane* mergePane() const { return merge_; }
    AppearancePane* appearancePane() const { return appearance_; }
    ToolsCommands* tools() const { return tools_; }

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
    NoteListPane* list_;
    CategoryPane* categories_;
    NoteEditorPane* editor_;
    MergePane* merge_;
    AppearancePane* appearance_;
    ToolsCommands* tools_;
    RightPane rightPane_ = RightPane::Editor;
};

}  // namespace kavrix
