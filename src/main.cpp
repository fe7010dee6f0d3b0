#include <QApplication>

#include "app/main_window.h"
#include "search/fold_tables.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The search's folding tables, built while the window opens, not at the first search.
    kavrix::fold::prepareTablesInBackground();
    QApplication::setApplicationName(QStringLiteral("Kavrix"));
    QApplication::setApplicationVersion(QStringLiteral("1.2.1"));
    QApplication::setDesktopFileName(QStringLiteral("kavrix"));
    kavrix::MDIForm1 w;
    w.load();
    return app.exec();
}
