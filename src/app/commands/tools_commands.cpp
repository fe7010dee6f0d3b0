/*
 * Makes the tools pad inside the slot parent on first request and wires its signals for copying to
 * the clipboard, closing, and printing its history or its picture. Showing the pad moves every
 * menu-bar action into a saved list and puts the pad's menus in their place; hiding it puts them
 * back in the saved order. printPage chooses the print-out by the pad's tab, and both print-outs
 * use the half-inch margin.
 */
#include "tools_commands.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QRect>

#include "app/commands/print_commands.h"
#include "app/desktop/prompt.h"
#include "print/note_painter.h"
#include "tools/ui/tools_pane.h"

namespace kavrix {

namespace {

// Half an inch: the history's 95-underscore line fits across letter and A4 paper.
constexpr int kPadPrintMargin = 720;

void tellPrintFailed(QWidget* owner) {
    prompt().message(owner, QCoreApplication::translate("kavrix::ToolsCommands", PrinterErrorText),
                     QCoreApplication::translate("kavrix::ToolsCommands", "Printer Error"),
                     PromptButtons::Ok, PromptIcon::Critical);
}

// The history print-out, in the pad's fixed-pitch 8.5-point font.
void printHistory(ToolsPane* pad, const QString& text) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(QCoreApplication::translate("kavrix::ToolsCommands", "Calculation History"));
    // A cancelled dialog prints nothing and the key box is not focused again.
    if (!prompt().print(pad, &printer)) return;
    QFont font(QStringLiteral("Courier New"));
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(8.5);
    int from = 0, to = 0;
    chosenPageRange(printer, from, to);
    if (!paintPlainPages(printer, text, font, kPadPrintMargin, from, to).ok) tellPrintFailed(pad);
    // Focus returns to the key box after printing, also when printing failed.
    pad->focusKeyBox();
}

// The pad as shown, scaled to fit the page.
void printPad(ToolsPane* pad) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(QCoreApplication::translate("kavrix::ToolsCommands", "Calendar"));
    if (!prompt().print(pad, &printer)) return;
    if (!paintImagePage(printer, pad->padImage(4), kPadPrintMargin).ok) tellPrintFailed(pad);
}

}  // namespace

ToolsCommands::ToolsCommands(QMenuBar* menuBar, QWidget* slotParent, QObject* parent)
    : QObject(parent), menuBar_(menuBar), slotParent_(slotParent) {}

ToolsPane* ToolsCommands::pad() {
    if (pad_) return pad_;
    auto* pad = new ToolsPane(slotParent_);
    pad->hide();
    pad_ = pad;
    // When the pad is destroyed the saved list of main menus is cleared.
    connect(pad, &QObject::destroyed, this, [this] { mainMenus_.clear(); });
    // With the pad as context, this connection and the print ones below are dropped along with the
    // pad when it is destroyed.
    connect(pad, &ToolsPane::copyRequested, pad, [](const QString& text) {
        QClipboard* cb = QGuiApplication::clipboard();
        cb->clear();
        cb->setText(text);
    });
    connect(pad, &ToolsPane::closeRequested, this, &ToolsCommands::closeRequested);
    connect(pad, &ToolsPane::printOutputRequested, pad,
            [pad](const QString& text) { printHistory(pad, text); });
    connect(pad, &ToolsPane::printPadRequested, pad, [pad] { printPad(pad); });
    return pad;
}

bool ToolsCommands::isShown() const {
    // pad_ is a QPointer, so this is false before the pad is made and after it is destroyed.
    return pad_ && !pad_->isHidden();
}

void ToolsCommands::show(const QRect& geometry) {
    ToolsPane* p = pad();
    p->setGeometry(geometry);
    p->show();
    p->raise();
    showPadMenus(true);
    p->focusKeyBox();
}

void ToolsCommands::hide() {
    if (!pad_) return;
    pad_->hide();
    showPadMenus(false);
}

void ToolsCommands::place(const QRect& geometry) {
    if (isShown()) pad_->setGeometry(geometry);
}

void ToolsCommands::printPage() {
    if (!isShown()) return;
    // Tab 0 prints the history and tab 1 the calendar; any other tab prints nothing.
    if (pad_->currentTab() == 0)
        pad_->printOutput();
    else if (pad_->currentTab() == 1)
        pad_->printCalendar();
}

void ToolsCommands::showPadMenus(bool padShown) {
    if (padShown) {
        // A non-empty saved list means the swap already happened, so showing again does not save
        // the pad's own menus as main ones.
        if (!mainMenus_.isEmpty()) return;
        for (QAction* a : menuBar_->actions()) {
            mainMenus_ << a;
            menuBar_->removeAction(a);
        }
        for (QMenu* m : pad_->menus()) menuBar_->addMenu(m);
        return;
    }
    if (mainMenus_.isEmpty()) return;
    for (QMenu* m : pad_->menus()) menuBar_->removeAction(m->menuAction());
    // Entries whose action was destroyed meanwhile are null and skipped.
    for (QAction* a : mainMenus_)
        if (a) menuBar_->addAction(a);
    mainMenus_.clear();
}

}  // namespace kavrix
