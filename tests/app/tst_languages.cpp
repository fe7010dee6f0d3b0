// The shipped languages: every message of the template translated, with the same placeholders
// and access-key markers as its English text, the access keys of each menu still unique, and
// the texts made outside the windows (exported pages, kavrix-cli, the file layers' messages) in
// the language too.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include "app/dialogs/libname_dialog.h"
#include "app/dialogs/password_dialogs.h"
#include "app/dialogs/password_gate.h"
#include "app/panes/layout_rules.h"
#include "app/settings/command_line.h"
#include "app/window/main_window.h"
#include "attachments/ui/links_window.h"
#include "categories/ui/category_manager.h"
#include "commands.h"
#include "exchange/markup_export.h"
#include "store/note_file_health.h"
#include "window_fixture.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {

// Every .ts file read here, both the kavrix.ts template and each kavrix_*.ts, is looked up under
// this directory, which is built from the fixtures directory the build defines.
const QString TranslationsDir = QStringLiteral(KAVRIX_FIXTURES_DIR "/../../translations");

// One message as readTs collects it: the name of its context, its English source, the translated
// text or plural forms, and whether the translation is marked unfinished.
struct Message {
    QString context;
    QString source;
    QStringList translations;  // one, or one per plural form
    bool unfinished = false;
};

// Reads start elements in document order: "name" sets the current context, "message" starts a
// fresh Message in it, "source" fills the English, and "translation" ends the message and appends
// it. A message with no translation element is never added. A file that cannot be opened gives an
// empty list. When `language` is given, it gets the TS element's language attribute.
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
            // The type attribute decides two things: "unfinished" is kept as a flag for the tests
            // to report, while "obsolete" and "vanished" messages are read through but left out of
            // the result.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            m.unfinished = type == QLatin1String("unfinished");
            const bool obsolete =
                type == QLatin1String("obsolete") || type == QLatin1String("vanished");
            // A plural message holds its forms; a plain one its text.
            QStringList forms;
            QString text;
            // Reads up to the closing translation tag. readElementText consumes each numerusform
            // through its own end tag, so only text outside the forms reaches `text`.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) &&
                   !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms << xml.readElementText();
                else if (xml.isCharacters())
                    text += xml.text();
            }
            // A plain translation gives one entry, such as {"Datei"}; a plural one with two
            // numerusform elements gives two. An empty translation still gives {""}, which
            // everyLanguageIsComplete reports as empty.
            m.translations = forms.isEmpty() ? QStringList{text} : forms;
            if (!obsolete) out << m;
        }
    }
    return out;
}

// Matches numbered arguments with or without the L flag, plus %n. Sorting and removing duplicates
// make order and repetition irrelevant: "%2 of %1 (%1)" and "%1: %2" both give {"%1", "%2"}. "%L1"
// and "%1" stay distinct entries.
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
    // Pairs are removed first, so "Save && Quit" counts 0 and "&Save && Quit" counts 1. "&&&x"
    // loses its pair and leaves "&x", which counts 1.
    QString t = text;
    t.remove(QStringLiteral("&&"));
    return int(t.count(QLatin1Char('&')));
}

