#pragma once
// The main window MDIForm1: menu bar, main toolbar with the search box, the status bar with
// its four panels, and the client area tiled by the panes.

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>

namespace kavrix {

class F1;
class F2;
class Orvanes;
class NoteListModel;
class FilterListModel;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    QToolBar* asxToolbar1;
    QLabel* Label2;
    QLineEdit* Text4;
    QStatusBar* StatusBar1;
    F1* f1;
    F2* f2;
    Orvanes* orvanes;
    NoteListModel* noteModel;
    FilterListModel* filterModel;

    // The load event: hides the window, builds the status bar, runs the start-up.
    void load();
    void load(const QString& commandLine);

    // Status bar panels by key: "Notes", "Records", "Date", "Time".
    void setPanelText(const QString& key, const QString& text);
    QString panelText(const QString& key) const;
    void setRecordsPanel(int count);

    // The toolbar button or menu item with this key or object name.
    QAction* toolbarAction(const QString& key) const;
    QAction* menuAction(const QString& objectName) const;

    // Window size in twips (the outer size as the settings store it).
    int widthTwips() const;
    int heightTwips() const;
    void resizeTwips(int width, int height);

    // Places the panes by the layout rules for the current client size.
    void layoutPanes();
    // The user dragged the list pane's border to this size (pixels): the other panes follow.
    void dragListPane(int width, int height);
    // True once the exit sequence ran; the window then closes without asking again.
    bool exiting = false;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildToolbar();
    void buildMenus();
    void buildStatusBar();
    void resizeStatusPanels();
    QWidget* client_;
    QHash<QString, QLabel*> panels_;
    QHash<QString, QAction*> toolbarActions_;
};

// The main window of this process (set while one exists).
MDIForm1* mainForm();

// Twips and pixels with the screen's logical resolution (15 twips per pixel at 96 DPI).
int twipsToPx(int twips);
int pxToTwips(int px);

}  // namespace kavrix
