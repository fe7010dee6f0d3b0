// Every text a window shows is looked up through Qt's translation system in the window's own
// context: with a translator that marks what it translates, no unmarked words are left.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <memory>

#include "app/dialogs/libname_dialog.h"
#include "app/dialogs/password_dialogs.h"
#include "app/dialogs/password_gate.h"
#include "app/panes/appearance_pane.h"
#include "app/panes/merge_pane.h"
#include "attachments/ui/links_window.h"
#include "categories/ui/category_manager.h"
#include "categories/ui/category_pane.h"
#include "tools/ui/tools_pane.h"

using namespace kavrix;

namespace {

// Puts "[context]" before every text of the program's own contexts.
class MarkingTranslator : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString c = QString::fromUtf8(context);
        if (!c.startsWith(QLatin1String("kavrix::"))) return {};
        return QLatin1Char('[') + c + QLatin1Char(']') + QString::fromUtf8(source);
    }
};

// Qt's own composite controls carry Qt's texts, not the program's.
bool insideQtControl(const QWidget* w, const QWidget* top) {
    for (const QWidget* p = w; p && p != top; p = p->parentWidget())
        if (qobject_cast<const QCalendarWidget*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QComboBox*>(p) || qobject_cast<const QTabBar*>(p))
            return true;
    return false;
}

// The texts shown by `top` and its controls, each with where it was found.
QStringList shownTexts(QWidget* top) {
    QStringList out;
    auto add = [&out](const QWidget* w, const char* what, const QString& text) {
        if (!text.trimmed().isEmpty())
            out << QStringLiteral("%1 %2: %3").arg(w->objectName(), QLatin1String(what), text);
    };
    add(top, "title", top->windowTitle());
    QList<QWidget*> all = top->findChildren<QWidget*>();
    all.prepend(top);
    for (QWidget* w : all) {
        if (insideQtControl(w, top)) continue;
        add(w, "tip", w->toolTip());
        add(w, "name", w->accessibleName());
        if (auto* l = qobject_cast<QLabel*>(w)) add(w, "text", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) add(w, "text", b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) add(w, "title", g->title());
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) add(w, "tab", t->tabText(i));
        if (auto* m = qobject_cast<QMenu*>(w)) {
            add(w, "menu", m->title());
            for (QAction* a : m->actions()) add(w, "item", a->text());
        }
    }
    return out;
}

using Make = std::function<QWidget*()>;

}  // namespace

class TestTranslatableWindows : public QObject {
    Q_OBJECT
  private slots:
    void everyTextIsTranslated_data() {
        QTest::addColumn<Make>("make");
        QTest::addColumn<QString>("context");
        QTest::newRow("category manager")
            << Make([] { return new CategoryManager; }) << "CategoryManager";
        QTest::newRow("rename") << Make([] { return new CategoryRenameDialog; })
                                << "CategoryRenameDialog";
        QTest::newRow("category pane") << Make([] { return new CategoryPane; }) << "CategoryPane";
        QTest::newRow("links") << Make([] { return new LinksWindow; }) << "LinksWindow";
        QTest::newRow("security") << Make([] { return new PasswordSetupDialog; })
                                  << "PasswordSetupDialog";
        QTest::newRow("password") << Make([] { return new PasswordPrompt; }) << "PasswordPrompt";
        QTest::newRow("library name")
            << Make([] { return new LibraryNameDialog; }) << "LibraryNameDialog";
        QTest::newRow("appearance") << Make([] { return new AppearancePane; }) << "AppearancePane";
        QTest::newRow("merge") << Make([] { return new MergePane; }) << "MergePane";
        QTest::newRow("tools pad") << Make([] { return new ToolsPane; }) << "ToolsPane";
    }
    void everyTextIsTranslated() {
        QFETCH(Make, make);
        QFETCH(QString, context);
        MarkingTranslator marking;
        QVERIFY(QCoreApplication::installTranslator(&marking));
        std::unique_ptr<QWidget> w(make());
        QCoreApplication::removeTranslator(&marking);
        // Keys and figures are the same in every language.
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{2}"));
        static const QStringList keys = {QStringLiteral("CE"), QStringLiteral("MR")};
        const QString mark = QStringLiteral("[kavrix::%1]").arg(context);
        int marked = 0;
        for (const QString& t : shownTexts(w.get())) {
            const QString text = t.section(QStringLiteral(": "), 1).trimmed();
            if (text.startsWith(mark)) ++marked;
            // Controls of the program's own kinds inside the window have contexts of their own.
            if (text.startsWith(QLatin1String("[kavrix::"))) continue;
            // The context menu's title is never shown.
            if (t.startsWith(QLatin1String("MnuPopUp menu:"))) continue;
            if (keys.contains(text) || !text.contains(word)) continue;
            QFAIL(qPrintable(QStringLiteral("not translated: ") + t));
        }
        QVERIFY(marked > 0);
    }

    // Without a translation the English texts stay exactly as they were.
    void englishStaysTheSource() {
        CategoryManager m;
        QCOMPARE(m.windowTitle(), QStringLiteral("Categories Control Panel"));
        LinksWindow l;
        QCOMPARE(l.windowTitle(), QStringLiteral("Attach links"));
    }
};

QTEST_MAIN(TestTranslatableWindows)
#include "tst_translatable_windows.moc"
