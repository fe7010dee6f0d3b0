// The pane geometry rules: the main window's panes, the list pane's border drag, the editor
// pane's body, trees and picture, and the twips/pixels conversion.
#include "app/panes/layout_rules.h"
#include "app/window/main_window.h"

#include <QtTest>

#include <cmath>

using namespace kavrix;

// Declared as metatypes so that RightPane and MainWindowSize can be QTest data columns.
Q_DECLARE_METATYPE(kavrix::RightPane)
Q_DECLARE_METATYPE(kavrix::MainWindowSize)

namespace {

// The four RightPane values that smallMainWindowGivesNoNegativeSize lays out for each size.
constexpr RightPane kAllPanes[] = {RightPane::Editor, RightPane::Merge, RightPane::Appearance,
                                   RightPane::Tools};

// Braced in the field order W, H, CW, CH. The outer width is the client width + 120. The default H
// of 7000 is above the 4700 threshold in listPaneHeightShare.
MainWindowSize mainWindow(int cw, int ch, int h = 7000) {
    // The outer window is a little larger than its client area.
    return {cw + 120, h, cw, ch};
}

// Zero widths and heights pass; only a negative extent fails.
bool hasNoNegativeSize(const QRect& r) {
    return r.width() >= 0 && r.height() >= 0;
}
bool hasNoNegativeSize(const QSize& s) {
    return s.width() >= 0 && s.height() >= 0;
}

}  // namespace

class TstLayoutRules : public QObject {
    Q_OBJECT

  private slots:
    // ---- main window ----
    void listPaneWidthFollowsClientWidth_data();
    void listPaneWidthFollowsClientWidth();
    void listPaneHeightShare_data();
    void listPaneHeightShare();
    void rightPanePlacement_data();
    void rightPanePlacement();
    void mergePaneFollowsListPane();
    void statusPanelsShareClientWidth();
    void statusPanelsFit_data();
    void statusPanelsFit();
    void longestCounter_data();
    void longestCounter();
    void smallMainWindowGivesNoNegativeSize_data();
    void smallMainWindowGivesNoNegativeSize();

    // ---- list pane border drag ----
    void dragListPane_data();
    void dragListPane();
    void dragMovesShownRightPane_data();
    void dragMovesShownRightPane();

    // ---- editor pane ----
    void editorBodyAndTrees_data();
    void editorBodyAndTrees();
    void titleRowHoldsCategoryChooser_data();
    void titleRowHoldsCategoryChooser();
    void treeWidthStaysInsideFrame_data();
    void treeWidthStaysInsideFrame();
    void picture_data();
    void picture();
    void smallEditorGivesNoNegativeSize_data();
    void smallEditorGivesNoNegativeSize();

    // ---- twips and pixels ----
    void twipsToPixels_data();
    void twipsToPixels();
    void pixelsToTwips_data();
    void pixelsToTwips();
    void pixelsSurviveRoundTrip_data();
    void pixelsSurviveRoundTrip();
    void rectConversion_data();
    void rectConversion();
    void touchingPanesStillTouchInPixels_data();
    void touchingPanesStillTouchInPixels();
};

// ---- main window ---------------------------------------------------------------------------

void TstLayoutRules::listPaneWidthFollowsClientWidth_data() {
    // From client width 8399, where the list pane is 2415 wide, the list pane gains a tenth of any
    // change in client width. For example, 8414 gives 2415 + 1.5, which rounds to 2417.
    QTest::addColumn<int>("cw");
    QTest::addColumn<int>("listWidth");
    QTest::newRow("reference width") << 8399 << 2415;
    QTest::newRow("1000 wider") << 9399 << 2515;
    QTest::newRow("10000 wider") << 18399 << 3415;
    QTest::newRow("1000 narrower") << 7399 << 2315;
    QTest::newRow("a tenth rounds") << 8414 << 2417;
}

void TstLayoutRules::listPaneWidthFollowsClientWidth() {
    QFETCH(int, cw);
    QFETCH(int, listWidth);
    const MainLayout l = mainLayout(mainWindow(cw, 6000), RightPane::Editor);
    // The list pane sits at the origin. Only its width is checked here; its height comes from
    // listPaneHeightShare.
    QCOMPARE(l.listPane, QRect(0, 0, listWidth, l.listPane.height()));
    // 1000 more client width gives exactly 100 more list width, whatever the starting width.
    QCOMPARE(mainLayout(mainWindow(cw + 1000, 6000), RightPane::Editor).listPane.width(),
             listWidth + 100);
    // F2 below it just as wide; the editor from F1's edge to 200 short of the client's edge.
    QCOMPARE(l.categoryPane.x(), 0);
    // The category pane starts at x 0 and is as wide as the list pane. The editor pane starts at
    // the list pane's right edge.
    QCOMPARE(l.categoryPane.width(), listWidth);
    QCOMPARE(l.editorPane.x(), listWidth);
    QCOMPARE(l.editorPane.x() + l.editorPane.width(), cw - 200);
    // Inside the panes, the full list is 100 narrower than its pane and the category tree 80
    // narrower.
    QCOMPARE(l.fullList.width(), listWidth - 100);
    QCOMPARE(l.categoryTree.width(), listWidth - 80);
    // With the editor shown, there is no separate right-hand pane.
    QVERIFY(!l.rightPane);
}

