#pragma once
// The band across the top of the program's dialogs: the program's picture on blue.

#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

namespace kavrix {

// `base` with the banner's background and text colours.
QPalette bannerPalette(const QPalette& base);
// A label showing the program's picture on the banner's background.
QLabel* makeBannerPicture(QWidget* parent);
// Lays out a dialog: the banner across the top, then the fields and the row of buttons.
// Returns the dialog's outer layout; the caller puts the banner in at position 0.
QVBoxLayout* layOutDialog(QWidget* dialog, QLayout* fields, QLayout* buttons);

}  // namespace kavrix
