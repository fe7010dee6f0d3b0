#include "translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

#include "places/places.h"

namespace kavrix {

QStringList installTranslations(QCoreApplication& app, const QLocale& locale) {
    QStringList installed;
    struct Source {
        QString name;
        QString folder;
    };
    std::vector<Source> sources;
    // The texts are written in English: an English desktop takes only their plural forms
    // (" 1 Record"), and the C locale nothing at all.
    if (locale.language() == QLocale::C) return installed;
    if (locale.language() != QLocale::English)
        sources.push_back(
            {QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    sources.push_back({QStringLiteral("kavrix"), translationsFolder()});
    for (const Source& s : sources) {
        auto t = std::make_unique<QTranslator>();
        if (!t->load(locale, s.name, QStringLiteral("_"), s.folder)) continue;
        if (!app.installTranslator(t.get())) continue;
        installed << QFileInfo(t->filePath()).fileName();
        t.release()->setParent(&app);  // the application keeps it
    }
    return installed;
}

}  // namespace kavrix