void TstLayoutRules::listPaneHeightShare_data() {
    // With outer height H at most 4700, the list pane takes 0.71 of the client height; above 4700
    // it takes 0.75. For example, 4000 * 0.71 = 2840, 4000 * 0.75 = 3000, and 6001 * 0.75 =
    // 4500.75, which rounds to 4501.
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("listHeight");
    QTest::newRow("exactly 4700 high: 0.71") << 4700 << 4000 << 2840;
    QTest::newRow("4701 high: 0.75") << 4701 << 4000 << 3000;
    QTest::newRow("low window") << 3000 << 2000 << 1420;
    QTest::newRow("tall window") << 9000 << 6001 << 4501;
}

void TstLayoutRules::listPaneHeightShare() {
    QFETCH(int, h);
    QFETCH(int, ch);
    QFETCH(int, listHeight);
    const MainLayout l = mainLayout(mainWindow(10000, ch, h), RightPane::Editor);
    QCOMPARE(l.listPane.height(), listHeight);
    // The category pane fills the rest of the client height below the list pane, while the editor
    // spans the whole height.
    QCOMPARE(l.categoryPane.y(), listHeight);
    QCOMPARE(l.categoryPane.height(), ch - listHeight);
    QCOMPARE(l.editorPane.y(), 0);
    QCOMPARE(l.editorPane.height(), ch);
    // Both inner lists are 60 shorter than the pane that holds them.
    QCOMPARE(l.fullList.height(), listHeight - 60);
    QCOMPARE(l.categoryTree.height(), ch - listHeight - 60);
}

void TstLayoutRules::rightPanePlacement_data() {
    QTest::addColumn<RightPane>("shown");
    // The right pane's width is the outer width W, less the list width, less 200 (220 for the
    // tools pad). It is capped at CW less the list width: with W 10500 the gap is 7725, so 10000 -
    // 2575 = 7425 is used.
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("expectedWidth");  // -1: nothing but the editor in the slot
    // Client width 10000: F1 is 2575 wide.
    QTest::newRow("editor") << RightPane::Editor << 10120 << -1;
    QTest::newRow("merge pane") << RightPane::Merge << 10120 << 10120 - 2575 - 200;
    QTest::newRow("appearance pane") << RightPane::Appearance << 10120 << 10120 - 2575 - 200;
    QTest::newRow("tools pad") << RightPane::Tools << 10120 << 10120 - 2575 - 220;
    QTest::newRow("frame wider than the gap") << RightPane::Appearance << 10500 << 10000 - 2575;
}

void TstLayoutRules::rightPanePlacement() {
    QFETCH(RightPane, shown);
    QFETCH(int, w);
    QFETCH(int, expectedWidth);
    const MainLayout l = mainLayout({w, 7000, 10000, 6000}, shown);
    QCOMPARE(l.listPane.width(), 2575);
    // A right pane exists only when something other than the editor is shown, and the merge layout
    // only for the merge pane.
    QCOMPARE(l.rightPane.has_value(), expectedWidth >= 0);
    QCOMPARE(l.mergeInner.has_value(), shown == RightPane::Merge);
    if (l.rightPane) QCOMPARE(*l.rightPane, QRect(2575, 0, expectedWidth, 6000));
}

void TstLayoutRules::mergePaneFollowsListPane() {
    // F1 2575 x 4500, so its list is 2475 x 4440; the merge list is 600 shorter and takes the
    // pane's 7345 less a margin of 1680 on each side.
    const MainLayout l = mainLayout({10120, 7000, 10000, 6000}, RightPane::Merge);
    QVERIFY(l.mergeInner);
    const MergePaneLayout& m = *l.mergeInner;
    // 10120 - 2575 - 200 = 7345.
    QCOMPARE(l.rightPane->width(), 7345);
    // The title list is 7345 - 2 * 1680 = 3985 wide and 4440 - 600 = 3840 high, and its top is at
    // 1080.
    QCOMPARE(m.titleList, QRect(1680, 1080, 3985, 3840));
    QCOMPARE(m.headingBand.width(), l.rightPane->width());
    QCOMPARE(m.openButton.width(), 3985);
    // The close button sits 100 below the title list, with the same width and a height of 375.
    QCOMPARE(m.closeButton, QRect(1680, 1080 + 3840 + 100, 3985, 375));
    // In a pane that leaves less, the list stays as wide as the note list.
    QCOMPARE(mergePaneLayout(QSize(2475, 4440), 4000).titleList.width(), 2475);
}

void TstLayoutRules::statusPanelsShareClientWidth() {
    const MainLayout l = mainLayout(mainWindow(10000, 6000), RightPane::Editor);
    // At client width 10000, the four panels get 5200, 2000, 1500 and 1300, which add up to the
    // client width.
    QCOMPARE(l.statusPanelWidths, (std::array<int, 4>{5200, 2000, 1500, 1300}));
}

