#include <QApplication>

#include "app/main_window.h"
#include "app/translations.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavrix"));
    QApplication::setApplicationVersion(QStringLiteral("1.2.1"));
    QApplication::setDesktopFileName(QStringLiteral("kavrix"));
    // Qt's dialogs (and the program, where a translation exists) speak the user's language.
    kavrix::installTranslations(app);
    kavrix::MDIForm1 w;
    w.load();
    return app.exec();
}
