// The appearance options pane F4 through its real widgets, and what Apply and the start-up
// do with the settings.

#include <QApplication>
#include <QTest>

#include "app/panes/appearance_pane.h"
#include "app/panes/layout_rules.h"
#include "app/panes/panes.h"
#include "app/settings/app_state.h"
#include "app/settings/appearance.h"
#include "app/settings/registry.h"
#include "app/window/main_window.h"
#include "categories/ui/category_pane.h"
#include "scripted_prompt.h"
#include "test_env.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
QVariant stored(const char* name) {
    return ReadRegValue(HKEY_CURRENT_USER, OptionsKey, QLatin1String(name));
}
void store(const char* name, const QVariant& v) {
    WriteRegValue(HKEY_CURRENT_USER, OptionsKey, QLatin1String(name), v);
}
QColor textOf(const QWidget* w) {
    return w->palette().color(QPalette::Text);
}
QColor baseOf(const QWidget* w) {
    return w->palette().color(QPalette::Base);
}
QColor sampleText(const QLabel* l) {
    return l->palette().color(QPalette::WindowText);
}
QColor sampleBack(const QLabel* l) {
    return l->palette().color(QPalette::Window);
}
QList<QWidget*> listsAndTrees(MDIForm1& w) {
    return {w.orvanes->findChild<QTreeWidget*>("TreeView1"),
            w.orvanes->findChild<QTreeWidget*>("TreeView2"),
            w.f1->findChild<SimpleCombo*>("Combo1"), w.f1->findChild<QListView*>("List1"),
            w.f2->findChild<QTreeWidget*>("TreeView3")};
}
F4* openPane(MDIForm1& w) {
    w.menuAction(QStringLiteral("MnuOptionsView"))->trigger();
    return w.centralWidget()->findChild<F4*>(QStringLiteral("F4"), Qt::FindDirectChildrenOnly);
}
QRadioButton* option(F4* f, const QString& name) {
    return f->findChild<QRadioButton*>(name);
}
const QColor Blue(0, 0, 255);
const QColor LightYellow(255, 255, 0xC0);
}  // namespace

class TestAppearance : public QObject {
    Q_OBJECT
  private slots:
    void init() { resetState(); }

    void defaultsWithNoStoredSettings() {
        TestEnv env;
        MDIForm1 w;
        w.load(QString());
        const QPalette system = QApplication::palette();
        QCOMPARE(textOf(w.orvanes->findChild<QLineEdit*>("Text1")), Blue);
        QCOMPARE(baseOf(w.orvanes->findChild<QLineEdit*>("Text1")), LightYellow);
        QCOMPARE(textOf(w.orvanes->findChild<QPlainTextEdit*>("Text2")),
                 system.color(QPalette::Text));
        QCOMPARE(baseOf(w.orvanes->findChild<QPlainTextEdit*>("Text2")),
                 system.color(QPalette::Button));
        const QString family = fontFromStored(QStringLiteral("MS Sans Serif"), 10).family();
        QCOMPARE(w.orvanes->findChild<QLineEdit*>("Text1")->font().family(), family);
        QCOMPARE(w.orvanes->findChild<QLineEdit*>("Text1")->font().pointSize(), 12);
        QCOMPARE(w.orvanes->findChild<QPlainTextEdit*>("Text2")->font().pointSize(), 10);
        for (QWidget* list : listsAndTrees(w)) QCOMPARE(list->font().pointSize(), 8);
        QCOMPARE(state().NoteFontName.toString(), QString("MS Sans Serif"));
        QCOMPARE(state().StayOnTopFlag.toInt(), 0);

        // The pane exists from the start, hidden, with the default buttons selected.
        F4* f = w.centralWidget()->findChild<F4*>(QStringLiteral("F4"));
        QVERIFY(f);
        QVERIFY(f->isHidden());
        QVERIFY(f->Option1->isChecked());
        QVERIFY(f->Option6->isChecked());
        QVERIFY(!f->Check1->isChecked());
        QVERIFY(!f->Check2->isChecked());
        QCOMPARE(sampleText(f->Label1), Blue);
        QCOMPARE(sampleBack(f->Label1), LightYellow);
        QCOMPARE(sampleBack(f->Label2), system.color(QPalette::Button));
        // Loading writes nothing.
        QVERIFY(stored("Op6").toString().isEmpty());
        QVERIFY(stored("Op5").toString().isEmpty());
    }