void TstLayoutRules::statusPanelsFit_data() {
    // Row 2: the shares of 400 give 200, 80, 60, 60. The last two need 90 each, so the 60 they
    // lack is taken from the widest panel, which leaves 140. Row 4: the minimums total 200, more
    // than the 150 available, so the first panel drops to 0 and the others keep their minimums.
    // Negative room gives all zeros.
    QTest::addColumn<int>("available");
    QTest::addColumn<std::vector<int>>("minimums");
    QTest::addColumn<std::vector<int>>("widths");
    // Shares 50 %, 20 %, 15 %, 15 %.
    QTest::newRow("room for all: the shares")
        << 1000 << std::vector<int>{10, 10, 10, 10} << std::vector<int>{500, 200, 150, 150};
    QTest::newRow("a clock panel needs more: the widest gives it")
        << 400 << std::vector<int>{10, 10, 90, 90} << std::vector<int>{140, 80, 90, 90};
    QTest::newRow("everyone at the minimum")
        << 200 << std::vector<int>{20, 40, 70, 70} << std::vector<int>{20, 40, 70, 70};
    QTest::newRow("minimums beyond the room: the first gives up its width")
        << 150 << std::vector<int>{20, 40, 70, 70} << std::vector<int>{0, 40, 70, 70};
    QTest::newRow("no room") << -5 << std::vector<int>{0, 0, 0, 0} << std::vector<int>{0, 0, 0, 0};
}

void TstLayoutRules::statusPanelsFit() {
    QFETCH(int, available);
    QFETCH(std::vector<int>, minimums);
    QFETCH(std::vector<int>, widths);
    const std::vector<int> got = fitStatusPanels(available, {0.5, 0.2, 0.15, 0.15}, minimums);
    QCOMPARE(got, widths);
    int sum = 0;
    for (int w : got) sum += w;
    int mins = 0;
    for (int m : minimums) mins += m;
    // The total never exceeds the larger of the room and the minimums of panels 2 to 4; in row 4
    // that is max(150, 180) = 180.
    QVERIFY(sum <= std::max(available, mins - minimums[0]));
}

// The counts whose counter text is longest: the most digits used and remaining have together.
void TstLayoutRules::longestCounter_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("remaining");
    QTest::newRow("body") << 12000 << 1000 << 11000;  // 9 digits; "12000 ... (0" has 6
    // 10 and 50 have four digits together, more than 60 and 0, which have three.
    QTest::newRow("title") << 60 << 10 << 50;
    QTest::newRow("one digit") << 9 << 0 << 9;
    // A limit of 0 gives 0 used and 0 remaining.
    QTest::newRow("nothing") << 0 << 0 << 0;
}

void TstLayoutRules::longestCounter() {
    QFETCH(int, limit);
    QFETCH(int, used);
    QFETCH(int, remaining);
    const CounterCounts c = longestCounterCounts(limit);
    QCOMPARE(c.used, used);
    QCOMPARE(c.remaining, remaining);
}

void TstLayoutRules::smallMainWindowGivesNoNegativeSize_data() {
    QTest::addColumn<MainWindowSize>("size");
    // The sizes include zero, tiny, and negative client and outer extents.
    QTest::newRow("nothing") << MainWindowSize{0, 0, 0, 0};
    QTest::newRow("tiny") << MainWindowSize{150, 150, 100, 100};
    QTest::newRow("narrow and tall") << MainWindowSize{600, 9000, 500, 8000};
    QTest::newRow("negative client width") << MainWindowSize{100, 5000, -30000, 4000};
    QTest::newRow("negative client height") << MainWindowSize{9000, 100, 8000, -500};
    QTest::newRow("all negative") << MainWindowSize{-100, -100, -200, -200};
}

void TstLayoutRules::smallMainWindowGivesNoNegativeSize() {
    QFETCH(MainWindowSize, size);
    // Every size is laid out once for each right-pane choice. All rects, the merge parts and the
    // status panels must stay non-negative.
    for (RightPane shown : kAllPanes) {
        const MainLayout l = mainLayout(size, shown);
        QVERIFY(hasNoNegativeSize(l.listPane));
        QVERIFY(hasNoNegativeSize(l.categoryPane));
        QVERIFY(hasNoNegativeSize(l.editorPane));
        QVERIFY(hasNoNegativeSize(l.fullList));
        QVERIFY(hasNoNegativeSize(l.categoryTree));
        if (l.rightPane) QVERIFY(hasNoNegativeSize(*l.rightPane));
        if (l.mergeInner) {
            QVERIFY(hasNoNegativeSize(l.mergeInner->titleList));
            QVERIFY(hasNoNegativeSize(l.mergeInner->headingBand));
            QVERIFY(hasNoNegativeSize(l.mergeInner->closeButton));
        }
        for (int w : l.statusPanelWidths) QVERIFY(w >= 0);
    }
}

// ---- list pane border drag -----------------------------------------------------------------

void TstLayoutRules::dragListPane_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Rows are the list pane's width before and after the drag, in twips.
    QTest::newRow("wider") << 2415 << 3415;
    QTest::newRow("narrower") << 3000 << 2500;
    QTest::newRow("a single twip") << 2600 << 2601;
}

void TstLayoutRules::dragListPane() {
    QFETCH(int, from);
    QFETCH(int, to);
    const int mainWidth = 12000;
    const int slotHeight = 6000;
    // Both calls use the same main width and slot height, so any difference between them comes
    // from the list width alone.
    const ListPaneDrag before =
        kavrix::dragListPane(QSize(from, 4500), mainWidth, slotHeight, RightPane::Editor);
    const ListPaneDrag after =
        kavrix::dragListPane(QSize(to, 4500), mainWidth, slotHeight, RightPane::Editor);
    const int delta = to - from;
    // The editor gives up what F1 gains, and F2 widens by the same.
    QCOMPARE(after.editorWidth, before.editorWidth - delta);
    QCOMPARE(after.categoryPane.width() - before.categoryPane.width(), delta);
    QCOMPARE(after.editorLeft, to);
    // The editor always ends 200 short of the main width, whatever the drag.
    QCOMPARE(after.editorLeft + after.editorWidth, mainWidth - 200);
    // The category pane sits below the 4500-high list pane and takes the rest of the slot: 6000 -
    // 4500 = 1500.
    QCOMPARE(after.categoryPane, QRect(0, 4500, to, slotHeight - 4500));
    // The full list is 100 narrower and 60 shorter than the list pane, as in the main layout.
    QCOMPARE(after.fullList, QSize(to - 100, 4440));
    // The category tree is 80 narrower than the category pane and 60 shorter than it: 1500 - 60 =
    // 1440.
    QCOMPARE(after.categoryTree, QSize(to - 80, slotHeight - 4500 - 60));
    // With the editor shown, the drag gives no right pane.
    QVERIFY(!after.rightPane);
}

