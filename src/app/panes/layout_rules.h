#pragma once
// The pane geometry of the main window, as pure functions in twips (1/1440 inch).
// The windows ask these rules where their panes and controls go and convert the answer to
// pixels with the screen's logical DPI. No widget is touched here.
//
// A size that comes out negative (a very small window) is clamped at 0, never passed on.
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>
#include <vector>

namespace kavrix {

// ---- Layout constants ----------------------------------------------------------------------

inline constexpr int kListPaneBaseWidth = 2415;  // F1 width at the reference client width
inline constexpr int kClientWidthReference = 8399;
inline constexpr int kTallWindowHeight = 4700;  // outer height above which F1 takes 0.75
inline constexpr int kRightSlotGap = 200;
inline constexpr int kToolsPadGap = 220;        // ToolsPane leaves a little more
inline constexpr int kEditorTallHeight = 4400;  // editorFrame height: tall / short editor layout
inline constexpr int kTreeLeft = 1200;
inline constexpr double kPictureShare = 0.4;  // part of the frame width a picture may take

// ---- Main window ---------------------------------------------------------------------------

// Which pane occupies the right-hand slot beside F1 and F2.
enum class RightPane { Editor, Merge, Appearance, Tools };

struct MainWindowSize {
    int W = 0;   // outer width of MainWindow
    int H = 0;   // outer height of MainWindow
    int CW = 0;  // client width (between the docked toolbar and status bar)
    int CH = 0;  // client height
};

// The merge pane's own controls that follow the panes around it.
struct MergePaneLayout {
    QRect titleList;    // the source's title list
    QRect headingBand;  // heading band, as wide as F3
    QRect openButton;   // "Open Kavrix File"
    QRect closeButton;  // "Close", kept just below the list
};

struct MainLayout {
    QRect listPane;                  // note list pane
    QRect categoryPane;              // category pane
    QRect editorPane;                // editor pane; placed even while another pane covers the slot
    std::optional<QRect> rightPane;  // F3, F4 or ToolsPane when one of them is shown
    QSize fullList;      // F1's full list; the filtered filteredList takes the same size
    QSize categoryTree;  // F2's category tree
    std::optional<MergePaneLayout> mergeInner;  // when F3 is shown
    std::array<int, 4> statusPanelWidths{};     // "Notes", "Records", "Date", "Time"
};

// The resize rule of MainWindow, with the nested rules of F1, F2 and F3 it sets off.
MainLayout mainLayout(const MainWindowSize& size, RightPane shown);

// The user dragged F1's border: F2, the editor and the shown right-hand pane follow.
struct ListPaneDrag {
    QSize fullList;  // also filteredList
    QRect categoryPane;
    int editorLeft = 0;
    int editorWidth = 0;
    std::optional<QRect> rightPane;  // F3, F4 or ToolsPane when one of them is shown
    QSize categoryTree;
    std::optional<MergePaneLayout> mergeInner;
};

// listPane is F1's new outer size; mainWidth is MainWindow's outer width W; editorHeight the height
// of the right-hand slot (F1 and F2 together fill it).
ListPaneDrag dragListPane(QSize listPane, int mainWidth, int editorHeight, RightPane shown);

// F1's controls for its outer size: Combo1 (and filteredList) just inside its border.
QSize listPaneFullList(QSize listPane);
// F2's category tree for F2's outer size.
QSize categoryPaneTree(QSize categoryPane);
// F3's controls for F1's Combo1 size and F3's width.
MergePaneLayout mergePaneLayout(QSize fullListSize, int mergeWidth);

// ---- Editor pane ---------------------------------------------------------------------------

struct EditorInput {
    int FW = 0;                 // editorFrame width (the editor pane's client width)
    int FH = 0;                 // editorFrame height
    bool filesShown = false;    // filesTree visible
    bool linksShown = false;    // linksTree visible
    bool pictureShown = false;  // picture visible
    QSize pictureSize;          // the picture's natural size PW x PH
    bool bodyHasText = false;   // bodyEdit holds text (a single blank counts)
    int filesToolbarWidth = 0;  // width of filesToolbar
};

// Placement of the note picture and the body box's width, decided by LayoutPicture.
struct PictureLayout {
    QRect picture;
    bool pictureVisible = false;
    int bodyWidth = 0;
    bool bodyVisible = true;
    std::optional<double> PictureAspectRatio;  // PW / PH, when a picture was measured
};

// Trees, labels and toolbars are placed whether or not they are shown; filesTree, filesLabel and
// filesToolbar show exactly when the files tree does, linksTree, linksLabel and linksToolbar when
// the links tree does.
struct EditorLayout {
    QRect titleEdit;
    QRect CategoryChooser;  // the shown note's category, beside the title
    QRect bodyEdit;
    bool bodyVisible = true;
    QRect filesTree;
    QRect linksTree;
    QPoint filesLabel;  // top-left; labels keep their own size
    QPoint linksLabel;
    QPoint filesToolbar;  // top-left; toolbars keep their own size
    QPoint linksToolbar;
    QLine treeLine;
    bool treeLineVisible = false;
    QRect picture;
    bool pictureVisible = false;
    std::optional<double> PictureAspectRatio;  // PW / PH, when a picture was measured
};

// The resize rule of NoteEditorPane followed by LayoutEditorPane and LayoutPicture.
EditorLayout editorLayout(const EditorInput& in);

// LayoutPicture alone: frameWidth is FW, bodyHeight the body box height from the pane layout.
PictureLayout pictureLayout(int frameWidth, int bodyHeight, bool pictureShown, QSize pictureSize,
                            bool bodyHasText);

// ---- Status bar ----------------------------------------------------------------------------

// Widths of the status bar's panels in `available` (any unit): each takes its share of it,
// but never less than its minimum; what the minimums take is given back by the panels that
// have room to spare, the widest first, so the panels never need more than `available`
// (unless their minimums alone do, when the first panel gives up the rest of its width).
std::vector<int> fitStatusPanels(int available, const std::vector<double>& shares,
                                 const std::vector<int>& minimums);

// The counts of the character counter ("N characters used (R remaining)", N + R = `limit`)
// whose text is longest: the most digits N and R have together, the first such N.
struct CounterCounts {
    int used = 0;
    int remaining = 0;
};
CounterCounts longestCounterCounts(int limit);

// ---- Twips and pixels ----------------------------------------------------------------------

// 1440 twips per inch at the given logical DPI (15 twips per pixel at 96 DPI). A DPI that is
// not positive is taken as 96.
int twipsToPixels(int twips, double dpi);
int pixelsToTwips(int px, double dpi);
QPoint twipsToPixels(QPoint twips, double dpi);
QPoint pixelsToTwips(QPoint px, double dpi);
QSize twipsToPixels(QSize twips, double dpi);
QSize pixelsToTwips(QSize px, double dpi);
// Rects convert their edges, so panes that touch in twips still touch in pixels.
QRect twipsToPixels(const QRect& twips, double dpi);
QRect pixelsToTwips(const QRect& px, double dpi);

// Twips and pixels at the primary screen's logical DPI (the sizes the settings store).
int twipsToPx(int twips);
int pxToTwips(int px);

}  // namespace kavrix
