/*
 * Builds the dialogs' top band: a palette with the banner background and white text, a centred
 * 40-pixel program picture on it, and the dialog layout around it.
 */
#include "banner.h"

#include "app/desktop/icons.h"

namespace kavrix {

QPalette bannerPalette(const QPalette& base) {
    QPalette p = base;
    p.setColor(QPalette::Window, QColor(0x2b, 0x57, 0x9a));
    p.setColor(QPalette::WindowText, Qt::white);
    return p;
}

QLabel* makeBannerPicture(QWidget* parent) {
    auto* pic = new QLabel(parent);
    pic->setPixmap(kavrixIcon(QStringLiteral("kavrix")).pixmap(40, 40));
    pic->setAlignment(Qt::AlignCenter);
    pic->setMargin(8);
    pic->setAutoFillBackground(true);
    pic->setPalette(bannerPalette(pic->palette()));
    return pic;
}

QVBoxLayout* layOutDialog(QWidget* dialog, QLayout* fields, QLayout* buttons) {
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 8, 12, 0);
    body->addLayout(fields);
    body->addSpacing(8);
    body->addLayout(buttons);
    auto* lay = new QVBoxLayout(dialog);
    // The outer layout has no side or top margin, so a banner inserted at index 0 reaches the
    // dialog's edges; the body's margins indent only the fields and buttons.
    lay->setContentsMargins(0, 0, 0, 12);
    lay->addLayout(body);
    return lay;
}

}  // namespace kavrix