void TstLayoutRules::dragMovesShownRightPane_data() {
    QTest::addColumn<RightPane>("shown");
    QTest::addColumn<int>("expectedWidth");  // -1: only the editor in the slot
    QTest::newRow("editor") << RightPane::Editor << -1;
    // The right pane keeps the main layout's rule: the main width less the list width less 200, or
    // 220 for the tools pad.
    QTest::newRow("merge pane") << RightPane::Merge << 12000 - 3000 - 200;
    QTest::newRow("appearance pane") << RightPane::Appearance << 12000 - 3000 - 200;
    QTest::newRow("tools pad") << RightPane::Tools << 12000 - 3000 - 220;
}

void TstLayoutRules::dragMovesShownRightPane() {
    QFETCH(RightPane, shown);
    QFETCH(int, expectedWidth);
    const ListPaneDrag d = kavrix::dragListPane(QSize(3000, 4500), 12000, 6000, shown);
    QCOMPARE(d.rightPane.has_value(), expectedWidth >= 0);
    if (d.rightPane) QCOMPARE(*d.rightPane, QRect(3000, 0, expectedWidth, 6000));
    QCOMPARE(d.mergeInner.has_value(), shown == RightPane::Merge);
    if (d.mergeInner) {
        // The title list loses 1680 on each side of the pane, as in mergePaneFollowsListPane.
        QCOMPARE(d.mergeInner->titleList.width(), expectedWidth - 2 * 1680);
        QCOMPARE(d.mergeInner->headingBand.width(), expectedWidth);
    }
}

// ---- editor pane ---------------------------------------------------------------------------

void TstLayoutRules::editorBodyAndTrees_data() {
    // The body is FH less 640 less what the shown trees reserve. Above FH 4400, both trees reserve
    // 1960 (6000 - 640 - 1960 = 3400) and one tree 1260. At or below 4400, both reserve 1400 and
    // one 960. Trees are 780 high from FH 4400 up and 540 below that.
    QTest::addColumn<int>("fh");
    QTest::addColumn<bool>("files");
    QTest::addColumn<bool>("links");
    QTest::addColumn<int>("treeHeight");
    QTest::addColumn<int>("bodyHeight");
    QTest::addColumn<int>("filesTop");  // checked when the files tree shows
    QTest::addColumn<int>("linksTop");  // checked when the links tree shows
    // Tree tops start at Y = 600 + body height + 260.
    QTest::newRow("tall, both: body loses 1960 + 640, links 860 lower")
        << 6000 << true << true << 780 << 3400 << 4260 << 5120;
    // One twip above 4400 already takes the tall reservation: 4401 - 640 - 1960 = 1801.
    QTest::newRow("4401, both") << 4401 << true << true << 780 << 1801 << 2661 << 3521;
    // With both trees shown, the links tree sits 860 below the files tree above FH 4400 and 560 at
    // or below it: 3220 + 560 = 3780.
    QTest::newRow("exactly 4400, both: tall trees, short reservations and offset")
        << 4400 << true << true << 780 << 2360 << 3220 << 3780;
    // Just below 4400, the trees drop to 540 while the body keeps the short reservation: 4399 -
    // 640 - 1400 = 2359.
    QTest::newRow("4399, both") << 4399 << true << true << 540 << 2359 << 3219 << 3779;
    QTest::newRow("tall, files only") << 6000 << true << false << 780 << 4100 << 4960 << 0;
    QTest::newRow("short, files only") << 4000 << true << false << 540 << 2400 << 3260 << 0;
    // A links tree shown alone starts 60 below Y: 4960 + 60 = 5020.
    QTest::newRow("tall, links only: Y + 60") << 6000 << false << true << 780 << 4100 << 0 << 5020;
    QTest::newRow("exactly 4400, links only") << 4400 << false << true << 780 << 2800 << 0 << 3720;
    // With no trees, only the 640 is taken: 6000 - 640 = 5360.
    QTest::newRow("no trees") << 6000 << false << false << 780 << 5360 << 0 << 0;
    // A roomy frame (a maximised window): a quarter of the height beyond 6600 goes to the
    // trees, split between those shown.
    QTest::newRow("exactly 6600, both") << 6600 << true << true << 780 << 4000 << 4860 << 5720;
    // (14600 - 6600) / 4 = 2000 goes to the one tree, which makes it 780 + 2000 = 2780 high. The
    // body gives up those 2000 on top of the 1260 reservation.
    QTest::newRow("roomy, files only")
        << 14600 << true << false << 2780 << 14600 - 640 - 1260 - 2000 << 11560 << 0;
    // Both trees share the 2000 extra, so each is 780 + 1000 = 1780 high, and each takes 980 +
    // 1000 = 1980 from the body.
    QTest::newRow("roomy, both") << 14600 << true << true << 1780 << 14600 - 640 - 2 * 1980 << 10860
                                 << 12720;
    // Without trees the extra height stays with the body: 14600 - 640 = 13960.
    QTest::newRow("roomy, no trees") << 14600 << false << false << 780 << 13960 << 0 << 0;
}

