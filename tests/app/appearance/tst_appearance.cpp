// The appearance options pane F4 through its real widgets, and what Apply and the start-up
// do with the settings.

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "app/panes/appearance_pane.h"
#include "app/panes/layout_rules.h"
#include "app/panes/panes.h"
#include "app/settings/appearance.h"
#include "app/settings/registry.h"
#include "app/window/main_window.h"
#include "categories/ui/category_pane.h"
#include "window_fixture.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// Reads one option back from the same per-user key the settings are written to. The tests take an
// empty string result to mean that Apply or load has not written that option yet.
QVariant stored(const char* name) {
    return ReadRegValue(HKEY_CURRENT_USER, OptionsKey, QLatin1String(name));
}
// Writes a raw value under the options key. loadSetsButtonsFromStoredSettings and
// unusableStoredSettings use it to seed settings before load() reads them.
void store(const char* name, const QVariant& v) {
    WriteRegValue(HKEY_CURRENT_USER, OptionsKey, QLatin1String(name), v);
}
// Edit controls carry their chosen colours in the palette's Text and Base roles, so those are the
// roles compared for Text1 and Text2.
QColor textOf(const QWidget* w) {
    return w->palette().color(QPalette::Text);
}
QColor baseOf(const QWidget* w) {
    return w->palette().color(QPalette::Base);
}
// The sample labels carry their colours in WindowText and Window, not in the Text and Base roles
// the edits use.
QColor sampleText(const QLabel* l) {
    return l->palette().color(QPalette::WindowText);
}
QColor sampleBack(const QLabel* l) {
    return l->palette().color(QPalette::Window);
}
// The five widgets that take the list font size (the lists column of sizeButtons), found by object
// name across the editor, list and category panes.
QList<QWidget*> listsAndTrees(MainWindow& w) {
    return {editorPane(w)->findChild<QTreeWidget*>("TreeView1"),
            editorPane(w)->findChild<QTreeWidget*>("TreeView2"),
            listPane(w)->findChild<SimpleCombo*>("Combo1"),
            listPane(w)->findChild<QListView*>("List1"),
            categoryPane(w)->findChild<QTreeWidget*>("TreeView3")};
}
// Opens the pane through its menu action, as the user would, and then looks for F4 only among the
// central widget's direct children.
AppearancePane* openPane(MainWindow& w) {
    w.menuAction(QStringLiteral("MnuOptionsView"))->trigger();
    return w.centralWidget()->findChild<AppearancePane*>(QStringLiteral("F4"),
                                                         Qt::FindDirectChildrenOnly);
}
// The pane's controls by their names.
QRadioButton* option(const AppearancePane* f, const QString& name) {
    return child<QRadioButton>(f, name);
}
QPushButton* pushButton(const AppearancePane* f, const QString& name) {
    return child<QPushButton>(f, name);
}
QLabel* sample(const AppearancePane* f, const QString& name) {
    return child<QLabel>(f, name);
}
QCheckBox* box(const AppearancePane* f, const QString& name) {
    return child<QCheckBox>(f, name);
}
QGroupBox* frame(const AppearancePane* f, const QString& name) {
    return child<QGroupBox>(f, name);
}
QTabWidget* tabs(const AppearancePane* f) {
    // Index 0 is "View Options" and 1 is "Defaults" (see paneTextsAndTabs). Which one is current
    // when Apply is clicked changes what Apply does.
    return child<QTabWidget>(f, "SSTab1");
}
// The title colours with nothing stored: the title edit Text1 and the Label1 sample both start as
// Blue text on LightYellow.
const QColor Blue(0, 0, 255);
const QColor LightYellow(255, 255, 0xC0);
}  // namespace

class TestAppearance : public QObject {
    Q_OBJECT
  private slots:

