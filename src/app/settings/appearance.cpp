/*
 * Converts stored appearance values into colours and fonts, and moves the Op5 to Op11 settings
 * between the settings store and an Appearance object. Both load and apply replace the held
 * settings and emit changed; only apply writes them back, through save. Colours are kept as
 * 0x00BBGGRR numbers, with the top bit marking a desktop palette colour.
 */
#include "appearance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "app/settings/registry.h"

namespace kavrix {

namespace {
bool isEmptySetting(const QVariant& v) {
    return !v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}
}  // namespace

int AppearanceSettings::points() const {
    // Sizes outside 6 to 72, including the 0 that load stores for a non-numeric size, give 10.
    return fontSize >= 6 && fontSize <= 72 ? fontSize : 10;
}

quint32 colorSetting(const QVariant& v, quint32 fallback) {
    bool ok = false;
    // A stored colour with the top bit set comes back from the store as a negative qint32:
    // -2147483640 turns back into 0x80000008.
    const quint32 c = quint32(v.toLongLong(&ok));
    return ok && !isEmptySetting(v) ? c : fallback;
}

quint32 colorToStored(const QColor& c) {
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

QColor colorFromStored(quint32 value) {
    if (value & 0x80000000u) {
        const QPalette p = QApplication::palette();
        // The low byte picks the palette role: 0x8000000F gives the button colour, and any other
        // index the window colour.
        switch (value & 0xFF) {
            case 5:
                return p.color(QPalette::Base);  // window
            case 8:
                return p.color(QPalette::Text);  // window text
            case 15:
                return p.color(QPalette::Button);  // button face
            case 18:
                return p.color(QPalette::ButtonText);  // button text
            default:
                return p.color(QPalette::Window);
        }
    }
    // 0xC0FFFF gives red 255, green 255, blue 192.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QFont fontFromStored(const QString& name, int points) {
    // "MS Sans Serif" and any unknown name keep the desktop's general font.
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (name == QLatin1String("Arial")) {
        f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                       QStringLiteral("DejaVu Sans")});
    } else if (name == QLatin1String("Courier")) {
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                       QStringLiteral("DejaVu Sans Mono")});
        f.setStyleHint(QFont::TypeWriter);
    } else if (name == QLatin1String("Comic Sans MS")) {
        f.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"),
                       QStringLiteral("DejaVu Sans")});
    }
    f.setPointSize(points);
    return f;
}

Appearance::Appearance(QObject* parent) : QObject(parent) {}

void Appearance::load() {
    auto read = [](int n) {
        return ReadRegValue(HKEY_CURRENT_USER, OptionsKey, QStringLiteral("Op%1").arg(n));
    };
    const QVariant titleText = read(6);
    AppearanceSettings s;  // the defaults, kept when no colours were stored
    // Op6, the title text colour, decides whether any appearance was stored; without it, Op5 to
    // Op11 are all ignored.
    if (!isEmptySetting(titleText)) {
        s.fontName = read(5).toString();
        s.titleText = colorSetting(titleText, DefaultTitleTextColor);
        s.noteText = colorSetting(read(7), DefaultNoteTextColor);
        s.titleBack = colorSetting(read(8), DefaultTitleBackColor);
        s.noteBack = colorSetting(read(9), DefaultNoteBackColor);
        bool ok = false;
        const int size = read(10).toInt(&ok);
        // A missing or non-numeric size becomes 0, which points() turns into 10.
        s.fontSize = ok ? size : 0;
        s.stayOnTop = read(11).toInt() == 1;
    }
    settings_ = s;
    emit changed(settings_);
}

void Appearance::apply(const AppearanceSettings& settings) {
    settings_ = settings;
    save();
    emit changed(settings_);
}

void Appearance::save() const {
    const AppearanceSettings& s = settings_;
    // Index i is written as "Op" followed by i + 5, so the order here must match the struct's Op5
    // to Op11.
    const QVariant values[7] = {s.fontName,         int(s.titleText), int(s.noteText),
                                int(s.titleBack),   int(s.noteBack),  s.fontSize,
                                s.stayOnTop ? 1 : 0};
    for (int i = 0; i < 7; ++i)
        WriteRegValue(HKEY_CURRENT_USER, OptionsKey, QStringLiteral("Op%1").arg(i + 5), values[i]);
}

}  // namespace kavrix