void TstLayoutRules::editorBodyAndTrees() {
    QFETCH(int, fh);
    QFETCH(bool, files);
    QFETCH(bool, links);
    QFETCH(int, treeHeight);
    QFETCH(int, bodyHeight);
    QFETCH(int, filesTop);
    QFETCH(int, linksTop);
    const int fw = 9000;
    EditorInput in;
    in.FW = fw;
    in.FH = fh;
    in.filesShown = files;
    in.linksShown = links;
    // 1140 is the toolbar width that gives trees of FW - 1400 (see treeWidthStaysInsideFrame).
    in.filesToolbarWidth = 1140;
    const EditorLayout l = editorLayout(in);

    // At FW 9000 the chooser gets its full 2400 and ends 60 short of FW. The title stops 65 before
    // the chooser starts.
    QCOMPARE(l.titleEdit, QRect(5, 0, 6475, 420));
    QCOMPARE(l.CategoryChooser, QRect(6540, 0, 2400, 420));
    // The body starts 120 in and 600 down, and is FW - 180 wide, so its right edge matches the
    // chooser's.
    QCOMPARE(l.bodyEdit, QRect(120, 600, fw - 180, bodyHeight));
    QVERIFY(l.bodyVisible);
    QVERIFY(!l.pictureVisible);
    // Without a picture, there is no aspect ratio either.
    QVERIFY(!l.PictureAspectRatio);

    const int y = 600 + bodyHeight + 260;
    QCOMPARE(l.treeLineVisible, files || links);
    // The separator runs from x 30 to FW - 60, 120 above the first tree top Y.
    QCOMPARE(l.treeLine, QLine(30, y - 120, fw - 60, y - 120));
    if (files) {
        QCOMPARE(l.filesTree, QRect(1200, filesTop, fw - 1400, treeHeight));
        // Each label sits 40 above its tree at x 60. Its toolbar sits at x 0, 160 below the tree
        // top.
        QCOMPARE(l.filesLabel, QPoint(60, filesTop - 40));
        QCOMPARE(l.filesToolbar, QPoint(0, filesTop - 40 + 200));
    }
    if (links) {
        QCOMPARE(l.linksTree, QRect(1200, linksTop, fw - 1400, treeHeight));
        QCOMPARE(l.linksLabel, QPoint(60, linksTop - 40));
        QCOMPARE(l.linksToolbar, QPoint(0, linksTop - 40 + 200));
    }
}

void TstLayoutRules::titleRowHoldsCategoryChooser_data() {
    // The chooser takes the smaller of 2400 and 35 % of FW, and ends at FW - 60. For example, 6000
    // * 0.35 = 2100 puts it at 3840, while 12000 * 0.35 = 4200 is capped to 2400. At FW 100 the
    // chooser is 35 wide at x 5 and the title is 0.
    QTest::addColumn<int>("fw");
    QTest::addColumn<QRect>("text1");
    QTest::addColumn<QRect>("chooser");
    // Wide frames give the chooser its full width; narrow ones a share, so the title keeps most.
    QTest::newRow("wide") << 12000 << QRect(5, 0, 9475, 420) << QRect(9540, 0, 2400, 420);
    QTest::newRow("narrow takes a share")
        << 6000 << QRect(5, 0, 3775, 420) << QRect(3840, 0, 2100, 420);
    QTest::newRow("tiny") << 100 << QRect(5, 0, 0, 420) << QRect(5, 0, 35, 420);
    // At FW 0 everything is zero-width, and the chooser is held at x 0 instead of going negative.
    QTest::newRow("none") << 0 << QRect(5, 0, 0, 420) << QRect(0, 0, 0, 420);
}

void TstLayoutRules::titleRowHoldsCategoryChooser() {
    QFETCH(int, fw);
    QFETCH(QRect, text1);
    QFETCH(QRect, chooser);
    EditorInput in;
    in.FW = fw;
    in.FH = 5000;
    const EditorLayout l = editorLayout(in);
    QCOMPARE(l.titleEdit, text1);
    QCOMPARE(l.CategoryChooser, chooser);
    // The two never overlap, and the chooser ends where the body does.
    QVERIFY(l.titleEdit.width() == 0 || l.titleEdit.right() < l.CategoryChooser.left());
    // Below FW 1000 the chooser's end is not compared with the body's.
    if (fw >= 1000) QCOMPARE(l.CategoryChooser.right(), l.bodyEdit.right());
}

void TstLayoutRules::treeWidthStaysInsideFrame_data() {
    // The tree starts at 1200. Its width is FW - 1200, less whatever the toolbar width exceeds
    // 940: 1140 costs 200, while 940, 600 or an unknown 0 cost nothing. A frame narrower than that
    // gives 0.
    QTest::addColumn<int>("fw");
    QTest::addColumn<int>("toolbarWidth");
    QTest::addColumn<int>("treeWidth");
    QTest::newRow("toolbar as designed") << 9000 << 1140 << 9000 - 1400;
    QTest::newRow("toolbar filling the gutter") << 9000 << 940 << 9000 - 1200;
    QTest::newRow("narrow toolbar: tree ends at the frame") << 9000 << 600 << 9000 - 1200;
    QTest::newRow("no toolbar width known") << 9000 << 0 << 9000 - 1200;
    QTest::newRow("frame narrower than the gutter") << 1000 << 1140 << 0;
}

