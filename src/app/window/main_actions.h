#pragma once
// The main window's commands as actions: each built once with its text, shortcut, icon and
// tip, and shared by the menu bar and the toolbar. What a command does is the window's
// business (MainWindow::connectCommands); this says what it is called and where it stands.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QMainWindow;
class QToolBar;

namespace kavrix {

class MainActions : public QObject {
    Q_OBJECT
  public:
    // Builds the actions, the menus and the main toolbar (with the search box) into `window`.
    explicit MainActions(QMainWindow* window);

    // Every command: the menu items by their object names ("MnuEditAdd"; Edit > Find, which
    // puts the cursor into the search box, is "ActFind"; Find Next and Find Previous, which go
    // from hit to hit of a search, "ActFindNext" and "ActFindPrevious"), and the commands
    // without a menu item ("ActDeleteAsk", "ActAttachFiles", "ActAttachLinks").
    QAction* action(const QString& name) const { return actions_.value(name); }
    QStringList names() const { return actions_.keys(); }
    // The action behind a toolbar button ("add" is MnuEditAdd's action).
    QAction* toolbarAction(const QString& key) const;
    // The command a toolbar key runs ("add" -> "MnuEditAdd"); empty for an unknown key.
    static QString commandOfKey(const QString& key);

    QToolBar* toolbar() const { return toolbar_; }
    QLineEdit* searchBox() const { return searchBox_; }

  private:
    QAction* make(const QString& name, const QString& text);
    void buildMenus(QMainWindow* window);
    void buildToolbar(QMainWindow* window);
    QHash<QString, QAction*> actions_;
    QToolBar* toolbar_ = nullptr;
    QLabel* searchLabel_ = nullptr;
    QLineEdit* searchBox_ = nullptr;
};

}  // namespace kavrix
