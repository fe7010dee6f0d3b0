#pragma once
// The translations of the program's texts and of Qt's own dialogs for the user's language.

#include <QLocale>
#include <QStringList>

class QCoreApplication;

namespace kavrix {

// Installs Qt's translations (qtbase, from Qt's translations folder) and the program's own
// (kavrix_<language>.qm beside the program) for `locale` into the application: the window and
// kavrix-cli alike. An English desktop takes only the English plural forms, the C locale
// nothing. Returns the names of the translation files that were installed.
QStringList installTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

}  // namespace kavrix
