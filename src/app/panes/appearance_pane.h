#pragma once
// The appearance options pane F4: font, size and colours of the panes, and stay on top.

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

namespace kavrix {

class F4 : public QWidget {
    Q_OBJECT
  public:
    explicit F4(QWidget* parent = nullptr);

    QTabWidget* SSTab1;
    // Tab "View Options"
    QGroupBox* Frame1;
    QRadioButton* Option1;  // "MS Sans Serif"
    QRadioButton* Option2;  // "Arial"
    QRadioButton* Option3;  // "Courier"
    QRadioButton* Option4;  // "Comic Sans MS"
    QGroupBox* Frame2;
    QRadioButton* Option5;  // 8 points
    QRadioButton* Option6;  // 10 points
    QRadioButton* Option7;  // 12 points
    QGroupBox* Frame3;
    QPushButton* Command4;  // title text colour
    QPushButton* Command5;  // title background
    QLabel* Label1;         // title sample
    QPushButton* Command3;  // note text colour
    QPushButton* Command6;  // note background
    QLabel* Label2;         // note sample
    // Tab "Defaults"
    QCheckBox* Check2;      // reset the colours on Apply
    QCheckBox* Check1;      // stay on top
    QPushButton* Command2;  // "Apply"
    QPushButton* Command1;  // "Close"

    // The font name of the selected font button, empty when none is selected.
    QString selectedFontName() const;
    // The size of the selected size button, 0 when none is selected.
    int selectedFontSize() const;
    // Selects the font button of this name and the size button of this size (none when no
    // button has that value).
    void selectFont(const QString& name);
    void selectSize(int points);
    // Both samples in the font of the selected buttons (unchanged parts keep theirs).
    void updateSampleFonts();
    // The samples in the colours of the settings in memory.
    void showSampleColours();

    // The colour the dialog opens on: the last one chosen in it, black until then.
    QColor lastDialogColour = Qt::black;

    // Shows the settings in memory: font, size, stay-on-top and the sample colours.
    void loadSettings();

  signals:
    // Apply stored the settings; `stayOnTop` is 1 or 0 when the Defaults tab set it, else -1.
    void applied(int stayOnTop);
    // Close hid the pane.
    void closed();

  private:
    void pickColour(QVariant& setting);
    void apply();
    void closePane();
};

}  // namespace kavrix
