#include "layout_rules.h"

#include <QSizeF>

#include <algorithm>
#include <climits>
#include <cmath>

namespace kavrix {

namespace {

// F1's controls sit just inside its sizing border.
constexpr int kListBorderWidth = 100;
constexpr int kListBorderHeight = 60;
constexpr int kCategoryTreeInsetWidth = 80;
constexpr int kCategoryTreeInsetHeight = 60;

// The merge pane as designed: its controls keep their places and follow only in size.
constexpr int kMergeControlLeft = 1680;
constexpr int kMergeListTop = 1080;
constexpr int kMergeListShorter = 600;  // than F1's list, to make room for the heading
constexpr int kMergeButtonHeight = 375;
constexpr int kMergeOpenButtonTop = 600;
constexpr int kMergeCloseButtonGap = 100;
constexpr int kMergeBandHeight = 495;

// Editor pane.
constexpr int kTitleLeft = 5;
constexpr int kTitleHeight = 420;
// The category chooser at the right end of the title row: this wide, or a share of a narrow
// frame, so the title keeps most of the row.
constexpr int kCategoryChooserWidth = 2400;
constexpr double kCategoryChooserShare = 0.35;
constexpr int kCategoryChooserGap = 60;          // between title and chooser
constexpr int kCategoryChooserRightMargin = 60;  // the body's right edge
constexpr int kBodyLeft = 120;
constexpr int kBodyTop = 600;
constexpr int kBodyRightMargin = 180;  // body width = FW - 180 when nothing sits beside it
constexpr int kBodyBottomMargin = 640;
constexpr int kTreeGapBelowBody = 260;
constexpr int kTreeWidthMargin = 260;  // beyond the files toolbar's width
constexpr int kTallTreeHeight = 780;
constexpr int kShortTreeHeight = 540;
constexpr int kTallReserveOneTree = 1260;
constexpr int kShortReserveOneTree = 960;
constexpr int kTallReserveEachOfTwo = 980;
constexpr int kShortReserveEachOfTwo = 700;
constexpr int kTallSecondTreeOffset = 860;
constexpr int kShortSecondTreeOffset = 560;
constexpr int kLoneLinksTreeOffset = 60;
// Beyond this frame height the trees take a share of the further height (split between the
// trees shown), so a maximised window lists several files without scrolling.
constexpr int kRoomyEditorHeight = 6600;
constexpr double kRoomyTreeShare = 0.25;
constexpr int kLabelLeft = 60;
constexpr int kLabelAboveTree = 40;
constexpr int kToolbarBelowLabel = 200;
constexpr int kLineAboveTree = 120;
constexpr int kLineLeft = 30;
constexpr int kLineRightMargin = 60;
constexpr int kPictureExtra = 240;  // picture side = body height + 240 at most
constexpr int kPictureAboveBody = 160;
constexpr int kPictureGapBeside = 100;  // taken from the body width beside a picture
constexpr int kPictureLeftOfBody = 160;

constexpr double kTwipsPerInch = 1440.0;
constexpr double kDefaultDpi = 96.0;

int nonNegative(int v) {
    return std::max(0, v);
}

// Rounds to the nearest twip or pixel, halves away from zero, kept inside int.
int toInt(double v) {
    if (std::isnan(v)) return 0;
    v = std::round(v);
    if (v >= double(INT_MAX)) return INT_MAX;
    if (v <= double(INT_MIN)) return INT_MIN;
    return int(v);
}

int rightPaneWidth(int mainWidth, int left, RightPane shown, std::optional<int> clientWidth) {
    const int gap = shown == RightPane::Tools ? kToolsPadGap : kRightSlotGap;
    int width = mainWidth - left - gap;
    // The width comes from the outer width; a frame wider than the gap would push the pane
    // past the client area's right edge.
    if (clientWidth) width = std::min(width, *clientWidth - left);
    return nonNegative(width);
}

double effectiveDpi(double dpi) {
    return std::isfinite(dpi) && dpi > 0 ? dpi : kDefaultDpi;
}

int twipsToPixelsF(double twips, double dpi) {
    return toInt(twips * effectiveDpi(dpi) / kTwipsPerInch);
}

int pixelsToTwipsF(double px, double dpi) {
    return toInt(px * kTwipsPerInch / effectiveDpi(dpi));
}

// Length between two converted edges, never negative.
int span(int from, int to) {
    return toInt(std::max(0.0, double(to) - from));
}

}  // namespace

// ---- Main window ---------------------------------------------------------------------------

QSize listPaneFullList(QSize listPane) {
    return {nonNegative(listPane.width() - kListBorderWidth),
            nonNegative(listPane.height() - kListBorderHeight)};
}

QSize categoryPaneTree(QSize categoryPane) {
    return {nonNegative(categoryPane.width() - kCategoryTreeInsetWidth),
            nonNegative(categoryPane.height() - kCategoryTreeInsetHeight)};
}

MergePaneLayout mergePaneLayout(QSize fullListSize, int mergeWidth) {
    // The other file's titles take the pane's width, with the same margin on both sides; never
    // narrower than the note list beside it.
    const int width =
        nonNegative(std::max(fullListSize.width(), mergeWidth - 2 * kMergeControlLeft));
    const int height = nonNegative(fullListSize.height() - kMergeListShorter);
    MergePaneLayout out;
    out.titleList = QRect(kMergeControlLeft, kMergeListTop, width, height);
    out.headingBand = QRect(0, 0, nonNegative(mergeWidth), kMergeBandHeight);
    out.openButton = QRect(kMergeControlLeft, kMergeOpenButtonTop, width, kMergeButtonHeight);
    out.closeButton = QRect(kMergeControlLeft, kMergeListTop + height + kMergeCloseButtonGap, width,
                            kMergeButtonHeight);
    return out;
}

MainLayout mainLayout(const MainWindowSize& size, RightPane shown) {
    MainLayout out;
    // F1 grows by a tenth of the client width beyond the reference.
    const int listWidth =
        nonNegative(toInt(kListPaneBaseWidth + (size.CW - kClientWidthReference) / 10.0));
    const double heightShare = size.H > kTallWindowHeight ? 0.75 : 0.71;
    const int listHeight = nonNegative(toInt(size.CH * heightShare));
    out.listPane = QRect(0, 0, listWidth, listHeight);
    out.categoryPane =
        QRect(0, out.listPane.y() + listHeight, listWidth, nonNegative(size.CH - listHeight));
    const int slotHeight = listHeight + out.categoryPane.height();
    out.editorPane =
        QRect(listWidth, 0, nonNegative(size.CW - (listWidth + kRightSlotGap)), slotHeight);
    if (shown != RightPane::Editor) {
        out.rightPane = QRect(out.listPane.x() + listWidth, out.listPane.y(),
                              rightPaneWidth(size.W, listWidth, shown, size.CW), slotHeight);
    }
    out.fullList = listPaneFullList(out.listPane.size());
    out.categoryTree = categoryPaneTree(out.categoryPane.size());
    if (shown == RightPane::Merge)
        out.mergeInner = mergePaneLayout(out.fullList, out.rightPane->width());
    const double shares[4] = {0.52, 0.20, 0.15, 0.13};
    for (int i = 0; i < 4; ++i) out.statusPanelWidths[i] = nonNegative(toInt(size.CW * shares[i]));
    return out;
}

ListPaneDrag dragListPane(QSize listPane, int mainWidth, int editorHeight, RightPane shown) {
    const int listWidth = nonNegative(listPane.width());
    const int listHeight = nonNegative(listPane.height());
    ListPaneDrag out;
    out.fullList = listPaneFullList(QSize(listWidth, listHeight));
    out.categoryPane = QRect(0, listHeight, listWidth, nonNegative(editorHeight - listHeight));
    out.editorLeft = listWidth;
    out.editorWidth = nonNegative(mainWidth - (listWidth + kRightSlotGap));
    // Whichever pane holds the right-hand slot follows the border, not only the editor and
    // the merge pane: the appearance pane and the tools pad would otherwise sit under F1.
    if (shown != RightPane::Editor) {
        out.rightPane =
            QRect(listWidth, 0, rightPaneWidth(mainWidth, listWidth, shown, std::nullopt),
                  nonNegative(editorHeight));
    }
    out.categoryTree = categoryPaneTree(out.categoryPane.size());
    if (shown == RightPane::Merge)
        out.mergeInner = mergePaneLayout(out.fullList, out.rightPane->width());
    return out;
}

// ---- Editor pane ---------------------------------------------------------------------------

PictureLayout pictureLayout(int frameWidth, int bodyHeight, bool pictureShown, QSize pictureSize,
                            bool bodyHasText) {
    const int fw = nonNegative(frameWidth);
    PictureLayout out;
    out.bodyWidth = nonNegative(fw - kBodyRightMargin);
    if (!pictureShown) return out;

    const int pw = pictureSize.width();
    const int ph = pictureSize.height();
    // A picture without a size is laid out as a square rather than dividing by zero.
    const double ratio = pw > 0 && ph > 0 ? double(pw) / ph : 1.0;
    out.PictureAspectRatio = ratio;
    const bool landscape = ph <= pw;
    // The longer side gets `side`; the other follows the picture's proportions.
    const auto fit = [&](double side) {
        return landscape ? QSizeF(side, side / ratio) : QSizeF(side * ratio, side);
    };
    const double bodyLimit = nonNegative(bodyHeight) + kPictureExtra;

    if (bodyHasText) {
        // Beside the body: at most 0.4 of the frame, and no taller than the body box + 240.
        const double share = fw * kPictureShare;
        const QSizeF picture = fit(share > bodyLimit ? bodyLimit : share);
        const int width = toInt(picture.width());
        out.bodyWidth = nonNegative(fw - (width + kPictureGapBeside));
        out.picture = QRect(out.bodyWidth + kPictureLeftOfBody, kBodyTop - kPictureAboveBody, width,
                            toInt(picture.height()));
    } else {
        // Alone, centred where the body box was. It is sized by the body's height; in a pane
        // narrower than that it shrinks to the width instead of hanging over both sides.
        QSizeF picture = fit(bodyLimit);
        const double room = nonNegative(fw - kBodyRightMargin);
        if (picture.width() > room) picture *= room / picture.width();
        const int width = toInt(picture.width());
        out.picture = QRect(nonNegative(toInt((fw - kBodyRightMargin - width) / 2.0)),
                            kBodyTop - kPictureAboveBody, width, toInt(picture.height()));
        out.bodyVisible = false;
    }
    out.pictureVisible = true;
    return out;
}

EditorLayout editorLayout(const EditorInput& in) {
    const int fw = nonNegative(in.FW);
    const int fh = nonNegative(in.FH);
    const bool both = in.filesShown && in.linksShown;
    // The two thresholds differ on purpose at exactly 4400: the trees are already tall there,
    // while the reservations and the second tree's offset still take the short values.
    const int baseTreeHeight = fh < kEditorTallHeight ? kShortTreeHeight : kTallTreeHeight;
    const bool tall = fh > kEditorTallHeight;

    const int reserveOne = tall ? kTallReserveOneTree : kShortReserveOneTree;
    const int reserveEach = tall ? kTallReserveEachOfTwo : kShortReserveEachOfTwo;
    const int trees = int(in.filesShown) + int(in.linksShown);
    const int grow = trees > 0 && fh > kRoomyEditorHeight
                         ? int(std::lround((fh - kRoomyEditorHeight) * kRoomyTreeShare / trees))
                         : 0;
    const int treeHeight = baseTreeHeight + grow;
    int reserved = 0;
    if (both)
        reserved = 2 * (reserveEach + grow);
    else if (in.filesShown || in.linksShown)
        reserved = reserveOne + grow;
    const int bodyHeight = nonNegative(fh - (reserved + kBodyBottomMargin));

    // The files toolbar sits in the gutter left of the trees. Its width stands for that gutter;
    // a toolbar narrower than the gutter must not push the trees past the frame's edge.
    const int treeWidth =
        nonNegative(std::min(fw - (in.filesToolbarWidth + kTreeWidthMargin), fw - kTreeLeft));
    const int y = kBodyTop + bodyHeight + kTreeGapBelowBody;
    const int filesTop = y;
    const int linksTop =
        both ? filesTop + (tall ? kTallSecondTreeOffset : kShortSecondTreeOffset) + grow
             : y + kLoneLinksTreeOffset;

    EditorLayout out;
    const int chooserWidth =
        std::min(kCategoryChooserWidth, int(std::lround(fw * kCategoryChooserShare)));
    const int chooserLeft = nonNegative(fw - kCategoryChooserRightMargin - chooserWidth);
    out.CategoryChooser = QRect(chooserLeft, 0, chooserWidth, kTitleHeight);
    out.titleEdit = QRect(
        kTitleLeft, 0, nonNegative(chooserLeft - kCategoryChooserGap - kTitleLeft), kTitleHeight);
    out.filesTree = QRect(kTreeLeft, filesTop, treeWidth, treeHeight);
    out.linksTree = QRect(kTreeLeft, linksTop, treeWidth, treeHeight);
    out.filesLabel = QPoint(kLabelLeft, filesTop - kLabelAboveTree);
    out.linksLabel = QPoint(kLabelLeft, linksTop - kLabelAboveTree);
    out.filesToolbar = QPoint(0, out.filesLabel.y() + kToolbarBelowLabel);
    out.linksToolbar = QPoint(0, out.linksLabel.y() + kToolbarBelowLabel);
    const int lineY = y - kLineAboveTree;
    out.treeLine = QLine(kLineLeft, lineY, std::max(kLineLeft, fw - kLineRightMargin), lineY);
    // With no tree the line would lie below the frame; it only separates body and trees.
    out.treeLineVisible = in.filesShown || in.linksShown;

    const PictureLayout picture =
        pictureLayout(fw, bodyHeight, in.pictureShown, in.pictureSize, in.bodyHasText);
    out.bodyEdit = QRect(kBodyLeft, kBodyTop, picture.bodyWidth, bodyHeight);
    out.bodyVisible = picture.bodyVisible;
    out.picture = picture.picture;
    out.pictureVisible = picture.pictureVisible;
    out.PictureAspectRatio = picture.PictureAspectRatio;
    return out;
}

// ---- Status bar ----------------------------------------------------------------------------

CounterCounts longestCounterCounts(int limit) {
    auto digits = [](int n) {
        int d = 1;
        for (; n >= 10; n /= 10) ++d;
        return d;
    };
    CounterCounts best{0, limit};
    for (int used = 0; used <= limit; ++used)
        if (digits(used) + digits(limit - used) > digits(best.used) + digits(best.remaining))
            best = {used, limit - used};
    return best;
}

std::vector<int> fitStatusPanels(int available, const std::vector<double>& shares,
                                 const std::vector<int>& minimums) {
    const size_t n = std::min(shares.size(), minimums.size());
    const int room = nonNegative(available);
    std::vector<int> widths(n);
    long long total = 0;
    for (size_t i = 0; i < n; ++i) {
        widths[i] = std::max(nonNegative(minimums[i]), int(room * std::max(0.0, shares[i])));
        total += widths[i];
    }
    long long over = total - room;
    while (over > 0) {
        // The panel with the most to spare above its minimum gives first.
        size_t widest = n;
        int spare = 0;
        for (size_t i = 0; i < n; ++i) {
            const int s = widths[i] - nonNegative(minimums[i]);
            if (s > spare) {
                spare = s;
                widest = i;
            }
        }
        if (widest == n) break;
        const int take = int(std::min<long long>(over, spare));
        widths[widest] -= take;
        over -= take;
    }
    if (over > 0 && n > 0) widths[0] = int(std::max<long long>(0, widths[0] - over));
    return widths;
}

// ---- Twips and pixels ----------------------------------------------------------------------

int twipsToPixels(int twips, double dpi) {
    return twipsToPixelsF(twips, dpi);
}
int pixelsToTwips(int px, double dpi) {
    return pixelsToTwipsF(px, dpi);
}

QPoint twipsToPixels(QPoint twips, double dpi) {
    return {twipsToPixels(twips.x(), dpi), twipsToPixels(twips.y(), dpi)};
}

QPoint pixelsToTwips(QPoint px, double dpi) {
    return {pixelsToTwips(px.x(), dpi), pixelsToTwips(px.y(), dpi)};
}

QSize twipsToPixels(QSize twips, double dpi) {
    return {twipsToPixels(twips.width(), dpi), twipsToPixels(twips.height(), dpi)};
}

QSize pixelsToTwips(QSize px, double dpi) {
    return {pixelsToTwips(px.width(), dpi), pixelsToTwips(px.height(), dpi)};
}

QRect twipsToPixels(const QRect& twips, double dpi) {
    const int left = twipsToPixelsF(twips.x(), dpi);
    const int top = twipsToPixelsF(twips.y(), dpi);
    const int right = twipsToPixelsF(double(twips.x()) + twips.width(), dpi);
    const int bottom = twipsToPixelsF(double(twips.y()) + twips.height(), dpi);
    return QRect(left, top, span(left, right), span(top, bottom));
}

QRect pixelsToTwips(const QRect& px, double dpi) {
    const int left = pixelsToTwipsF(px.x(), dpi);
    const int top = pixelsToTwipsF(px.y(), dpi);
    const int right = pixelsToTwipsF(double(px.x()) + px.width(), dpi);
    const int bottom = pixelsToTwipsF(double(px.y()) + px.height(), dpi);
    return QRect(left, top, span(left, right), span(top, bottom));
}

}  // namespace kavrix
