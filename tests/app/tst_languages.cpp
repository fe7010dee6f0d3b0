// The shipped languages: every message of the template translated, with the same placeholders
// and access-key markers as its English text, and the access keys of each menu still unique.

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "app/window/main_window.h"
#include "window_fixture.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {

const QString TranslationsDir = QStringLiteral(KAVRIX_FIXTURES_DIR "/../../translations");

struct Message {
    QString context;
    QString source;
    QStringList translations;  // one, or one per plural form
    bool unfinished = false;
};

QList<Message> readTs(const QString& path, QString* language = nullptr) {
    QList<Message> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS") && language)
            *language = xml.attributes().value(QLatin1String("language")).toString();
        else if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            m = Message{context, {}, {}, false};
        else if (name == QLatin1String("source"))
            m.source = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            m.unfinished = type == QLatin1String("unfinished");
            const bool obsolete = type == QLatin1String("obsolete") ||
                                  type == QLatin1String("vanished");
            // A plural message holds its forms; a plain one its text.
            QStringList forms;
            QString text;
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) &&
                   !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms << xml.readElementText();
                else if (xml.isCharacters())
                    text += xml.text();
            }
            m.translations = forms.isEmpty() ? QStringList{text} : forms;
            if (!obsolete) out << m;
        }
    }
    return out;
}

QStringList placeholders(const QString& text) {
    static const QRegularExpression re(QStringLiteral("%L?\\d+|%n"));
    QStringList out;
    for (auto it = re.globalMatch(text); it.hasNext();) out << it.next().captured();
    out.sort();
    out.removeDuplicates();
    return out;
}

// Single ampersands (an access key); "&&" is a literal one.
int accessKeys(const QString& text) {
    QString t = text;
    t.remove(QStringLiteral("&&"));
    return int(t.count(QLatin1Char('&')));
}

QStringList languageFiles() {
    return QDir(TranslationsDir).entryList({QStringLiteral("kavrix_*.ts")}, QDir::Files);
}

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT
  private slots:

    void everyLanguageIsComplete_data() {
        QTest::addColumn<QString>("file");
        const QStringList files = languageFiles();
        QVERIFY(files.size() >= 4);
        for (const QString& f : files) QTest::newRow(qPrintable(f)) << f;
    }
    void everyLanguageIsComplete() {
        QFETCH(QString, file);
        QString language;
        const QList<Message> translated = readTs(TranslationsDir + '/' + file, &language);
        QVERIFY(!language.isEmpty());
        QHash<QString, Message> byKey;
        for (const Message& m : translated) byKey.insert(m.context + '\x1f' + m.source, m);
        QStringList problems;
        for (const Message& m : readTs(TranslationsDir + "/kavrix.ts")) {
            const auto it = byKey.constFind(m.context + '\x1f' + m.source);
            if (it == byKey.constEnd()) {
                problems << "missing: " + m.source;
                continue;
            }
            if (it->unfinished) problems << "unfinished: " + m.source;
            for (const QString& t : it->translations) {
                if (t.isEmpty()) problems << "empty: " + m.source;
                if (placeholders(t) != placeholders(m.source))
                    problems << "placeholders: " + m.source + " -> " + t;
                if (accessKeys(t) != accessKeys(m.source))
                    problems << "access key: " + m.source + " -> " + t;
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // With the language loaded, each menu still gives every item its own key.
    void menuAccessKeysStayUnique_data() { everyLanguageIsComplete_data(); }
    void menuAccessKeysStayUnique() {
        QFETCH(QString, file);
        QTranslator translator;
        const QString qm = QStringLiteral(KAVRIX_BINARY_DIR "/share/kavrix/translations/") +
                           QString(file).replace(".ts", ".qm");
        QVERIFY2(translator.load(qm), qPrintable(qm));
        QCoreApplication::installTranslator(&translator);
        WindowFixture fx;
        fx.w.load(QString());
        QStringList clashes;
        for (QMenu* menu : fx.w.menuBar()->findChildren<QMenu*>()) {
            QHash<QChar, QString> keys;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator() || !a->isVisible()) continue;
                QString t = a->text();
                t.remove(QStringLiteral("&&"));
                const qsizetype at = t.indexOf('&');
                if (at < 0 || at + 1 >= t.size()) continue;
                const QChar key = t.at(at + 1).toLower();
                if (keys.contains(key))
                    clashes << QStringLiteral("%1: %2 / %3").arg(menu->title(), keys[key], a->text());
                keys.insert(key, a->text());
            }
        }
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
        // The menus really speak the language.
        QVERIFY(fx.w.menuBar()->actions().first()->text() != QLatin1String("&File"));
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
