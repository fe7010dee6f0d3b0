#pragma once
// The appearance settings (font, size, colours) applied to the panes.

#include <QColor>
#include <QFont>
#include <QVariant>

namespace kavrix {

class F4;
class Orvanes;

// Defaults of the appearance settings, as stored colour values (0x00BBGGRR, or a system colour
// with the top bit set).
constexpr quint32 DefaultTitleTextColor = 0xFF0000;   // blue
constexpr quint32 DefaultNoteTextColor = 0x80000008;  // system window text
constexpr quint32 DefaultTitleBackColor = 0xC0FFFF;   // light yellow
constexpr quint32 DefaultNoteBackColor = 0x8000000F;  // system button face

// A stored colour value as a colour; system colours follow the desktop's palette.
QColor colorFromStored(quint32 value);
// A font of the given stored name ("MS Sans Serif", "Arial", "Courier", "Comic Sans MS") and
// size in points, falling back to the desktop's fonts of the same kind.
QFont fontFromStored(const QString& name, int points);
// A colour setting as its stored value; `fallback` when nothing usable is stored.
quint32 colorSetting(const QVariant& v, quint32 fallback);
// A colour as a stored value 0x00BBGGRR.
quint32 colorToStored(const QColor& c);
// NoteFontSize in points (10 when nothing usable is stored).
int noteFontSize();

// Fills in the defaults when nothing was stored, sets the options pane's buttons from the
// settings, then applies fonts, sizes and colours to the panes (nothing is written).
void LoadAppearance();
// Takes font and size from the options pane's buttons, applies the settings to the panes and
// writes them to the settings store ("Op5" to "Op11").
void ApplyAppearance();
// Applies the settings in memory to the panes.
void ApplyAppearanceToPanes();

// The options pane of the main window, built hidden on first use.
F4* f4();
// Options > "&Change Appearance": F4 takes the right-hand slot instead of the editor.
void ShowAppearancePane();
// A note is shown again: F4 is hidden and the editor comes back.
void HideAppearancePane();

enum class BodyColours { Typing, Appearance };
// The body box while typing (white, window text) or as the appearance gives it.
void setBodyColours(Orvanes* o, BodyColours which);

}  // namespace kavrix
