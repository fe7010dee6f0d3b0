#include "editor_look.h"

#include <QApplication>
#include <QPalette>
#include <cmath>

namespace kavrix {

namespace {
// A stored colour that names one of the desktop's colours rather than one the user chose.
bool followsDesktop(quint32 stored) {
    return stored & 0x80000000u;
}

// The contrast of two colours as the web's accessibility guidelines measure it (1 to 21).
double contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What text needs against its background to read well.
constexpr double ReadableContrast = 4.5;

// `preferred` where it reads well against `other`, else black or white, whichever reads better.
QColor readableAgainst(const QColor& other, const QColor& preferred) {
    if (contrast(other, preferred) >= ReadableContrast) return preferred;
    return contrast(other, Qt::black) >= contrast(other, Qt::white) ? QColor(Qt::black)
                                                                    : QColor(Qt::white);
}

}  // namespace

NoteEditorPane::Look lookFor(const AppearanceSettings& s) {
    const QString& name = s.fontName;
    const int size = s.points();
    const int listSize = size > 8 ? size - 2 : size;
    NoteEditorPane::Look look;
    look.titleFont = fontFromStored(name, size + 2);
    look.bodyFont = fontFromStored(name, size);
    look.listFont = fontFromStored(name, listSize);
    look.titleText = colorFromStored(s.titleText);
    look.titleBack = colorFromStored(s.titleBack);
    // The body's colours, shown and while typing, come from one source: the note colours the
    // user chose, else the desktop's, so text and background never come from two different
    // ones (a fixed white behind a dark theme's white text).
    const quint32 noteText = s.noteText;
    const quint32 noteBack = s.noteBack;
    look.bodyText = colorFromStored(noteText);
    look.bodyBack = colorFromStored(noteBack);
    if (followsDesktop(noteText) && followsDesktop(noteBack)) {
        // While typing, the desktop's own text-box colours (white on a light desktop).
        const QPalette p = QApplication::palette();
        look.typingText = p.color(QPalette::Text);
        look.typingBack = p.color(QPalette::Base);
        if (contrast(look.bodyText, look.bodyBack) < ReadableContrast) {
            look.bodyText = look.typingText;
            look.bodyBack = look.typingBack;
        }
    } else {
        // A colour left to the desktop beside one the user chose is kept where it reads well.
        if (followsDesktop(noteText)) look.bodyText = readableAgainst(look.bodyBack, look.bodyText);
        if (followsDesktop(noteBack)) look.bodyBack = readableAgainst(look.bodyText, look.bodyBack);
        look.typingText = look.bodyText;
        look.typingBack = look.bodyBack;
    }
    return look;
}

}  // namespace kavrix
