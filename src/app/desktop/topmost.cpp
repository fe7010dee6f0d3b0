/*
 * Wraps Qt's stays-on-top flag so that switching it keeps the window's place, size and visibility.
 * It also opens paths or addresses through QDesktopServices, making an existing file's path
 * absolute first.
 */
#include "topmost.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

namespace kavrix {

namespace {
void setOnTop(QWidget* w, bool on) {
    if (!w) return;
    const QRect g = w->geometry();
    const bool visible = w->isVisible();
    w->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing the flag re-creates the native window; keep its place and size.
    w->setGeometry(g);
    // Changing a window flag hides a shown window, so it is shown again.
    if (visible) w->show();
}
}  // namespace

void MakeTopmost(QWidget* w) {
    setOnTop(w, true);
}

void ReleaseTopmost(QWidget* w) {
    setOnTop(w, false);
    if (w) w->lower();
}

int ShellOpen(const QString& target, int) {
    QUrl url = QUrl::fromUserInput(target, QString(), QUrl::AssumeLocalFile);
    if (QFileInfo::exists(target)) url = QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    return QDesktopServices::openUrl(url) ? 33 : 2;
}

}  // namespace kavrix
