#pragma once
// The merge pane F3: opens another note file (the source), lists its titles and adds the chosen
// note to the open file. A passive view: its controls are private and keep their given names
// as objectName; it tells what the user asked for through signals.

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include "app/panes/layout_rules.h"

class QStringListModel;

namespace kavrix {

class SimpleCombo;

class MergePane : public QWidget {
    Q_OBJECT
  public:
    explicit MergePane(QWidget* parent = nullptr);

    // The source's titles in list order; nothing is selected and "Add Note" is disabled.
    void setTitles(const QStringList& titles);
    // Selects entry `pos` as a click does (the pick is reported); -1 clears the selection.
    void selectTitle(int pos);
    int selectedTitle() const;
    QStringList titles() const;
    // "Add Note" (the label and its picture) can be clicked.
    void setAddEnabled(bool enabled);
    bool addEnabled() const;
    void setPicture(const QIcon& icon);
    // Where the keyboard goes: "Open Kavrix File" when the pane is shown, the title list once
    // a source is listed (arrows choose a title, Enter adds it, as "Add Note" does).
    void focusOpenButton();
    void focusTitles();
    // The controls that follow the panes around (pixels, inside the pane).
    void placeControls(const QRect& list, const QRect& band, const QRect& open, const QRect& close);

  signals:
    void openRequested();       // "Open Kavrix File"
    void titlePicked(int pos);  // a title was chosen (from 0)
    void addRequested();        // "Add Note" or its picture, while enabled
    void closeRequested();      // "Close"

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QFrame* headingBand;
    QLabel* headingLabel;
    QPushButton* openButton;
    QLabel* addNoteIcon;
    QLabel* addNoteLabel;
    SimpleCombo* titleList;
    QPushButton* closeButton;
    QStringListModel* titles_;
};

}  // namespace kavrix
