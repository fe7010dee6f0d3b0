#include "client_area.h"

#include "app/commands/tools_commands.h"
#include "app/panes/appearance_pane.h"
#include "app/panes/merge_pane.h"
#include "app/panes/panes.h"
#include "app/panes/title_list_model.h"
#include "categories/ui/category_pane.h"
#include "tools/ui/calc_pad.h"

namespace kavrix {

namespace {
// F3 in the right-hand slot, its list, band and buttons following the list pane.
void placeMergePane(F3* f3, const QRect& slot, const std::optional<MergePaneLayout>& inner,
                    double dpi) {
    const QRect pane = twipsToPixels(slot, dpi);
    f3->setGeometry(pane);
    if (!inner) return;
    // The band is as wide as the pane, to the pixel: converted by itself its width may round
    // the other way than the pane's two edges do.
    QRect band = twipsToPixels(inner->Shape1, dpi);
    if (inner->Shape1.width() == slot.width()) band.setWidth(pane.width());
    f3->placeControls(twipsToPixels(inner->Combo1, dpi), band, twipsToPixels(inner->Command3, dpi),
                      twipsToPixels(inner->Command2, dpi));
}
}  // namespace

ClientArea::ClientArea(TitleListModel* notes, TitleListModel* filtered, QMenuBar* menuBar,
                       QWidget* window)
    : QWidget(window) {
    setObjectName(QStringLiteral("MDIClient"));
    f1 = new F1(notes, filtered, this);
    f2 = new F2(this);
    orvanes = new Orvanes(this);
    f3 = new F3(this);
    f4 = new F4(this);
    for (QWidget* pane : std::initializer_list<QWidget*>{f1, f2, orvanes, f3, f4}) pane->hide();
    tools_ = new ToolsPad(menuBar, this, this);
}

void ClientArea::showPanes() {
    f1->show();
    f2->show();
    showRightPane(rightPane_);
}

QWidget* ClientArea::paneWidget(RightPane pane) {
    switch (pane) {
        case RightPane::F3:
            return f3;
        case RightPane::F4:
            return f4;
        case RightPane::CalcPad:
            return tools_->pad();
        case RightPane::Orvanes:
            break;
    }
    return orvanes;
}

void ClientArea::showRightPane(RightPane pane) {
    const RightPane before = rightPane_;
    if (before != pane) {
        if (before == RightPane::CalcPad) tools_->hide();
        paneWidget(before)->hide();
        emit rightPaneLeft(before);
    }
    rightPane_ = pane;
    if (pane == RightPane::CalcPad) {
        tools_->show(toolsPadGeometry());
        return;
    }
    QWidget* w = paneWidget(pane);
    w->show();
    w->raise();
    if (before == pane) return;
    layoutPanes();
    if (pane == RightPane::F3) f3->focusOpenButton();
}

QRect ClientArea::toolsPadGeometry() const {
    // The slot beside the list and category panes, 220 short of the window's outer width.
    const double dpi = logicalDpiX();
    const QRect l = f1->geometry();
    const QRect c = f2->geometry();
    const ListPaneDrag d =
        kavrix::dragListPane(pixelsToTwips(l.size(), dpi), pixelsToTwips(window()->width(), dpi),
                             pixelsToTwips(l.height() + c.height(), dpi), RightPane::CalcPad);
    if (!d.rightPane) return QRect();
    QRect r = twipsToPixels(*d.rightPane, dpi);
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
    const bool f4Shown = rightPane_ == RightPane::F4;
    const bool f3Shown = rightPane_ == RightPane::F3;
    const MainLayout l = mainLayout(size, f3Shown   ? RightPane::F3
                                          : f4Shown ? RightPane::F4
                                                    : RightPane::Orvanes);
    f1->setGeometry(twipsToPixels(l.F1, dpi));
    f2->setGeometry(twipsToPixels(l.F2, dpi));
    orvanes->setGeometry(twipsToPixels(l.Orvanes, dpi));
    if (f4Shown && !f3Shown && l.rightPane) f4->setGeometry(twipsToPixels(*l.rightPane, dpi));
    if (f3Shown && l.rightPane) placeMergePane(f3, *l.rightPane, l.F3Inner, dpi);
    tools_->place(toolsPadGeometry());
}

void ClientArea::dragListPane(int widthPx, int heightPx) {
    const double dpi = logicalDpiX();
    const int ch = height();
    const QSize f1t =
        pixelsToTwips(QSize(qMin(widthPx, width() - 40), qMin(heightPx, ch - 20)), dpi);
    const bool f4Shown = rightPane_ == RightPane::F4;
    const bool f3Shown = rightPane_ == RightPane::F3;
    const ListPaneDrag d =
        kavrix::dragListPane(f1t, pixelsToTwips(window()->width(), dpi), pixelsToTwips(ch, dpi),
                             f3Shown   ? RightPane::F3
                             : f4Shown ? RightPane::F4
                                       : RightPane::Orvanes);
    f1->resize(twipsToPixels(f1t, dpi));
    f2->setGeometry(twipsToPixels(d.F2, dpi));
    orvanes->setGeometry(
        twipsToPixels(QRect(d.orvanesLeft, 0, d.orvanesWidth, pixelsToTwips(ch, dpi)), dpi));
    if (f4Shown && !f3Shown && d.rightPane) f4->setGeometry(twipsToPixels(*d.rightPane, dpi));
    if (f3Shown && d.rightPane) placeMergePane(f3, *d.rightPane, d.F3Inner, dpi);
    tools_->place(toolsPadGeometry());
}

}  // namespace kavrix
