#include <QApplication>

#include "app/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavrix"));
    QApplication::setApplicationVersion(QStringLiteral("1.2.1"));
    QApplication::setDesktopFileName(QStringLiteral("kavrix"));
    kavrix::MDIForm1 w;
    w.load();
    return app.exec();
}
