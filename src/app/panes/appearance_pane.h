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

#include "app/settings/appearance.h"

namespace kavrix {

// A passive view: its controls are private and keep their given names as objectName. It shows
// the settings it is given; colours picked and the stay-on-top box change what it shows at once,
// and Apply hands the chosen settings on.
class F4 : public QWidget {
    Q_OBJECT
  public:
    explicit F4(QWidget* parent = nullptr);

    // Shows these settings: font, size, stay-on-top and the samples; Apply starts from them.
    void setSettings(const AppearanceSettings& settings);
    // The settings as the pane shows them: what Apply hands on (unless it resets them).
    AppearanceSettings settings() const;

  signals:
    // Apply: the settings chosen. `restack` when the Defaults tab was shown: the stay-on-top
    // choice then takes effect at once (otherwise it is only stored).
    void applyRequested(const AppearanceSettings& settings, bool restack);
    // Close: the pane is to go and the editor to come back.
    void closeRequested();

  private:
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
    // The samples in the colours shown.
    void showSampleColours();
    void pickColour(quint32 AppearanceSettings::*colour);
    void apply();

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

    // The settings shown (the font and size buttons override theirs when one is selected).
    AppearanceSettings shown_;
    // The colour the dialog opens on: the last one chosen in it, black until then.
    QColor lastDialogColour_ = Qt::black;
};

}  // namespace kavrix
