#pragma once
// The English plural forms (" 1 Record", " 2 Records"), as the program takes them on an English
// desktop: the texts are written in English, their counted forms come from kavrix_en.qm.

#include <QCoreApplication>
#include <QTranslator>

namespace kavrix::test {

inline bool installEnglishPlurals() {
    static QTranslator plurals;
    return plurals.load(
               QStringLiteral(KAVRIX_BINARY_DIR "/share/kavrix/translations/kavrix_en.qm")) &&
           QCoreApplication::installTranslator(&plurals);
}

}  // namespace kavrix::test