// The texts of `window` that do not fit their control and say nothing of it: a label or a
// button narrower (or, wrapped, lower) than its text needs, without a tool tip holding the text.
QStringList cutTexts(QWidget* window, const QString& where) {
    // Each failure is reported as "where: objectName \"text\" (needed of width pixels)".
    QStringList out;
    // Removes doubled markers first and then single ones, so "&Open" is measured as "Open".
    auto plain = [](QString t) {
        t.remove(QStringLiteral("&&"));
        return t.remove(QLatin1Char('&'));
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Hidden widgets and widgets not yet given a width are not measured.
        if (!w->isVisibleTo(window) || w->width() <= 0) continue;
        QString text;
        bool fits = true;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            text = l->text();
            // Rich text is skipped because the metrics of its raw markup would not match what the
            // label draws.
            if (text.isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
                continue;
            const QRect r = l->contentsRect();
            // A wrapped label fails when the height it needs at its current width exceeds its
            // height. An unwrapped one fails when its text is wider than its contents rectangle.
            fits = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                 : l->fontMetrics().horizontalAdvance(text) <= r.width();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            text = b->text();
            if (text.isEmpty()) continue;
            // A picture button whose text is only its name.
            if (auto* t = qobject_cast<QToolButton*>(b);
                t && t->toolButtonStyle() == Qt::ToolButtonIconOnly && !t->icon().isNull())
                continue;
            // The text and the icon beside it, with a little room for the button's frame.
            const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            // For example, a push button with 60 pixels of text and a 16-pixel icon needs 60 + 20
            // + 8 = 88 pixels of width.
            const int frame = qobject_cast<QPushButton*>(b) ? 8 : 2;
            fits = b->fontMetrics().horizontalAdvance(plain(text)) + icon + frame <= b->width();
        } else {
            continue;
        }
        // A control that fails still passes when its tool tip contains the whole plain text.
        if (!fits && !w->toolTip().contains(plain(text)))
            out << QStringLiteral("%1: %2 \"%3\" (%4 of %5 pixels)")
                       .arg(where, w->objectName(), plain(text))
                       .arg(w->fontMetrics().horizontalAdvance(plain(text)))
                       .arg(w->width());
    }
    return out;
}

// The translation of one message in a language file; empty when it has none.
QString translationOf(const QString& file, const QString& context, const QString& source) {
    // Parses the whole file again on each call. Unfinished messages are treated as having no
    // translation, and a plural message gives its first form.
    for (const Message& m : readTs(TranslationsDir + '/' + file))
        if (m.context == context && m.source == source && !m.unfinished)
            return m.translations.value(0);
    return {};
}

// The translation (or, with no file, the English) of the one message of `context` whose
// English begins with `start`.
QString messageStartingWith(const QString& file, const QString& context, const QString& start) {
    // The prefix is searched in the English template, so the first match in file order wins. The
    // result can be empty when the language file lacks that message or its translation is
    // unfinished.
    for (const Message& m : readTs(TranslationsDir + QStringLiteral("/kavrix.ts")))
        if (m.context == context && m.source.startsWith(start))
            return file.isEmpty() ? m.source : translationOf(file, context, m.source);
    return {};
}

// The languages shipped (kavrix_en.ts holds only the English plural forms).
QStringList languageFiles() {
    // Gives bare file names, which callers join to TranslationsDir or turn into .qm names.
    QStringList files =
        QDir(TranslationsDir).entryList({QStringLiteral("kavrix_*.ts")}, QDir::Files);
    files.removeAll(QStringLiteral("kavrix_en.ts"));
    return files;
}

}  // namespace

// Most tests take one data row per shipped language file. Those sharing textsFitTheirControls_data
// also get an "English" row with an empty file name, which loads no translator.
class TestLanguages : public QObject {
    Q_OBJECT
  private slots:

