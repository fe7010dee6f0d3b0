// The category pane F2 in the real main window: its tree, the filter a click applies to the
// note list, "All Records", and what a damaged list shows.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

#include "app/document/attachment_commands.h"
#include "app/document/category_commands.h"
#include "app/document/note_document.h"
#include "app/panes/panes.h"
#include "app/settings/app_state.h"
#include "app/window/main_window.h"
#include "categories/category_file.h"
#include "categories/ui/category_pane.h"
#include "category_fixture.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// Titles sort as Alpha, Beta, Delta, Epsilon, Gamma; record numbers follow the list order.
const QList<FixtureNote> Notes = {{"Gamma", "g", "Personal"},   // record 2
                                  {"Alpha", "a", "Work"},       // 3
                                  {"Delta", "d", "work list"},  // 4
                                  {"Beta", "b", "Homework"},    // 5
                                  {"Epsilon", "e", ""}};        // 6
const QList<QByteArray> Categories = {"work", "Personal", "Travel"};

bool available(MDIForm1& w, const char* key) {
    return w.toolbarAction(QLatin1String(key))->isEnabled();
}
}  // namespace

class TestCategoryPane : public QObject {
    Q_OBJECT
  private slots:
    void init() { resetState(); }

    void treeShowsTheList() {
        CategoryFixture f(Notes, Categories);
        QTreeWidget* t = f.w.f2->findChild<QTreeWidget*>("TreeView3");
        QCOMPARE(f.paneNodes(), (QStringList{"All Records", "work", "Personal", "Travel"}));
        QCOMPARE(t->toolTip(), QString("Select category"));
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            QCOMPARE(t->topLevelItem(i)->data(0, CategoryKeyRole).toString(),
                     QString("r1-%1").arg(i + 1));
            QVERIFY(!t->topLevelItem(i)->icon(0).isNull());
            QCOMPARE(t->topLevelItem(i)->childCount(), 0);
        }
        QCOMPARE(mainForm()->categories().CategoryCount(), qint16(4));
    }

    void newFileHasAListOfAllRecords() {
        TestEnv env;
        MDIForm1 w;
        w.load(QString());  // the temporary file is made afresh
        const QString list = env.library() + "Temp Library/category.log";
        QCOMPARE(QFileInfo(list).size(), qint64(CategoryRecordLength));
        qint16 count = 0;
        QCOMPARE(readCategoryNames(list, &count), QStringList{"All Records"});
        QCOMPARE(count, qint16(1));
        QCOMPARE(CategoryFixture::nodes(w.f2->findChild<QTreeWidget*>("TreeView3")),
                 QStringList{"All Records"});
        QCOMPARE(w.f2->findChild<QTreeWidget*>("TreeView3")
                     ->topLevelItem(0)
                     ->data(0, CategoryKeyRole)
                     .toString(),
                 QString("r1-1"));
    }

    void damagedListShowsAllRecordsAlone_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("short") << QByteArray("\x10\x20\x30", 3) << true;
        QTest::newRow("count 0") << QByteArray(30, ' ') + QByteArray(5, '\0') + QByteArray(35, ' ')
                                 << true;
        QTest::newRow("negative count")
            << QByteArray(30, 'x') + QByteArray("\xff\xff\0\0\0", 5) << true;
    }
    void damagedListShowsAllRecordsAlone() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, present);
        CategoryFixture f(Notes, {}, false);
        if (present) {
            QFile out(f.listPath);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
            out.close();
        }
        mainForm()->categories().LoadCategoryTree();
        QCOMPARE(f.paneNodes(), QStringList{"All Records"});
        QCOMPARE(mainForm()->categories().CategoryCount(), qint16(1));
        // The list is usable again once a category is added. "Personal", which a note carries
        // and no entry lists, then shows after the list (a damaged list shows no such node).
        QVERIFY(mainForm()->categories().AddCategory("Work"));
        QCOMPARE(f.paneNodes(), (QStringList{"All Records", "Work", "Personal"}));
        QCOMPARE(readCategoryNames(f.listPath, nullptr), (QStringList{"All Records", "Work"}));
    }

    void clickFiltersBySubstringInListOrder() {
        CategoryFixture f(Notes, Categories);
        f.w.findChild<QLineEdit*>("Text4")->setText("search words");
        QVERIFY(clickNode(f.w.f2->findChild<QTreeWidget*>("TreeView3"), "work"));
        QVERIFY(f.w.f1->filteredListShowing());
        QVERIFY(f.w.f1->findChild<SimpleCombo*>("Combo1")->isHidden());
        QCOMPARE(f.filteredList(), (QStringList{"Alpha", "Beta", "Delta"}));
        QCOMPARE(f.w.panelText("Notes"), QString("There are 3 records in the work category"));
        // The first listed note is shown.
        QCOMPARE(f.w.f1->list1Index(), 0);
        QCOMPARE(f.w.orvanes->findChild<QLineEdit*>("Text1")->text(), QString("Alpha "));
        QCOMPARE(mainForm()->document().CurrentRecord(), qint16(3));
        QCOMPARE(f.w.findChild<QLineEdit*>("Text4")->text(), QString());
        QCOMPARE(mainForm()->document().FilterCategory(), QString("work"));
        QCOMPARE(mainForm()->document().CurrentCategory(), QString("work"));
        QCOMPARE(mainForm()->LastNodeText, QString("work"));
        // Picking a listed note shows that note, not the row at the same place in the table.
        f.w.f1->setList1Index(2);
        QCOMPARE(f.w.orvanes->findChild<QLineEdit*>("Text1")->text(), QString("Delta "));
        QCOMPARE(mainForm()->document().CurrentRecord(), qint16(4));
    }

    void categoryNoNoteCarriesLeavesNoNoteCurrent() {
        CategoryFixture f(Notes, Categories);
        QVERIFY(clickNode(f.w.f2->findChild<QTreeWidget*>("TreeView3"), "Travel"));
        QVERIFY(f.w.f1->filteredListShowing());
        QCOMPARE(f.filteredList(), QStringList{});
        QCOMPARE(f.w.panelText("Notes"), QString("There are 0 records in the Travel category"));
        Orvanes* o = f.w.orvanes;
        QCOMPARE(o->findChild<QLineEdit*>("Text1")->text(), QString());
        QCOMPARE(o->findChild<QPlainTextEdit*>("Text2")->toPlainText(), QString());
        QVERIFY(o->findChild<QTreeWidget*>("TreeView1")->isHidden());
        QVERIFY(o->findChild<QTreeWidget*>("TreeView2")->isHidden());
        QVERIFY(o->findChild<QLabel*>("Image1")->isHidden());
        QVERIFY(!available(f.w, "docs"));
        QVERIFY(!available(f.w, "links"));
        QCOMPARE(mainForm()->document().CurrentRecord(), qint16(0));
        QCOMPARE(mainForm()->document().NoteDirty(), qint16(0));
        // With no note current, attaching acts on no note.
        const QByteArray before = f.fileBytes();
        mainForm()->attachments().CreateAttachmentFolder();
        QCOMPARE(f.fileBytes(), before);
        QCOMPARE(
            QDir(f.env.library() + "Work Library").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{});
        // Nor does saving write anything.
        o->findChild<QPlainTextEdit*>("Text2")->setPlainText("typed into nothing");
        mainForm()->document().setNoteDirty();
        mainForm()->SaveNote();
        QCOMPARE(f.fileBytes(), before);
    }

    void allRecordsShowsTheFullList() {
        CategoryFixture f(Notes, Categories);
        QVERIFY(clickNode(f.w.f2->findChild<QTreeWidget*>("TreeView3"), "Travel"));
        QVERIFY(clickNode(f.w.f2->findChild<QTreeWidget*>("TreeView3"), "All Records"));
        QVERIFY(!f.w.f1->filteredListShowing());
        QVERIFY(!f.w.f1->findChild<SimpleCombo*>("Combo1")->isHidden());
        QCOMPARE(f.fullList(), (QStringList{"Alpha", "Beta", "Delta", "Epsilon", "Gamma"}));
        QCOMPARE(f.w.f1->findChild<SimpleCombo*>("Combo1")->listIndex(), 0);
        QCOMPARE(f.w.orvanes->findChild<QLineEdit*>("Text1")->text(), QString("Alpha "));
        QCOMPARE(f.w.orvanes->findChild<QPlainTextEdit*>("Text2")->toPlainText(), QString("a"));
        QCOMPARE(mainForm()->document().CurrentRow(), qint16(1));
        QCOMPARE(mainForm()->document().CurrentRecord(), qint16(3));
        QCOMPARE(f.w.panelText("Notes"), QString("All records are displayed."));
        QCOMPARE(mainForm()->document().CurrentCategory(), QString("All Records"));
        QVERIFY(available(f.w, "docs"));
    }

    void pendingEditsAreSavedBeforeFiltering_data() {
        QTest::addColumn<QString>("node");
        QTest::newRow("a category") << "Personal";
        QTest::newRow("All Records") << "All Records";
    }
    void pendingEditsAreSavedBeforeFiltering() {
        QFETCH(QString, node);
        CategoryFixture f(Notes, Categories);
        f.w.f1->findChild<SimpleCombo*>("Combo1")->setListIndex(1);  // Beta, record 5
        f.w.orvanes->findChild<QPlainTextEdit*>("Text2")->setFocus();
        QTest::keyClick(f.w.orvanes->findChild<QPlainTextEdit*>("Text2"), Qt::Key_End);
        QTest::keyClicks(f.w.orvanes->findChild<QPlainTextEdit*>("Text2"), " more");
        QVERIFY(mainForm()->document().NoteDirty());
        QVERIFY(clickNode(f.w.f2->findChild<QTreeWidget*>("TreeView3"), node));
        QCOMPARE(f.record(5).Body, QByteArray("b more"));
    }

    void keyboardChoosesNodes() {
        CategoryFixture f(Notes, Categories);
        QTreeWidget* t = f.w.f2->findChild<QTreeWidget*>("TreeView3");
        QVERIFY(clickNode(t, "All Records"));
        t->setFocus();
        QTest::keyClick(t, Qt::Key_Down);
        QCOMPARE(mainForm()->document().FilterCategory(), QString("work"));
        QCOMPARE(f.filteredList(), (QStringList{"Alpha", "Beta", "Delta"}));
        QTest::keyClick(t, Qt::Key_Down);
        QCOMPARE(f.filteredList(), QStringList{"Gamma"});
    }

    void fileWithoutNotes() {
        CategoryFixture f({{"Only", "o", "work"}}, Categories);
        mainForm()->DeleteNote();
        QCOMPARE(mainForm()->document().LastRecord(), qint16(1));
        const QString status = f.w.panelText("Notes");
        f.w.findChild<QLineEdit*>("Text4")->setText("x");
        QVERIFY(clickNode(f.w.f2->findChild<QTreeWidget*>("TreeView3"), "work"));
        QCOMPARE(f.w.findChild<QLineEdit*>("Text4")->text(), QString());
        QCOMPARE(mainForm()->document().FilterCategory(), QString("work"));
        QCOMPARE(mainForm()->document().CurrentCategory(), QString("work"));
        QCOMPARE(f.filteredList(), QStringList{});
        QVERIFY(!f.w.f1->filteredListShowing());
        QCOMPARE(f.w.panelText("Notes"), status);
        QVERIFY(clickNode(f.w.f2->findChild<QTreeWidget*>("TreeView3"), "All Records"));
        QCOMPARE(mainForm()->document().CurrentRecord(), qint16(0));
        QCOMPARE(f.w.orvanes->findChild<QLineEdit*>("Text1")->text(), QString());
        QCOMPARE(f.w.panelText("Notes"), QString("All records are displayed."));
    }

    void newNotesTakeTheClickedCategory() {
        CategoryFixture f(Notes, Categories);
        QVERIFY(clickNode(f.w.f2->findChild<QTreeWidget*>("TreeView3"), "Personal"));
        mainForm()->AddNote();
        QCOMPARE(f.record(7).Category, QByteArray("Personal"));
    }
};

QTEST_MAIN(TestCategoryPane)
#include "tst_category_pane.moc"
