#pragma once
// The band across the top of the program's dialogs: the program's picture on blue.

#include <QLabel>
#include <QPalette>

namespace kavrix {

// `base` with the banner's background and text colours.
QPalette bannerPalette(const QPalette& base);
// A label showing the program's picture on the banner's background.
QLabel* makeBannerPicture(QWidget* parent);

}  // namespace kavrix
