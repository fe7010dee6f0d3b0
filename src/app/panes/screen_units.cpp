// Twips and pixels at the primary screen's logical resolution: the one place the layout rules
// meet the screen.
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

#include "app/panes/layout_rules.h"

namespace kavrix {

namespace {
double logicalDpi() {
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}
}  // namespace

int twipsToPx(int twips) {
    return int(std::lround(twips * logicalDpi() / 1440.0));
}
int pxToTwips(int px) {
    return int(std::lround(px * 1440.0 / logicalDpi()));
}

}  // namespace kavrix
