/*
 * Installs Qt's own and Kavrix's translations for a non-English locale, each kept alive by the
 * application, and returns the names of the files loaded.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "app/settings/places.h"

namespace kavrix {

QStringList installTranslations(QCoreApplication& app, const QLocale& locale) {
    QStringList installed;
    // The texts are written in English: an English desktop needs no translation at all.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) return installed;
    struct Source {
        QString name;
        QString folder;
    };
    const Source sources[] = {
        {QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
        {QStringLiteral("kavrix"), translationsFolder()},
    };
    for (const Source& s : sources) {
        auto t = std::make_unique<QTranslator>();
        // Looks in the folder for name, "_" and the locale's language suffixes, such as
        // qtbase_de.qm; a source with no file is skipped.
        if (!t->load(locale, s.name, QStringLiteral("_"), s.folder)) continue;
        if (!app.installTranslator(t.get())) continue;
        installed << QFileInfo(t->filePath()).fileName();
        // Qt searches the translator installed last first, so Kavrix's texts win over qtbase's.
        t.release()->setParent(&app);  // the application keeps it
    }
    return installed;
}

}  // namespace kavrix