    void paneTextsAndTabs() {
        TestEnv env;
        MDIForm1 w;
        w.load(QString());
        F4* f = openPane(w);
        QVERIFY(f);
        QCOMPARE(f->SSTab1->count(), 2);
        QCOMPARE(f->SSTab1->tabText(0), QString("View Options"));
        QCOMPARE(f->SSTab1->tabText(1), QString("Defaults"));
        const QList<QPair<QAbstractButton*, QString>> texts = {
            {f->Option1, "Sans Serif (Def)"},
            {f->Option2, "Arial"},
            {f->Option3, "Courier"},
            {f->Option4, "Comic Sans"},
            {f->Option5, "Small"},
            {f->Option6, "Medium (Def)"},
            {f->Option7, "Large"},
            {f->Command4, "Title Text"},
            {f->Command5, "Background"},
            {f->Command3, "Note Text"},
            {f->Command6, "Background"},
            {f->Command2, "Apply"},
            {f->Command1, "Close"},
            {f->Check2,
             "Reset text and background to default settings (click Apply button to reset)"},
            {f->Check1, "Keep Kavrix on top of other forms (stay on top)"}};
        for (const auto& [b, text] : texts) QCOMPARE(b->text(), text);
        QCOMPARE(f->Frame1->title(), QString("Font"));
        QCOMPARE(f->Frame2->title(), QString("Size"));
        QCOMPARE(f->Frame3->title(), QString("Color"));
        QCOMPARE(f->Label1->text(), QString(" a "));
        QCOMPARE(f->Label2->text(), QString(" a "));
    }

    void showPlacesPaneInRightSlotAndClose() {
        TestEnv env;
        MDIForm1 w;
        w.load(QString());
        F4* f = openPane(w);
        QVERIFY(!f->isHidden());
        QVERIFY(w.orvanes->isHidden());
        const double dpi = w.logicalDpiX();
        MainWindowSize size;
        size.W = pixelsToTwips(w.width(), dpi);
        size.H = pixelsToTwips(w.height(), dpi);
        size.CW = pixelsToTwips(w.centralWidget()->width(), dpi);
        size.CH = pixelsToTwips(w.centralWidget()->height(), dpi);
        const MainLayout l = mainLayout(size, RightPane::F4);
        QVERIFY(l.rightPane);
        QCOMPARE(f->geometry(), twipsToPixels(*l.rightPane, dpi));
        QCOMPARE(f->x(), w.f1->geometry().right() + 1);
        QCOMPARE(f->geometry().bottom(), w.f2->geometry().bottom());

        // Dragging the list pane's border takes the pane along.
        w.dragListPane(w.f1->width() + 40, w.f1->height());
        QCOMPARE(f->x(), w.f1->width());

        f->Command1->click();
        QVERIFY(f->isHidden());
        QVERIFY(!w.orvanes->isHidden());
        QVERIFY(!w.f2->isHidden());
        // Close applies and stores nothing.
        QVERIFY(stored("Op5").toString().isEmpty());
    }

    void hideAppearancePaneBringsBackEditor() {
        TestEnv env;
        MDIForm1 w;
        w.load(QString());
        F4* f = openPane(w);
        mainForm()->HideAppearancePane();
        QVERIFY(f->isHidden());
        QVERIFY(!w.orvanes->isHidden());
    }