void TstLayoutRules::treeWidthStaysInsideFrame() {
    QFETCH(int, fw);
    QFETCH(int, toolbarWidth);
    QFETCH(int, treeWidth);
    EditorInput in;
    in.FW = fw;
    in.FH = 6000;
    in.filesShown = true;
    in.linksShown = true;
    in.filesToolbarWidth = toolbarWidth;
    const EditorLayout l = editorLayout(in);
    QCOMPARE(l.filesTree.width(), treeWidth);
    QCOMPARE(l.linksTree.width(), treeWidth);
    // The tree's left edge stays at 1200 whatever the toolbar width.
    QCOMPARE(l.filesTree.x(), 1200);
}

void TstLayoutRules::picture_data() {
    // Beside text, the picture's long side is the smaller of body height + 240 and 0.4 of FW. The
    // body narrows by the picture's width + 100, and the picture starts at body width + 160, at Y
    // 440. Shown alone, the body keeps FW - 180 but is hidden, and the picture is centred across
    // it.
    QTest::addColumn<int>("fw");
    QTest::addColumn<int>("fh");
    QTest::addColumn<bool>("trees");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<bool>("hasText");
    QTest::addColumn<QRect>("image");
    QTest::addColumn<int>("bodyWidth");
    QTest::addColumn<bool>("bodyVisible");

    // Without trees at FH 4000 the body is 3360 high, so a picture may be 3600 on its long side.
    QTest::newRow("landscape beside text, wide pane: width = body height + 240")
        << 12000 << 4000 << false << true << QSize(400, 300) << true
        << QRect(12000 - 3700 + 160, 440, 3600, 2700) << 12000 - 3700 << true;
    QTest::newRow("portrait beside text, wide pane: height = body height + 240")
        << 12000 << 4000 << false << true << QSize(300, 400) << true
        << QRect(12000 - 2800 + 160, 440, 2700, 3600) << 12000 - 2800 << true;
    QTest::newRow("square counts as landscape")
        << 12000 << 4000 << false << true << QSize(500, 500) << true
        << QRect(12000 - 3700 + 160, 440, 3600, 3600) << 12000 - 3700 << true;
    // 6000 * 0.4 = 2400, below 3360 + 240, so the narrow frame sets the long side. At 4:3 the
    // short side is then 1800.
    QTest::newRow("landscape beside text, narrow pane: 0.4 of the frame")
        << 6000 << 4000 << false << true << QSize(400, 300) << true
        << QRect(6000 - 2500 + 160, 440, 2400, 1800) << 6000 - 2500 << true;
    QTest::newRow("portrait beside text, narrow pane: 0.4 of the frame as height")
        << 6000 << 4000 << false << true << QSize(300, 400) << true
        << QRect(6000 - 1900 + 160, 440, 1800, 2400) << 6000 - 1900 << true;
    // Both trees at FH 6000 leave a body of 6000 - 640 - 1960 = 3400, so the long side is 3640 and
    // the 4:3 short side 2730.
    QTest::newRow("beside text above both trees of a tall editor")
        << 12000 << 6000 << true << true << QSize(400, 300) << true
        << QRect(12000 - 3740 + 160, 440, 3640, 2730) << 12000 - 3740 << true;
    QTest::newRow("picture alone, landscape, centred")
        << 12000 << 4000 << false << true << QSize(400, 300) << false
        << QRect((11820 - 3600) / 2, 440, 3600, 2700) << 11820 << false;
    QTest::newRow("picture alone, portrait, centred")
        << 12000 << 4000 << false << true << QSize(300, 400) << false
        << QRect((11820 - 2700) / 2, 440, 2700, 3600) << 11820 << false;
    // The picture is limited by the 3000 - 180 = 2820 body width. At 4:3 its height is then 2115,
    // and the centring offset is 0.
    QTest::newRow("picture alone in a pane narrower than the picture")
        << 3000 << 6000 << false << true << QSize(400, 300) << false << QRect(0, 440, 2820, 2115)
        << 2820 << false;
    // A picture that is not shown leaves the body at its full width, whatever its natural size.
    QTest::newRow("no picture: body FW - 180")
        << 12000 << 4000 << false << false << QSize(400, 300) << true << QRect() << 11820 << true;
    // With no picture, the body stays visible even when it has no text.
    QTest::newRow("no picture, empty body still shows")
        << 12000 << 4000 << true << false << QSize() << false << QRect() << 11820 << true;
}

