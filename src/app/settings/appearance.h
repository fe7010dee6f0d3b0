#pragma once
// The appearance settings (font, size, colours) applied to the panes.

#include <QColor>
#include <QFont>
#include <QVariant>

#include "app/panes/panes.h"

namespace kavrix {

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

// Fills in the defaults when nothing was stored (nothing is written).
void LoadAppearance();
// Writes the appearance settings in memory to the settings store ("Op5" to "Op11").
void WriteAppearance();
// The fonts and colours the panes take from the settings in memory.
Orvanes::Look currentLook();

}  // namespace kavrix
