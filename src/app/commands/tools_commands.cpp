#include "tools_commands.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>

#include "app/commands/print_commands.h"
#include "app/desktop/prompt.h"
#include "app/document/note_document.h"
#include "app/panes/appearance_pane.h"
#include "app/panes/layout_rules.h"
#include "app/panes/merge_pane.h"
#include "app/window/main_window.h"
#include "print/note_painter.h"
#include "tools/ui/calc_pad.h"

namespace kavrix {

namespace {

QPointer<CalcPad> thePad;
// The main window's own menus while the pad's stand in their place.
QList<QPointer<QAction>> mainMenus;

// While the pad is shown its menus stand in the menu bar in place of the main window's.
void showPadMenus(MDIForm1& w, bool padShown) {
    QMenuBar* bar = w.menuBar();
    if (padShown) {
        if (!mainMenus.isEmpty()) return;
        for (QAction* a : bar->actions()) {
            mainMenus << a;
            bar->removeAction(a);
        }
        for (QMenu* m : thePad->menus()) bar->addMenu(m);
        return;
    }
    if (mainMenus.isEmpty()) return;
    for (QMenu* m : thePad->menus()) bar->removeAction(m->menuAction());
    for (QAction* a : mainMenus)
        if (a) bar->addAction(a);
    mainMenus.clear();
}

// Half an inch: the history's 95-underscore line fits across letter and A4 paper.
constexpr int kPadPrintMargin = 720;

void tellPrintFailed(QWidget* owner) {
    prompt().message(owner, QCoreApplication::translate("kavrix::MDIForm1", PrinterErrorText),
                     QCoreApplication::translate("kavrix::MDIForm1", "Printer Error"),
                     PromptButtons::Ok, PromptIcon::Critical);
}

// The history print-out, in the pad's fixed-pitch 8.5-point font.
void printHistory(CalcPad* pad, const QString& text) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(QCoreApplication::translate("kavrix::MDIForm1", "Calculation History"));
    if (!prompt().print(pad, &printer)) return;
    QFont font(QStringLiteral("Courier New"));
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(8.5);
    int from = 0, to = 0;
    chosenPageRange(printer, from, to);
    if (!paintPlainPages(printer, text, font, kPadPrintMargin, from, to).ok) tellPrintFailed(pad);
    pad->focusKeyBox();
}

// The pad as shown, scaled to fit the page.
void printPad(CalcPad* pad) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(QCoreApplication::translate("kavrix::MDIForm1", "Calendar"));
    if (!prompt().print(pad, &printer)) return;
    if (!paintImagePage(printer, pad->padImage(4), kPadPrintMargin).ok) tellPrintFailed(pad);
}

// Hides the pad when the appearance pane takes the slot.
class SlotWatcher : public QObject {
  public:
    SlotWatcher(MDIForm1& w, QObject* parent) : QObject(parent), w_(w) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show && ToolsPadVisible()) {
            thePad->hide();
            showPadMenus(w_, false);
        }
        return false;
    }

  private:
    MDIForm1& w_;
};

}  // namespace

CalcPad* ToolsPad(MDIForm1& window) {
    MDIForm1* w = &window;
    if (thePad) return thePad;
    auto* pad = new CalcPad(w->centralWidget());
    pad->hide();
    thePad = pad;
    QObject::connect(pad, &QObject::destroyed, [] { mainMenus.clear(); });
    QObject::connect(pad, &CalcPad::copyRequested, pad, [](const QString& text) {
        QClipboard* cb = QGuiApplication::clipboard();
        cb->clear();
        cb->setText(text);
    });
    QObject::connect(pad, &CalcPad::closeRequested, pad, [w] { HideToolsPad(*w); });
    QObject::connect(pad, &CalcPad::printOutputRequested, pad,
                     [pad](const QString& text) { printHistory(pad, text); });
    QObject::connect(pad, &CalcPad::printPadRequested, pad, [pad] { printPad(pad); });
    // A note shown again from a list takes the slot back.
    QObject::connect(&w->document(), &NoteDocument::noteShown, pad, [w] {
        if (ToolsPadVisible()) HideToolsPad(*w);
    });
    w->f4->installEventFilter(new SlotWatcher(*w, pad));
    return pad;
}

void ShowToolsPad(MDIForm1& window) {
    MDIForm1* w = &window;
    CalcPad* pad = ToolsPad(window);
    w->orvanes->hide();
    w->f4->hide();
    if (!w->f3->isHidden()) w->CloseMergePane();  // the pad takes the merge pane's slot
    w->orvanes->hide();
    pad->show();
    pad->raise();
    PlaceToolsPad(*w);
    showPadMenus(*w, true);
    pad->focusKeyBox();
}

bool ToolsPadVisible() {
    return thePad && !thePad->isHidden();
}

void HideToolsPad(MDIForm1& window) {
    MDIForm1* w = &window;
    if (!thePad) return;
    thePad->hide();
    showPadMenus(*w, false);
    w->orvanes->show();
}

void PrintToolsPadPage() {
    if (!ToolsPadVisible()) return;
    if (thePad->currentTab() == 0)
        thePad->printOutput();
    else if (thePad->currentTab() == 1)
        thePad->printCalendar();
}

void PlaceToolsPad(MDIForm1& w) {
    if (!ToolsPadVisible()) return;
    // The slot beside the list and category panes, 220 short of the window's outer width.
    const double dpi = w.logicalDpiX();
    const QRect f1 = w.f1->geometry();
    const QRect f2 = w.f2->geometry();
    const ListPaneDrag d =
        dragListPane(pixelsToTwips(f1.size(), dpi), pixelsToTwips(w.width(), dpi),
                     pixelsToTwips(f1.height() + f2.height(), dpi), RightPane::CalcPad);
    if (!d.rightPane) return;
    QRect r = twipsToPixels(*d.rightPane, dpi);
    r.moveTopLeft(QPoint(f1.left() + f1.width(), f1.top()));
    r.setRight(std::min(r.right(), w.centralWidget()->width() - 1));
    thePad->setGeometry(r);
}

}  // namespace kavrix
