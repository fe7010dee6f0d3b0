#pragma once
// The tools pad ToolsPane: a borderless pane with the tabs "Calculator" (keypad, display, memory
// and the calculation history) and "Calendar" (six months and their buttons), and the pad's own
// menus "&Edit" and "&Close". A passive view over its Calculator: printing, the clipboard and
// closing are asked for through signals.

#include <QDate>
#include <QList>
#include <QWidget>
#include <array>
#include <functional>

#include "tools/calculator.h"

class QCalendarWidget;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStringListModel;
class QTabWidget;
class QToolButton;

namespace kavrix {

class ToolsPane : public QWidget {
    Q_OBJECT
  public:
    explicit ToolsPane(QWidget* parent = nullptr);

    const Calculator& calculator() const { return calc_; }
    // The menus that stand in the main window's menu bar while the pad is shown.
    QList<QMenu*> menus() const;
    // 0 "Calculator", 1 "Calendar".
    int currentTab() const;
    void setCurrentTab(int tab);
    // Keys go to the calculator again.
    void focusKeyBox();
    // The months start again from `today`'s (the Calendar tab's "Reset").
    void resetMonths(const QDate& today);
    // The first day each calendar shows as selected, Calendar1 first.
    QList<QDate> shownMonths() const;
    // How many calendars the layout shows.
    int monthsShown() const;
    // The pad as it stands on the screen, drawn at `scale` times its size.
    QImage padImage(qreal scale);
    // The text of the last history print-out (empty after "Reset").
    QString printBuffer() const;

    // The history print-out is built and kept in the pad's print buffer; printOutputRequested
    // carries it. The toolbar's "print" asks for the shown tab's print-out through these.
    void printOutput();
    void printCalendar();

  signals:
    void printOutputRequested(const QString& text);
    void printPadRequested();
    void copyRequested(const QString& text);
    void closeRequested();

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    void buildCalculatorTab(QWidget* page);
    void buildCalendarTab(QWidget* page);
    void buildMenus();
    QToolButton* keypadButton(const char* name, const QString& text, const QString& tip, int x,
                              int y, std::function<void(Calculator&)> op, bool refocus = true);
    QPushButton* padButton(QWidget* parent, const char* name, const QString& text,
                           const QString& tip);
    // Runs a calculator step and shows what it changed.
    void act(const std::function<void(Calculator&)>& op, bool refocus = true);
    void refresh();
    void layoutControls();
    void layoutCalendars();
    void showMonths();
    int selectedLine() const;
    QStringList shownHistory() const;
    int px(int twips) const;
    QRect pxRect(const QRect& twips, QPoint offset = {}) const;

    Calculator calc_;
    QDate today_;
    int monthsOn_ = 0;
    QTabWidget* tabs;
    QWidget* calcPage_;
    QWidget* calendarPage_;
    QFrame* calcFrame;
    QLabel* display;
    QLineEdit* keyBox;
    QLabel* memoryLabel;
    QList<QToolButton*> keypad_;
    QToolButton* transferButton;
    QPushButton* resetHistoryButton;
    QListView* historyList;
    QStringListModel* historyModel_;
    QPushButton* copyButton;
    QPushButton* printHistoryButton;
    QPlainTextEdit* printBufferBox;
    std::array<QCalendarWidget*, 6> calendars_{};
    QPushButton* nextMonthButton;
    QPushButton* nextYearButton;
    QPushButton* resetCalendarButton;
    QPushButton* printCalendarButton;
    QMenu* historyMenu;
    QMenu* closeMenu;
};

}  // namespace kavrix