void TstLayoutRules::picture() {
    QFETCH(int, fw);
    QFETCH(int, fh);
    QFETCH(bool, trees);
    QFETCH(bool, shown);
    QFETCH(QSize, natural);
    QFETCH(bool, hasText);
    QFETCH(QRect, image);
    QFETCH(int, bodyWidth);
    QFETCH(bool, bodyVisible);
    EditorInput in;
    in.FW = fw;
    in.FH = fh;
    in.filesShown = trees;
    in.linksShown = trees;
    in.filesToolbarWidth = 1140;
    in.pictureShown = shown;
    in.pictureSize = natural;
    in.bodyHasText = hasText;
    const EditorLayout l = editorLayout(in);

    QCOMPARE(l.bodyEdit.width(), bodyWidth);
    QCOMPARE(l.bodyVisible, bodyVisible);
    QCOMPARE(l.pictureVisible, shown);
    // An aspect ratio exists exactly when the picture is shown.
    QCOMPARE(l.PictureAspectRatio.has_value(), shown);
    if (shown) {
        QCOMPARE(l.picture, image);
        // The ratio is the natural width over the natural height, for example 400 / 300.
        QCOMPARE(*l.PictureAspectRatio, double(natural.width()) / natural.height());
    }
    // LayoutPicture on its own agrees with the whole pane layout.
    const PictureLayout p = pictureLayout(fw, l.bodyEdit.height(), shown, natural, hasText);
    QCOMPARE(p.bodyWidth, bodyWidth);
    QCOMPARE(p.bodyVisible, bodyVisible);
    if (shown) QCOMPARE(p.picture, image);
}

void TstLayoutRules::smallEditorGivesNoNegativeSize_data() {
    QTest::addColumn<int>("fw");
    QTest::addColumn<int>("fh");
    QTest::newRow("nothing") << 0 << 0;
    QTest::newRow("tiny") << 100 << 100;
    QTest::newRow("narrow") << 500 << 6000;
    QTest::newRow("flat") << 9000 << 700;
    QTest::newRow("negative") << -500 << -500;
    QTest::newRow("negative width") << -100 << 6000;
    QTest::newRow("negative height") << 2000 << -100;
}

void TstLayoutRules::smallEditorGivesNoNegativeSize() {
    QFETCH(int, fw);
    QFETCH(int, fh);
    // The sizes include zero, a zero height and a negative size, so the aspect ratio cannot rely
    // on a sensible picture.
    const QSize pictures[] = {QSize(400, 300), QSize(300, 400), QSize(0, 0), QSize(50, 0),
                              QSize(-5, -5)};
    // Bit 1 shows the files tree and bit 2 the links tree, so 0 to 3 covers every combination.
    for (int trees = 0; trees < 4; ++trees) {
        for (const QSize& picture : pictures) {
            // Mode 0 has no picture, 1 a picture beside text, and 2 a picture with no body text.
            for (int mode = 0; mode < 3; ++mode) {
                EditorInput in;
                in.FW = fw;
                in.FH = fh;
                in.filesShown = trees & 1;
                in.linksShown = trees & 2;
                in.filesToolbarWidth = 1140;
                in.pictureShown = mode > 0;
                in.pictureSize = picture;
                in.bodyHasText = mode == 1;
                const EditorLayout l = editorLayout(in);
                for (const QRect& r :
                     {l.titleEdit, l.bodyEdit, l.filesTree, l.linksTree, l.picture})
                    QVERIFY(hasNoNegativeSize(r));
                // The picture's left edge never goes negative, even when it is centred in a body
                // that is too narrow.
                QVERIFY(l.picture.x() >= 0);
                QVERIFY(l.treeLine.x2() >= l.treeLine.x1());
                // The ratio must be finite and positive, even for zero or negative natural sizes.
                if (l.PictureAspectRatio) {
                    QVERIFY(std::isfinite(*l.PictureAspectRatio));
                    QVERIFY(*l.PictureAspectRatio > 0);
                }
            }
        }
    }
}

// ---- twips and pixels ----------------------------------------------------------------------

void TstLayoutRules::twipsToPixels_data() {
    // The pixel count is twips * dpi / 1440, rounded. For example, 2415 * 96 / 1440 = 161, and
    // 2415 * 120 / 1440 = 201.25 gives 201. 7 twips at 96 is 0.47, which gives 0, and 8 twips is
    // 0.53, which gives 1. Zero or negative DPI counts as 96: 150 * 96 / 1440 = 10.
    QTest::addColumn<int>("twips");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("px");
    QTest::newRow("an inch at 96") << 1440 << 96.0 << 96;
    QTest::newRow("15 twips a pixel at 96") << 15 << 96.0 << 1;
    QTest::newRow("list pane base width at 96") << 2415 << 96.0 << 161;
    QTest::newRow("under half a pixel") << 7 << 96.0 << 0;
    QTest::newRow("over half a pixel") << 8 << 96.0 << 1;
    QTest::newRow("negative") << -15 << 96.0 << -1;
    QTest::newRow("an inch at 120") << 1440 << 120.0 << 120;
    QTest::newRow("12 twips a pixel at 120") << 12 << 120.0 << 1;
    QTest::newRow("list pane base width at 120") << 2415 << 120.0 << 201;
    QTest::newRow("an inch at 144") << 1440 << 144.0 << 144;
    QTest::newRow("no DPI: taken as 96") << 1440 << 0.0 << 96;
    QTest::newRow("negative DPI: taken as 96") << 150 << -120.0 << 10;
}

void TstLayoutRules::twipsToPixels() {
    QFETCH(int, twips);
    QFETCH(double, dpi);
    QFETCH(int, px);
    QCOMPARE(kavrix::twipsToPixels(twips, dpi), px);
    // Points and sizes convert each coordinate on its own, with signs kept.
    QCOMPARE(kavrix::twipsToPixels(QPoint(twips, -twips), dpi), QPoint(px, -px));
    QCOMPARE(kavrix::twipsToPixels(QSize(twips, 2 * twips), dpi),
             QSize(px, kavrix::twipsToPixels(2 * twips, dpi)));
}

