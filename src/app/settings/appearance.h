#pragma once
// The appearance settings (font, size, colours, stay on top): their owner, which reads and
// writes them in the settings store, and the fonts and colours the panes take from them.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariant>

namespace kavrix {

// Defaults of the appearance settings, as stored colour values (0x00BBGGRR, or a system colour
// with the top bit set).
constexpr quint32 DefaultTitleTextColor = 0xFF0000;   // blue
constexpr quint32 DefaultNoteTextColor = 0x80000008;  // system window text
constexpr quint32 DefaultTitleBackColor = 0xC0FFFF;   // light yellow
constexpr quint32 DefaultNoteBackColor = 0x8000000F;  // system button face

// The appearance settings as stored ("Op5" to "Op11").
struct AppearanceSettings {
    QString fontName = QStringLiteral("MS Sans Serif");  // "Op5"
    quint32 titleText = DefaultTitleTextColor;           // "Op6"
    quint32 noteText = DefaultNoteTextColor;             // "Op7"
    quint32 titleBack = DefaultTitleBackColor;           // "Op8"
    quint32 noteBack = DefaultNoteBackColor;             // "Op9"
    int fontSize = 10;                                   // "Op10", as stored (0: not a number)
    bool stayOnTop = false;                              // "Op11"

    // The body's size in points: the stored size when usable (6 to 72), else 10.
    int points() const;
    bool operator==(const AppearanceSettings&) const = default;
};

// A stored colour value as a colour; system colours follow the desktop's palette.
QColor colorFromStored(quint32 value);
// A font of the given stored name ("MS Sans Serif", "Arial", "Courier", "Comic Sans MS") and
// size in points, falling back to the desktop's fonts of the same kind.
QFont fontFromStored(const QString& name, int points);
// A colour setting as its stored value; `fallback` when nothing usable is stored.
quint32 colorSetting(const QVariant& v, quint32 fallback);
// A colour as a stored value 0x00BBGGRR.
quint32 colorToStored(const QColor& c);

// Owns the appearance settings of the running program: reads them from the settings store,
// hands them out as a value and writes the ones applied.
class Appearance : public QObject {
    Q_OBJECT
  public:
    explicit Appearance(QObject* parent = nullptr);

    const AppearanceSettings& settings() const { return settings_; }
    // Reads "Op5" to "Op11"; when no colours were stored, the defaults (nothing is written).
    // Tells the settings read.
    void load();
    // Takes `settings`, writes them to the settings store and tells them.
    void apply(const AppearanceSettings& settings);

  signals:
    void changed(const AppearanceSettings& settings);

  private:
    void save() const;
    AppearanceSettings settings_;
};

}  // namespace kavrix