    void sizeButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("body");
        QTest::addColumn<int>("lists");
        QTest::newRow("Small") << "Option5" << 10 << 8 << 8;
        QTest::newRow("Medium") << "Option6" << 12 << 10 << 8;
        QTest::newRow("Large") << "Option7" << 14 << 12 << 10;
    }
    void sizeButtons() {
        QFETCH(QString, button);
        QFETCH(int, title);
        QFETCH(int, body);
        QFETCH(int, lists);
        TestEnv env;
        MDIForm1 w;
        w.load(QString());
        F4* f = openPane(w);
        if (button == "Option6") f->Option5->click();  // so that Medium is a change
        option(f, button)->click();
        QCOMPARE(f->Label1->font().pointSize(), body);
        QCOMPARE(f->Label2->font().pointSize(), body);
        // Only the samples change before Apply.
        QCOMPARE(w.orvanes->findChild<QLineEdit*>("Text1")->font().pointSize(), 12);
        QCOMPARE(w.orvanes->findChild<QPlainTextEdit*>("Text2")->font().pointSize(), 10);
        QVERIFY(stored("Op10").toString().isEmpty());

        f->Command2->click();
        QCOMPARE(w.orvanes->findChild<QLineEdit*>("Text1")->font().pointSize(), title);
        QCOMPARE(w.orvanes->findChild<QPlainTextEdit*>("Text2")->font().pointSize(), body);
        for (QWidget* list : listsAndTrees(w)) QCOMPARE(list->font().pointSize(), lists);
        QCOMPARE(stored("Op10").toInt(), body);
    }

    void fontButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("Arial") << "Option2"
                               << "Arial";
        QTest::newRow("Courier") << "Option3"
                                 << "Courier";
        QTest::newRow("Comic Sans") << "Option4"
                                    << "Comic Sans MS";
    }
    void fontButtons() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        TestEnv env;
        MDIForm1 w;
        w.load(QString());
        F4* f = openPane(w);
        const QString before = w.orvanes->findChild<QPlainTextEdit*>("Text2")->font().family();
        const QString family = fontFromStored(name, 10).family();
        option(f, button)->click();
        QCOMPARE(f->Label1->font().family(), family);
        QCOMPARE(f->Label2->font().family(), family);
        QCOMPARE(w.orvanes->findChild<QPlainTextEdit*>("Text2")->font().family(), before);
        QCOMPARE(state().NoteFontName.toString(), QString("MS Sans Serif"));

        f->Command2->click();
        QCOMPARE(state().NoteFontName.toString(), name);
        QCOMPARE(stored("Op5").toString(), name);
        QCOMPARE(w.orvanes->findChild<QLineEdit*>("Text1")->font().family(), family);
        QCOMPARE(w.orvanes->findChild<QPlainTextEdit*>("Text2")->font().family(), family);
        QCOMPARE(w.f1->findChild<SimpleCombo*>("Combo1")->font().family(), family);
    }

    void applyStoresAllSeven() {
        TestEnv env;
        MDIForm1 w;
        w.load(QString());
        F4* f = openPane(w);
        f->Command2->click();
        QCOMPARE(stored("Op5").toString(), QString("MS Sans Serif"));
        QCOMPARE(quint32(stored("Op6").toInt()), DefaultTitleTextColor);
        QCOMPARE(quint32(stored("Op7").toInt()), DefaultNoteTextColor);
        QCOMPARE(quint32(stored("Op8").toInt()), DefaultTitleBackColor);
        QCOMPARE(quint32(stored("Op9").toInt()), DefaultNoteBackColor);
        QCOMPARE(stored("Op10").toInt(), 10);
        QCOMPARE(stored("Op11").toInt(), 0);
        QCOMPARE(stored("Op11").typeId(), int(QMetaType::Int));
    }

    void colourButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("setting");  // 0 title text, 1 title back, 2 note text, 3 note back
        QTest::newRow("title text") << "Command4" << 0;
        QTest::newRow("title background") << "Command5" << 1;
        QTest::newRow("note text") << "Command3" << 2;
        QTest::newRow("note background") << "Command6" << 3;
    }
    void colourButtons() {
        QFETCH(QString, button);
        QFETCH(int, setting);
        TestEnv env;
        ScriptedPrompt scripted;
        MDIForm1 w;
        w.load(QString());
        F4* f = openPane(w);
        auto value = [&] {
            const AppState& s = state();
            const QVariant* v[4] = {&s.TitleTextColor, &s.TitleBackColor, &s.NoteTextColor,
                                    &s.NoteBackColor};
            return quint32(v[setting]->toLongLong());
        };
        auto sample = [&] {
            QLabel* l = setting < 2 ? f->Label1 : f->Label2;
            return setting % 2 ? sampleBack(l) : sampleText(l);
        };
        QPushButton* b = f->findChild<QPushButton*>(button);
        const quint32 initial = value();
        const QColor initialSample = sample();
        QVERIFY(initial != 0u);

        // Cancelled before any colour was chosen: the colour stays as it was (not black).
        b->click();
        QCOMPARE(value(), initial);
        QCOMPARE(sample(), initialSample);

        // A chosen colour is taken at once (0x00BBGGRR) and shown on the sample.
        scripted.colors << QColor(0x10, 0x20, 0x30);
        b->click();
        QCOMPARE(value(), 0x302010u);
        QCOMPARE(sample(), QColor(0x10, 0x20, 0x30));
        // Not yet stored; the title box keeps its colours until Apply.
        QVERIFY(stored("Op6").toString().isEmpty());
        QCOMPARE(textOf(w.orvanes->findChild<QLineEdit*>("Text1")), Blue);

        // Cancelled later: still the chosen colour.
        b->click();
        QCOMPARE(value(), 0x302010u);
        QCOMPARE(sample(), QColor(0x10, 0x20, 0x30));
        // Cancelling another colour button does not hand it the colour chosen here.
        for (const char* other : {"Command4", "Command5", "Command3", "Command6"}) {
            if (button == QLatin1String(other)) continue;
            const AppState before = state();
            f->findChild<QPushButton*>(other)->click();
            QCOMPARE(state().TitleTextColor, before.TitleTextColor);
            QCOMPARE(state().TitleBackColor, before.TitleBackColor);
            QCOMPARE(state().NoteTextColor, before.NoteTextColor);
            QCOMPARE(state().NoteBackColor, before.NoteBackColor);
        }

        f->Command2->click();
        const char* const values[4] = {"Op6", "Op8", "Op7", "Op9"};
        QCOMPARE(quint32(stored(values[setting]).toInt()), 0x302010u);
    }

    void appliedColoursReachPanes() {
        TestEnv env;
        ScriptedPrompt scripted;
        MDIForm1 w;
        w.load(QString());
        F4* f = openPane(w);
        scripted.colors << QColor(1, 2, 3) << QColor(4, 5, 6) << QColor(7, 8, 9)
                        << QColor(10, 11, 12);
        f->Command4->click();
        f->Command5->click();
        f->Command3->click();
        f->Command6->click();
        f->Command2->click();
        QCOMPARE(textOf(w.orvanes->findChild<QLineEdit*>("Text1")), QColor(1, 2, 3));
        QCOMPARE(baseOf(w.orvanes->findChild<QLineEdit*>("Text1")), QColor(4, 5, 6));
        QCOMPARE(textOf(w.orvanes->findChild<QPlainTextEdit*>("Text2")), QColor(7, 8, 9));
        QCOMPARE(baseOf(w.orvanes->findChild<QPlainTextEdit*>("Text2")), QColor(10, 11, 12));
    }

    void stayOnTopFromViewOptionsTabLeavesStacking() {
        TestEnv env;
        MDIForm1 w;
        w.load(QString());
        F4* f = openPane(w);
        f->SSTab1->setCurrentIndex(1);
        f->Check1->click();
        QCOMPARE(state().StayOnTopFlag.toInt(), 1);
        f->SSTab1->setCurrentIndex(0);
        f->Command2->click();
        QCOMPARE(stored("Op11").toInt(), 1);
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void stayOnTopFromDefaultsTab() {
        TestEnv env;
        MDIForm1 w;
        w.load(QString());
        F4* f = openPane(w);
        f->SSTab1->setCurrentIndex(1);
        f->Check1->click();
        f->Command2->click();
        QCOMPARE(stored("Op11").toInt(), 1);
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        f->Check1->click();
        QCOMPARE(state().StayOnTopFlag.toInt(), 0);
        f->Command2->click();
        QCOMPARE(stored("Op11").toInt(), 0);
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void resetBoxWrapsAndTakesClicksOnItsText() {
        TestEnv env;
        MDIForm1 w;
        w.resize(700, 500);
        w.load(QString());
        F4* f = openPane(w);
        f->SSTab1->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The long text wraps inside the pane instead of running past its edge.
        QVERIFY(f->Check2->geometry().right() <= f->SSTab1->currentWidget()->width());
        QTest::mouseClick(f->Check2, Qt::LeftButton, {},
                          QPoint(f->Check2->width() - 4, f->Check2->height() - 4));
        QVERIFY(f->Check2->isChecked());
    }

    void resetFromDefaultsTab() {
        TestEnv env;
        ScriptedPrompt scripted;
        MDIForm1 w;
        w.load(QString());
        F4* f = openPane(w);
        scripted.colors << QColor(1, 2, 3) << QColor(4, 5, 6) << QColor(7, 8, 9)
                        << QColor(10, 11, 12);
        f->Command4->click();
        f->Command5->click();
        f->Command3->click();
        f->Command6->click();
        f->Option3->click();
        f->Option7->click();
        f->Command2->click();
        QCOMPARE(stored("Op5").toString(), QString("Courier"));

        // Check2 on the View Options tab does nothing.
        f->SSTab1->setCurrentIndex(1);
        f->Check2->click();
        f->SSTab1->setCurrentIndex(0);
        f->Command2->click();
        QCOMPARE(stored("Op6").toInt(), 0x030201);

        f->SSTab1->setCurrentIndex(1);
        f->Command2->click();
        QCOMPARE(stored("Op5").toString(), QString("MS Sans Serif"));
        QCOMPARE(quint32(stored("Op6").toInt()), DefaultTitleTextColor);
        QCOMPARE(quint32(stored("Op7").toInt()), DefaultNoteTextColor);
        QCOMPARE(quint32(stored("Op8").toInt()), DefaultTitleBackColor);
        QCOMPARE(quint32(stored("Op9").toInt()), DefaultNoteBackColor);
        QCOMPARE(stored("Op10").toInt(), 10);
        QVERIFY(f->Option1->isChecked());
        QVERIFY(f->Option6->isChecked());
        QCOMPARE(sampleText(f->Label1), Blue);
        QCOMPARE(sampleBack(f->Label1), LightYellow);
        QCOMPARE(textOf(w.orvanes->findChild<QLineEdit*>("Text1")), Blue);
        QCOMPARE(w.orvanes->findChild<QPlainTextEdit*>("Text2")->font().pointSize(), 10);
        QVERIFY(f->Check2->isChecked());

        // Check2 stays checked: a later Apply on the Defaults tab resets again.
        scripted.colors << QColor(50, 60, 70);
        f->Command4->click();
        f->Command2->click();
        QCOMPARE(quint32(stored("Op6").toInt()), DefaultTitleTextColor);
    }

    void loadSetsButtonsFromStoredSettings_data() {
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("onTop");
        QTest::addColumn<QString>("fontButton");  // empty: none selected
        QTest::addColumn<QString>("sizeButton");
        QTest::newRow("Courier large on top") << "Courier" << 12 << 1 << "Option3"
                                              << "Option7";
        QTest::newRow("Comic small") << "Comic Sans MS" << 8 << 0 << "Option4"
                                     << "Option5";
        QTest::newRow("unknown font and size") << "Verdana" << 9 << 0 << ""
                                               << "";
    }
    void loadSetsButtonsFromStoredSettings() {
        QFETCH(QString, font);
        QFETCH(int, size);
        QFETCH(int, onTop);
        QFETCH(QString, fontButton);
        QFETCH(QString, sizeButton);
        TestEnv env;
        store("Op5", font);
        store("Op6", 0x0000FF);
        store("Op7", 0x00FF00);
        store("Op8", 0x000000);
        store("Op9", 0xFFFFFF);
        store("Op10", size);
        store("Op11", onTop);
        MDIForm1 w;
        w.load(QString());
        F4* f = w.centralWidget()->findChild<F4*>(QStringLiteral("F4"));
        QVERIFY(f);
        for (const char* name :
             {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7"})
            QCOMPARE(option(f, name)->isChecked(), name == fontButton || name == sizeButton);
        QCOMPARE(f->Check1->isChecked(), onTop == 1);
        QCOMPARE(sampleText(f->Label1), QColor(255, 0, 0));
        QCOMPARE(sampleBack(f->Label1), QColor(0, 0, 0));
        QCOMPARE(sampleText(f->Label2), QColor(0, 255, 0));
        QCOMPARE(sampleBack(f->Label2), QColor(255, 255, 255));
        QCOMPARE(f->Label1->font().family(), fontFromStored(font, 10).family());
        QCOMPARE(textOf(w.orvanes->findChild<QLineEdit*>("Text1")), QColor(255, 0, 0));
        QCOMPARE(w.orvanes->findChild<QLineEdit*>("Text1")->font().pointSize(), size + 2);
        QCOMPARE(w.orvanes->findChild<QPlainTextEdit*>("Text2")->font().pointSize(), size);

        // Apply with no button selected keeps the stored values.
        f->Command2->click();
        QCOMPARE(stored("Op5").toString(), font);
        QCOMPARE(stored("Op10").toInt(), size);
    }
};

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