void TstLayoutRules::pixelsToTwips_data() {
    // Twips are px * 1440 / dpi, for example 201 * 12 = 2412 at 120 and 20 per pixel at 72. Zero
    // DPI again counts as 96.
    QTest::addColumn<int>("px");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("twips");
    QTest::newRow("96 pixels at 96") << 96 << 96.0 << 1440;
    QTest::newRow("one pixel at 96") << 1 << 96.0 << 15;
    QTest::newRow("one pixel at 120") << 1 << 120.0 << 12;
    QTest::newRow("201 pixels at 120") << 201 << 120.0 << 2412;
    QTest::newRow("one pixel at 144") << 1 << 144.0 << 10;
    QTest::newRow("one pixel at 72") << 1 << 72.0 << 20;
    QTest::newRow("negative") << -2 << 96.0 << -30;
    QTest::newRow("no DPI: taken as 96") << 5 << 0.0 << 75;
}

void TstLayoutRules::pixelsToTwips() {
    QFETCH(int, px);
    QFETCH(double, dpi);
    QFETCH(int, twips);
    QCOMPARE(kavrix::pixelsToTwips(px, dpi), twips);
    QCOMPARE(kavrix::pixelsToTwips(QPoint(px, 0), dpi), QPoint(twips, 0));
    QCOMPARE(kavrix::pixelsToTwips(QSize(0, px), dpi), QSize(0, twips));
}

void TstLayoutRules::pixelsSurviveRoundTrip_data() {
    QTest::addColumn<double>("dpi");
    QTest::newRow("96") << 96.0;
    QTest::newRow("120") << 120.0;
    QTest::newRow("144") << 144.0;
    QTest::newRow("192") << 192.0;
}

// Every pixel count from -50 to 4000 survives the round trip. For example, 1 px at 120 is 12
// twips, which converts back to 1 px.
void TstLayoutRules::pixelsSurviveRoundTrip() {
    QFETCH(double, dpi);
    // A window size read in pixels, kept in twips and applied again must not drift.
    for (int px = -50; px <= 4000; ++px)
        QCOMPARE(kavrix::twipsToPixels(kavrix::pixelsToTwips(px, dpi), dpi), px);
}

void TstLayoutRules::rectConversion_data() {
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QRect>("px");
    QTest::newRow("an inch by half an inch at 96")
        << QRect(0, 0, 1440, 720) << 96.0 << QRect(0, 0, 96, 48);
    // A rect converts its edges, not its size. The left edge, 7, gives 0 and the right edge, 14,
    // gives 0.93, which rounds to 1, so the width is 1 even though 7 twips alone would give 0.
    QTest::newRow("edges round, not the size") << QRect(7, 7, 7, 7) << 96.0 << QRect(0, 0, 1, 1);
    // The left edge 2415 gives 201, and the right edge 2415 + 7345 = 9760 gives 813.3, which
    // rounds to 813, so the width is 612.
    QTest::newRow("editor beside the base list pane at 120")
        << QRect(2415, 0, 7345, 6000) << 120.0 << QRect(201, 0, 612, 500);
    // An empty rect keeps its zero size, and its position converts: 300 twips is 20 px at 96.
    QTest::newRow("empty") << QRect(300, 300, 0, 0) << 96.0 << QRect(20, 20, 0, 0);
}

void TstLayoutRules::rectConversion() {
    QFETCH(QRect, twips);
    QFETCH(double, dpi);
    QFETCH(QRect, px);
    QCOMPARE(kavrix::twipsToPixels(twips, dpi), px);
    // Back again the rect covers the same pixels.
    QCOMPARE(kavrix::twipsToPixels(kavrix::pixelsToTwips(px, dpi), dpi), px);
}

void TstLayoutRules::touchingPanesStillTouchInPixels_data() {
    QTest::addColumn<int>("cw");
    QTest::addColumn<double>("dpi");
    QTest::newRow("reference at 96") << 8399 << 96.0;
    QTest::newRow("odd width at 96") << 9173 << 96.0;
    QTest::newRow("reference at 120") << 8399 << 120.0;
    QTest::newRow("odd width at 120") << 10007 << 120.0;
    QTest::newRow("odd width at 144") << 12345 << 144.0;
}

void TstLayoutRules::touchingPanesStillTouchInPixels() {
    QFETCH(int, cw);
    QFETCH(double, dpi);
    // The appearance pane is shown so that a right pane exists. The odd client sizes make rounding
    // matter.
    const MainLayout l = mainLayout(mainWindow(cw, 6007), RightPane::Appearance);
    const QRect listPane = kavrix::twipsToPixels(l.listPane, dpi);
    const QRect categoryPane = kavrix::twipsToPixels(l.categoryPane, dpi);
    const QRect editor = kavrix::twipsToPixels(l.editorPane, dpi);
    const QRect right = kavrix::twipsToPixels(*l.rightPane, dpi);
    // Because edges, not sizes, are rounded, panes that share an edge in twips share the same
    // pixel edge.
    QCOMPARE(listPane.x() + listPane.width(), editor.x());
    QCOMPARE(listPane.x() + listPane.width(), right.x());
    QCOMPARE(listPane.y() + listPane.height(), categoryPane.y());
    // The list and category panes, stacked, are exactly as high as the editor.
    QCOMPARE(listPane.height() + categoryPane.height(), editor.height());
    QCOMPARE(categoryPane.width(), listPane.width());
}

// Runs without an application object, since every test here calls only the layout functions.
QTEST_APPLESS_MAIN(TstLayoutRules)
#include "tst_layout_rules.moc"