    void everyLanguageIsComplete_data() {
        QTest::addColumn<QString>("file");
        const QStringList files = languageFiles();
        // A failed check in a data function fails the test, so finding fewer than four languages
        // is an error, not zero rows.
        QVERIFY(files.size() >= 4);
        for (const QString& f : files) QTest::newRow(qPrintable(f)) << f;
    }
    void everyLanguageIsComplete() {
        QFETCH(QString, file);
        QString language;
        const QList<Message> translated = readTs(TranslationsDir + '/' + file, &language);
        QVERIFY(!language.isEmpty());
        QHash<QString, Message> byKey;
        // Context and source are joined with the 0x1f unit separator, so context "a" with source
        // "bc" cannot collide with "ab" and "c".
        for (const Message& m : translated) byKey.insert(m.context + '\x1f' + m.source, m);
        QStringList problems;
        // Each template message must be present and finished, and each of its forms must be
        // non-empty and carry the same placeholders and access-key count. "&Open %1" translated as
        // "Ö&ffnen %1" passes; "Öffnen %1" fails on the access key.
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

    // Every counted text has its English singular and plural.
    void englishPluralsAreComplete() {
        QHash<QString, Message> english;
        for (const Message& m : readTs(TranslationsDir + "/kavrix_en.ts"))
            english.insert(m.context + '\x1f' + m.source, m);
        int counted = 0;
        for (const Message& m : readTs(TranslationsDir + "/kavrix.ts")) {
            if (!m.source.contains(QLatin1String("%n"))) continue;
            ++counted;
            const auto it = english.constFind(m.context + '\x1f' + m.source);
            QVERIFY2(it != english.constEnd(), qPrintable("missing: " + m.source));
            // Exactly two forms are required for the English file: singular and plural.
            QVERIFY2(!it->unfinished && it->translations.size() == 2, qPrintable(m.source));
            for (const QString& t : it->translations)
                QCOMPARE(placeholders(t), placeholders(m.source));
        }
        // Guards against a template that lost its %n messages, which would let the loop pass with
        // nothing checked.
        QVERIFY(counted >= 6);
    }

    // With the language loaded, each menu still gives every item its own key.
    void menuAccessKeysStayUnique_data() { everyLanguageIsComplete_data(); }
    void menuAccessKeysStayUnique() {
        QFETCH(QString, file);
        QTranslator translator;
        // The compiled .qm file comes from the build tree. replace works on a copy, so `file`
        // keeps its .ts name.
        const QString qm = QStringLiteral(KAVRIX_BINARY_DIR "/share/kavrix/translations/") +
                           QString(file).replace(".ts", ".qm");
        QVERIFY2(translator.load(qm), qPrintable(qm));
        // Installed before the window is built, so texts set during construction are already
        // translated.
        QCoreApplication::installTranslator(&translator);
        WindowFixture fx(noFileNamed);
        QStringList clashes;
        for (QMenu* menu : fx.w.menuBar()->findChildren<QMenu*>()) {
            QHash<QChar, QString> keys;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator() || !a->isVisible()) continue;
                QString t = a->text();
                t.remove(QStringLiteral("&&"));
                // The key is the character after the first single ampersand, lowercased, so
                // "&Save" and "&save" clash. A trailing lone '&' has no key and is skipped.
                const qsizetype at = t.indexOf('&');
                if (at < 0 || at + 1 >= t.size()) continue;
                const QChar key = t.at(at + 1).toLower();
                if (keys.contains(key))
                    clashes
                        << QStringLiteral("%1: %2 / %3").arg(menu->title(), keys[key], a->text());
                // insert overwrites, so a third clash is reported against the most recent holder
                // of the key.
                keys.insert(key, a->text());
            }
        }
        // Removed before the check, because a failing QVERIFY2 returns at once and would leave the
        // translator installed for later tests.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
        // The menus really speak the language.
        QVERIFY(fx.w.menuBar()->actions().first()->text() != QLatin1String("&File"));
    }

    // At the default window size, every text of every window fits its control or its control
    // tells it whole in a tool tip.
    void textsFitTheirControls_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("English") << QString();
        for (const QString& f : languageFiles()) QTest::newRow(qPrintable(f)) << f;
    }
    void textsFitTheirControls() {
        QFETCH(QString, file);
        QTranslator translator;
        if (!file.isEmpty()) {
            QVERIFY(
                translator.load(QStringLiteral(KAVRIX_BINARY_DIR "/share/kavrix/translations/") +
                                QString(file).replace(".ts", ".qm")));
            QCoreApplication::installTranslator(&translator);
        }
        QStringList cut;
        {
            // The fixture lives only inside this block, so its windows are destroyed before the
            // dialogs below are created.
            WindowFixture fx({{"Alpha", "a", "Work"}});
            fx.w.show();
            for (RightPane pane :
                 {RightPane::Editor, RightPane::Merge, RightPane::Appearance, RightPane::Tools}) {
                fx.w.showRightPane(pane);
                // Each pane is measured separately and tagged with its enum number, because
                // showing one pane hides the others' controls.
                cut << cutTexts(&fx.w, QStringLiteral("main window %1").arg(int(pane)));
            }
            fx.w.OpenCategoryManager();
            cut << cutTexts(fx.w.categoryManager(), "category manager");
            if (LinksWindow* links = fx.w.linksWindow()) {
                links->show();
                cut << cutTexts(links, "links");
            }
        }
        LibraryNameDialog libname;
        PasswordSetupDialog security;
        PasswordPrompt password;
        // Each dialog is shown and then measured, with its class name as the label in any report.
        for (QWidget* d : std::initializer_list<QWidget*>{&libname, &security, &password}) {
            d->show();
            cut << cutTexts(d, d->metaObject()->className());
        }
        // Removing a translator that was never installed, as in the English row, has no effect.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }

    // The first start opens wide enough for the longest text the character counter can show
    // in the user's language: the counter is never cut.
    void counterShowsWholeAtTheFirstStart_data() { textsFitTheirControls_data(); }
    void counterShowsWholeAtTheFirstStart() {
        QFETCH(QString, file);
        QTranslator translator;
        if (!file.isEmpty()) {
            QVERIFY(
                translator.load(QStringLiteral(KAVRIX_BINARY_DIR "/share/kavrix/translations/") +
                                QString(file).replace(".ts", ".qm")));
            QCoreApplication::installTranslator(&translator);
        }
        // A large desktop font, so that the default width alone is too narrow.
        const QFont before = QApplication::font();
        QFont large = before;
        // Fifteen percent larger than the current application font.
        large.setPointSizeF(before.pointSizeF() * 1.15);
        QApplication::setFont(large);
        // The guard undoes both the font and the translator on every exit, including an early
        // return from a failed check.
        const auto removed = qScopeGuard([&] {
            QCoreApplication::removeTranslator(&translator);
            QApplication::setFont(before);
        });
        WindowFixture fx(noFileNamed);
        fx.w.show();
        auto* panel = child<QLabel>(&fx.w, "PanelNotes");
        // The counts run against a limit of 12000 and cross from four to five digits at 10000. For
        // each one the panel label must hold exactly the text it was given.
        for (const int used : {0, 54, 9999, 10000, 11999}) {
            const QString text = MainWindow::charactersUsedText(used, 12000);
            fx.w.setPanelText("Notes", text);
            QVERIFY2(panel->text() == text, qPrintable(panel->text() + " for " + text));
        }
    }

    // Texts made outside the windows speak the language too: the exported pages, the tools
    // pad's history and kavrix-cli's help and messages; the help still fits 80 columns.
    void textsBeyondTheWindows_data() { textsFitTheirControls_data(); }
    void textsBeyondTheWindows() {
        QFETCH(QString, file);
        QTranslator translator;
        // Expected texts come from the .ts file, not from the loaded .qm. The English row expects
        // the source text itself.
        auto translated = [&](const char* context, const char* source) {
            return file.isEmpty() ? QString::fromUtf8(source)
                                  : translationOf(file, QString::fromLatin1(context),
                                                  QString::fromUtf8(source));
        };
        if (!file.isEmpty()) {
            QVERIFY(
                translator.load(QStringLiteral(KAVRIX_BINARY_DIR "/share/kavrix/translations/") +
                                QString(file).replace(".ts", ".qm")));
            QCoreApplication::installTranslator(&translator);
        }
        const auto cleanup = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

        ExportedNote note;
        note.title = QStringLiteral("Alpha");
        note.category = QStringLiteral("Work");
        // Builds a Markdown page for a note in the "Work" category.
        const QString page = QString::fromUtf8(notePage(MarkupFormat::Markdown, note));
        const QString category = translated("kavrix::MarkupExport", "Category: %1");
        QVERIFY(!category.isEmpty());
        // The page must contain the translated category line with its placeholder filled in.
        QVERIFY2(page.contains(category.arg(QStringLiteral("Work"))), qPrintable(page));

        {
            WindowFixture fx(noFileNamed);
            fx.w.show();
            fx.w.showRightPane(RightPane::Tools);
            auto* history =
                child<QListView>(child<QWidget>(&fx.w, QStringLiteral("CalcPad")), "List1");
            QVERIFY(history);
            // The history list's first row is its heading, indented by four spaces.
            QCOMPARE(
                history->model()->index(0, 0).data().toString(),
                QStringLiteral("    ") + translated("kavrix::ToolsPane", "Calculation History"));
            // A failed root shows the limit message, whole or in a tool tip.
            auto* pad = child<QWidget>(&fx.w, QStringLiteral("CalcPad"));
            // The three keys are clicked in this order, and the display label must then begin with
            // the limit message.
            for (const char* key : {"CalcSubstract", "Calc4", "CalcRoot"})
                child<QAbstractButton>(pad, QString::fromLatin1(key))->click();
            auto* display = child<QLabel>(pad, QStringLiteral("Label70"));
            QVERIFY(display->text().startsWith(
                translated("kavrix::ToolsPane", "System limit exceeded")));
            const QStringList cut = cutTexts(pad, QStringLiteral("tools pad"));
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        }

        // The file layers' reasons, in a window's sentence or kavrix-cli's message.
        QTemporaryDir dir;
        // Diagnosing a path that is a folder gives the translated reason.
        QCOMPARE(diagnoseNoteFile(dir.path()).reason,
                 translated("kavrix::FileMessages", "it is a folder"));

        // The program's own --help and command-line errors.
        const ProgramArguments programHelp =
            ParseProgramArguments({"kavrix", "--help"}, dir.path());
        // The whole help text must equal the template message that begins "Usage: kavrix", in the
        // row's language.
        QCOMPARE(programHelp.text,
                 messageStartingWith(file, "kavrix::CommandLineTexts", "Usage: kavrix"));
        for (const QString& line : programHelp.text.split('\n'))
            QVERIFY2(line.size() <= 80, qPrintable(line));
        const ProgramArguments two =
            ParseProgramArguments({"kavrix", "a.kvx", "b.kvx"}, dir.path());
        QVERIFY2(two.text.contains(translated("kavrix::CommandLineTexts",
                                              "only one note file can be opened at a time.")),
                 qPrintable(two.text));

        cli::Session session;
        QByteArray out, err;
        const QString missing = dir.filePath(QStringLiteral("missing.kvx"));
        // A missing file ends with code 2, and the error names the path followed by ": ".
        QCOMPARE(cli::run({QStringLiteral("list"), missing}, session, out, err), 2);
        QVERIFY2(QString::fromLocal8Bit(err).contains(
                     translated("kavrix::FileMessages", "Could not open %1").arg(missing) + ": "),
                 err.constData());
        err.clear();
        // --help succeeds with code 0 and writes to `out`, which is read back as local 8-bit text.
        QCOMPARE(cli::run({QStringLiteral("--help")}, session, out, err), 0);
        const QString help = QString::fromLocal8Bit(out);
        QVERIFY(help.startsWith(translated("kavrix::cli::Texts", "Usage:") + ' '));
        QVERIFY(help.contains(translated("kavrix::cli::Texts", "Options:") + '\n'));
        for (const QString& line : help.split('\n')) QVERIFY2(line.size() <= 80, qPrintable(line));
        out.clear();
        // A record argument that is not a number ends with code 1 and quotes the bad value in the
        // message.
        QCOMPARE(
            cli::run({QStringLiteral("show"), QStringLiteral("nothing.kvx"), QStringLiteral("two")},
                     session, out, err),
            1);
        QVERIFY2(QString::fromLocal8Bit(err).contains(
                     translated("kavrix::cli::Texts", "RECORD must be a record number, not '%1'.")
                         .arg(QStringLiteral("two"))),
                 err.constData());
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
