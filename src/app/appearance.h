#pragma once
// The appearance settings (font, size, colours) applied to the panes.

#include <QColor>
#include <QFont>
#include <QVariant>

namespace kavrix {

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

// Fills in the defaults when nothing was stored, then applies fonts, sizes and colours to the
// panes (nothing is written).
void LoadAppearance();
// Applies the settings in memory to the panes.
void ApplyAppearanceToPanes();

enum class BodyColours { Typing, Appearance };
// The body box while typing (white, window text) or as the appearance gives it.
void setBodyColours(Orvanes* o, BodyColours which);

}  // namespace kavrix
