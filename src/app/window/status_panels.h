#pragma once
// The main window's status bar: its five panels by key ("Notes", "Records", "Category" (the
// shown note's), "Date", "Time"), each as wide as its share and its text allow; a text too long
// for its panel is cut with an ellipsis and shown whole in the tool tip.

#include <QHash>
#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;

namespace kavrix {

class StatusPanels : public QObject {
    Q_OBJECT
  public:
    // Builds the panels into `bar`; the date and time panels keep themselves current.
    explicit StatusPanels(QStatusBar* bar);

    // The whole text, also when the panel shows it shortened.
    void setPanelText(const QString& key, const QString& text);
    QString panelText(const QString& key) const;
    // Fits the panels to a window this wide (pixels), as it is resized.
    void fitTo(int width);
    // How wide a window must be for every panel to show its text whole, with `notesText` in
    // the "Notes" panel (its digits measured as the font's widest).
    int wholeWidth(const QString& notesText) const;

  private:
    void resizeStatusPanels();
    // The room the bar keeps apart from the panels: spacing, the size grip, the margin.
    int barRoom() const;
    void showPanelText(const QString& key);
    QStatusBar* bar_;
    int width_ = 0;  // the window's width the panels share
    QHash<QString, QLabel*> panels_;
    QHash<QString, QString> panelTexts_;
};

}  // namespace kavrix