    // With nothing stored, the title edit gets fixed default colours, while the note edit takes
    // the application palette's Text and Button colours. The title font is 12, the body 10 and the
    // lists 8.
    void defaultsWithNoStoredSettings() {
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        const QPalette system = QApplication::palette();
        QCOMPARE(textOf(editorPane(w)->findChild<QLineEdit*>("Text1")), Blue);
        QCOMPARE(baseOf(editorPane(w)->findChild<QLineEdit*>("Text1")), LightYellow);
        QCOMPARE(textOf(editorPane(w)->findChild<QPlainTextEdit*>("Text2")),
                 system.color(QPalette::Text));
        QCOMPARE(baseOf(editorPane(w)->findChild<QPlainTextEdit*>("Text2")),
                 system.color(QPalette::Button));
        // The expected family comes from fontFromStored rather than from the literal name, so the
        // check matches whatever family that mapping gives on this machine.
        const QString family = fontFromStored(QStringLiteral("MS Sans Serif"), 10).family();
        QCOMPARE(editorPane(w)->findChild<QLineEdit*>("Text1")->font().family(), family);
        // The title is two points above the body's 10, the same size + 2 rule that
        // loadSetsButtonsFromStoredSettings checks.
        QCOMPARE(editorPane(w)->findChild<QLineEdit*>("Text1")->font().pointSize(), 12);
        QCOMPARE(editorPane(w)->findChild<QPlainTextEdit*>("Text2")->font().pointSize(), 10);
        // Every list and tree starts at 8 points, which is the Small and Medium list size in
        // sizeButtons_data.
        for (QWidget* list : listsAndTrees(w)) QCOMPARE(list->font().pointSize(), 8);
        QCOMPARE(w.appearance().settings().fontName, QString("MS Sans Serif"));
        QCOMPARE(int(w.appearance().settings().stayOnTop), 0);

        // The pane exists from the start, hidden, with the default buttons selected.
        AppearancePane* f = w.centralWidget()->findChild<AppearancePane*>(QStringLiteral("F4"));
        // The pane is created with the window, so it can be found before the menu action has ever
        // opened it.
        QVERIFY(f);
        QVERIFY(f->isHidden());
        // Option1 is the default font button and Option6 the default size button; their captions
        // end in "(Def)".
        QVERIFY(option(f, "Option1")->isChecked());
        QVERIFY(option(f, "Option6")->isChecked());
        QVERIFY(!box(f, "Check1")->isChecked());
        QVERIFY(!box(f, "Check2")->isChecked());
        QCOMPARE(sampleText(sample(f, "Label1")), Blue);
        QCOMPARE(sampleBack(sample(f, "Label1")), LightYellow);
        // The note sample's background follows the note edit, which is the system Button colour.
        QCOMPARE(sampleBack(sample(f, "Label2")), system.color(QPalette::Button));
        // Loading writes nothing.
        QVERIFY(stored("Op6").toString().isEmpty());
        // Op5 holds the font name; it stays unwritten by load just as Op6 does.
        QVERIFY(stored("Op5").toString().isEmpty());
    }

    // Checks every caption by object name. Command4/Command5 are the title colours,
    // Command3/Command6 the note colours, Command2 is Apply and Command1 is Close.
    void paneTextsAndTabs() {
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        AppearancePane* f = openPane(w);
        QVERIFY(f);
        QCOMPARE(tabs(f)->count(), 2);
        QCOMPARE(tabs(f)->tabText(0), QString("View Options"));
        QCOMPARE(tabs(f)->tabText(1), QString("Defaults"));
        const QList<QPair<QAbstractButton*, QString>> texts = {
            {option(f, "Option1"), "Sans Serif (Def)"},
            {option(f, "Option2"), "Arial"},
            {option(f, "Option3"), "Courier"},
            {option(f, "Option4"), "Comic Sans"},
            {option(f, "Option5"), "Small"},
            {option(f, "Option6"), "Medium (Def)"},
            {option(f, "Option7"), "Large"},
            {pushButton(f, "Command4"), "Title Text"},
            {pushButton(f, "Command5"), "Background"},
            {pushButton(f, "Command3"), "Note Text"},
            {pushButton(f, "Command6"), "Background"},
            {pushButton(f, "Command2"), "Apply"},
            {pushButton(f, "Command1"), "Close"},
            {box(f, "Check2"),
             "Reset text and background to default settings (click Apply button to reset)"},
            {box(f, "Check1"), "Keep Kavrix on top of other forms (stay on top)"}};
        // Each pair holds a button of any kind and its expected caption, unpacked with a
        // structured binding.
        for (const auto& [b, text] : texts) QCOMPARE(b->text(), text);
        QCOMPARE(frame(f, "Frame1")->title(), QString("Font"));
        QCOMPARE(frame(f, "Frame2")->title(), QString("Size"));
        QCOMPARE(frame(f, "Frame3")->title(), QString("Color"));
        QCOMPARE(sample(f, "Label1")->text(), QString(" a "));
        QCOMPARE(sample(f, "Label2")->text(), QString(" a "));
    }

