#pragma once
// The tools pad in the main window's right-hand slot: made on first use, its menus standing in
// the menu bar in place of the main window's while it is shown, its print-outs.

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMenuBar;
class QRect;
class QWidget;

namespace kavrix {

class ToolsPane;

class ToolsCommands : public QObject {
    Q_OBJECT
  public:
    // The pad is made inside `slotParent`; its menus take the place of `menuBar`'s.
    ToolsCommands(QMenuBar* menuBar, QWidget* slotParent, QObject* parent = nullptr);

    // The pad, made (hidden) on first use.
    ToolsPane* pad();
    bool isShown() const;
    // Shows the pad at `geometry` (pixels in the slot's parent) with its menus.
    void show(const QRect& geometry);
    // Hides the pad; the main window's menus come back.
    void hide();
    // Places the shown pad; nothing when it is hidden.
    void place(const QRect& geometry);
    // The toolbar's "print" while the pad is shown: the page its tab shows.
    void printPage();

  signals:
    // The pad's own Close.
    void closeRequested();

  private:
    void showPadMenus(bool padShown);
    QMenuBar* menuBar_;
    QWidget* slotParent_;
    QPointer<ToolsPane> pad_;
    // The main window's own menus while the pad's stand in their place.
    QList<QPointer<QAction>> mainMenus_;
};

}  // namespace kavrix
