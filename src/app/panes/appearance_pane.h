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
class AppearancePane : public QWidget {
    Q_OBJECT
  public:
    explicit AppearancePane(QWidget* parent = nullptr);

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

    QTabWidget* tabs;
    // Tab "View Options"
    QGroupBox* fontGroup;
    QRadioButton* sansSerifButton;  // "MS Sans Serif"
    QRadioButton* arialButton;      // "Arial"
    QRadioButton* courierButton;    // "Courier"
    QRadioButton* comicSansButton;  // "Comic Sans MS"
    QGroupBox* sizeGroup;
    QRadioButton* size8Button;   // 8 points
    QRadioButton* size10Button;  // 10 points
    QRadioButton* size12Button;  // 12 points
    QGroupBox* colourGroup;
    QPushButton* titleTextButton;  // title text colour
    QPushButton* titleBackButton;  // title background
    QLabel* titleSample;           // title sample
    QPushButton* bodyTextButton;   // note text colour
    QPushButton* bodyBackButton;   // note background
    QLabel* bodySample;            // note sample
    // Tab "Defaults"
    QCheckBox* resetColoursCheck;  // reset the colours on Apply
    QCheckBox* stayOnTopCheck;     // stay on top
    QPushButton* applyButton;      // "Apply"
    QPushButton* closeButton;      // "Close"

    // The settings shown (the font and size buttons override theirs when one is selected).
    AppearanceSettings shown_;
    // The colour the dialog opens on: the last one chosen in it, black until then.
    QColor lastDialogColour_ = Qt::black;
};

}  // namespace kavrix
