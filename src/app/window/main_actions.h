#pragma once
// The main window's commands as actions, built from the command table (command_table.cpp): each
// once with its text, keys, icon and tip, and shared by the menu bar and the toolbar. What a
// command runs is in its row too; MainWindow connects the actions to it.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QToolBar;

namespace kavrix {

struct Command;

class MainActions : public QObject {
    Q_OBJECT
  public:
    // Builds the actions, the menus and the main toolbar (with the search box) into `window`.
    explicit MainActions(QMainWindow* window);

    // Every command by its object name ("MnuEditAdd"; Edit > Find, which puts the cursor into
    // the search box, is "ActFind"; Find Next and Find Previous, which go from hit to hit of a
    // search, "ActFindNext" and "ActFindPrevious"; the commands without a menu item are
    // "ActDeleteAsk", "ActAttachFiles" and "ActAttachLinks").
    QAction* action(const QString& name) const { return actions_.value(name); }
    QStringList names() const { return actions_.keys(); }
    // The action behind a toolbar button ("add" is MnuEditAdd's action).
    QAction* toolbarAction(const QString& key) const;

    QToolBar* toolbar() const { return toolbar_; }
    QLineEdit* searchBox() const { return searchBox_; }

  private:
    QAction* make(const Command& command);
    void buildMenus(QMainWindow* window);
    void buildToolbar(QMainWindow* window);
    void addSearchBox();
    QHash<QString, QAction*> actions_;
    QToolBar* toolbar_ = nullptr;
    QLabel* searchLabel_ = nullptr;
    QLineEdit* searchBox_ = nullptr;
};

}  // namespace kavrix