    // Opening the pane takes the right-hand slot from the editor pane. The pane's geometry must
    // match what mainLayout gives for the window's own measured size.
    void showPlacesPaneInRightSlotAndClose() {
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        AppearancePane* f = openPane(w);
        QVERIFY(!f->isHidden());
        QVERIFY(editorPane(w)->isHidden());
        // The live pixel sizes are turned into twips at the window's logical DPI, so mainLayout
        // can compute the expected rectangle from the same numbers the window uses.
        const double dpi = w.logicalDpiX();
        MainWindowSize size;
        size.W = pixelsToTwips(w.width(), dpi);
        size.H = pixelsToTwips(w.height(), dpi);
        size.CW = pixelsToTwips(w.centralWidget()->width(), dpi);
        size.CH = pixelsToTwips(w.centralWidget()->height(), dpi);
        const MainLayout l = mainLayout(size, RightPane::Appearance);
        QVERIFY(l.rightPane);
        // The exact pixel match relies on the twips/pixels round trip being lossless, which
        // pixelsSurviveRoundTrip checks.
        QCOMPARE(f->geometry(), twipsToPixels(*l.rightPane, dpi));
        // QRect::right() is x + width - 1, so + 1 is the first pixel past the list pane: the two
        // touch with no gap.
        QCOMPARE(f->x(), listPane(w)->geometry().right() + 1);
        // The pane reaches down to the category pane's bottom, so it fills the full height of the
        // slot.
        QCOMPARE(f->geometry().bottom(), categoryPane(w)->geometry().bottom());

        // Dragging the list pane's border takes the pane along.
        w.dragListPane(listPane(w)->width() + 40, listPane(w)->height());
        // The list pane sits at x 0, so its width is also the pane's new left edge.
        QCOMPARE(f->x(), listPane(w)->width());

        // Command1 is Close. It hides the pane and brings back both the editor and the category
        // panes.
        pushButton(f, "Command1")->click();
        QVERIFY(f->isHidden());
        QVERIFY(!editorPane(w)->isHidden());
        QVERIFY(!categoryPane(w)->isHidden());
        // Close applies and stores nothing.
        QVERIFY(stored("Op5").toString().isEmpty());
    }

    // Showing the editor in the right slot by another route hides the appearance pane just as
    // Close does.
    void hideAppearancePaneBringsBackEditor() {
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        AppearancePane* f = openPane(w);
        w.showRightPane(RightPane::Editor);
        QVERIFY(f->isHidden());
        QVERIFY(!editorPane(w)->isHidden());
    }

    // Rows are: the size button, then the expected title, body and list point sizes. The title is
    // always body + 2. The lists stay 8 except under Large, where they are 10.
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
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        AppearancePane* f = openPane(w);
        // Option6 starts checked, so clicking it alone would not be a change.
        if (button == "Option6") option(f, "Option5")->click();  // so that Medium is a change
        option(f, button)->click();
        // Both samples take the body size as soon as the button is clicked.
        QCOMPARE(sample(f, "Label1")->font().pointSize(), body);
        QCOMPARE(sample(f, "Label2")->font().pointSize(), body);
        // Only the samples change before Apply.
        QCOMPARE(editorPane(w)->findChild<QLineEdit*>("Text1")->font().pointSize(), 12);
        QCOMPARE(editorPane(w)->findChild<QPlainTextEdit*>("Text2")->font().pointSize(), 10);
        // Op10 is the stored body size (see 332); it is not written before Apply.
        QVERIFY(stored("Op10").toString().isEmpty());

