/*
 * Holds the main window's panes: the note list and category panes and one right-hand pane at a
 * time, chosen by rightPane_ among the note editor, merge pane, appearance pane and the tools pad
 * owned by ToolsCommands. Geometry is worked out in twips by mainLayout and dragListPane and
 * turned into pixels at the widget's horizontal logical DPI. Panes start hidden; showPanes reveals
 * them, showRightPane switches the right-hand one, and layoutPanes or dragListPane place them
 * after a resize or a drag of the list pane.
 */
#include "client_area.h"

#include "app/commands/tools_commands.h"
#include "app/panes/appearance_pane.h"
#include "app/panes/merge_pane.h"
#include "app/panes/panes.h"
#include "app/panes/title_list_model.h"
#include "categories/ui/category_pane.h"
#include "tools/ui/tools_pane.h"

namespace kavrix {

namespace {
// F3 in the right-hand slot, its list, band and buttons following the list pane.
void placeMergePane(MergePane* merge_, const QRect& slot,
                    const std::optional<MergePaneLayout>& inner, double dpi) {
    const QRect pane = twipsToPixels(slot, dpi);
    merge_->setGeometry(pane);
    // Without an inner layout only the pane's outer rectangle is set; its controls are not placed.
    if (!inner) return;
    // The band is as wide as the pane, to the pixel: converted by itself its width may round
    // the other way than the pane's two edges do.
    QRect band = twipsToPixels(inner->headingBand, dpi);
    if (inner->headingBand.width() == slot.width()) band.setWidth(pane.width());
    merge_->placeControls(twipsToPixels(inner->titleList, dpi), band,
                          twipsToPixels(inner->openButton, dpi),
                          twipsToPixels(inner->closeButton, dpi));
}
}  // namespace

ClientArea::ClientArea(TitleListModel* notes, TitleListModel* filtered, QMenuBar* menuBar,
                       QWidget* window)
    : QWidget(window) {
    setObjectName(QStringLiteral("MDIClient"));
    list_ = new NoteListPane(notes, filtered, this);
    categories_ = new CategoryPane(this);
    editor_ = new NoteEditorPane(this);
    merge_ = new MergePane(this);
    appearance_ = new AppearancePane(this);
    // Every pane starts hidden, so nothing shows before showPanes.
    for (QWidget* pane :
         std::initializer_list<QWidget*>{list_, categories_, editor_, merge_, appearance_})
        pane->hide();
    tools_ = new ToolsCommands(menuBar, this, this);
}

void ClientArea::showPanes() {
    list_->show();
    categories_->show();
    // The pane asked for is the current one, so this only shows and raises it, with no new layout.
    showRightPane(rightPane_);
}

QWidget* ClientArea::paneWidget(RightPane pane) {
    switch (pane) {
        case RightPane::Merge:
            return merge_;
        case RightPane::Appearance:
            return appearance_;
        case RightPane::Tools:
            return tools_->pad();
        case RightPane::Editor:
            break;
    }
    // Editor, and any value not listed above, falls back to the editor pane.
    return editor_;
}

void ClientArea::showRightPane(RightPane pane) {
    const RightPane before = rightPane_;
    if (before != pane) {
        // For Tools both ToolsCommands and its pad are hidden; rightPaneLeft is sent only when the
        // pane actually changes.
        if (before == RightPane::Tools) tools_->hide();
        paneWidget(before)->hide();
        emit rightPaneLeft(before);
    }
    // Set before layoutPanes, which reads rightPane_ to choose the layout.
    rightPane_ = pane;
    // The tools pad is placed by its own geometry and skips the layout of the other panes.
    if (pane == RightPane::Tools) {
        tools_->show(toolsPadGeometry());
        return;
    }
    QWidget* w = paneWidget(pane);
    w->show();
    w->raise();
    // Choosing the shown pane again skips the layout and the merge pane's focus.
    if (before == pane) return;
    layoutPanes();
    if (pane == RightPane::Merge) merge_->focusOpenButton();
}

QRect ClientArea::toolsPadGeometry() const {
    // The slot beside the list and category panes, 220 short of the window's outer width.
    const double dpi = logicalDpiX();
    const QRect l = list_->geometry();
    const QRect c = categories_->geometry();
    const ListPaneDrag d =
        kavrix::dragListPane(pixelsToTwips(l.size(), dpi), pixelsToTwips(window()->width(), dpi),
                             pixelsToTwips(l.height() + c.height(), dpi), RightPane::Tools);
    // With no right-hand slot from the layout, the pad gets an empty rectangle.
    if (!d.rightPane) return QRect();
    QRect r = twipsToPixels(*d.rightPane, dpi);
    // The slot is moved to start at the list pane's right edge and top, then cut at the client
    // area's last pixel column.
    r.moveTopLeft(QPoint(l.left() + l.width(), l.top()));
    r.setRight(std::min(r.right(), width() - 1));
    return r;
}

void ClientArea::layoutPanes() {
    const double dpi = logicalDpiX();
    MainWindowSize size;
    size.W = pixelsToTwips(window()->width(), dpi);
    size.H = pixelsToTwips(window()->height(), dpi);
    size.CW = pixelsToTwips(width(), dpi);
    size.CH = pixelsToTwips(height(), dpi);
    const bool appearanceShown = rightPane_ == RightPane::Appearance;
    const bool mergeShown = rightPane_ == RightPane::Merge;
    // While the tools pad is shown the editor's layout is used for the panes.
    const MainLayout l = mainLayout(size, mergeShown        ? RightPane::Merge
                                          : appearanceShown ? RightPane::Appearance
                                                            : RightPane::Editor);
    list_->setGeometry(twipsToPixels(l.listPane, dpi));
    categories_->setGeometry(twipsToPixels(l.categoryPane, dpi));
    editor_->setGeometry(twipsToPixels(l.editorPane, dpi));
    if (appearanceShown && !mergeShown && l.rightPane)
        appearance_->setGeometry(twipsToPixels(*l.rightPane, dpi));
    if (mergeShown && l.rightPane) placeMergePane(merge_, *l.rightPane, l.mergeInner, dpi);
    // The pad is placed on every layout, whether it is shown or not.
    tools_->place(toolsPadGeometry());
}

void ClientArea::dragListPane(int widthPx, int heightPx) {
    const double dpi = logicalDpiX();
    const int ch = height();
    // The request is capped 40 pixels short of the client width and 20 short of its height: a drag
    // to 1000 by 700 in a 900 by 600 client gives 860 by 580.
    const QSize listRect =
        pixelsToTwips(QSize(qMin(widthPx, width() - 40), qMin(heightPx, ch - 20)), dpi);
    const bool appearanceShown = rightPane_ == RightPane::Appearance;
    const bool mergeShown = rightPane_ == RightPane::Merge;
    const ListPaneDrag d = kavrix::dragListPane(listRect, pixelsToTwips(window()->width(), dpi),
                                                pixelsToTwips(ch, dpi),
                                                mergeShown        ? RightPane::Merge
                                                : appearanceShown ? RightPane::Appearance
                                                                  : RightPane::Editor);
    // Only the list's size changes; its top-left corner stays.
    list_->resize(twipsToPixels(listRect, dpi));
    categories_->setGeometry(twipsToPixels(d.categoryPane, dpi));
    // The editor spans the client's full height from the left edge the drag gives.
    editor_->setGeometry(
        twipsToPixels(QRect(d.editorLeft, 0, d.editorWidth, pixelsToTwips(ch, dpi)), dpi));
    if (appearanceShown && !mergeShown && d.rightPane)
        appearance_->setGeometry(twipsToPixels(*d.rightPane, dpi));
    if (mergeShown && d.rightPane) placeMergePane(merge_, *d.rightPane, d.mergeInner, dpi);
    tools_->place(toolsPadGeometry());
}

}  // namespace kavrix