        // Command2 is Apply. It carries the size into the editor, list and category panes and
        // stores it.
        pushButton(f, "Command2")->click();
        QCOMPARE(editorPane(w)->findChild<QLineEdit*>("Text1")->font().pointSize(), title);
        QCOMPARE(editorPane(w)->findChild<QPlainTextEdit*>("Text2")->font().pointSize(), body);
        for (QWidget* list : listsAndTrees(w)) QCOMPARE(list->font().pointSize(), lists);
        QCOMPARE(stored("Op10").toInt(), body);
        // The editor's captions must still fit after a font change.
        labelsShowTheirWholeText(w);
    }

    // The "Files" and "Links" captions take the room their text needs in the font applied.
    static void labelsShowTheirWholeText(MainWindow& w) {
        for (const char* name : {"Label1", "Label3"}) {
            auto* label = editorPane(w)->findChild<QLabel*>(name);
            QVERIFY(label);
            QVERIFY2(label->width() >= label->sizeHint().width(), name);
            QVERIFY2(label->height() >= label->sizeHint().height(), name);
        }
    }

    // Rows are the button and the family name that Apply stores. In the third row, the stored name
    // is longer than the button's caption.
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
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        AppearancePane* f = openPane(w);
        // Saved before the click, to show that the note edit keeps its family until Apply.
        const QString before = editorPane(w)->findChild<QPlainTextEdit*>("Text2")->font().family();
        const QString family = fontFromStored(name, 10).family();
        option(f, button)->click();
        QCOMPARE(sample(f, "Label1")->font().family(), family);
        QCOMPARE(sample(f, "Label2")->font().family(), family);
        QCOMPARE(editorPane(w)->findChild<QPlainTextEdit*>("Text2")->font().family(), before);
        // The owner's settings keep the default font name until Apply.
        QCOMPARE(w.appearance().settings().fontName, QString("MS Sans Serif"));

        pushButton(f, "Command2")->click();
        QCOMPARE(w.appearance().settings().fontName, name);
        // Apply stores the name under Op5, the same name the owner's settings now hold.
        QCOMPARE(stored("Op5").toString(), name);
        QCOMPARE(editorPane(w)->findChild<QLineEdit*>("Text1")->font().family(), family);
        QCOMPARE(editorPane(w)->findChild<QPlainTextEdit*>("Text2")->font().family(), family);
        // The list pane's combo follows the applied family too, not only the editor's edits.
        QCOMPARE(listPane(w)->findChild<SimpleCombo*>("Combo1")->font().family(), family);
        labelsShowTheirWholeText(w);
    }

    // An Apply with nothing changed still writes all seven options. Op5 is the font, Op6/Op7 the
    // title and note text colours, Op8/Op9 their backgrounds, Op10 the size and Op11 stay-on-top.
    void applyStoresAllSeven() {
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        AppearancePane* f = openPane(w);
        pushButton(f, "Command2")->click();
        QCOMPARE(stored("Op5").toString(), QString("MS Sans Serif"));
        QCOMPARE(quint32(stored("Op6").toInt()), DefaultTitleTextColor);
        QCOMPARE(quint32(stored("Op7").toInt()), DefaultNoteTextColor);
        QCOMPARE(quint32(stored("Op8").toInt()), DefaultTitleBackColor);
        QCOMPARE(quint32(stored("Op9").toInt()), DefaultNoteBackColor);
        QCOMPARE(stored("Op10").toInt(), 10);
        QCOMPARE(stored("Op11").toInt(), 0);
        // Op11 must be stored with an Int type, not as a bool or a string.
        QCOMPARE(stored("Op11").typeId(), int(QMetaType::Int));
    }

    // The setting index picks from the same order that value() lists: titleText, titleBack,
    // noteText, noteBack.
    void colourButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("setting");  // 0 title text, 1 title back, 2 note text, 3 note back
        QTest::newRow("title text") << "Command4" << 0;
        QTest::newRow("title background") << "Command5" << 1;
        QTest::newRow("note text") << "Command3" << 2;
        QTest::newRow("note background") << "Command6" << 3;
    }
    // Each colour button is checked through a cancel, a chosen colour, a later cancel, and a
    // cancel on the other three buttons, ending with Apply storing the chosen colour.
    void colourButtons() {
        QFETCH(QString, button);
        QFETCH(int, setting);
        WindowFixture fx(noFileNamed);
        // scripted.colors queues the colours the colour dialog returns. When the queue is empty, a
        // click acts as a cancelled dialog.
        auto [env, scripted, w] = fx.parts();
        AppearancePane* f = openPane(w);
        // The colour the pane has taken (what Apply hands on).
        auto value = [&] {
            const AppearanceSettings s = f->settings();
            const quint32 v[4] = {s.titleText, s.titleBack, s.noteText, s.noteBack};
            // The four colours are read from the pane's own settings, the settings that Apply
            // hands on.
            return v[setting];
        };
        auto sample = [&] {
            // Settings 0 and 1 belong to the title sample Label1, and 2 and 3 to the note sample
            // Label2. Odd settings are backgrounds.
            QLabel* l = setting < 2 ? ::sample(f, "Label1") : ::sample(f, "Label2");
            return setting % 2 ? sampleBack(l) : sampleText(l);
        };
        QPushButton* b = pushButton(f, button);
        const quint32 initial = value();
        const QColor initialSample = sample();
        // A non-zero start means a cancel that wrote black (0) would show as a change.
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
        QCOMPARE(textOf(editorPane(w)->findChild<QLineEdit*>("Text1")), Blue);

        // Cancelled later: still the chosen colour.
        b->click();
        QCOMPARE(value(), 0x302010u);
        QCOMPARE(sample(), QColor(0x10, 0x20, 0x30));
        // Cancelling another colour button does not hand it the colour chosen here.
        for (const char* other : {"Command4", "Command5", "Command3", "Command6"}) {
            if (button == QLatin1String(other)) continue;
            const AppearanceSettings before = f->settings();
            pushButton(f, other)->click();
            QCOMPARE(f->settings().titleText, before.titleText);
            QCOMPARE(f->settings().titleBack, before.titleBack);
            QCOMPARE(f->settings().noteText, before.noteText);
            QCOMPARE(f->settings().noteBack, before.noteBack);
        }

        pushButton(f, "Command2")->click();
        // These keys are in setting-index order, so index 1 (title back) is Op8 and index 2 (note
        // text) is Op7, matching applyStoresAllSeven.
        const char* const values[4] = {"Op6", "Op8", "Op7", "Op9"};
        QCOMPARE(quint32(stored(values[setting]).toInt()), 0x302010u);
    }

    // Four queued colours are used in click order: Command4, Command5, Command3, Command6. After
    // Apply they land in the Text and Base roles of Text1 and Text2.
    void appliedColoursReachPanes() {
        WindowFixture fx(noFileNamed);
        auto [env, scripted, w] = fx.parts();
        AppearancePane* f = openPane(w);
        scripted.colors << QColor(1, 2, 3) << QColor(4, 5, 6) << QColor(7, 8, 9)
                        << QColor(10, 11, 12);
        pushButton(f, "Command4")->click();
        pushButton(f, "Command5")->click();
        pushButton(f, "Command3")->click();
        pushButton(f, "Command6")->click();
        pushButton(f, "Command2")->click();
        QCOMPARE(textOf(editorPane(w)->findChild<QLineEdit*>("Text1")), QColor(1, 2, 3));
        QCOMPARE(baseOf(editorPane(w)->findChild<QLineEdit*>("Text1")), QColor(4, 5, 6));
        QCOMPARE(textOf(editorPane(w)->findChild<QPlainTextEdit*>("Text2")), QColor(7, 8, 9));
        QCOMPARE(baseOf(editorPane(w)->findChild<QPlainTextEdit*>("Text2")), QColor(10, 11, 12));
    }

    // The box is checked on the Defaults tab, but Apply is clicked on View Options. The value is
    // stored, yet the window's stay-on-top hint is not set.
    void stayOnTopFromViewOptionsTabLeavesStacking() {
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        AppearancePane* f = openPane(w);
        tabs(f)->setCurrentIndex(1);
        box(f, "Check1")->click();
        QCOMPARE(int(f->settings().stayOnTop), 1);
        tabs(f)->setCurrentIndex(0);
        pushButton(f, "Command2")->click();
        QCOMPARE(stored("Op11").toInt(), 1);
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // Applying on the Defaults tab does set the window hint. Unchecking and applying there again
    // clears both the stored value and the hint.
    void stayOnTopFromDefaultsTab() {
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        AppearancePane* f = openPane(w);
        tabs(f)->setCurrentIndex(1);
        box(f, "Check1")->click();
        pushButton(f, "Command2")->click();
        QCOMPARE(stored("Op11").toInt(), 1);
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        box(f, "Check1")->click();
        QCOMPARE(int(f->settings().stayOnTop), 0);
        pushButton(f, "Command2")->click();
        QCOMPARE(stored("Op11").toInt(), 0);
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // This fixture is built without noFileNamed, so the window is sized to 700 x 500 before load.
    // The test waits until the window is exposed, so the geometry is real.
    void resetBoxWrapsAndTakesClicksOnItsText() {
        WindowFixture fx;
        MainWindow& w = fx.w;
        w.resize(700, 500);
        w.load(QString());
        AppearancePane* f = openPane(w);
        tabs(f)->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The long text wraps inside the pane instead of running past its edge.
        QVERIFY(box(f, "Check2")->geometry().right() <= tabs(f)->currentWidget()->width());
        // The click lands near the box's bottom-right corner, far from its indicator, and must
        // still toggle it.
        QTest::mouseClick(box(f, "Check2"), Qt::LeftButton, {},
                          QPoint(box(f, "Check2")->width() - 4, box(f, "Check2")->height() - 4));
        QVERIFY(box(f, "Check2")->isChecked());
    }

    // Apply on the Defaults tab with Check2 checked puts every setting back to its default and
    // reselects the default buttons. Apply on View Options ignores Check2.
    void resetFromDefaultsTab() {
        WindowFixture fx(noFileNamed);
        auto [env, scripted, w] = fx.parts();
        AppearancePane* f = openPane(w);
        // The four colours go to title text, title back, note text and note back, in the button
        // order below.
        scripted.colors << QColor(1, 2, 3) << QColor(4, 5, 6) << QColor(7, 8, 9)
                        << QColor(10, 11, 12);
        pushButton(f, "Command4")->click();
        pushButton(f, "Command5")->click();
        pushButton(f, "Command3")->click();
        pushButton(f, "Command6")->click();
        // Option3 is the third font and Option7 is Large, so the reset has a font, a size and all
        // four colours to undo.
        option(f, "Option3")->click();
        option(f, "Option7")->click();
        pushButton(f, "Command2")->click();
        QCOMPARE(stored("Op5").toString(), QString("Courier"));

        // Check2 on the View Options tab does nothing.
        tabs(f)->setCurrentIndex(1);
        // Check2 is checked here, but the tab is switched back before Apply.
        box(f, "Check2")->click();
        tabs(f)->setCurrentIndex(0);
        pushButton(f, "Command2")->click();
        // 0x030201 is QColor(1, 2, 3) in the 0x00BBGGRR order, so no reset happened.
        QCOMPARE(stored("Op6").toInt(), 0x030201);

        tabs(f)->setCurrentIndex(1);
        // The same Apply, now on the Defaults tab with Check2 still checked, resets every stored
        // option.
        pushButton(f, "Command2")->click();
        QCOMPARE(stored("Op5").toString(), QString("MS Sans Serif"));
        QCOMPARE(quint32(stored("Op6").toInt()), DefaultTitleTextColor);
        QCOMPARE(quint32(stored("Op7").toInt()), DefaultNoteTextColor);
        QCOMPARE(quint32(stored("Op8").toInt()), DefaultTitleBackColor);
        QCOMPARE(quint32(stored("Op9").toInt()), DefaultNoteBackColor);
        QCOMPARE(stored("Op10").toInt(), 10);
        // The pane itself also shows the defaults again: the default buttons are checked, and the
        // sample shows the default colours.
        QVERIFY(option(f, "Option1")->isChecked());
        QVERIFY(option(f, "Option6")->isChecked());
        QCOMPARE(sampleText(sample(f, "Label1")), Blue);
        QCOMPARE(sampleBack(sample(f, "Label1")), LightYellow);
        QCOMPARE(textOf(editorPane(w)->findChild<QLineEdit*>("Text1")), Blue);
        // The note edit returns to the default body size of 10 after Large's 12.
        QCOMPARE(editorPane(w)->findChild<QPlainTextEdit*>("Text2")->font().pointSize(), 10);
        // The reset does not clear Check2.
        QVERIFY(box(f, "Check2")->isChecked());

        // Check2 stays checked: a later Apply on the Defaults tab resets again.
        scripted.colors << QColor(50, 60, 70);
        // A new title colour is chosen. Applying on the Defaults tab resets it again, because
        // Check2 is still checked.
        pushButton(f, "Command4")->click();
        pushButton(f, "Command2")->click();
        QCOMPARE(quint32(stored("Op6").toInt()), DefaultTitleTextColor);
    }

    // Rows are the stored font, size and stay-on-top, then the buttons that load must check. Size
    // 12 matches Large and 8 matches Small. Size 9 and an unknown font match no button, so none is
    // checked.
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
        WindowFixture fx;
        // Everything is stored before load() runs. The colours are in 0x00BBGGRR order: Op6
        // 0x0000FF is red, Op7 0x00FF00 is green, Op8 is black and Op9 is white.
        store("Op5", font);
        store("Op6", 0x0000FF);
        store("Op7", 0x00FF00);
        store("Op8", 0x000000);
        store("Op9", 0xFFFFFF);
        store("Op10", size);
        store("Op11", onTop);
        MainWindow& w = fx.w;
        w.load(QString());
        AppearancePane* f = w.centralWidget()->findChild<AppearancePane*>(QStringLiteral("F4"));
        QVERIFY(f);
        for (const char* name :
             {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7"})
            QCOMPARE(option(f, name)->isChecked(), name == fontButton || name == sizeButton);
        QCOMPARE(box(f, "Check1")->isChecked(), onTop == 1);
        // The title sample shows the stored red text on black, and the note sample green on white.
        QCOMPARE(sampleText(sample(f, "Label1")), QColor(255, 0, 0));
        QCOMPARE(sampleBack(sample(f, "Label1")), QColor(0, 0, 0));
        QCOMPARE(sampleText(sample(f, "Label2")), QColor(0, 255, 0));
        QCOMPARE(sampleBack(sample(f, "Label2")), QColor(255, 255, 255));
        QCOMPARE(sample(f, "Label1")->font().family(), fontFromStored(font, 10).family());
        QCOMPARE(textOf(editorPane(w)->findChild<QLineEdit*>("Text1")), QColor(255, 0, 0));
        // The title edit is the stored size + 2, and the note edit the stored size itself.
        QCOMPARE(editorPane(w)->findChild<QLineEdit*>("Text1")->font().pointSize(), size + 2);
        QCOMPARE(editorPane(w)->findChild<QPlainTextEdit*>("Text2")->font().pointSize(), size);

        // Apply with no button selected keeps the stored values.
        pushButton(f, "Command2")->click();
        // With no font or size button selected, Apply writes back the stored font and size, for
        // example size 9, instead of a default.
        QCOMPARE(stored("Op5").toString(), font);
        QCOMPARE(stored("Op10").toInt(), size);
    }

    // What the owner writes, a later run reads back as the same settings: system colours
    // (top bit set), a size no button offers, stay on top.
    void settingsRoundTrip_data() {
        // Rows hold values written by Appearance::apply and read back by a second Appearance's
        // load. They include colours with the top bit set and size 14, which no button offers.
        QTest::addColumn<QString>("font");
        QTest::addColumn<quint32>("titleText");
        QTest::addColumn<quint32>("noteText");
        QTest::addColumn<quint32>("titleBack");
        QTest::addColumn<quint32>("noteBack");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("onTop");
        QTest::newRow("defaults") << "MS Sans Serif" << DefaultTitleTextColor
                                  << DefaultNoteTextColor << DefaultTitleBackColor
                                  << DefaultNoteBackColor << 10 << false;
        QTest::newRow("chosen colours, on top")
            << "Courier" << 0x302010u << 0xFFFFFFu << 0x000000u << 0x80000005u << 12 << true;
        QTest::newRow("unknown font, size no button offers")
            << "Verdana" << 0x0000FFu << 0x8000000Fu << 0x80000012u << 0x00FF00u << 14 << false;
    }
    void settingsRoundTrip() {
        QFETCH(QString, font);
        QFETCH(quint32, titleText);
        QFETCH(quint32, noteText);
        QFETCH(quint32, titleBack);
        QFETCH(quint32, noteBack);
        QFETCH(int, size);
        QFETCH(bool, onTop);
        TestEnv env;
        AppearanceSettings chosen;
        chosen.fontName = font;
        chosen.titleText = titleText;
        chosen.noteText = noteText;
        chosen.titleBack = titleBack;
        chosen.noteBack = noteBack;
        chosen.fontSize = size;
        chosen.stayOnTop = onTop;
        Appearance written;
        QSignalSpy told(&written, &Appearance::changed);
        // apply emits changed exactly once, and the signal carries the settings it was given.
        written.apply(chosen);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.at(0).at(0).value<AppearanceSettings>(), chosen);
        // Op11 is written as an Int even though stayOnTop is set from a bool.
        QCOMPARE(stored("Op11").typeId(), int(QMetaType::Int));

        // A separate object reads back the stored settings. Equality shows that nothing is lost
        // between write and read.
        Appearance read;
        QSignalSpy readTold(&read, &Appearance::changed);
        read.load();
        QCOMPARE(read.settings(), chosen);
        // load emits changed once as well, so listeners see the settings that were read.
        QCOMPARE(readTold.size(), 1);
        // points() gives the stored size unchanged, including 14.
        QCOMPARE(read.settings().points(), size);
    }

    // Stored values that can not be used: nothing stored gives the defaults (and writes
    // nothing); a size that is no number, or outside 6 to 72, gives 10 points.
    void unusableStoredSettings() {
        TestEnv env;
        Appearance nothing;
        // With nothing stored, load gives a default-constructed AppearanceSettings.
        nothing.load();
        QCOMPARE(nothing.settings(), AppearanceSettings{});
        QVERIFY(stored("Op5").toString().isEmpty());

        // Only the title text colour and the size are stored, so the other colours must come from
        // their defaults.
        store("Op6", 0x0000FF);
        // The sizes are a non-number, 200 (above 72) and 3 (below 6). Each falls back to 10
        // points.
        for (const QVariant& size : {QVariant("large"), QVariant(200), QVariant(3)}) {
            store("Op10", size);
            Appearance a;
            a.load();
            QCOMPARE(a.settings().points(), 10);
            // A bad size does not stop the stored colour from being read.
            QCOMPARE(a.settings().titleText, 0x0000FFu);
            // Colours not stored beside a stored one fall back to their defaults.
            QCOMPARE(a.settings().noteBack, DefaultNoteBackColor);
        }
    }

    // The pane only asks: Apply hands the chosen settings on, and the window's panes follow the
    // owner's settings whoever changed them (the pane shows them too).
    void applyIntentAndOwnerDriveTheLook() {
        // Apply only emits applyRequested. The window passes the request on to its Appearance, and
        // any change to that Appearance updates both the panes and this pane.
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        AppearancePane* f = openPane(w);
        QSignalSpy asked(f, &AppearancePane::applyRequested);
        // The fourth font and Large. The request carries fontSize 12, the body size that
        // sizeButtons gives Large.
        option(f, "Option4")->click();
        option(f, "Option7")->click();
        pushButton(f, "Command2")->click();
        QCOMPARE(asked.size(), 1);
        const auto chosen = asked.at(0).at(0).value<AppearanceSettings>();
        QCOMPARE(chosen.fontName, QString("Comic Sans MS"));
        QCOMPARE(chosen.fontSize, 12);
        // The second argument tells whether to restack. It is false because Apply was clicked on
        // the View Options tab.
        QCOMPARE(asked.at(0).at(1).toBool(), false);  // the View Options tab: no restacking
        // The window has applied exactly the settings the pane asked for.
        QCOMPARE(w.appearance().settings(), chosen);

        AppearanceSettings other = chosen;
        other.fontName = QStringLiteral("Arial");
        other.fontSize = 8;
        other.titleText = 0x0000FF;
        // Applying to the owner directly, without the pane, must still reach the panes and the
        // pane's own controls.
        w.appearance().apply(other);
        auto* title = editorPane(w)->findChild<QLineEdit*>("Text1");
        // Size 8 gives a title of 8 + 2 = 10, and 0x0000FF gives red text.
        QCOMPARE(title->font().pointSize(), 10);
        QCOMPARE(title->font().family(), fontFromStored("Arial", 8).family());
        QCOMPARE(textOf(title), QColor(255, 0, 0));
        // The pane reselects the buttons that match: Option2 for the font and Option5 (Small, 8)
        // for the size.
        QVERIFY(option(f, "Option2")->isChecked());
        QVERIFY(option(f, "Option5")->isChecked());
        QCOMPARE(sampleText(sample(f, "Label1")), QColor(255, 0, 0));
        QCOMPARE(f->settings(), other);
    }
};

// QTEST_MAIN creates a QApplication, which the widget tests need.
QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
